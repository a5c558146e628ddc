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

}  // namespace

bool (*NewFile::toDisk)(std::FILE* file) = fileToDisk;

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
