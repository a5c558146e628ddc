// The path macros' expansion fed any name: the result never holds a character that no file
// name keeps, whatever the macros, tokens and experiment name put into it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "stimora.h"

namespace {

// Folders as a platform layer fills them at start-up, without touching the machine's own. The
// experiment's name is one that a folder can take as it is: the settings folder adds it as a
// level of its own, unfiltered.
bool fillFolders() {
    for (int i = 0; i < Stimora::File::PATH_COUNT; ++i)
        Stimora::File::STANDARD_PATH[i].path = "/folder" + std::to_string(i) + "/";
    Stimora::AppInfo::expname = "experiment 1";
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool filled = fillFolders();
    (void)filled;
    const std::string decoded = Stimora::File::decodePath(std::string(reinterpret_cast<const char*>(data), size));
    if (decoded.find_first_of(Stimora::File::removedCharacters) != std::string::npos) __builtin_trap();
    return 0;
}
