#include "core/ApplicationInterfaces/SavedFile.h"

#include "core/ApplicationInterfaces/NewFile.h"

namespace Stimora {

// A new name that another save takes between the look and the making is looked up again, and
// its file replaced as any other.
SavedFile::SavedFile(const std::string& name)
    : way_(NEW_FILE), writable_(true), begun_(false), placed_(false), stream_(nullptr) {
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

bool SavedFile::write(const std::string& bytes) {
    begun_ = true;
    if (way_ == IN_PLACE) return writeInPlace(replaced_, bytes);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
    const bool flushed = std::fflush(stream_) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    return written && flushed && closed;
}

bool SavedFile::complete() {
    placed_ = way_ != ASIDE || replace(replaced_, written_);
    return placed_;
}

// The first name beside the file that no other file has; a folder that makes no file beside it
// (closed to the saver, or whose names are too short for one) leaves the file to be written in
// place, as does an owner or group that the new file could not take.
bool SavedFile::writeBeside(const LOOKUP& lookup) {
    const std::string& file = lookup.file;
    stream_ = NewFile::makeUnderFirstFreeName([&](int n) { return file + ".saving-" + std::to_string(n); },
                                              NewFile::BYTES, written_, &file);
    if (stream_ == nullptr) return false;
    if (takeOwnerAndMode(stream_, lookup.file)) return true;
    discard();
    return false;
}

void SavedFile::discard() {
    std::fclose(stream_);
    stream_ = nullptr;
    std::remove(written_.c_str());
}

}  // namespace Stimora
