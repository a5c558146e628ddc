#include <fcntl.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/ApplicationInterfaces/InPlaceFile.h"
#include "core/ApplicationInterfaces/SavedFile.h"

namespace Stimora {

namespace {

bool hasAccessControlList(const std::string& file) {
    acl_t acl = acl_get_file(file.c_str(), ACL_TYPE_EXTENDED);
    if (acl == nullptr) return false;
    acl_free(acl);
    return true;
}

// A file system that keeps no extended attributes has none to lose.
bool hasExtendedAttributes(const std::string& file) { return listxattr(file.c_str(), nullptr, 0, XATTR_NOFOLLOW) > 0; }

// A file written in place, opened for reading and writing. A call that a signal breaks off is
// made again.
class OpenedInPlace : public InPlaceFile {
public:
    explicit OpenedInPlace(int file) : file_(file) {}

protected:
    long long length() override {
        struct stat now;
        return fstat(file_, &now) == 0 ? now.st_size : -1;
    }
    std::string::size_type readAt(char* bytes, std::string::size_type count, unsigned long long offset) override {
        ssize_t got;
        do {
            got = pread(file_, bytes, count, static_cast<off_t>(offset));
        } while (got < 0 && errno == EINTR);
        return got > 0 ? static_cast<std::string::size_type>(got) : 0;
    }
    std::string::size_type writeAt(const char* bytes, std::string::size_type count,
                                   unsigned long long offset) override {
        ssize_t put;
        do {
            put = pwrite(file_, bytes, count, static_cast<off_t>(offset));
        } while (put < 0 && errno == EINTR);
        return put > 0 ? static_cast<std::string::size_type>(put) : 0;
    }
    bool setLength(unsigned long long length) override { return ftruncate(file_, static_cast<off_t>(length)) == 0; }
    // Within the limit the process has on a file's size too. Where the system cannot tell, there is
    // room.
    bool hasRoomFor(std::string::size_type length) override {
        const unsigned long long needed = length;
        struct rlimit limit;
        if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && needed > limit.rlim_cur) {
            return false;
        }
        struct stat now;
        struct statvfs disk;
        if (fstat(file_, &now) != 0 || fstatvfs(file_, &disk) != 0) return true;
        // st_blocks counts units of 512 bytes, whatever the disk's own blocks.
        const unsigned long long taken = static_cast<unsigned long long>(now.st_blocks) * 512;
        return needed <= taken || needed - taken <= static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    }

private:
    int file_;
};

}  // namespace

// A name under which nothing stands at all, not even a link that leads nowhere, is free; a plain
// file is looked up past every link to it.
SavedFile::LOOKUP SavedFile::lookUp(const std::string& name) {
    struct stat found;
    if (lstat(name.c_str(), &found) != 0) return LOOKUP{errno == ENOENT ? NOTHING : OTHER, name, false, false};
    if (stat(name.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return LOOKUP{OTHER, name, false, false};
    char* real = realpath(name.c_str(), nullptr);
    const std::string file = real ? real : name;
    std::free(real);
    const bool writable = faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
    const bool whole = found.st_nlink == 1 && !hasAccessControlList(file) && !hasExtendedAttributes(file);
    return LOOKUP{PLAIN_FILE, file, writable, whole};
}

// Only root gives a file to another owner, and only a member of a group gives it that group. The
// owner and group go first, since giving a file away clears its set-id bits.
bool SavedFile::takeOwnerAndMode(std::FILE* written, const std::string& replaced) {
    struct stat old;
    const int file = fileno(written);
    return stat(replaced.c_str(), &old) == 0 && fchown(file, old.st_uid, old.st_gid) == 0 &&
           fchmod(file, old.st_mode & 07777) == 0;
}

SavedFile::REPLACING SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    return std::rename(replacement.c_str(), replaced.c_str()) == 0 ? REPLACED : NOT_REPLACED;
}

// A file whose bytes the saver may not read is not written: they could not be put back.
SavedFile::WRITING SavedFile::writeInPlace(const std::string& file, const std::string& bytes) {
    const int opened = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (opened < 0) return NOT_WRITTEN;
    const bool written = OpenedInPlace(opened).writeKeepingOldBytes(bytes);
    return close(opened) == 0 && written ? WRITTEN : NOT_WRITTEN;
}

}  // namespace Stimora
