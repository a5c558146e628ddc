#pragma once
#include <string>

namespace Stimora {

// A file that a save writes in place, held open by the platform layer for reading and writing,
// with the few things the save asks of the system about it; and the writing itself, which keeps
// the old bytes until the new ones are all written and puts them back when they are not.
class InPlaceFile {
public:
    virtual ~InPlaceFile() = default;

    // The new bytes written over the file's own: refused before the first byte when the disk has
    // no room for them, or when the old bytes they go over cannot be read; false when they are not
    // all in the file, which then holds its old bytes again, as far as the system lets them go back.
    bool writeKeepingOldBytes(const std::string& bytes);

protected:
    // The platform layer's half. The file's length, -1 when the system cannot tell it.
    virtual long long length() = 0;
    // As many of the bytes as the system gives or takes at one time at the offset, wherever the
    // file's position stands: how many, 0 when it failed or the file ends there.
    virtual std::string::size_type readAt(char* bytes, std::string::size_type count, unsigned long long offset) = 0;
    virtual std::string::size_type writeAt(const char* bytes, std::string::size_type count,
                                           unsigned long long offset) = 0;
    virtual bool setLength(unsigned long long length) = 0;
    // Whether the disk the file is on has room for it to grow to the length, where the system can
    // tell: the room it takes already counts, not its length, which a file with holes is longer than.
    virtual bool hasRoomFor(std::string::size_type length) = 0;

private:
    bool readFromTheStart(std::string& bytes);
    bool writeFromTheStart(const char* bytes, std::string::size_type count);
    bool makeLength(unsigned long long length);
};

}  // namespace Stimora
