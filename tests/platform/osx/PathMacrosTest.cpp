/*
 * Checks where File::initialize puts the standard folders below a temporary home, and that it
 * makes and enters the documents folder with owner-only rights. It also checks that start-up goes
 * on when no folder can be made, and how the experiment and application names shape the settings
 * folder.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "stimora.h"
#include "support/TemporaryHome.h"

using Stimora::AppInfo;
using Stimora::File;

namespace {
std::string folder(int record) { return File::STANDARD_PATH[record].path; }
}  // namespace

class MacPathMacros : public ::testing::Test {
protected:
    // Tests change the application and experiment names, and they are put back here so that one
    // test's names do not reach the next.
    void TearDown() override {
        AppInfo::appname = "Stimora";
        AppInfo::expname.clear();
    }
};

TEST_F(MacPathMacros, FoldersBelowTheHomeAndTheDocumentsFolderEntered) {
    TemporaryHome home;
    File::initialize();
    const std::string root = home.path().string() + "/";
    EXPECT_EQ(folder(File::USER_HOME), root);
    EXPECT_EQ(folder(File::USER_SETTING), root + "Library/Stimora/");
    EXPECT_EQ(folder(File::USER_DOCUMENTS_ROOT), root + "Documents/");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), root + "Documents/Stimora/");

    struct stat made;
    ASSERT_EQ(stat((root + "Documents/Stimora").c_str(), &made), 0);
    // Only the permission bits are compared: 0700 is read, write and search for the owner alone.
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    // initialize also makes the documents folder the working directory. current_path has no
    // trailing slash, hence the one added here.
    EXPECT_EQ(std::filesystem::current_path().string() + "/", folder(File::USER_DOCUMENTS));
}

// A new profile may have no documents folder at all: both levels are made, each for its owner.
TEST_F(MacPathMacros, WithoutDocumentsBothLevelsAreMadeAndEntered) {
    TemporaryHome home(false);
    File::initialize();
    for (const char* level : {"Documents", "Documents/Stimora"}) {
        struct stat made;
        ASSERT_EQ(stat((home.path() / level).c_str(), &made), 0) << level;
        EXPECT_EQ(made.st_mode & 0777, 0700u) << level;
    }
    EXPECT_EQ(std::filesystem::current_path(), home.path() / "Documents/Stimora");
}

// A home that is a file: nothing can be made below it. The program starts where it was, and a
// call of its own is told.
TEST_F(MacPathMacros, AFolderThatCannotBeMadeIsRefusedButStartUpGoesOn) {
    TemporaryHome home;
    const std::filesystem::path file = home.path() / "plain-file";
    { std::ofstream(file.string()) << "x"; }
    setenv("HOME", file.c_str(), 1);
    const auto before = std::filesystem::current_path();
    // With HOME set to a plain file, initialize must neither throw nor change the working
    // directory.
    EXPECT_NO_THROW(File::initialize());
    EXPECT_EQ(std::filesystem::current_path(), before);
    // Whether or not the call may create the folder, it fails the same way, with the same thrower,
    // an empty kind and the same message.
    for (bool create : {true, false}) {
        try {
            File::setCurrentDirectory(file.string() + "/Documents/Stimora/", create);
            ADD_FAILURE() << "a folder below a file was entered";
        } catch (const Stimora::Exception& e) {
            EXPECT_EQ(e.thrower, &typeid(File));
            EXPECT_EQ(e.kind, "");
            EXPECT_EQ(e.message, "Failed to set current directory to requested path.");
        }
    }
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(MacPathMacros, ProgramOutsideABundleUsesItsFolder) {
    TemporaryHome home;
    File::initialize();
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    const std::string bundle = program.substr(0, program.rfind('/'));
    // For a program at /x/bin/test, the expected APP folder is /x/bin/../, one level above the
    // program's own folder.
    EXPECT_EQ(folder(File::APP), bundle + "/../");
    EXPECT_EQ(folder(File::RESOURCES), bundle + "/Contents/Resources/");
}

TEST_F(MacPathMacros, ExperimentNameOnlyInTheSettingsFolder) {
    TemporaryHome home;
    File::initialize();
    AppInfo::expname = "Gabor1";
    // Calling it twice must add the experiment name once, not as Gabor1/Gabor1.
    File::initialize_appname();
    File::initialize_appname();
    const std::string root = home.path().string() + "/";
    EXPECT_EQ(folder(File::USER_SETTING), root + "Library/Stimora/Gabor1/");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), root + "Documents/Stimora/");
    AppInfo::appname = "Other";
    // After the rename, the settings folder is rebuilt from the new name alone and no longer ends
    // in Gabor1, though expname is still set.
    File::initialize_appname();
    EXPECT_EQ(folder(File::USER_SETTING), root + "Library/Other/");
    EXPECT_EQ(File::convertSeparators("a/b"), "a/b");
}
