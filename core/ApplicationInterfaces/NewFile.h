#pragma once
#include <cstdio>
#include <string>

namespace Stimora {

// Files made under a name that nothing has yet: of two writers who ask for one name at the same
// moment only one gets the file, and the other learns that the name is taken, so that no two
// ever write into one file.
class NewFile {
public:
    enum USE {
        LINES,  // text, its newlines stored as the platform stores them, handed over by appendWhole
        BYTES,  // bytes as they are
    };

    // The file made and open for writing, or nullptr; taken tells whether something already
    // stood under the name (a file, a folder, even a link that leads nowhere).
    static std::FILE* make(const std::string& name, USE use, bool& taken);
    // A file for bytes, made as make makes one, that is to take the place of replaced once it is
    // written: until then no one whom replaced keeps from reading may read it.
    static std::FILE* makeToReplace(const std::string& name, const std::string& replaced, bool& taken);
    // Adds the text to a file of lines whole: when not all of it reaches the file (a full disk),
    // the file is cut back to its length before and the answer is false.
    static bool appendWhole(std::FILE* lines, const std::string& text);

private:
    // The platform layer's half.
    static std::FILE* create(const std::string& name, bool text, const std::string* replaced, bool& taken);
    static long long lengthOf(std::FILE* file);
    static bool cutBack(std::FILE* file, long long length);
};

}  // namespace Stimora
