#include <cctype>
#include <string>

#include "core/ApplicationInterfaces/File.h"

namespace Stimora {

namespace {

const char* const deviceNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
const char* const numberedDevices[] = {"COM", "LPT"};

bool sameLetters(const std::string& level, const char* name) {
    std::string::size_type i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= level.size() || std::toupper(static_cast<unsigned char>(level[i])) != name[i]) return false;
    }
    return i == level.size();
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
        if (level.size() == 4 && level[3] >= '1' && level[3] <= '9' && sameLetters(level.substr(0, 3), name)) return true;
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
