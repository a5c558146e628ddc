#include <CoreFoundation/CoreFoundation.h>
#include <CoreServices/CoreServices.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/ApplicationInterfaces/AppInfo.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"

namespace Stimora {

namespace {

const CFIndex bufferSize = 1024;

std::string stringOf(CFStringRef text) {
    char buffer[bufferSize] = {0};
    CFStringGetCString(text, buffer, bufferSize, kCFStringEncodingUTF8);
    return buffer;
}

std::string bundlePath() {
    CFURLRef url = CFBundleCopyBundleURL(CFBundleGetMainBundle());
    CFStringRef path = CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle);
    std::string result = stringOf(path);
    CFRelease(path);
    CFRelease(url);
    return result;
}

// The user's home folder as the system reports it (HOME), so that a home outside /Users is
// honoured; "/Users/" and the short name where none is reported.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) {
        std::string folder(home);
        if (folder.back() != '/') folder += '/';
        return folder;
    }
    CFStringRef name = CSCopyUserName(true);
    std::string folder = "/Users/" + stringOf(name) + "/";
    CFRelease(name);
    return folder;
}

}  // namespace

void File::initialize() {
    std::string bundle = bundlePath();
    STANDARD_PATH[RESOURCES].path = bundle + "/Contents/Resources/";
    STANDARD_PATH[APP].path = bundle + "/../";
    STANDARD_PATH[USER_HOME].path = homeFolder();
    STANDARD_PATH[USER_DOCUMENTS_ROOT].path = STANDARD_PATH[USER_HOME].path + "Documents/";
    initialize_appname();
    // Where the documents folder can be neither made nor entered, the program starts all the
    // same, in the folder it was started in.
    try {
        setCurrentDirectory(STANDARD_PATH[USER_DOCUMENTS].path, true);
    } catch (const Exception&) {
    }
}

// The names go in as one folder level each: a name holding ".." or a separator must not point
// outside these folders.
void File::initialize_appname() {
    const std::string application = folderLevel(AppInfo::appname);
    const std::string experiment = AppInfo::appname == "Stimora" ? folderLevel(AppInfo::expname) : "";
    STANDARD_PATH[USER_SETTING].path = STANDARD_PATH[USER_HOME].path + "Library/" + application + experiment;
    STANDARD_PATH[USER_DOCUMENTS].path = STANDARD_PATH[USER_DOCUMENTS_ROOT].path + application;
}

// Mac folders are written with '/' already.
std::string File::convertSeparators(const std::string& path) { return path; }

// Mac names have no drives, and a colon in one is no part of its syntax.
std::string::size_type File::driveLength(const std::string&) { return 0; }

// Every name on the Mac is a file's or a folder's: a device is reached only by its own name in
// /dev, as any other file is.
bool File::namesDevice(const std::string&) { return false; }

// Each folder for its owner alone.
void File::makeFoldersOf(const std::string& name) {
    for (std::string::size_type end = name.find('/', 1); end != std::string::npos; end = name.find('/', end + 1)) {
        mkdir(name.substr(0, end).c_str(), 0700);
    }
}

// Every missing level is made: a new profile may lack the documents folder as well as the
// application's folder below it. A folder that cannot be entered is an error, as on Windows.
void File::setCurrentDirectory(const std::string& path, bool create) {
    if (chdir(path.c_str()) == 0) return;
    if (create) {
        makeFoldersOf(path + "/");
        if (chdir(path.c_str()) == 0) return;
    }
    throw Exception(typeid(File), "", "Failed to set current directory to requested path.");
}

}  // namespace Stimora
