/*
 * Expands the file names the framework opens. decodePath converts separators, then strips the
 * removed characters from everything after a leading drive. It then puts each macro's folder in
 * place of that macro's first occurrence, and replaces every %TIME_ and %EXPNAME_ with a local
 * time stamp and the cleaned experiment name. The cleaning runs before the expansion, so colons
 * and separators inside the macro folders survive.
 */
#include "core/ApplicationInterfaces/File.h"

#include <cstring>
#include <ctime>

#include "core/ApplicationInterfaces/AppInfo.h"

namespace Stimora {

File::PATH_ID_STRING::PATH_ID_STRING(const char* id)
    : id(id), id_length(static_cast<int>(std::strlen(id))) {}

// The entries follow the enum's order, so STANDARD_PATH[USER_DOCUMENTS] is "%USER_DOCUMENTS%";
// each path starts empty.
File::PATH_ID_STRING File::STANDARD_PATH[File::PATH_COUNT] = {
    PATH_ID_STRING("%APP%"),
    PATH_ID_STRING("%RESOURCES%"),
    PATH_ID_STRING("%USER_HOME%"),
    PATH_ID_STRING("%USER_SETTING%"),
    PATH_ID_STRING("%USER_DOCUMENTS%"),
    PATH_ID_STRING("%USER_DOCUMENTS_ROOT%"),
};

const char File::removedCharacters[] = ";,:*?\"<>|";

namespace {

const char timeToken[] = "%TIME_";
const char expnameToken[] = "%EXPNAME_";

// Each listed character is erased wherever it appears; an empty list leaves the text unchanged.
void removeAll(std::string& text, const char* characters) {
    for (const char* c = characters; *c; ++c) {
        std::string::size_type at;
        while ((at = text.find(*c)) != std::string::npos) text.erase(at, 1);
    }
}

// Replaces every occurrence of token; the search goes on after the inserted text, so an
// inserted text that holds the token is not expanded again.
void replaceAll(std::string& text, const std::string& token, const std::string& replacement) {
    // For example, token "%TIME_" and text "a%TIME_b%TIME_" yield "a", the stamp, "b", then the
    // stamp again.
    std::string::size_type at = 0;
    while ((at = text.find(token, at)) != std::string::npos) {
        text.replace(at, token.size(), replacement);
        at += replacement.size();
    }
}

std::string localTimeStamp() {
    std::time_t now = std::time(nullptr);
    char buffer[64] = {0};
    // Digits only apart from one underscore: year, month, day, then hour, minute, second, so names
    // sort by time.
    std::strftime(buffer, sizeof buffer, "%Y%m%d_%H%M%S", std::localtime(&now));
    return buffer;
}

}  // namespace

std::string File::fileNameSafe(const std::string& name) {
    std::string safe = name;
    removeAll(safe, removedCharacters);
    removeAll(safe, "/\\");
    return safe;
}

std::string File::folderLevel(const std::string& name) {
    const std::string level = fileNameSafe(name);
    // Names like "." or "..", or a name cleaned to nothing, give ""; "a/b" gives "ab" followed by
    // the separator.
    if (level.find_first_not_of('.') == std::string::npos) return "";
    return level + convertSeparators("/");
}

// A drive at the start of the name keeps its colon: without it "C:/data/run.dat" would be the
// relative name of another file.
std::string File::decodePath(const std::string& name) {
    initialize_appname();
    const std::string converted = convertSeparators(name);
    const std::string::size_type drive = driveLength(converted);
    std::string rest = converted.substr(drive);
    removeAll(rest, removedCharacters);
    std::string result = converted.substr(0, drive) + rest;
    for (const PATH_ID_STRING& macro : STANDARD_PATH) {
        // Only the first occurrence of each macro is replaced.
        std::string::size_type at = result.find(macro.id);
        if (at != std::string::npos) result.replace(at, macro.id_length, macro.path);
    }
    replaceAll(result, timeToken, localTimeStamp());
    // The experiment name is cleaned first, so it cannot add separators or colons to the path.
    replaceAll(result, expnameToken, fileNameSafe(AppInfo::expname));
    return result;
}

std::string File::decodePath(const char* name) { return decodePath(std::string(name)); }

}  // namespace Stimora
