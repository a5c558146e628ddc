#pragma once
#include <string>

namespace Stimora {

// The path macros ("%APP%", "%USER_DOCUMENTS%", ...) and the name tokens ("%TIME_",
// "%EXPNAME_") that every file name the framework opens goes through. The folders are filled
// in by the platform layer at start-up.
class File {
public:
    struct PATH_ID_STRING {
        std::string path;  // the folder, ending with the platform's separator
        std::string id;    // the macro text
        int id_length;

        explicit PATH_ID_STRING(const char* id);
    };

    enum { APP, RESOURCES, USER_HOME, USER_SETTING, USER_DOCUMENTS, USER_DOCUMENTS_ROOT, PATH_COUNT };
    static PATH_ID_STRING STANDARD_PATH[PATH_COUNT];

    static std::string decodePath(const std::string& name);
    static std::string decodePath(const char* name);

    // The platform layer's half.
    static void initialize();
    static void initialize_appname();
    static std::string convertSeparators(const std::string& path);
    static void setCurrentDirectory(const std::string& path, bool create);
    // Makes every missing folder of the name's folder part, the outermost first; what cannot be
    // made is passed over, for the use of the name to find.
    static void makeFoldersOf(const std::string& name);
    // The length of the drive at the start of a name in the platform's separators ("C:\" on
    // Windows), whose colon is the name's syntax rather than a character of a file name; 0 where
    // names have no drives.
    static std::string::size_type driveLength(const std::string& path);
    // Whether a level of the name is one of the system's device names, which reach a device
    // whatever folder or extension they are given: nothing written there is kept.
    static bool namesDevice(const std::string& path);
    // Windows only.
    static void setCurrentDirectoryToApp();
    static std::string getCurrentDirectory();

    // The characters no file name keeps.
    static const char removedCharacters[];

    // The name as it may appear inside a file name: without the removed characters and
    // without path separators.
    static std::string fileNameSafe(const std::string& name);
    // The name as one folder level of the application folders, with the platform's separator
    // after it: cleaned as fileNameSafe does, and empty when that leaves nothing or only dots
    // (".." would climb out of the folder it is put in).
    static std::string folderLevel(const std::string& name);
};

}  // namespace Stimora
