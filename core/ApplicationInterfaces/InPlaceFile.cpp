#include "core/ApplicationInterfaces/InPlaceFile.h"

#include <algorithm>

namespace Stimora {

// The old bytes kept are those the new ones go over, no more than the new ones are long. The file
// is grown first to the new length by its last byte where it is shorter, so that a limit on a
// file's size refuses the bytes while the file is still as it was (under Wine a file's length is
// set by Wine's server, which no limit of the saver binds). Put back, the file is cut back to its
// old length first, which gives back the room the new bytes took beyond it, and its old bytes go
// where the new ones went, over bytes the disk holds already.
bool InPlaceFile::writeKeepingOldBytes(const std::string& bytes) {
    const long long oldLength = length();
    if (oldLength < 0) return false;
    std::string old(static_cast<std::string::size_type>(std::min<unsigned long long>(oldLength, bytes.size())), '\0');
    if (!readFromTheStart(old) || !hasRoomFor(bytes.size())) return false;
    const bool grown = bytes.size() <= static_cast<unsigned long long>(oldLength) ||
                       writeAt(&bytes.back(), 1, bytes.size() - 1) == 1;
    if (grown && writeFromTheStart(bytes.data(), bytes.size()) && makeLength(bytes.size())) return true;
    if (makeLength(oldLength) && grown) writeFromTheStart(old.data(), old.size());
    return false;
}

bool InPlaceFile::readFromTheStart(std::string& bytes) {
    for (std::string::size_type at = 0; at < bytes.size();) {
        const std::string::size_type got = readAt(&bytes[at], bytes.size() - at, at);
        if (got == 0) return false;
        at += got;
    }
    return true;
}

bool InPlaceFile::writeFromTheStart(const char* bytes, std::string::size_type count) {
    for (std::string::size_type at = 0; at < count;) {
        const std::string::size_type put = writeAt(bytes + at, count - at, at);
        if (put == 0) return false;
        at += put;
    }
    return true;
}

// A file already of the length is left alone: Wine refuses to set a file's length to the one it
// has when its disk is full (ERROR_DISK_FULL), which a save that fills the disk exactly, or one
// that puts the old bytes back on a full disk, would meet.
bool InPlaceFile::makeLength(unsigned long long wanted) {
    const long long now = length();
    return (now >= 0 && static_cast<unsigned long long>(now) == wanted) || setLength(wanted);
}

}  // namespace Stimora
