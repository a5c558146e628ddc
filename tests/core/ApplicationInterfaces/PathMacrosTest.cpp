/*
 * Tests File::decodePath's expansion of folder macros, the time stamp and the experiment name, its
 * removal of punctuation, and how application and experiment names become folder levels. One
 * temporary home and one File::initialize serve the whole suite; each test's TearDown restores the
 * application and experiment names so that none leaks into the next test. Folder paths are
 * compared through convertSeparators, so the expectations hold on either separator.
 */
#include <gtest/gtest.h>

#include <regex>

#include "stimora.h"
#include "support/TemporaryHome.h"

using Stimora::AppInfo;
using Stimora::File;

namespace {

class PathMacros : public ::testing::Test {
protected:
    // Runs once for the suite, so the folders are resolved under the temporary home before any
    // test reads them.
    static void SetUpTestSuite() {
        home_ = new TemporaryHome();
        File::initialize();
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }
    // Back to the default names; tests that rebuild folders call initialize_appname themselves.
    void TearDown() override {
        AppInfo::appname = "Stimora";
        AppInfo::expname.clear();
    }
    static std::string folder(int record) { return File::STANDARD_PATH[record].path; }

    static TemporaryHome* home_;
};

TemporaryHome* PathMacros::home_ = nullptr;

// Eight digits, an underscore, six digits: fifteen characters in all.
const std::regex timeStamp("[0-9]{8}_[0-9]{6}");

}  // namespace

// The ids are listed in record order, so index i must hold the i-th macro and its exact length.
TEST_F(PathMacros, RecordsHoldTheirMacros) {
    const char* ids[] = {"%APP%", "%RESOURCES%", "%USER_HOME%", "%USER_SETTING%", "%USER_DOCUMENTS%",
                         "%USER_DOCUMENTS_ROOT%"};
    for (int i = 0; i < File::PATH_COUNT; ++i) {
        EXPECT_EQ(File::STANDARD_PATH[i].id, ids[i]);
        EXPECT_EQ(File::STANDARD_PATH[i].id_length, static_cast<int>(std::string(ids[i]).size()));
        EXPECT_FALSE(folder(i).empty()) << ids[i];
    }
}

TEST_F(PathMacros, MacrosExpandOnceEach) {
    EXPECT_EQ(File::decodePath("%USER_DOCUMENTS%result.png"), folder(File::USER_DOCUMENTS) + "result.png");
    // Each macro is expanded at its first place only: the second %APP% stays as text.
    EXPECT_EQ(File::decodePath(std::string("%APP%%APP%x")), folder(File::APP) + "%APP%x");
    EXPECT_EQ(File::decodePath("%USER_DOCUMENTS_ROOT%a"), folder(File::USER_DOCUMENTS_ROOT) + "a");
    EXPECT_EQ(File::decodePath("plain.png"), "plain.png");
}

TEST_F(PathMacros, PunctuationIsRemovedBeforeTheFoldersGoIn) {
    // Colons and question marks are removed, the slash is kept and turned into the platform's
    // separator.
    EXPECT_EQ(File::decodePath("a/b:c?.png"), File::convertSeparators("a/bc.png"));
    // Every one of these nine characters is removed, leaving only the x.
    EXPECT_EQ(File::decodePath(";,:*?\"<>|x"), "x");
}

TEST_F(PathMacros, TimeTokenIsTheLocalTimeStamp) {
    std::string twice = File::decodePath("%TIME_-%TIME_");
    // 31 = 15 + 1 + 15: two stamps around the hyphen, which must be equal.
    ASSERT_EQ(twice.size(), 31u);
    EXPECT_TRUE(std::regex_match(twice.substr(0, 15), timeStamp)) << twice;
    EXPECT_EQ(twice.substr(0, 15), twice.substr(16));
}

TEST_F(PathMacros, ExperimentNameGoesInWithoutFileNameBreakers) {
    // With no experiment name the macro leaves nothing, so the name starts with its underscore.
    std::string empty = File::decodePath("%EXPNAME__%TIME_.dat");
    EXPECT_TRUE(std::regex_match(empty, std::regex("_[0-9]{8}_[0-9]{6}\\.dat"))) << empty;

    AppInfo::expname = "Stimora::Gabor<1> a/b\\c|%EXPNAME_";
    // Colons, angle brackets, slashes, backslash and pipe are removed, and the %EXPNAME_ inside
    // the name stays as text, not expanded again.
    EXPECT_EQ(File::decodePath("%EXPNAME_.dat"), "StimoraGabor1 abc%EXPNAME_.dat");
}

TEST_F(PathMacros, ExpandingIsRepeatable) {
    AppInfo::expname = "Gabor1";
    std::string first = File::decodePath("%USER_SETTING%x");
    EXPECT_EQ(File::decodePath("%USER_SETTING%x"), first);
    // The experiment's level is added once, however often the folders are rebuilt.
    const std::string sep = File::convertSeparators("/");
    EXPECT_EQ(first, folder(File::USER_SETTING) + "x");
    // The experiment name appears exactly once when its first and last places agree.
    EXPECT_EQ(first.find("Gabor1"), first.rfind("Gabor1"));
    EXPECT_NE(first.find("Stimora" + sep + "Gabor1" + sep + "x"), std::string::npos) << first;
}

TEST_F(PathMacros, ExperimentLevelOnlyUnderTheFrameworksName) {
    const std::string sep = File::convertSeparators("/");
    AppInfo::appname = "Quintrel";
    AppInfo::expname = "Gabor1";
    File::initialize_appname();
    // Nine characters are "Quintrel" and one separator; with another application name the
    // experiment gets no settings level.
    EXPECT_EQ(folder(File::USER_SETTING).substr(folder(File::USER_SETTING).size() - 9), "Quintrel" + sep);
    // The documents folder has the application's level and nothing below it.
    EXPECT_EQ(folder(File::USER_DOCUMENTS), folder(File::USER_DOCUMENTS_ROOT) + "Quintrel" + sep);
}

// Each name is one folder level below the application folders: what no file name keeps and the
// separators are taken out, and a level of dots alone is left out. The Mac gives the experiment
// a level in the settings folder only.
TEST_F(PathMacros, NamesGoInAsOneFolderLevelEach) {
    const std::string sep = File::convertSeparators("/");
    File::initialize_appname();
    const std::string settings = folder(File::USER_SETTING);
    // Removing "Stimora" and one separator from the default settings folder leaves the folder that
    // all levels are added to.
    const std::string base = settings.substr(0, settings.size() - std::string("Stimora").size() - sep.size());
    struct Case {
        const char* appname;
        const char* expname;
        std::string application;  // the levels expected
        std::string experiment;
    } cases[] = {
        {"Stimora", "class lab::Exp<1>", "Stimora", "class labExp1"},
        {"Stimora", "lab::Exp<1>", "Stimora", "labExp1"},
        {"Stimora", "../../../x", "Stimora", "......x"},
        {"Stimora", "..", "Stimora", ""},
        {"Stimora", "a/b\\c", "Stimora", "abc"},
        {"../..", "", "", ""},
        {"..", "", "", ""},
        {"My:App?", "Gabor1", "MyApp", ""},
    };
    for (Case& c : cases) {
        // Only non-empty levels get a separator, so a dropped level adds nothing.
        if (!c.application.empty()) c.application += sep;
        if (!c.experiment.empty()) c.experiment += sep;
        AppInfo::appname = c.appname;
        AppInfo::expname = c.expname;
        File::initialize_appname();
        EXPECT_EQ(folder(File::USER_SETTING), base + c.application + c.experiment) << c.appname << " / " << c.expname;
#ifdef _WIN32
        const std::string documentsBelow = c.application + c.experiment;
#else
        const std::string documentsBelow = c.application;
#endif
        EXPECT_EQ(folder(File::USER_DOCUMENTS), folder(File::USER_DOCUMENTS_ROOT) + documentsBelow)
            << c.appname << " / " << c.expname;
    }
}
