#include <windows.h>
#include <fcntl.h>
#include <sddl.h>
#include <io.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ApplicationInterfaces/NewFile.h"
#include "platform/win32/FileReplacing.h"

// Names go through the functions of the ANSI code page, as the C library's fopen takes them.

namespace Stimora {

namespace {

// A descriptor that lets the calling user write the file and no one read it, not even the user
// ("D:P(A;;FW;;;user)"): the right to change the rights, which its owner has always, then gives it
// its final ones. Wine keeps access rights as a Unix mode, and gives the rights of a SID of the
// caller's own to the file's group as well, so that a file only its maker may read and write is
// 0770 there (0750 through the usual umask) and group-readable; one that its maker may only write
// is 0200, which no one but the superuser reads. Freed with LocalFree; nullptr when the user
// cannot be told.
PSECURITY_DESCRIPTOR writableByTheUserAlone() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
    char buffer[256];
    DWORD size = 0;
    char* user = nullptr;
    const bool known = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
                       ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &user);
    CloseHandle(token);
    if (!known) return nullptr;
    const std::string rights = std::string("D:P(A;;FW;;;") + user + ")";
    LocalFree(user);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(rights.c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
        return nullptr;
    }
    return descriptor;
}

// The same entries in the same order: each one's kind, flags, rights and whom they are for.
bool sameEntries(const ACL* held, const ACL* given) {
    if (held->AceCount != given->AceCount) return false;
    for (DWORD k = 0; k < held->AceCount; ++k) {
        void* one = nullptr;
        void* other = nullptr;
        if (!GetAce(const_cast<ACL*>(held), k, &one) || !GetAce(const_cast<ACL*>(given), k, &other)) return false;
        const WORD size = static_cast<ACE_HEADER*>(one)->AceSize;
        if (size != static_cast<ACE_HEADER*>(other)->AceSize || std::memcmp(one, other, size) != 0) return false;
    }
    return true;
}

// Windows keeps the rights it is given as they are. Wine keeps them as a Unix mode and rebuilds
// them from it: "D:P(A;;FW;;;user)" reads back as "D:(A;;FA;;;SY)(A;;0x1f0156;;;user)".
bool readsBackAsGiven(HANDLE file, PSECURITY_DESCRIPTOR given) {
    DWORD needed = 0;
    GetKernelObjectSecurity(file, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<char> held(needed);
    BOOL heldPresent = FALSE, givenPresent = FALSE, defaulted = FALSE;
    ACL* heldEntries = nullptr;
    ACL* givenEntries = nullptr;
    return needed != 0 && GetKernelObjectSecurity(file, DACL_SECURITY_INFORMATION, held.data(), needed, &needed) &&
           GetSecurityDescriptorDacl(held.data(), &heldPresent, &heldEntries, &defaulted) &&
           GetSecurityDescriptorDacl(given, &givenPresent, &givenEntries, &defaulted) && heldPresent && givenPresent &&
           heldEntries != nullptr && givenEntries != nullptr && sameEntries(heldEntries, givenEntries);
}

}  // namespace

bool (*rightsReadBackAsGiven)(HANDLE file, PSECURITY_DESCRIPTOR given) = readsBackAsGiven;

namespace {

bool fileToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

// NTFS logs a new file's entry in its folder, and the folders made for it, as it logs the file's
// own metadata, and a flush of the file writes that log up to it: the entries reach the disk
// with the file, and no folder is flushed on its own.
bool entriesToDisk(std::FILE* file, const std::string&) { return fileToDisk(file); }

}  // namespace

bool (*NewFile::toDisk)(std::FILE* file) = fileToDisk;
bool (*NewFile::entryToDisk)(std::FILE* file, const std::string& name) = entriesToDisk;

// Made exclusively, as CREATE_NEW makes a file, and shared as fopen shares it. A file that is to
// replace another is read by no one until it is whole, when it takes the other's rights through
// the right to change them; until then it is also marked to go when it is closed, so that a save
// that fails or is killed half-way leaves nothing, and it is kept only once it is whole
// (SavedFile::takeOwnerAndMode). It is made only where the rights it is made with read back as
// they were given: elsewhere it could not take the other's exactly either.
std::FILE* NewFile::create(const std::string& name, bool text, const std::string* replaced, bool& taken) {
    PSECURITY_DESCRIPTOR rights = replaced != nullptr ? writableByTheUserAlone() : nullptr;
    if (replaced != nullptr && rights == nullptr) {
        taken = false;
        return nullptr;
    }
    SECURITY_ATTRIBUTES security = {sizeof security, rights, FALSE};
    const DWORD access = GENERIC_WRITE | (replaced != nullptr ? WRITE_DAC | READ_CONTROL | DELETE : 0);
    HANDLE made = CreateFileA(name.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD creating = GetLastError();
    if (made != INVALID_HANDLE_VALUE && replaced != nullptr) {
        FILE_DISPOSITION_INFO going = {TRUE};
        const bool marked = SetFileInformationByHandle(made, FileDispositionInfo, &going, sizeof going);
        const bool exact = marked && rightsReadBackAsGiven(made, rights);
        if (!exact) {
            CloseHandle(made);
            if (!marked) DeleteFileA(name.c_str());
            made = INVALID_HANDLE_VALUE;
        }
    }
    LocalFree(rights);
    if (made == INVALID_HANDLE_VALUE) {
        taken = creating == ERROR_FILE_EXISTS || creating == ERROR_ALREADY_EXISTS;
        return nullptr;
    }
    taken = false;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(made), text ? _O_TEXT : _O_BINARY);
    std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, text ? "wt" : "wb");
    if (file == nullptr) {
        if (descriptor < 0)
            CloseHandle(made);
        else
            _close(descriptor);
        DeleteFileA(name.c_str());
    }
    return file;
}

long long NewFile::lengthOf(std::FILE* file) {
    LARGE_INTEGER length;
    return GetFileSizeEx(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), &length) ? length.QuadPart : -1;
}

bool NewFile::cutBack(std::FILE* file, long long length) {
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    LARGE_INTEGER end;
    end.QuadPart = length;
    return SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
}

}  // namespace Stimora
