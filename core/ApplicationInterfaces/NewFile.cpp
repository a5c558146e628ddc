#include "core/ApplicationInterfaces/NewFile.h"

namespace Stimora {

// A file of lines is not buffered: each text goes to the system as it is handed over, so that a
// failed one leaves nothing in a buffer that a later flush or the closing would still write. Its
// entry is on the disk before it takes a line, or it is not kept: a power cut would leave its
// lines in no folder.
std::FILE* NewFile::make(const std::string& name, USE use, bool& taken, const std::string* replaced) {
    std::FILE* file = create(name, use == LINES, replaced, taken);
    if (file == nullptr || use != LINES) return file;
    std::setvbuf(file, nullptr, _IONBF, 0);
    if (entryToDisk(file, name)) return file;
    std::fclose(file);
    std::remove(name.c_str());
    return nullptr;
}

std::FILE* NewFile::makeUnderFirstFreeName(const Names& names, USE use, std::string& named,
                                           const std::string* replaced) {
    bool taken = true;
    std::FILE* file = nullptr;
    for (int n = 1; file == nullptr && taken; ++n) {
        named = names(n);
        file = make(named, use, taken, replaced);
    }
    return file;
}

// A text that the disk cannot be said to hold is taken back as one that did not all reach the
// file: the file then holds only what is on the disk.
bool NewFile::appendWhole(std::FILE* lines, const std::string& text) {
    const long long before = lengthOf(lines);
    if (std::fwrite(text.data(), 1, text.size(), lines) == text.size() && std::fflush(lines) == 0 && toDisk(lines)) {
        return true;
    }
    std::clearerr(lines);
    if (before >= 0 && cutBack(lines, before)) {
        std::fseek(lines, 0, SEEK_END);
        toDisk(lines);
    }
    return false;
}

}  // namespace Stimora
