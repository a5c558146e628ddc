#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "core/ApplicationInterfaces/SavedFile.h"

namespace Stimora {

namespace {

// Whether the file took the old one's owner and group, or its group alone: only root gives a file
// to another owner, and only a member of a group gives it that group. A saver who may do neither
// keeps its own, and the file is still its to write.
bool takeOwnerAndGroup(const std::string& file, const struct stat& old) {
    return chown(file.c_str(), old.st_uid, old.st_gid) == 0 ||
           chown(file.c_str(), static_cast<uid_t>(-1), old.st_gid) == 0;
}

}  // namespace

// A name under which nothing stands at all, not even a link that leads nowhere, is free; a plain
// file is looked up past every link to it.
SavedFile::LOOKUP SavedFile::lookUp(const std::string& name) {
    struct stat found;
    if (lstat(name.c_str(), &found) != 0) return LOOKUP{errno == ENOENT ? NOTHING : OTHER, name, false};
    if (stat(name.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) return LOOKUP{OTHER, name, false};
    char* real = realpath(name.c_str(), nullptr);
    const std::string file = real ? real : name;
    std::free(real);
    return LOOKUP{PLAIN_FILE, file, faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0};
}

bool SavedFile::exists(const std::string& name) {
    struct stat found;
    return lstat(name.c_str(), &found) == 0;
}

// The owner and group go first, since giving a file away clears its set-id bits.
bool SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    struct stat old;
    if (stat(replaced.c_str(), &old) != 0) return false;
    takeOwnerAndGroup(replacement, old);
    if (chmod(replacement.c_str(), old.st_mode & 07777) != 0) return false;
    return std::rename(replacement.c_str(), replaced.c_str()) == 0;
}

}  // namespace Stimora
