#include <windows.h>

#include <cctype>
#include <string>

#include "core/ApplicationInterfaces/File.h"

namespace Stimora {

namespace {

const char* const deviceNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
const char* const numberedDevices[] = {"COM", "LPT"};
// The numbers of the numbered devices: every digit, and the superscript one, two and three.
const wchar_t deviceNumbers[] = L"0123456789\u00B9\u00B2\u00B3";

bool sameLetters(const std::string& level, const char* name) {
    std::string::size_type i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= level.size() || std::toupper(static_cast<unsigned char>(level[i])) != name[i]) return false;
    }
    return i == level.size();
}

// Whether the bytes are one character of the device numbers, read as the ANSI code page makes
// them: 0xB9 is "¹" in code page 1252 but "ą" in 1250, and "¹" takes two bytes where the code
// page is UTF-8.
bool isDeviceNumber(const std::string& bytes) {
    wchar_t wide[2];
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                           wide, 2);
    return length == 1 && std::wstring(deviceNumbers).find(wide[0]) != std::wstring::npos;
}

// Windows reads a level as a device by what stands before its first dot, trailing blanks left
// out: "nul.txt", "NUL" and "Com1.tar.gz" are devices alike.
bool isDevice(std::string level) {
    level = level.substr(0, level.find('.'));
    level.erase(level.find_last_not_of(' ') + 1);
    for (const char* name : deviceNames) {
        if (sameLetters(level, name)) return true;
    }
    for (const char* name : numberedDevices) {
        if (level.size() > 3 && sameLetters(level.substr(0, 3), name) && isDeviceNumber(level.substr(3))) return true;
    }
    return false;
}

}  // namespace

bool File::namesDevice(const std::string& path) {
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = path.find_first_of("\\/", start);
        if (isDevice(path.substr(start, end - start))) return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace Stimora
