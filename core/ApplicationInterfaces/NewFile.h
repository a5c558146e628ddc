#pragma once
#include <cstdio>
#include <functional>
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

    // The names a file may take, in the order they are tried: the n-th, counted from 1.
    using Names = std::function<std::string(int n)>;

    // The file made and open for writing, or nullptr; taken tells whether something already
    // stood under the name (a file, a folder, even a link that leads nowhere). A file of lines has
    // its entry in its folder on the disk by then. A file that is to take the place of replaced
    // once it is written is made so that until then no one whom replaced keeps from reading may
    // read it.
    static std::FILE* make(const std::string& name, USE use, bool& taken, const std::string* replaced = nullptr);
    // The file made as make makes it under the first of the names under which nothing stands,
    // or nullptr when that one cannot be made; named is the name made, or the one that could not
    // be.
    static std::FILE* makeUnderFirstFreeName(const Names& names, USE use, std::string& named,
                                             const std::string* replaced = nullptr);
    // Adds the text to a file of lines whole, and on the disk before the answer: when not all of
    // it reaches the file (a full disk), or the disk cannot be said to hold it, the file is cut
    // back to its length before and the answer is false.
    static bool appendWhole(std::FILE* lines, const std::string& text);

    // The platform layer's steps that put a file on the disk, where a power cut or a system crash
    // cannot take it back (fsync, FlushFileBuffers); each is false when the system cannot say it
    // did. A test puts functions of its own here to see when they are taken. toDisk puts there
    // what the file has been handed; entryToDisk, the entry of a file just made under the name in
    // its folder, and those of the folders of the name, which may have been made for it.
    static bool (*toDisk)(std::FILE* file);
    static bool (*entryToDisk)(std::FILE* file, const std::string& name);

private:
    // The platform layer's half.
    static std::FILE* create(const std::string& name, bool text, const std::string* replaced, bool& taken);
    static long long lengthOf(std::FILE* file);
    static bool cutBack(std::FILE* file, long long length);
};

}  // namespace Stimora
