#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "stimora.h"
#include "support/TemporaryHome.h"

using Stimora::AppInfo;
using Stimora::File;

namespace {
std::string folder(int record) { return File::STANDARD_PATH[record].path; }
}  // namespace

class MacPathMacros : public ::testing::Test {
protected:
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
    EXPECT_EQ(made.st_mode & 0777, 0700u);
    EXPECT_EQ(std::filesystem::current_path().string() + "/", folder(File::USER_DOCUMENTS));
}

TEST_F(MacPathMacros, WithoutDocumentsTheDirectoryStays) {
    TemporaryHome home(false);
    const auto before = std::filesystem::current_path();
    File::initialize();
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Documents"));
}

TEST_F(MacPathMacros, ProgramOutsideABundleUsesItsFolder) {
    TemporaryHome home;
    File::initialize();
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    const std::string bundle = program.substr(0, program.rfind('/'));
    EXPECT_EQ(folder(File::APP), bundle + "/../");
    EXPECT_EQ(folder(File::RESOURCES), bundle + "/Contents/Resources/");
}

TEST_F(MacPathMacros, ExperimentNameOnlyInTheSettingsFolder) {
    TemporaryHome home;
    File::initialize();
    AppInfo::expname = "Gabor1";
    File::initialize_appname();
    File::initialize_appname();
    const std::string root = home.path().string() + "/";
    EXPECT_EQ(folder(File::USER_SETTING), root + "Library/Stimora/Gabor1/");
    EXPECT_EQ(folder(File::USER_DOCUMENTS), root + "Documents/Stimora/");
    AppInfo::appname = "Other";
    File::initialize_appname();
    EXPECT_EQ(folder(File::USER_SETTING), root + "Library/Other/");
    EXPECT_EQ(File::convertSeparators("a/b"), "a/b");
}
