#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <vector>

#include "core/ApplicationInterfaces/NewFile.h"

// Names go through the functions of the ANSI code page, as the C library's fopen takes them.

namespace Stimora {

namespace {

// The access rights of the file, for a file that is to take its place: the new file is made with
// them, so that no one whom the old one keeps out reads it while it is written.
std::vector<char> accessRightsOf(const std::string& file) {
    DWORD needed = 0;
    GetFileSecurityA(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<char> rights(needed);
    if (needed == 0 || !GetFileSecurityA(file.c_str(), DACL_SECURITY_INFORMATION, rights.data(), needed, &needed)) {
        rights.clear();
    }
    return rights;
}

}  // namespace

// Made exclusively, as CREATE_NEW makes a file, and shared as fopen shares it.
std::FILE* NewFile::create(const std::string& name, bool text, const std::string* replaced, bool& taken) {
    std::vector<char> rights = replaced != nullptr ? accessRightsOf(*replaced) : std::vector<char>();
    SECURITY_ATTRIBUTES security = {sizeof security, rights.empty() ? nullptr : rights.data(), FALSE};
    HANDLE made = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &security, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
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
