// The second program of the saves that race a viewer (support/SecondProgram.h): in each round it
// opens the file under the name it is given again and again for 50 ms, as a viewer does, reads it
// whole and lets it go, and answers how often it could.
#include <chrono>
#include <cstdio>
#include <string>

#include "support/SecondProgram.h"

// PNG_READING_PROGRAM NAME ANSWERS
int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string name = argv[1];
    return answerEachRound(argv[2], [&](int) {
        return [name]() -> std::string {
            int reads = 0;
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
            while (std::chrono::steady_clock::now() < end) {
                std::FILE* file = std::fopen(name.c_str(), "rb");
                if (file == nullptr) continue;
                char bytes[4096];
                while (std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes) {
                }
                std::fclose(file);
                ++reads;
            }
            return std::to_string(reads) + " reads";
        };
    });
}
