#include <windows.h>

#include <vector>

#include "core/ApplicationInterfaces/SavedFile.h"

// Every name goes through the functions of the ANSI code page, as the C library's fopen takes
// it: a name beyond ASCII ("price€.png") converted any other way would be another file's.

namespace Stimora {

namespace {

const DWORD anyShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
const DWORD fullName = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;

// The file's own full name, past any link to it, without the "\\?\" that the system puts before
// it; the name itself when the system cannot tell.
std::string finalName(HANDLE file, const std::string& name) {
    const DWORD needed = GetFinalPathNameByHandleA(file, nullptr, 0, fullName);
    if (needed == 0) return name;
    std::vector<char> buffer(needed + 1);
    const DWORD length = GetFinalPathNameByHandleA(file, buffer.data(), needed + 1, fullName);
    if (length == 0 || length > needed) return name;
    const std::string full(buffer.data(), length);
    if (full.compare(0, 8, "\\\\?\\UNC\\") == 0) return "\\\\" + full.substr(8);
    if (full.compare(0, 4, "\\\\?\\") == 0) return full.substr(4);
    return full;
}

// A read-only file is kept from being written by every user, the administrator too; the opening
// asks the file's access rights and whether another program holds it.
bool writableByTheSaver(const std::string& file, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    HANDLE opened =
        CreateFileA(file.c_str(), GENERIC_WRITE, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    CloseHandle(opened);
    return true;
}

}  // namespace

// A plain file is a file on a disk that is no folder; a device or a pipe is no plain file.
SavedFile::LOOKUP SavedFile::lookUp(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), 0, anyShare, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return LOOKUP{absent ? NOTHING : OTHER, name, false};
    }
    BY_HANDLE_FILE_INFORMATION information;
    const bool plain = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                       !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    const std::string own = plain ? finalName(file, name) : name;
    CloseHandle(file);
    if (!plain) return LOOKUP{OTHER, name, false};
    return LOOKUP{PLAIN_FILE, own, writableByTheSaver(own, information.dwFileAttributes)};
}

bool SavedFile::exists(const std::string& name) { return GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

// ReplaceFile gives the new file the old one's identity, its access rights and attributes among
// it, as it takes the old one's name.
bool SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    return ReplaceFileA(replaced.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr) != 0;
}

}  // namespace Stimora
