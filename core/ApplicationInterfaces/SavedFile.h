#pragma once
#include <string>

namespace Stimora {

// The file a save writes under a name, as the name finds it. A save never damages a file it
// replaces: over a plain file already there the new one is written beside it, in the folder of
// the file itself (the one a link under the name leads to), and takes its place only once
// complete, with what the owner gave the old one (its mode, and its owner and group where the
// saver may set them). A new name is written as it is; whatever else the name reaches (a device,
// a pipe) is written into directly and never removed.
//
// Every name goes to the system as the C library's file functions take it, so that what is
// looked up is the file the save opens.
class SavedFile {
public:
    explicit SavedFile(const std::string& name);

    // Whether the save may go on: a file its owner keeps from being written is not replaced.
    bool mayBeWritten() const { return writable_; }
    // The name to write the bytes under.
    const std::string& written() const { return written_; }
    // The written file takes the place of the one it replaces; false when it could not.
    bool complete() const;
    // After a failed save, removes what it leaves of a file it made: all of a file written
    // beside the old one, and a file under a new name once its bytes had begun.
    void abandon(bool bytesBegun) const;

private:
    enum FOUND { NOTHING, PLAIN_FILE, OTHER };
    struct LOOKUP {
        FOUND found;
        std::string file;  // a plain file's own name, past any link
        bool writable;     // a plain file its owner lets the saver write
    };

    bool replacing_;
    bool made_;  // the save makes the file it writes
    bool writable_;
    std::string replaced_;
    std::string written_;

    static std::string unusedNameBeside(const std::string& file);

    // The platform layer's half.
    static LOOKUP lookUp(const std::string& name);
    static bool exists(const std::string& name);
    // replacement, closed, takes the mode, owner and group of replaced and then its name.
    static bool replace(const std::string& replaced, const std::string& replacement);
};

}  // namespace Stimora
