// The PNG loader fed any bytes, as a file an image loads: the load gives an image whose pixels
// can all be reached, or is refused with an Exception. Anything else (a crash, a sanitizer
// report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "stimora.h"

namespace {

// One file per process, so that parallel fuzzing jobs never read each other's input.
const std::string& inputFile() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("stimora-fuzz-" + std::to_string(getpid()) + ".png")).string();
    return path;
}

void writeInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(inputFile().c_str(), "wb");
    if (file == nullptr) __builtin_trap();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) __builtin_trap();
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeInput(data, size);
    Stimora::Image image;
    try {
        image.load(inputFile());
    } catch (const Stimora::Exception&) {
        return 0;
    }
    // The first and last pixel of every row: a buffer shorter than the size it claims reads
    // outside its allocation here.
    for (int y = 0; y < image.getHeight(); ++y) {
        image.getPix(0, y);
        image.getPix(image.getWidth() - 1, y);
    }
    return 0;
}
