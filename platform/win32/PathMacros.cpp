#include <windows.h>

#include "core/ApplicationInterfaces/AppInfo.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"

namespace Stimora {

namespace {

const DWORD bufferSize = 1024;
const char shellFoldersKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// The application-data folder, from which the settings record is rebuilt.
std::string applicationDataBase;

// The variable's value, however long, and a backslash; nothing when it is not set, since a
// folder made up from nothing (or from what a buffer held before) would be another folder.
std::string environmentFolder(const char* variable) {
    const DWORD needed = GetEnvironmentVariableA(variable, nullptr, 0);
    if (needed == 0) return "";
    std::string value(needed, '\0');
    const DWORD length = GetEnvironmentVariableA(variable, &value[0], needed);
    if (length == 0 || length >= needed) return "";
    value.resize(length);
    return value + "\\";
}

// The shell folder is stored with environment references ("%USERPROFILE%\\Documents"); they
// are expanded, or files would go to a folder literally named after the reference.
std::string documentsFolder() {
    char stored[bufferSize] = {0};
    DWORD size = bufferSize - 1;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, shellFoldersKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        throw Exception(typeid(File), "", "Failed to get user home path.");
    }
    RegQueryValueExA(key, "Personal", nullptr, nullptr, reinterpret_cast<BYTE*>(stored), &size);
    RegCloseKey(key);
    char expanded[bufferSize] = {0};
    DWORD needed = ExpandEnvironmentStringsA(stored, expanded, bufferSize);
    if (needed == 0 || needed > bufferSize) return std::string(stored) + "\\";
    return std::string(expanded) + "\\";
}

void throwCurrentDirectoryFailure() {
    throw Exception(typeid(File), "", "Failed to set current directory to requested path.");
}

}  // namespace

void File::initialize() {
    char buffer[bufferSize] = {0};
    GetModuleFileNameA(nullptr, buffer, bufferSize);
    std::string module(buffer);
    STANDARD_PATH[APP].path = module.substr(0, module.rfind('\\') + 1);
    STANDARD_PATH[RESOURCES].path = STANDARD_PATH[APP].path + "Resources\\";
    STANDARD_PATH[USER_HOME].path = environmentFolder("USERPROFILE");
    applicationDataBase = environmentFolder("APPDATA");
    STANDARD_PATH[USER_DOCUMENTS_ROOT].path = documentsFolder();
    initialize_appname();
}

// The names go in as one folder level each: a class name such as "class lab::Exp<1>" or a
// name holding ".." must neither make a folder that cannot exist nor point outside these.
// Without an application-data folder the settings folder is empty too, not a relative one.
void File::initialize_appname() {
    const std::string application = folderLevel(AppInfo::appname);
    const std::string experiment = AppInfo::appname == "Stimora" ? folderLevel(AppInfo::expname) : "";
    STANDARD_PATH[USER_SETTING].path = applicationDataBase.empty() ? "" : applicationDataBase + application + experiment;
    STANDARD_PATH[USER_DOCUMENTS].path = STANDARD_PATH[USER_DOCUMENTS_ROOT].path + application + experiment;
}

std::string File::convertSeparators(const std::string& path) {
    std::string converted = path;
    for (char& c : converted) {
        if (c == '/') c = '\\';
    }
    return converted;
}

std::string::size_type File::driveLength(const std::string& path) {
    const bool letter = !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path.size() >= 3 && path[1] == ':' && path[2] == '\\' ? 3 : 0;
}

// A level that is there already, or a drive or share at the start, refuses to be made and is
// passed over.
void File::makeFoldersOf(const std::string& name) {
    for (std::string::size_type end = name.find_first_of("\\/", 1); end != std::string::npos;
         end = name.find_first_of("\\/", end + 1)) {
        CreateDirectoryA(name.substr(0, end).c_str(), nullptr);
    }
}

// Every missing level is made: on a new profile neither the application's documents folder nor
// the experiment's below it exists.
void File::setCurrentDirectory(const std::string& path, bool create) {
    if (SetCurrentDirectoryA(path.c_str())) return;
    if (!create) throwCurrentDirectoryFailure();
    makeFoldersOf(path + "\\");
    if (!SetCurrentDirectoryA(path.c_str())) throwCurrentDirectoryFailure();
}

void File::setCurrentDirectoryToApp() {
    if (!SetCurrentDirectoryA(STANDARD_PATH[APP].path.c_str())) throwCurrentDirectoryFailure();
}

std::string File::getCurrentDirectory() {
    char buffer[bufferSize] = {0};
    if (GetCurrentDirectoryA(bufferSize, buffer) == 0) {
        throw Exception(typeid(File), "", "Failed to get current directory.");
    }
    return buffer;
}

}  // namespace Stimora
