#include <windows.h>
#include <io.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ApplicationInterfaces/InPlaceFile.h"
#include "core/ApplicationInterfaces/SavedFile.h"
#include "platform/win32/FileReplacing.h"

// Every name goes through the functions of the ANSI code page, as the C library's fopen takes
// it. A name the system gives back (the file's own, past links) is taken only where the code page
// holds it exactly: fitted to the code page, it could be another file's ("Ł" becomes "L").

namespace Stimora {

namespace {

const DWORD anyShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// How long a save waits for another program that holds the file to let it go, and how often it
// looks.
const DWORD holderWait = 2000;
const DWORD holderPause = 5;

// Tries again while the attempt fails for the error that says another program holds the file, a
// moment at a time, until it has waited long enough; whether the attempt succeeded. A failure
// leaves its error as the last one.
bool whileHeldTryAgain(const std::function<bool()>& attempt, DWORD held) {
    for (DWORD waited = 0;; waited += holderPause) {
        if (attempt()) return true;
        if (GetLastError() != held || waited >= holderWait) return false;
        Sleep(holderPause);
    }
}

// Whether the file opens with these rights beside every program that holds it already.
bool opensFor(const std::string& file, DWORD rights) {
    HANDLE opened = CreateFileA(file.c_str(), rights, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    CloseHandle(opened);
    return true;
}

// The file's own full name, past every link to it, as the system has it, in the form names are
// written in ("C:\…", "\\server\…"); "" where it cannot be told.
std::wstring ownWideName(HANDLE file) {
    std::wstring wide(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, &wide[0], static_cast<DWORD>(wide.size()), VOLUME_NAME_DOS);
    if (length >= wide.size()) {
        wide.resize(length);
        length = GetFinalPathNameByHandleW(file, &wide[0], static_cast<DWORD>(wide.size()), VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= wide.size()) return L"";
    wide.resize(length);
    // The system's own form, "\\?\C:\…" or "\\?\UNC\server\…", as names are written.
    if (wide.compare(0, 8, L"\\\\?\\UNC\\") == 0) {
        wide.replace(0, 8, L"\\\\");
    } else if (wide.compare(0, 4, L"\\\\?\\") == 0) {
        wide.erase(0, 4);
    }
    return wide;
}

// The file's own full name in the ANSI code page: "" where the code page does not hold it exactly.
std::string finalName(HANDLE file) {
    const std::wstring wide = ownWideName(file);
    if (wide.empty()) return "";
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

// The place of an offset in the file, for a read, a write or a lock there wherever the file's
// pointer stands.
OVERLAPPED atOffset(unsigned long long offset) {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// The most bytes the system is asked to take or give at one time.
DWORD partOf(std::string::size_type length) {
    return static_cast<DWORD>(std::min<std::string::size_type>(length, 1u << 30));
}

// A file written in place, opened for reading and writing.
class OpenedInPlace : public InPlaceFile {
public:
    explicit OpenedInPlace(HANDLE file) : file_(file) {}

protected:
    long long length() override {
        LARGE_INTEGER length;
        return GetFileSizeEx(file_, &length) ? length.QuadPart : -1;
    }
    std::string::size_type readAt(char* bytes, std::string::size_type count, unsigned long long offset) override {
        OVERLAPPED at = atOffset(offset);
        DWORD got = 0;
        return ReadFile(file_, bytes, partOf(count), &got, &at) ? got : 0;
    }
    std::string::size_type writeAt(const char* bytes, std::string::size_type count,
                                   unsigned long long offset) override {
        OVERLAPPED at = atOffset(offset);
        DWORD put = 0;
        return WriteFile(file_, bytes, partOf(count), &put, &at) ? put : 0;
    }
    bool setLength(unsigned long long length) override {
        FILE_END_OF_FILE_INFO end;
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
        return SetFileInformationByHandle(file_, FileEndOfFileInfo, &end, sizeof end) != 0;
    }
    // The disk is found from the file's own name, since the name the save was given ("x.png")
    // says nothing of it; a name that cannot be told leaves the writing to find out.
    bool hasRoomFor(std::string::size_type length) override {
        FILE_STANDARD_INFO standard;
        if (!GetFileInformationByHandleEx(file_, FileStandardInfo, &standard, sizeof standard)) return true;
        const unsigned long long taken = static_cast<unsigned long long>(standard.AllocationSize.QuadPart);
        if (length <= taken) return true;
        const std::wstring own = ownWideName(file_);
        const std::wstring folder = own.substr(0, own.find_last_of(L'\\') + 1);
        ULARGE_INTEGER available;
        return folder.empty() || !diskRoomForSaves(folder.c_str(), &available, nullptr, nullptr) ||
               length - taken <= available.QuadPart;
    }

private:
    HANDLE file_;
};

// The byte whose lock is a file's turn to be written in place: one that no file reaches, so that
// the lock keeps no program from the file's bytes and only a save that asks for the turn waits.
const LONGLONG turnByte = 1LL << 62;

}  // namespace

bool holdWritingTurn(HANDLE file) {
    OVERLAPPED at = atOffset(turnByte);
    return whileHeldTryAgain(
        [&] { return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0; },
        ERROR_LOCK_VIOLATION);
}

void giveUpWritingTurn(HANDLE file) {
    OVERLAPPED at = atOffset(turnByte);
    UnlockFileEx(file, 0, 1, 0, &at);
}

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

BOOL(WINAPI* diskRoomForSaves)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER) = GetDiskFreeSpaceExW;

BOOL(WINAPI* replaceFileForSaves)(LPCSTR, LPCSTR, LPCSTR, DWORD, LPVOID, LPVOID) = ReplaceFileA;

// Held with the right to delete it, the file opens for no reader that does not let it be deleted
// until the new one has its name: a viewer that opens it for a moment can no longer take it
// between ReplaceFile's look at it and its move, which under Wine failed one save in four beside a
// reader and left ReplaceFile's own "rf….tmp" beside the file. A reader that holds it already is
// waited for, a moment. When ReplaceFile has moved the old file away (or removed it) but could not
// give the new one its name, the new one is moved there: it is all that is left of the file.
SavedFile::REPLACING SavedFile::replace(const std::string& replaced, const std::string& replacement) {
    HANDLE held = INVALID_HANDLE_VALUE;
    const bool got = whileHeldTryAgain(
        [&] {
            held = CreateFileA(replaced.c_str(), DELETE, anyShare, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
            return held != INVALID_HANDLE_VALUE;
        },
        ERROR_SHARING_VIOLATION);
    if (!got) return NOT_REPLACED;
    const bool moved = replaceFileForSaves(replaced.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr) != 0;
    const DWORD error = GetLastError();
    CloseHandle(held);
    if (moved) return REPLACED;
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) return NOT_REPLACED;
    if (MoveFileExA(replacement.c_str(), replaced.c_str(), MOVEFILE_REPLACE_EXISTING)) return REPLACED;
    // Another save's file, which took the name meanwhile, is the file now.
    return GetFileAttributesA(replaced.c_str()) != INVALID_FILE_ATTRIBUTES ? NOT_REPLACED : ONLY_COPY;
}

// Another save that writes the file in place is waited for, a moment. A file whose bytes the
// saver may not read is not written: they could not be put back. Other programs may go on reading
// and writing it, as they may while any program writes a file.
SavedFile::WRITING SavedFile::writeInPlace(const std::string& file, const std::string& bytes) {
    HANDLE opened = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, anyShare, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return NOT_WRITTEN;
    if (!holdWritingTurn(opened)) {
        const DWORD error = GetLastError();
        CloseHandle(opened);
        return error == ERROR_LOCK_VIOLATION ? HELD : NOT_WRITTEN;
    }
    const bool written = OpenedInPlace(opened).writeKeepingOldBytes(bytes);
    giveUpWritingTurn(opened);
    return CloseHandle(opened) && written ? WRITTEN : NOT_WRITTEN;
}

}  // namespace Stimora
