#pragma once
// A second program that races the test, round after round: started once, beside the test
// program, it waits on its input for the number of each round and the moment it begins, and at
// that moment both programs do their part; it answers each round with a line in a file of
// answers. The moment is one of the steady clock, which is the system's and so the same in both;
// it lies a little after the program is told of it, so that both wait for it and neither has a
// head start of its waking up. Both programs run in the test's current folder. The program's path and its arguments hold no
// blanks, so that the command line needs no quotes (which the Windows shell reads its own way).
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/Eventually.h"

// The program of that name in the test program's own folder.
inline std::string besideThisProgram(const std::string& name) {
#ifdef _WIN32
    char path[MAX_PATH];
    const std::string own(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return own.substr(0, own.find_last_of("\\/") + 1) + name + ".exe";
#else
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    const std::string own(path, length > 0 ? length : 0);
    return own.substr(0, own.rfind('/') + 1) + name;
#endif
}

inline long long steadyTicks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

inline void waitUntil(long long ticks) {
    while (steadyTicks() < ticks) {
    }
}

class SecondProgram {
public:
    SecondProgram(const std::string& name, const std::string& argument, const std::string& answers)
        : answers_(answers) {
        std::remove(answers.c_str());
        const std::string command = besideThisProgram(name) + " " + argument + " " + answers;
#ifdef _WIN32
        input_ = _popen(command.c_str(), "w");
#else
        input_ = popen(command.c_str(), "w");
#endif
    }
    // Its input closed, the program ends.
    ~SecondProgram() {
        if (input_ != nullptr) {
#ifdef _WIN32
            _pclose(input_);
#else
            pclose(input_);
#endif
        }
        std::remove(answers_.c_str());
    }
    SecondProgram(const SecondProgram&) = delete;
    SecondProgram& operator=(const SecondProgram&) = delete;

    bool started() const { return input_ != nullptr; }

    // Returns at the moment the round begins.
    void go(int round) {
        const long long start =
            steadyTicks() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(lead).count();
        std::fprintf(input_, "%d %lld\n", round, start);
        std::fflush(input_);
        waitUntil(start);
    }

    // Its answer to the round, once it has given it.
    std::string answer(int round) {
        std::vector<std::string> lines;
        const bool given = eventually(
            [&] {
                lines = answers();
                return static_cast<int>(lines.size()) > round;
            },
            std::chrono::seconds(60));
        return given ? lines[round] : "(no answer)";
    }

private:
    static constexpr std::chrono::milliseconds lead{10};

    std::FILE* input_;
    std::string answers_;

    // The whole lines of the file, a line still being written left out.
    std::vector<std::string> answers() const {
        std::ifstream in(answers_, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        for (std::string::size_type start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
            if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
        }
        return lines;
    }
};

// The second program's side: for each round that its input names, what ready(round) makes ready
// is done at the round's moment, and the answer it gives goes on a line of the file of answers.
inline int answerEachRound(const char* answers, const std::function<std::function<std::string()>(int)>& ready) {
    int round = 0;
    long long start = 0;
    while (std::scanf("%d %lld", &round, &start) == 2) {
        const std::function<std::string()> act = ready(round);
        waitUntil(start);
        const std::string answer = act();
        std::FILE* file = std::fopen(answers, "a");
        if (file == nullptr) return 1;
        std::fprintf(file, "%s\n", answer.c_str());
        if (std::fclose(file) != 0) return 1;
    }
    return 0;
}
