#include <windows.h>
#include <io.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ApplicationInterfaces/SavedFile.h"
#include "platform/win32/FileReplacing.h"

// Every name goes through the functions of the ANSI code page, as the C library's fopen takes
// it. A name the system gives back (the file's own, past links) is taken only where the code page
// holds it exactly: fitted to the code page, it could be another file's ("Ł" becomes "L").

namespace Stimora {

namespace {

const DWORD anyShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// How long a save waits for a reader that holds the file to let it go, and how often it looks.
const DWORD readerWait = 2000;
const DWORD readerPause = 5;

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

// The file's own full name, past every link to it, as the system has it: "" where the ANSI code
// page does not hold it exactly.
std::string finalName(HANDLE file) {
    std::wstring wide(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, &wide[0], static_cast<DWORD>(wide.size()), VOLUME_NAME_DOS);
    if (length >= wide.size()) {
        wide.resize(length);
        length = GetFinalPathNameByHandleW(file, &wide[0], static_cast<DWORD>(wide.size()), VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= wide.size()) return "";
    wide.resize(length);
    // The system's own form, "\\?\C:\…" or "\\?\UNC\server\…", as names are written.
    if (wide.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        wide.replace(0, 8, L"\\\\");
    } else if (wide.compare(0, 4, L"\\\\?\\") == 0) {
        wide.erase(0, 4);
    }
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD exactly = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL fitted = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, exactly, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, utf8 ? nullptr : &fitted);
    if (size <= 0 || fitted) return "";
    std::string name(size, '\0');
    WideCharToMultiByte(CP_ACP, exactly, wide.data(), static_cast<int>(wide.size()), &name[0], size, nullptr, nullptr);
    return name;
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
// written aside replaces the file whole, in the file's own folder and under its own name (a link
// to it stays a link), unless that name cannot be told exactly, the file is a reparse point of its
// own, it has another name, or another program holds it open without letting it go.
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
    const std::string own = plain ? finalName(file) : "";
    CloseHandle(file);
    if (!plain) return LOOKUP{OTHER, name, false, false};
    // A read-only file is kept from being written by every user, the administrator too.
    const bool writable = !(information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) && opensFor(name, GENERIC_WRITE);
    const bool whole = !own.empty() && !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                       information.nNumberOfLinks == 1 && opensFor(own, GENERIC_WRITE | DELETE);
    return LOOKUP{PLAIN_FILE, whole ? own : name, writable, whole};
}

// The old file's access rights, given through the right to change them that the file written
// was made with: ReplaceFile gives them as well on Windows, but Wine's only moves the file. The
// file, whole now, is kept when it is closed.
bool SavedFile::takeOwnerAndMode(std::FILE* written, const std::string& replaced) {
    DWORD needed = 0;
    GetFileSecurityA(replaced.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<char> rights(needed);
    if (needed == 0 || !GetFileSecurityA(replaced.c_str(), DACL_SECURITY_INFORMATION, rights.data(), needed, &needed)) {
        return false;
    }
    // Given as they are, without the folder's inheritable rights, which Wine would add as well.
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(written)));
    FILE_DISPOSITION_INFO kept = {FALSE};
    return SetKernelObjectSecurity(handle, DACL_SECURITY_INFORMATION, rights.data()) &&
           SetFileInformationByHandle(handle, FileDispositionInfo, &kept, sizeof kept);
}

BOOL(WINAPI* replaceFileForSaves)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID) = ReplaceFileA;

// Held with the right to delete it, the file opens for no reader that does not let it be deleted
// until the new one has its name: a viewer that opens it for a moment can no longer take it
// between ReplaceFile's look at it and its move, which under Wine failed one save in four beside a
// reader and left ReplaceFile's own "rf….tmp" beside the file. A reader that holds it already is
// waited for, a moment. When ReplaceFile has moved the old file away (or removed it) but could not
// give the new one its name, the new one is moved there: it is all that is left of the file.
SavedFile::REPLACING SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    HANDLE held = INVALID_HANDLE_VALUE;
    for (DWORD waited = 0;; waited += readerPause) {
        held = CreateFileA(replaced.c_str(), DELETE, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (held != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION || waited >= readerWait) break;
        Sleep(readerPause);
    }
    if (held == INVALID_HANDLE_VALUE) return NOT_REPLACED;
    const bool moved = replaceFileForSaves(replaced.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr) != 0;
    const DWORD error = GetLastError();
    CloseHandle(held);
    if (moved) return REPLACED;
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) return NOT_REPLACED;
    if (MoveFileExA(replacement.c_str(), replaced.c_str(), MOVEFILE_REPLACE_EXISTING)) return REPLACED;
    // Another save's file, which took the name meanwhile, is the file now.
    return GetFileAttributesA(replaced.c_str()) != INVALID_FILE_ATTRIBUTES ? NOT_REPLACED : ONLY_COPY;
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
