#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/ApplicationInterfaces/NewFile.h"

namespace Stimora {

namespace {

// A Mac's fsync hands the data to the drive, whose own cache a power cut may still empty:
// F_FULLFSYNC has the drive write it, where the file's system offers that.
bool synced(int descriptor) {
#ifdef F_FULLFSYNC
    if (fcntl(descriptor, F_FULLFSYNC) == 0) return true;
#endif
    return fsync(descriptor) == 0;
}

bool fileToDisk(std::FILE* file) { return std::fflush(file) == 0 && synced(fileno(file)); }

// A folder that cannot be opened (one the user may enter but not read) is none that the file's
// folders were made in, and a file system that syncs no folder (EINVAL) keeps its entries its
// own way: neither keeps the file from being written.
bool folderToDisk(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return true;
    const bool kept = synced(descriptor) || errno == EINVAL;
    close(descriptor);
    return kept;
}

// The file's own folder first, then each one above it up to the first that the name gives, or
// the current folder for a name that gives none: every folder made for the file holds a new
// entry in the one above it.
bool entriesToDisk(std::FILE* file, const std::string& name) {
    if (!fileToDisk(file)) return false;
    std::string folder = name;
    do {
        const std::string::size_type slash = folder.find_last_of('/');
        folder = slash == std::string::npos ? "." : folder.substr(0, slash == 0 ? 1 : slash);
        if (!folderToDisk(folder)) return false;
    } while (folder != "." && folder != "/");
    return true;
}

}  // namespace

bool (*NewFile::toDisk)(std::FILE* file) = fileToDisk;
bool (*NewFile::entryToDisk)(std::FILE* file, const std::string& name) = entriesToDisk;

// Made exclusively, as O_EXCL makes a file: a name under which anything stands, a link that leads
// nowhere included, is taken. A file to replace another is its maker's alone to read until it
// takes the other's owner and mode.
std::FILE* NewFile::create(const std::string& name, bool, const std::string* replaced, bool& taken) {
    const mode_t mode = replaced != nullptr ? S_IRUSR | S_IWUSR : 0666;
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    taken = descriptor < 0 && errno == EEXIST;
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "w");
    if (file == nullptr) {
        close(descriptor);
        unlink(name.c_str());
    }
    return file;
}

long long NewFile::lengthOf(std::FILE* file) {
    struct stat found;
    return fstat(fileno(file), &found) == 0 ? static_cast<long long>(found.st_size) : -1;
}

bool NewFile::cutBack(std::FILE* file, long long length) { return ftruncate(fileno(file), length) == 0; }

}  // namespace Stimora
