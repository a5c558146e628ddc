#pragma once
#include <cstdio>
#include <string>

namespace Stimora {

// The file a save writes under a name, as the name finds it. A save never damages a file it
// replaces where it can help it, and changes no file but the one the name reaches. Over a plain
// file the new one is written beside it, in the folder of the file itself (the one a link under
// the name leads to), under a name that no other save has at the same moment, and takes its
// place only once complete, with the old one's owner, group and mode. Where taking its place
// would lose part of what the file is (another name of it, an ACL or extended attributes, an
// owner or group that the saver may not give, access rights that a file made anew would not keep
// as given, a folder that takes no new file from the saver, another program that holds it open),
// the file itself is written, once the whole of its new bytes is made and where the disk has room
// for them, and gets its old bytes back when the new ones cannot all be written (a file whose
// bytes the saver may not read is not written so); saves that write one file so take turns, and
// never write into it at once. A new name is made as it is; whatever else the name reaches (a
// device, a pipe) is written into directly and never removed.
//
// Every name goes to the system as the C library's file functions take it, so that what is
// looked up is the file the save opens. A name that reaches one of the system's devices is not
// written.
class SavedFile {
public:
    explicit SavedFile(const std::string& name);
    // A save that did not complete leaves nothing beside the file and no part of a new file:
    // only a new file it never began to write stays, empty.
    ~SavedFile();
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;

    // Whether the save may go on: a file its owner keeps from being written is not replaced.
    bool mayBeWritten() const { return writable_; }
    // Whether there is a file to write the bytes into.
    bool opened() const { return way_ == IN_PLACE || stream_ != nullptr; }
    enum WRITING {
        WRITTEN,
        NOT_WRITTEN,  // not all of the bytes reached the file
        HELD,         // another save went on writing it in place for longer than a moment: none did
    };
    // Writes the file's whole new bytes. Written in place, they are refused before the first byte
    // when the disk has no room for them, leave the old bytes in the file when they fail part-way,
    // and never go into the file while another save writes it in place.
    WRITING write(const std::string& bytes);
    // The file written takes the place of the one it replaces; false when it could not. A file
    // written that is all there is left of the file, the old one gone, stays under its own name.
    bool complete();

private:
    enum FOUND { NOTHING, PLAIN_FILE, OTHER };
    struct LOOKUP {
        FOUND found;
        std::string file;    // a plain file's own name, past any link
        bool writable;       // a plain file its owner lets the saver write
        bool keptByRenaming; // a plain file that a file written aside may replace whole
    };
    enum WAY { NEW_FILE, ASIDE, IN_PLACE, INTO_OTHER };
    enum REPLACING {
        REPLACED,
        NOT_REPLACED,  // the old file is as it was
        ONLY_COPY,     // the old file is gone, and the file written could not take its name
    };

    WAY way_;
    bool writable_;
    bool begun_;   // the bytes began to be written
    bool placed_;  // the file written holds its name, or is all there is of the file
    std::FILE* stream_;
    std::string replaced_;
    std::string written_;

    bool writeBeside(const LOOKUP& lookup);
    void discard();

    // The platform layer's half.
    static LOOKUP lookUp(const std::string& name);
    // The file written aside, still open and whole, takes the owner, group and mode (the access
    // rights) of the one it is to replace; false when the saver may not give it them. Until then
    // it is its owner's alone to read.
    static bool takeOwnerAndMode(std::FILE* written, const std::string& replaced);
    static REPLACING replace(const std::string& replaced, const std::string& replacement);
    static WRITING writeInPlace(const std::string& file, const std::string& bytes);
};

}  // namespace Stimora
