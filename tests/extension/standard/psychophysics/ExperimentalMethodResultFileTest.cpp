// Real runs of the method of constant stimuli on the demonstration's canvas: a viewer on another
// thread reads the start screen through GDI and pushes the space bar, and the result file is
// then read back byte by byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <thread>

#include "core/graphic/canvas/CanvasFixture.h"
#include "extension/standard/psychophysics/ResultFileText.h"
#include "support/win32/CanvasWindow.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

Canvas* CanvasSuite::canvas_ = nullptr;

// Contrast (3 levels) and size (2 levels) shown twice each; two constants whose labels sort
// apart from their order of declaration; the response derived from both.
class Gratings : public Constant {
public:
    int contrast = 0;
    double size = 0;
    int eyes = 0;
    double distance = 57.5;
    double response = 0;

    void declareVariables() override {
        independents.append(eyes).label("eyes").level(2);
        independents.append(contrast).label("Contrast").level(10).level(20).level(30);
        independents.append(distance).label("Distance");
        independents.append(size).label("Size").level(0.5).level(1.5);
        dependents.append(response).label("Response");
        repeats = 2;
        comment = "two eyes, 57.5 cm";
    }
    void trial() override { response = contrast / 100.0 + size; }
};

// Only constants: one line per repetition with the trial number and the dependent cell.
class Singles : public Constant {
public:
    int eyes = 0;
    int answer = 0;

    void declareVariables() override {
        independents.append(eyes).label("Eyes").level(1);
        dependents.append(answer).label("Answer");
        repeats = 3;
    }
    void trial() override { answer = currentTrial * 10; }
};

// Singles that looks, at its start screen, at the files of the folder it is given.
class LookingAtStart : public Singles {
public:
    std::filesystem::path folder;
    std::vector<std::string> atStart;  // the contents of each file there

    void waitForStart() override {
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
            atStart.push_back(contentsOf(entry.path()));
        }
        Singles::waitForStart();
    }
};

namespace lab {

// An experiment class in a namespace, and a template at that: Windows names it
// "class lab::Contrast<1>". It keeps its results in its own documents folder, which it enters.
template <int Scale>
class Contrast : public Constant {
public:
    int contrast = 0;
    int answer = 0;

    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20);
        dependents.append(answer).label("Answer");
        File::setCurrentDirectory(File::decodePath("%USER_DOCUMENTS%"), true);
    }
    void trial() override { answer = contrast * Scale; }
};

}  // namespace lab

namespace {

// The bounding box (left, top, right, bottom) of the bright pixels on the screen, read through
// GDI from outside the program's drawing; all -1 when there are none. The rows from 739 down are
// left out: a canvas whose swaps do not wait for the refresh says so in a banner there.
std::vector<int> brightOnScreen() {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1024, 768);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, 1024, 768, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 1024;
    info.bmiHeader.biHeight = -768;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<unsigned char> bgra(1024 * 768 * 4);
    GetDIBits(memory, bitmap, 0, 768, bgra.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    std::vector<int> box = {-1, -1, -1, -1};
    for (int y = 0; y < 739; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const unsigned char* p = &bgra[(y * 1024 + x) * 4];
            if (p[0] < 128 || p[1] < 128 || p[2] < 128) continue;
            if (box[0] < 0 || x < box[0]) box[0] = x;
            if (box[1] < 0) box[1] = y;
            if (x > box[2]) box[2] = x;
            box[3] = y;
        }
    }
    return box;
}

// The files in the folder, by name.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// The user's profile folder, and with it the documents folder, moved for the while of a test.
class ProfileMovedTo {
public:
    explicit ProfileMovedTo(const std::filesystem::path& folder) : previous_(environment("USERPROFILE")) {
        std::filesystem::create_directories(folder / "Documents");
        SetEnvironmentVariableA("USERPROFILE", folder.string().c_str());
        File::initialize();
    }
    ~ProfileMovedTo() {
        SetEnvironmentVariableA("USERPROFILE", previous_.c_str());
        File::initialize();
    }

private:
    static std::string environment(const char* name) {
        char value[1024] = {0};
        GetEnvironmentVariableA(name, value, sizeof value);
        return value;
    }
    std::string previous_;
};

class ConstantRun : public CanvasSuite {
protected:
    static void SetUpTestSuite() {
        CanvasSuite::SetUpTestSuite();
        focusCanvasWindow();
    }
    void SetUp() override {
        CanvasSuite::SetUp();
        folder_ = std::filesystem::temp_directory_path() / ("stimora-results-" + std::to_string(GetTickCount()));
        std::filesystem::create_directories(folder_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_);
        dispatchPendingMessages();
        HumanInterfaceDevice::initialize();
    }
    void TearDown() override {
        AppInfo::expname.clear();
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Runs the experiment while a viewer waits for the start screen, looks at it again a
    // moment later, and then pushes space; returns what the viewer saw both times.
    static std::vector<std::vector<int>> runPushingSpace(ExperimentalMethod& experiment) {
        std::vector<std::vector<int>> seen;
        std::thread viewer([&seen] {
            const std::vector<int> nothing = {-1, -1, -1, -1};
            std::vector<int> shown = brightOnScreen();
            for (int waited = 0; shown == nothing && waited < 10000; waited += 20) {
                Sleep(20);
                shown = brightOnScreen();
            }
            seen.push_back(shown);
            Sleep(200);
            seen.push_back(brightOnScreen());
            sendKey(VK_SPACE, false);
            sendKey(VK_SPACE, true);
        });
        try {
            experiment.run();
        } catch (...) {
            viewer.join();
            throw;
        }
        viewer.join();
        return seen;
    }

    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace

TEST_F(ConstantRun, TheResultFileHoldsNameCommentConstantsHeaderAndTheTrialsInTheOrderRun) {
    Gratings experiment;
    const std::vector<std::vector<int>> startScreen = runPushingSpace(experiment);
    // "Push space bar to start." alone in white, its line box at a quarter of the canvas
    // (226, 189), not at the centre: the glyphs start 3 right of x and 8 above y, 7 rows high.
    // It is still there after a while: the trials wait for the space bar.
    ASSERT_EQ(startScreen.size(), 2u);
    EXPECT_EQ(startScreen[0][0], 229);
    EXPECT_EQ(startScreen[0][1], 181);
    EXPECT_GT(startScreen[0][2], 229 + 100);
    EXPECT_LT(startScreen[0][2], 512);
    EXPECT_EQ(startScreen[0][3], 187);
    EXPECT_EQ(startScreen[1], startScreen[0]);
    EXPECT_EQ(brightOnScreen(), std::vector<int>({-1, -1, -1, -1})) << "the start screen stayed";

    std::vector<std::string> files = filesIn(folder_);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex("class Gratings_20[0-9]{6}_[0-9]{6}\\.dat"))) << files[0];

    // Each condition's cells: the contrast, the size and the response the trial gave them.
    const char* cells[6] = {"10\t0.5\t0.6\t", "20\t0.5\t0.7\t", "30\t0.5\t0.8\t",
                            "10\t1.5\t1.6\t", "20\t1.5\t1.7\t", "30\t1.5\t1.8\t"};
    std::string expected =
        "class Gratings\r\n"
        "two eyes, 57.5 cm\r\n"
        "Distance\t57.5;\teyes\t2;\t\r\n"
        "TRIAL#\tContrast\tSize\tResponse\t\r\n";
    ASSERT_EQ(experiment.order.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        expected += std::to_string(i + 1) + "\t" + cells[experiment.order[i] % 6] + "\r\n";
    }
    EXPECT_EQ(contentsOf(folder_ / files[0]), expected);
}

TEST_F(ConstantRun, OnlyConstantsGiveOneLinePerRepetition) {
    Singles experiment;
    experiment.resultFile = "%EXPNAME_ answers.dat";
    runPushingSpace(experiment);
    EXPECT_EQ(contentsOf(folder_ / "class Singles answers.dat"),
              "class Singles\r\n"
              "\r\n"
              "Eyes\t1;\t\r\n"
              "TRIAL#\tAnswer\t\r\n"
              "1\t10\t\r\n"
              "2\t20\t\r\n"
              "3\t30\t\r\n");
}

// Names that reach a device, at any level, in any case and with any extension, would take the
// rows and keep none: they are refused before the start screen.
TEST_F(ConstantRun, ANameThatReachesADeviceIsRefusedBeforeTheStartScreen) {
    class Refused : public Singles {
    public:
        bool started = false;
        void waitForStart() override { started = true; }
    };
    // The superscript digits are bytes of the ANSI code page, 1252 here.
    ASSERT_EQ(GetACP(), 1252u);
    for (const char* name : {"nul.txt", "AUX", "Com1.dat", "lpt9.tar.gz", "results/con/run.dat", "prn .dat",
                             "conout$.dat", "COM0", "lpt0.txt", "com\xB9.dat", "LPT\xB2", "results/Com\xB3/run.dat",
                             "lpt\xB3 .tar.gz"}) {
        Refused experiment;
        experiment.resultFile = name;
        try {
            experiment.run();
            ADD_FAILURE() << name << ": the session went on";
        } catch (const Exception& refusal) {
            EXPECT_EQ(*refusal.thrower, typeid(Refused)) << name;
            EXPECT_EQ(refusal.kind, "FILE ACCESS ERROR") << name;
            EXPECT_EQ(refusal.message, "Failed to open the result file " + File::convertSeparators(name) + ".");
        }
        EXPECT_FALSE(experiment.started) << name;
    }
    EXPECT_TRUE(filesIn(folder_).empty());
    // Names that only begin like a device are names of files; so is "COM¹" in UTF-8, two
    // characters of code page 1252.
    for (const char* name :
         {"nullity.txt", "com10.dat", "auxiliary", "lpt.dat", "com\xB9\xB2.dat", "lpt\xBA", "com\xC2\xB9"}) {
        EXPECT_FALSE(File::namesDevice(name)) << name;
    }
}

// A name with a drive reaches that drive's folder, every missing level of it made.
TEST_F(ConstantRun, ANameWithADriveKeepsItsResultsThere) {
    const std::string asked = (folder_ / "by drive" / "deeper" / "run.dat").string();
    ASSERT_EQ(asked.substr(1, 2), ":\\") << asked;
    Singles experiment;
    experiment.resultFile = asked;
    runPushingSpace(experiment);
    EXPECT_EQ(contentsOf(asked).substr(0, 15), "class Singles\r\n");
}

// The per-user name that the path macros are made for, on a new profile: the experiment's folder
// below the documents folder is made before the start screen, and the file is there by then,
// with its first four lines.
TEST_F(ConstantRun, ThePerUserNameIsMadeWithItsFoldersBeforeTheStartScreen) {
    ProfileMovedTo profile(folder_ / "profile");
    const std::filesystem::path documents = folder_ / "profile" / "Documents" / "Stimora" / "class LookingAtStart";
    LookingAtStart experiment;
    experiment.folder = documents;
    experiment.resultFile = "%USER_DOCUMENTS%%EXPNAME__%TIME_.dat";
    runPushingSpace(experiment);
    EXPECT_EQ(experiment.atStart, std::vector<std::string>{"class LookingAtStart\r\n\r\nEyes\t1;\t\r\nTRIAL#\tAnswer\t\r\n"});
    std::vector<std::string> files = filesIn(documents);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex("class LookingAtStart_20[0-9]{6}_[0-9]{6}\\.dat"))) << files[0];
    EXPECT_EQ(contentsOf(documents / files[0]),
              "class LookingAtStart\r\n\r\nEyes\t1;\t\r\nTRIAL#\tAnswer\t\r\n1\t10\t\r\n2\t20\t\r\n3\t30\t\r\n");
}

// The name goes into the folder as one level without what no folder name holds, so the folder
// can be made and entered, and the result file lands in it: on a new profile, whose documents
// folder has no Stimora folder yet, both levels are made.
TEST_F(ConstantRun, ANamespacedExperimentKeepsItsResultsInItsDocumentsFolder) {
    ProfileMovedTo profile(folder_ / "profile");
    const std::filesystem::path documents = folder_ / "profile" / "Documents" / "Stimora";
    lab::Contrast<3> experiment;
    runPushingSpace(experiment);
    EXPECT_EQ(experiment.name, "class lab::Contrast<3>");
    ASSERT_TRUE(std::filesystem::is_directory(documents / "class labContrast3"));
    std::vector<std::string> files = filesIn(documents / "class labContrast3");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex("class labContrast3_20[0-9]{6}_[0-9]{6}\\.dat"))) << files[0];
    const std::string results = contentsOf(documents / "class labContrast3" / files[0]);
    EXPECT_EQ(results.substr(0, results.find("TRIAL#")), "class lab::Contrast<3>\r\n\r\n\r\n");
}
