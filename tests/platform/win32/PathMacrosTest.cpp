/*
 * Checks how File builds its standard folders on Windows and how decodePath, convertSeparators and
 * the current-directory helpers treat names. Each expected folder is worked out on its own from
 * GetModuleFileNameA and the environment, then compared with the entry File keeps in
 * STANDARD_PATH. SetUp calls File::initialize so every test starts from folders read afresh.
 * TearDown puts back the application and experiment names that File::initialize_appname builds the
 * application folders from. Tests that change the current directory or the environment restore
 * them before they end, through EnvironmentSet or by saving the old directory.
 */
#include <windows.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "stimora.h"

using Stimora::AppInfo;
using Stimora::File;

namespace {

// Reads the variable into a zeroed 1024-byte buffer, so a variable that is not set gives an empty
// string.
std::string environment(const char* name) {
    char buffer[1024] = {0};
    GetEnvironmentVariableA(name, buffer, sizeof buffer);
    return buffer;
}

// The text of one entry of File::STANDARD_PATH; every folder there ends in a backslash, which the
// expectations below append by hand.
std::string folder(int record) { return File::STANDARD_PATH[record].path; }

// An environment variable set, or unset with nullptr, for the while of a test.
class EnvironmentSet {
public:
    // The old value is read before the new one is written so the destructor can put it back; a
    // nullptr value removes the variable for the object's lifetime.
    EnvironmentSet(const char* name, const char* value) : name_(name), previous_(environment(name)) {
        SetEnvironmentVariableA(name, value);
    }
    // Runs at the end of each loop iteration that declares one, so every case starts from the real
    // environment.
    ~EnvironmentSet() { SetEnvironmentVariableA(name_, previous_.c_str()); }

private:
    // Kept as a pointer, not copied: the name must outlive the object, which string literals do.
    const char* name_;
    std::string previous_;
};

}  // namespace

class WindowsPathMacros : public ::testing::Test {
protected:
    // Rebuilds every standard folder, so a folder one test overwrote, such as USER_DOCUMENTS_ROOT,
    // does not carry into the next test.
    void SetUp() override { File::initialize(); }
    // appname and expname are static and tests change them; without this reset a later
    // initialize_appname would build folders from a leftover experiment.
    void TearDown() override {
        AppInfo::appname = "Stimora";
        AppInfo::expname.clear();
    }
};

TEST_F(WindowsPathMacros, FoldersFromTheModuleTheEnvironmentAndTheRegistry) {
    char module[1024] = {0};
    GetModuleFileNameA(nullptr, module, sizeof module);
    std::string program(module);
    // The program's folder keeps its last backslash: for "C:\x\run.exe", rfind finds the backslash
    // at index 4, and substr(0, 5) gives "C:\x\".
    EXPECT_EQ(folder(File::APP), program.substr(0, program.rfind('\\') + 1));
    EXPECT_EQ(folder(File::RESOURCES), folder(File::APP) + "Resources\\");
    EXPECT_EQ(folder(File::USER_HOME), environment("USERPROFILE") + "\\");
    EXPECT_EQ(folder(File::USER_SETTING), environment("APPDATA") + "\\Stimora\\");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), folder(File::USER_DOCUMENTS_ROOT) + "Stimora\\");
    // The shell folder is stored with environment references; they are expanded.
    const std::string documents = folder(File::USER_DOCUMENTS_ROOT);
    // A '%' left over would mean a reference such as %USERPROFILE% in the stored shell folder was
    // not expanded.
    EXPECT_EQ(documents.find('%'), std::string::npos) << documents;
    EXPECT_EQ(documents.substr(0, environment("USERPROFILE").size()), environment("USERPROFILE"));
    EXPECT_EQ(documents.back(), '\\');
}

TEST_F(WindowsPathMacros, ExperimentNameAddsALevelToBothApplicationFolders) {
    AppInfo::expname = "Gabor1";
    // Called twice on purpose: the experiment level must appear once, not once per call.
    File::initialize_appname();
    File::initialize_appname();
    EXPECT_EQ(folder(File::USER_SETTING), environment("APPDATA") + "\\Stimora\\Gabor1\\");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), folder(File::USER_DOCUMENTS_ROOT) + "Stimora\\Gabor1\\");
    // The macro is replaced by the documents folder, '/' becomes '\', and ':' and '?' inside a
    // name are dropped, so "a/b:c?.png" gives "a\bc.png".
    EXPECT_EQ(File::decodePath("%USER_DOCUMENTS%a/b:c?.png"), folder(File::USER_DOCUMENTS) + "a\\bc.png");

    AppInfo::appname = "Other";
    // Rebuilds both application folders under the new application name.
    File::initialize_appname();
    EXPECT_EQ(folder(File::USER_SETTING), environment("APPDATA") + "\\Other\\");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), folder(File::USER_DOCUMENTS_ROOT) + "Other\\");
}

TEST_F(WindowsPathMacros, SeparatorsAndCurrentDirectory) {
    // Every '/' is turned into '\'; a name without any comes back unchanged.
    EXPECT_EQ(File::convertSeparators("a/b/c"), "a\\b\\c");
    EXPECT_EQ(File::convertSeparators("abc"), "abc");

    const std::string before = File::getCurrentDirectory();
    char temp[MAX_PATH] = {0};
    GetTempPathA(MAX_PATH, temp);
    // The folder name carries the process id so concurrent runs do not share it; it is not created
    // beforehand.
    const std::string fresh = std::string(temp) + "stimora-cd-" + std::to_string(GetCurrentProcessId());
    try {
        // With false the missing folder is not made, so entering it must throw; the exception
        // names File as thrower and has an empty kind.
        File::setCurrentDirectory(fresh, false);
        ADD_FAILURE() << "a missing folder was entered";
    } catch (Stimora::Exception& e) {
        EXPECT_EQ(e.thrower, &typeid(File));
        EXPECT_EQ(e.kind, "");
        EXPECT_EQ(e.message, "Failed to set current directory to requested path.");
    }
    // With true the missing folder is made first and then entered.
    File::setCurrentDirectory(fresh, true);
    EXPECT_EQ(File::getCurrentDirectory(), fresh);
    File::setCurrentDirectoryToApp();
    // getCurrentDirectory gives no trailing backslash, while the APP folder has one.
    EXPECT_EQ(File::getCurrentDirectory() + "\\", folder(File::APP));
    // The fresh folder is left before RemoveDirectoryA so it is no longer the current directory
    // when it is removed.
    SetCurrentDirectoryA(before.c_str());
    RemoveDirectoryA(fresh.c_str());
}

// A new profile has no application folder below its documents folder, nor the experiment's
// below that: every level is made and entered. A folder that cannot be made is an error.
TEST_F(WindowsPathMacros, EveryMissingLevelIsMadeOrTheFolderRefused) {
    const std::string before = File::getCurrentDirectory();
    char temp[MAX_PATH] = {0};
    GetTempPathA(MAX_PATH, temp);
    const std::string profile = std::string(temp) + "stimora-profile-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(profile.c_str(), nullptr);
    // Points the documents root into a profile folder that has no Documents folder yet, so
    // Documents, Stimora and Gabor1 are all missing.
    File::STANDARD_PATH[File::USER_DOCUMENTS_ROOT].path = profile + "\\Documents\\";
    AppInfo::expname = "Gabor1";
    File::initialize_appname();
    // Every missing level is created in turn, from Documents down to Gabor1, and the last one
    // entered.
    File::setCurrentDirectory(folder(File::USER_DOCUMENTS), true);
    EXPECT_EQ(File::getCurrentDirectory() + "\\", profile + "\\Documents\\Stimora\\Gabor1\\");

    const std::string file = profile + "\\plain-file";
    // CREATE_NEW makes an empty file and its handle is closed at once; a folder cannot be made
    // below a file.
    CloseHandle(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    try {
        File::setCurrentDirectory(file + "\\Stimora\\", true);
        ADD_FAILURE() << "a folder below a file was entered";
    } catch (Stimora::Exception& e) {
        EXPECT_EQ(e.thrower, &typeid(File));
        EXPECT_EQ(e.kind, "");
        EXPECT_EQ(e.message, "Failed to set current directory to requested path.");
    }
    // The refused call leaves the current directory where the previous call put it.
    EXPECT_EQ(File::getCurrentDirectory() + "\\", profile + "\\Documents\\Stimora\\Gabor1\\");
    SetCurrentDirectoryA(before.c_str());
    std::error_code ignored;
    // The error_code overload keeps a cleanup failure from throwing out of the test.
    std::filesystem::remove_all(profile, ignored);
}

// The folders built from the profile and application-data variables: the value however long,
// and nothing at all when the variable is missing; never the program's own file.
TEST_F(WindowsPathMacros, FoldersOfMissingOrLongEnvironmentValues) {
    // 1500 characters is longer than both MAX_PATH and the 1024-byte buffer of environment(), so a
    // fixed-size read would cut these values.
    const std::string longProfile = "C:\\" + std::string(1500, 'p');
    const std::string longData = "C:\\" + std::string(1500, 'd');
    struct Case {
        const char* name;
        const char* profile;  // nullptr: not set
        const char* data;
        std::string home;
        std::string settings;
    } cases[] = {
        {"both missing", nullptr, nullptr, "", ""},
        {"both longer than a path buffer", longProfile.c_str(), longData.c_str(), longProfile + "\\",
         longData + "\\Stimora\\"},
        {"only the profile", "C:\\users\\a", nullptr, "C:\\users\\a\\", ""},
    };
    // Both EnvironmentSet objects restore their variables when the iteration ends, in reverse
    // order of declaration.
    for (const Case& c : cases) {
        EnvironmentSet profile("USERPROFILE", c.profile);
        EnvironmentSet data("APPDATA", c.data);
        // The folders are read again after the variables change; without this they would still
        // hold the real environment.
        File::initialize();
        EXPECT_EQ(folder(File::USER_HOME), c.home) << c.name;
        EXPECT_EQ(folder(File::USER_SETTING), c.settings) << c.name;
        AppInfo::expname = "Gabor1";
        File::initialize_appname();
        // No experiment level is added to a settings folder that is empty because APPDATA is
        // missing.
        EXPECT_EQ(folder(File::USER_SETTING), c.settings.empty() ? "" : c.settings + "Gabor1\\") << c.name;
        AppInfo::expname.clear();
        EXPECT_EQ(File::decodePath("%USER_HOME%x"), c.home + "x") << c.name;
    }
    // Rebuilds the folders from the real environment, which the EnvironmentSet objects have
    // restored by now.
    File::initialize();
}

// A drive at the start of a name is the name's syntax, and keeps its colon; every other colon is
// removed as a character that no file name holds.
TEST_F(WindowsPathMacros, ADriveAtTheStartKeepsItsColon) {
    // A colon is kept only after a letter that opens the name and only when a separator follows
    // it: "C:/" and "d:\" keep theirs, while "C:x", "C:", "1:/" and the second colon of "C::/"
    // lose theirs.
    const struct {
        const char* name;
        const char* decoded;
    } cases[] = {
        {"C:/h2data/run.dat", "C:\\h2data\\run.dat"},
        {"d:\\x.png", "d:\\x.png"},
        {"C:x.dat", "Cx.dat"},
        {"C:", "C"},
        {"x/C:/y", "x\\C\\y"},
        {"1:/x", "1\\x"},
        {"C::/x", "C\\x"},
        {"a/b:c?.png", "a\\bc.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(File::decodePath(c.name), c.decoded) << c.name;
    // After the macro the colon no longer opens the name, so it is dropped: "a:b.dat" becomes
    // "ab.dat".
    EXPECT_EQ(File::decodePath("%USER_DOCUMENTS%a:b.dat"), folder(File::USER_DOCUMENTS) + "ab.dat");
}
