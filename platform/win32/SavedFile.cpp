#include <windows.h>

#include <algorithm>

#include "core/ApplicationInterfaces/SavedFile.h"

// Every name goes through the functions of the ANSI code page, as the C library's fopen takes
// it, and as it is given: a name rebuilt through that code page could be another file's, since
// the code page fits what it cannot hold to something else ("Ł" to "L").

namespace Stimora {

namespace {

const DWORD anyShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Whether the file opens with these rights beside every program that holds it already.
bool opensFor(const std::string& file, DWORD rights) {
    HANDLE opened = CreateFileA(file.c_str(), rights, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    CloseHandle(opened);
    return true;
}

// The folder part of the name, with its backslash (or the colon of a drive), or "" for the
// current folder; the characters are stepped through as the code page makes them, since a byte
// that ends one of two bytes may be a backslash's.
std::string folderOf(const std::string& file) {
    std::string::size_type end = 0;
    for (const char* c = file.c_str(); *c != '\0'; c = CharNextA(c)) {
        if (*c == '\\' || *c == ':') end = c - file.c_str() + 1;
    }
    return file.substr(0, end);
}

// The name with its folder before a backslash, "." for the current one: Wine's ReplaceFile finds
// the folder of the file it replaces by the last backslash, and fails without one. A slash is
// never part of a character of the ANSI code pages, so it is turned into a backslash safely.
std::string withFolder(std::string name) {
    for (char& c : name) {
        if (c == '/') c = '\\';
    }
    const std::string folder = folderOf(name);
    if (!folder.empty() && folder.back() == '\\') return name;
    return name.insert(folder.size(), ".\\");
}

// Whether the disk has room for the file to grow to the size; where the system cannot tell, it
// has.
bool hasRoomFor(const std::string& file, HANDLE opened, unsigned long long size) {
    LARGE_INTEGER now;
    ULARGE_INTEGER available;
    const std::string folder = folderOf(file);
    if (!GetFileSizeEx(opened, &now) || size <= static_cast<unsigned long long>(now.QuadPart)) return true;
    if (!GetDiskFreeSpaceExA(folder.empty() ? nullptr : folder.c_str(), &available, nullptr, nullptr)) return true;
    return size - now.QuadPart <= available.QuadPart;
}

}  // namespace

// A plain file is a file on a disk that is no folder; a device or a pipe is no plain file. A file
// written aside replaces the file whole unless the name is a link (which the file would replace),
// the file has another name, or another program holds it open without letting it go.
SavedFile::LOOKUP SavedFile::lookUp(const std::string& name) {
    HANDLE file = CreateFileA(name.c_str(), 0, anyShare, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return LOOKUP{absent ? NOTHING : OTHER, name, false, false};
    }
    BY_HANDLE_FILE_INFORMATION information;
    const bool plain = GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
                       !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(file);
    if (!plain) return LOOKUP{OTHER, name, false, false};
    // A read-only file is kept from being written by every user, the administrator too.
    const bool writable = !(information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) && opensFor(name, GENERIC_WRITE);
    // The name's own attributes, not its file's: a name whose own cannot be read counts as a link.
    const DWORD own = GetFileAttributesA(name.c_str());
    const bool link = own == INVALID_FILE_ATTRIBUTES || (own & FILE_ATTRIBUTE_REPARSE_POINT);
    const bool whole = !link && information.nNumberOfLinks == 1 && opensFor(name, GENERIC_WRITE | DELETE);
    return LOOKUP{PLAIN_FILE, withFolder(name), writable, whole};
}

// ReplaceFile gives the new file the old one's identity, its access rights and attributes among
// it, as it takes the old one's name.
bool SavedFile::takeOwnerAndMode(std::FILE*, const std::string&) { return true; }

bool SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    return ReplaceFileA(replaced.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr) != 0;
}

bool SavedFile::writeInPlace(const std::string& file, const std::string& bytes) {
    HANDLE opened =
        CreateFileA(file.c_str(), GENERIC_WRITE, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    bool written = hasRoomFor(file, opened, bytes.size());
    for (std::string::size_type at = 0; written && at < bytes.size();) {
        DWORD put = 0;
        const DWORD part = static_cast<DWORD>(std::min<std::string::size_type>(bytes.size() - at, 1u << 30));
        written = WriteFile(opened, bytes.data() + at, part, &put, nullptr) && put > 0;
        at += put;
    }
    written = written && SetEndOfFile(opened);
    return CloseHandle(opened) && written;
}

}  // namespace Stimora
