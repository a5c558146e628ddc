#include "core/ApplicationInterfaces/SavedFile.h"

#include "core/ApplicationInterfaces/File.h"
#include "core/ApplicationInterfaces/NewFile.h"

namespace Stimora {

// A new name that another save takes between the look and the making is looked up again, and
// its file replaced as any other.
SavedFile::SavedFile(const std::string& name)
    : way_(NEW_FILE), writable_(!File::namesDevice(name)), begun_(false), placed_(false), stream_(nullptr) {
    if (!writable_) return;
    LOOKUP lookup = lookUp(name);
    while (lookup.found == NOTHING) {
        bool taken = false;
        written_ = name;
        stream_ = NewFile::make(name, NewFile::BYTES, taken);
        if (!taken) return;
        lookup = lookUp(name);
    }
    if (lookup.found == OTHER) {
        way_ = INTO_OTHER;
        stream_ = std::fopen(name.c_str(), "wb");
        return;
    }
    replaced_ = lookup.file;
    writable_ = lookup.writable;
    way_ = IN_PLACE;
    if (writable_ && lookup.keptByRenaming && writeBeside(lookup)) way_ = ASIDE;
}

SavedFile::~SavedFile() {
    if (stream_ != nullptr) std::fclose(stream_);
    if (!placed_ && (way_ == ASIDE || (way_ == NEW_FILE && begun_))) std::remove(written_.c_str());
}

// A file written aside that cannot take the old one's owner, group and mode is no copy of it: the
// file itself is written instead.
SavedFile::WRITING SavedFile::write(const std::string& bytes) {
    begun_ = true;
    if (way_ == IN_PLACE) return writeInPlace(replaced_, bytes);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
    const bool flushed = std::fflush(stream_) == 0;
    if (way_ == ASIDE && written && flushed && !takeOwnerAndMode(stream_, replaced_)) {
        discard();
        way_ = IN_PLACE;
        return writeInPlace(replaced_, bytes);
    }
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    return written && flushed && closed ? WRITTEN : NOT_WRITTEN;
}

bool SavedFile::complete() {
    const REPLACING replacing = way_ == ASIDE ? replace(replaced_, written_) : REPLACED;
    placed_ = replacing != NOT_REPLACED;
    return replacing == REPLACED;
}

// The first name beside the file that no other file has; a folder that makes no file beside it
// (closed to the saver, or whose names are too short for one) leaves the file to be written in
// place.
bool SavedFile::writeBeside(const LOOKUP& lookup) {
    const std::string& file = lookup.file;
    stream_ = NewFile::makeUnderFirstFreeName([&](int n) { return file + ".saving-" + std::to_string(n); },
                                              NewFile::BYTES, written_, &file);
    return stream_ != nullptr;
}

void SavedFile::discard() {
    std::fclose(stream_);
    stream_ = nullptr;
    std::remove(written_.c_str());
}

}  // namespace Stimora
