// The PNG loader fed any bytes, as a file an image loads: the load gives an image whose pixels
// can all be reached, or is refused with an Exception. Anything else (a crash, a sanitizer
// report, another exception, an input that takes seconds or allocates far more than it holds)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "stimora.h"

namespace {

// One file per process, so that parallel fuzzing jobs never read each other's input, removed
// when the process ends.
struct InputFile {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("stimora-fuzz-" + std::to_string(getpid()) + ".png")).string();
    ~InputFile() { std::remove(path.c_str()); }
};

const std::string& inputFile() {
    static const InputFile file;
    return file.path;
}

uint32_t bigEndian(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
           static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// Every whole chunk after the signature gets the checksum its type and data call for: libpng
// refuses a chunk whose checksum is wrong, so a mutated header or image data would otherwise
// end the load before the loader's own code sees it.
std::vector<uint8_t> withChecksums(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) break;
        const uLong crc = crc32(0, &bytes[at + 4], 4 + length);
        for (int k = 0; k < 4; ++k) bytes[at + 8 + length + k] = static_cast<uint8_t>(crc >> (24 - 8 * k));
        at += 12 + length;
    }
    return bytes;
}

void writeInput(const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(inputFile().c_str(), "wb");
    if (file == nullptr) __builtin_trap();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) __builtin_trap();
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeInput(withChecksums(data, size));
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
