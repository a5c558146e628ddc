// The method of constant stimuli without a screen: the refusals of initialize, the trial order
// with the start screen skipped, and the result file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <sstream>
#include <utility>
#include <vector>

#include "stimora.h"
#include "core/ApplicationInterfaces/NewFile.h"
#include "core/graphic/ImageTestSupport.h"
#include "extension/standard/psychophysics/RacingRun.h"
#include "extension/standard/psychophysics/ResultFileText.h"
#include "support/SecondProgram.h"
#include "support/TemporaryFolder.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

namespace {

// Each run makes its result file in the current folder as it starts: the test program runs in a
// new folder of its own, removed at its end.
class InAFolderOfItsOwn : public testing::Environment {
public:
    void SetUp() override {
        home_ = std::filesystem::current_path();
        folder_ = newTemporaryFolder("stimora-constant-");
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(home_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path home_, folder_;
};

testing::Environment* const folder = testing::AddGlobalTestEnvironment(new InAFolderOfItsOwn);

}  // namespace

// Two independent variables of 3 and 2 levels shown twice each, a constant, a variable without
// levels, and a dependent variable that the trial derives from the two.
class ThreeByTwo : public Constant {
public:
    int contrast = 0;
    double size = 0;
    int eyes = 0;
    int untouched = 7;
    int response = 0;
    std::vector<std::pair<int, double>> seen;  // (contrast, size) as each trial found them
    std::vector<int> trialNumbers;

    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20).level(30);
        independents.append(eyes).label("Eyes").level(2);
        independents.append(size).label("Size").level(0.5).level(1.5);
        independents.append(untouched).label("Untouched");
        dependents.append(response).label("Response");
        repeats = 2;
    }
    void trial() override {
        seen.push_back(std::make_pair(contrast, size));
        trialNumbers.push_back(currentTrial);
        response = contrast + static_cast<int>(size * 100);
    }
    void waitForStart() override {}
};

TEST(ConstantOrder, EveryConditionComesUpRepeatsTimesDecodedFirstVariableFastest) {
    randomize(20091);
    ThreeByTwo experiment;
    experiment.initialize();
    experiment.execute();

    ASSERT_EQ(experiment.numberOfTrials, 12);
    ASSERT_EQ(experiment.order.size(), 12u);
    std::map<int, int> timesShown;
    for (int condition : experiment.order) ++timesShown[condition];
    ASSERT_EQ(timesShown.size(), 12u) << "the order is a permutation of 0 to 11";
    EXPECT_EQ(timesShown.begin()->first, 0);
    EXPECT_EQ(timesShown.rbegin()->first, 11);

    std::map<std::pair<int, double>, int> timesPresented;
    const int contrasts[] = {10, 20, 30};
    const double sizes[] = {0.5, 1.5};
    for (int i = 0; i < 12; ++i) {
        const int c = experiment.order[i];
        const std::pair<int, double> expected(contrasts[c % 3], sizes[(c / 3) % 2]);
        EXPECT_EQ(experiment.seen[i], expected) << "trial " << i + 1 << ", condition " << c;
        ++timesPresented[experiment.seen[i]];
        EXPECT_EQ(experiment.trialNumbers[i], i + 1);
    }
    EXPECT_EQ(timesPresented.size(), 6u);
    for (const auto& shown : timesPresented) EXPECT_EQ(shown.second, 2);

    std::vector<int> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_NE(experiment.order, identity) << "the trials were not shuffled";
}

// Shuffled orders are orders of every kind: with a fixed seed, over many runs, some are no
// rotation of the conditions in turn, and every condition comes up at every position.
TEST(ConstantOrder, ShufflesAreRealPermutations) {
    randomize(20092);
    const int conditions = 12;
    std::vector<std::vector<bool>> landed(conditions, std::vector<bool>(conditions, false));
    int rotations = 0;
    const int runs = 400;
    for (int run = 0; run < runs; ++run) {
        ThreeByTwo experiment;
        experiment.resultFile = "shuffled-" + std::to_string(run) + ".dat";
        experiment.initialize();
        ASSERT_EQ(experiment.order.size(), static_cast<size_t>(conditions));
        bool rotation = true;
        for (int position = 0; position < conditions; ++position) {
            const int condition = experiment.order[position];
            landed[condition][position] = true;
            rotation = rotation && condition == (experiment.order[0] + position) % conditions;
        }
        rotations += rotation ? 1 : 0;
    }
    EXPECT_LT(rotations, runs / 10) << "orders that are rotations of the conditions in turn";
    for (int condition = 0; condition < conditions; ++condition) {
        for (int position = 0; position < conditions; ++position) {
            EXPECT_TRUE(landed[condition][position]) << "condition " << condition << " never at " << position;
        }
    }
}

TEST(ConstantOrder, VariablesWithFewerThanTwoLevelsBecomeConstants) {
    ThreeByTwo experiment;
    experiment.initialize();
    ASSERT_EQ(experiment.independents.size(), 2);
    EXPECT_EQ(experiment.independents[0].labelText, "Contrast");
    EXPECT_EQ(experiment.independents[1].labelText, "Size");
    ASSERT_EQ(experiment.constants.size(), 2u);
    EXPECT_EQ(experiment.constants.find("Eyes")->second->to_str(), "2");
    EXPECT_EQ(experiment.constants.find("Untouched")->second->to_str(), "7");
    EXPECT_EQ(experiment.eyes, 2);
    EXPECT_EQ(experiment.untouched, 7);
}

// The same seed twice: a run whose order needs no shuffling leaves the next draw as it was.
TEST(ConstantOrder, ASingleTrialDrawsNoRandomNumber) {
    class OneTrial : public ThreeByTwo {
        void declareVariables() override {
            independents.append(eyes).label("Eyes").level(2);
            dependents.append(response).label("Response");
        }
    };
    randomize(7);
    const double undisturbed = Stimora::random();
    randomize(7);
    OneTrial experiment;
    experiment.initialize();
    EXPECT_EQ(experiment.order, std::vector<int>{0});
    EXPECT_EQ(Stimora::random(), undisturbed);
}

class NothingDeclared : public ThreeByTwo {
    void declareVariables() override {}
};

class NoDependent : public ThreeByTwo {
    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20).level(30);
        independents.append(eyes).label("Eyes").level(2);
        repeats = 2;
    }
};

TEST(ConstantRefusals, NoIndependentVariable) {
    NothingDeclared experiment;
    try {
        experiment.initialize();
        FAIL() << "initialize went on without variables";
    } catch (const Exception& refusal) {
        EXPECT_EQ(*refusal.thrower, typeid(NothingDeclared));
        EXPECT_EQ(refusal.kind, "VARIABLE REQUIRED");
        EXPECT_EQ(refusal.message, "No independent variable was set.");
    }
}

TEST(ConstantRefusals, NoDependentVariableAfterTheConstantsMovedAndTheColumnsSized) {
    NoDependent experiment;
    try {
        experiment.initialize();
        FAIL() << "initialize went on without a dependent variable";
    } catch (const Exception& refusal) {
        EXPECT_EQ(*refusal.thrower, typeid(NoDependent));
        EXPECT_EQ(refusal.kind, "VARIABLE REQUIRED");
        EXPECT_EQ(refusal.message, "No dependent variable was set.");
    }
    EXPECT_EQ(experiment.independents.size(), 1);
    EXPECT_EQ(experiment.constants.count("Eyes"), 1u);
    std::ostringstream lastCell;
    experiment.independents[0].to_str_ColumnCell_at(5, lastCell);
    EXPECT_EQ(lastCell.str(), "0");
    EXPECT_THROW(experiment.independents[0].to_str_ColumnCell_at(6, lastCell), std::out_of_range);
}

// The class name as the run-time type information reads it: whole on Windows, where it starts
// with a letter, and without the length that the native name starts with.
TEST(ExperimentName, IsTheClassNameAsTheRunTimeTypeInformationReadsIt) {
#ifdef _WIN32
    const std::string expected = "class ThreeByTwo";
#else
    const std::string expected = "ThreeByTwo";
#endif
    ThreeByTwo experiment;
    experiment.setExpname();
    EXPECT_EQ(experiment.name, expected);
    EXPECT_EQ(AppInfo::expname, expected);
}

// Fewer presentations than one are refused before anything is moved or sized.
TEST(ConstantRefusals, RepeatsBelowOne) {
    for (int repeats : {0, -1, -1000}) {
        class Repeated : public ThreeByTwo {
        public:
            int times = 1;
            void declareVariables() override {
                ThreeByTwo::declareVariables();
                repeats = times;
            }
        } experiment;
        experiment.times = repeats;
        try {
            experiment.initialize();
            ADD_FAILURE() << "repeats " << repeats << " went on";
        } catch (const Exception& refusal) {
            EXPECT_EQ(*refusal.thrower, typeid(Repeated));
            EXPECT_EQ(refusal.kind, "VARIABLE REQUIRED");
            EXPECT_EQ(refusal.message, "The number of repeats must be 1 or more.");
        }
        EXPECT_EQ(experiment.independents.size(), 4) << repeats;
        EXPECT_TRUE(experiment.constants.empty()) << repeats;
        EXPECT_TRUE(experiment.order.empty()) << repeats;
    }
}

// More trials than an int counts (65536 levels × 65537 repeats) are refused by the rule for
// counts, before anything is moved or sized.
TEST(ConstantRefusals, MoreTrialsThanAnIntCounts) {
    class Endless : public ThreeByTwo {
    public:
        int many = 0;
        void declareVariables() override {
            auto& levels = independents.append(many).label("Many");
            for (int level = 0; level < 65536; ++level) levels.level(level);
            independents.append(eyes).label("Eyes").level(2);
            dependents.append(response).label("Response");
            repeats = 65537;
        }
    } experiment;
    EXPECT_THROW(experiment.initialize(), std::bad_array_new_length);
    EXPECT_EQ(experiment.independents.size(), 2);
    EXPECT_TRUE(experiment.constants.empty());
    EXPECT_TRUE(experiment.order.empty());
}

namespace {

// Constants under one label twice, declared out of label order.
class SameLabelTwice : public ThreeByTwo {
public:
    int left = 1, right = 2, distance = 57;
    void declareVariables() override {
        independents.append(right).label("Eye").level(2);
        independents.append(contrast).label("Contrast").level(10).level(20);
        independents.append(distance).label("Distance");
        independents.append(left).label("Eye").level(1);
        dependents.append(response).label("Response");
    }
};

}  // namespace

TEST(ResultFile, EveryConstantIsOnTheThirdLineInLabelOrderRepeatedLabelsKept) {
    SameLabelTwice experiment;
    experiment.initialize();
    EXPECT_EQ(experiment.constants.count("Eye"), 2u);
    EXPECT_EQ(ExperimentalMethodResultFile::head(experiment)[2], "Distance\t57;\tEye\t2;\tEye\t1;\t\n");
}

namespace {

// One condition per recorded value: the trial measures the level it was given, and a constant
// that was set with more digits than six.
class Recorded : public Constant {
public:
    std::vector<double> values;
    double level = 0, duration = 3600000.5, measured = 0;

    void declareVariables() override {
        auto& levels = independents.append(level).label("Level");
        for (double value : values) levels.level(value);
        independents.append(duration).label("Duration");
        dependents.append(measured).label("Measured");
    }
    void trial() override { measured = level; }
    void waitForStart() override {}
};

}  // namespace

// Every number reads back as the very value recorded; what six digits show exactly stays as the
// stream has always written it.
TEST(ResultFile, EveryNumberIsTheShortestTextThatReadsBackExactly) {
    const struct Case {
        double value;
        const char* text;
    } cases[] = {
        {24690.123456789, "24690.123456789"}, {3600000.5, "3600000.5"}, {0.1 + 0.2, "0.30000000000000004"},
        {1234567, "1234567"}, {1.0 / 3, "0.3333333333333333"}, {-2.5e-300, "-2.5e-300"},
        {0.75, "0.75"}, {20, "20"}, {0.05, "0.05"}, {100000, "100000"}, {1e-7, "1e-07"}, {1e6, "1e+06"},
    };
    Recorded experiment;
    for (const Case& c : cases) experiment.values.push_back(c.value);
    experiment.initialize();
    experiment.execute();
    EXPECT_EQ(ExperimentalMethodResultFile::head(experiment)[2], "Duration\t3600000.5;\t\n");
    std::map<std::string, int> trialLines;
    for (int trial = 0; trial < experiment.numberOfTrials; ++trial) {
        const std::string line = ExperimentalMethodResultFile::row(experiment, trial);
        ++trialLines[line.substr(line.find('\t') + 1)];
    }
    for (const Case& c : cases) {
        EXPECT_EQ(trialLines[std::string(c.text) + "\t" + c.text + "\t\n"], 1) << c.text;
        EXPECT_EQ(std::stod(c.text), c.value) << c.text;
    }
}

// Runs that start within one second of each other, or ask for one name: each file is kept. The
// folders of the name are made.
TEST(ResultFile, ANameAlreadyTakenGetsANumberBeforeItsExtension) {
    const std::filesystem::path folder = newTemporaryFolder("stimora-names-");
    struct Case {
        const char* name;
        const char* expected[3];
    } cases[] = {
        {"results.dat", {"results.dat", "results_2.dat", "results_3.dat"}},
        {"run.1/plain", {"plain", "plain_2", "plain_3"}},
        {"a.b.txt", {"a.b.txt", "a.b_2.txt", "a.b_3.txt"}},
    };
    for (const Case& c : cases) {
        const std::filesystem::path asked = folder / c.name;
        for (int run = 0; run < 3; ++run) {
            ThreeByTwo experiment;
            experiment.resultFile = asked.string();
            experiment.comment = "run " + std::to_string(run);
            experiment.run();
        }
        for (int run = 0; run < 3; ++run) {
            const std::filesystem::path file = asked.parent_path() / c.expected[run];
            const std::string contents = contentsOf(file);
            EXPECT_NE(contents.find("\nrun " + std::to_string(run) + lineEnd), std::string::npos) << file.string();
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

namespace {

// A session that looks at its result file at its start screen and at the start of each trial, and
// fails in the trial it is told to.
class Watched : public ThreeByTwo {
public:
    int failing = 0;
    std::vector<std::string> seen;  // the file at the start screen, then as each trial starts

    Watched() { resultFile = "watched.dat"; }
    void waitForStart() override { seen.push_back(contentsOf(resultFile)); }
    void trial() override {
        seen.push_back(contentsOf(resultFile));
        if (currentTrial == failing) throw Exception(typeid(*this), "PROBE ERROR", "a trial failed");
        ThreeByTwo::trial();
    }
};

}  // namespace

// The file is there, with its four first lines, by the start screen, and holds each trial's line
// from the moment the trial ends: a session that an error ends in a trial keeps every trial it
// finished, and at the end the file is whole.
TEST(ResultFile, IsMadeBeforeTheStartScreenAndTakesEachTrialsLineAsItEnds) {
    for (int failing : {0, 1, 5, 12}) {
        {
            Watched experiment;
            experiment.failing = failing;
            const std::string error = thrownText([&] { experiment.run(); });
            EXPECT_EQ(error, failing ? "PROBE ERROR: a trial failed" : "(nothing thrown)") << failing;
            const int finished = failing ? failing - 1 : 12;
            ASSERT_EQ(experiment.seen.size(), static_cast<size_t>(finished + (failing ? 2 : 1))) << failing;
            // Seen at the start screen and at trial 1: no row yet; at trial k, the rows of k - 1.
            for (size_t k = 0; k < experiment.seen.size(); ++k) {
                EXPECT_EQ(experiment.seen[k], resultFileOf(experiment, k == 0 ? 0 : static_cast<int>(k) - 1))
                    << "at trial " << k << " of a session failing in " << failing;
            }
            EXPECT_EQ(contentsOf("watched.dat"), resultFileOf(experiment, finished)) << failing;
        }
        std::filesystem::remove("watched.dat");
    }
}

namespace {

// The flushes to the disk of the platform layer, watched while the object lives: each flush of a
// file puts on the disk what the watched file then holds, each flush of an entry the name's.
class DiskFlushes {
public:
    static std::vector<std::string> kept;     // the watched file as each flush of a file found it
    static std::vector<std::string> entries;  // the name of each entry flushed

    explicit DiskFlushes(const std::string& watched) {
        watched_ = watched;
        kept.clear();
        entries.clear();
        NewFile::toDisk = [](std::FILE* file) {
            const bool flushed = platformToDisk_(file);
            kept.push_back(contentsOf(watched_));
            return flushed;
        };
        NewFile::entryToDisk = [](std::FILE* file, const std::string& name) {
            entries.push_back(name);
            return platformEntryToDisk_(file, name);
        };
    }
    ~DiskFlushes() {
        NewFile::toDisk = platformToDisk_;
        NewFile::entryToDisk = platformEntryToDisk_;
    }
    DiskFlushes(const DiskFlushes&) = delete;
    DiskFlushes& operator=(const DiskFlushes&) = delete;

private:
    static std::string watched_;
    static bool (*const platformToDisk_)(std::FILE*);
    static bool (*const platformEntryToDisk_)(std::FILE*, const std::string&);
};

std::vector<std::string> DiskFlushes::kept, DiskFlushes::entries;
std::string DiskFlushes::watched_;
bool (*const DiskFlushes::platformToDisk_)(std::FILE*) = NewFile::toDisk;
bool (*const DiskFlushes::platformEntryToDisk_)(std::FILE*, const std::string&) = NewFile::entryToDisk;

}  // namespace

// A power cut takes back nothing that a session showed finished: at the start screen and as each
// trial starts, the last flush to the disk found the file holding all that it holds now, and
// its entry in its folder went to the disk as it was made.
TEST(ResultFile, EachRowIsOnTheDiskBeforeTheNextTrialStarts) {
    class LookingAtTheDisk : public Watched {
    public:
        std::vector<std::string> notOnTheDisk;  // the moments the file held more than its last flush
        void waitForStart() override { look("at the start screen"); }
        void trial() override {
            look("as trial " + std::to_string(currentTrial) + " starts");
            ThreeByTwo::trial();
        }
        void look(const std::string& moment) {
            if (DiskFlushes::kept.empty() || DiskFlushes::kept.back() != contentsOf(resultFile)) {
                notOnTheDisk.push_back(moment);
            }
        }
    };
    {
        DiskFlushes flushes("watched.dat");
        LookingAtTheDisk experiment;
        experiment.run();
        EXPECT_EQ(experiment.notOnTheDisk, std::vector<std::string>{});
        EXPECT_EQ(DiskFlushes::entries, std::vector<std::string>{"watched.dat"});
        ASSERT_FALSE(DiskFlushes::kept.empty());
        EXPECT_EQ(DiskFlushes::kept.back(), resultFileOf(experiment, 12)) << "the last row";
    }
    std::filesystem::remove("watched.dat");
}

// A lab's code that makes its results safe at a break, after trial 2 of 6: the session goes on
// into the same file, which holds every row at its end. A row that comes once the method's end
// has closed the file is the framework's error, not a write to a file that is gone.
TEST(ResultFile, SavingAtABreakLeavesTheFileOpenForTheTrialsToCome) {
    class SavingAtABreak : public Watched {
    public:
        std::string afterSaving;
        void declareVariables() override {
            ThreeByTwo::declareVariables();
            repeats = 1;
        }
        void trial() override {
            if (currentTrial == 3) {
                saveResults();
                afterSaving = contentsOf(resultFile);
            }
            Watched::trial();
        }
    };
    {
        SavingAtABreak experiment;
        EXPECT_EQ(thrownText([&] { experiment.run(); }), "(nothing thrown)");
        ASSERT_EQ(experiment.numberOfTrials, 6);
        EXPECT_EQ(experiment.afterSaving, resultFileOf(experiment, 2));
        EXPECT_EQ(contentsOf("watched.dat"), resultFileOf(experiment, 6));
        EXPECT_EQ(thrownText([&] { experiment.saveResults(); }), "(nothing thrown)") << "everything was safe already";
        EXPECT_EQ(thrownText([&] { experiment.execute(); }),
                  "FILE ACCESS ERROR: Failed to write the result file watched.dat.");
        EXPECT_EQ(contentsOf("watched.dat"), resultFileOf(experiment, 6));
    }
    std::filesystem::remove("watched.dat");
}

// A name that cannot be made (a folder of it is a file) is refused before the start screen, as
// the method's error, and no trial runs.
TEST(ResultFile, ANameThatCannotBeMadeIsRefusedBeforeTheStartScreen) {
    std::ofstream("plain.txt") << "a file, not a folder";
    Watched experiment;
    experiment.resultFile = "plain.txt/results.dat";
    try {
        experiment.run();
        FAIL() << "the session went on without a result file";
    } catch (const Exception& refusal) {
        EXPECT_EQ(*refusal.thrower, typeid(Watched));
        EXPECT_EQ(refusal.kind, "FILE ACCESS ERROR");
        EXPECT_EQ(refusal.message, "Failed to open the result file " + File::convertSeparators("plain.txt/results.dat") + ".");
    }
    EXPECT_TRUE(experiment.seen.empty()) << "the start screen showed";
    std::filesystem::remove("plain.txt");
}

// Two programs whose runs end in the same second in one folder ask for one name at the same
// moment, round after round: each run keeps its rows, whole, in a file of its own, and neither
// fails.
TEST(ResultFile, TwoRunsSavingOneNameAtOnceKeepAFileEach) {
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path folder = newTemporaryFolder("stimora-at-once-");
    std::filesystem::current_path(folder);
    {
        // The files of the two runs, each as one run alone makes it.
        std::vector<std::string> both;
        for (const char* which : {"the test's run", "the second program's run"}) {
            EXPECT_EQ(RacingRun::saving(which, "alone.dat")(), "saved");
            both.push_back(contentsOf("alone.dat"));
            std::filesystem::remove("alone.dat");
        }
        SecondProgram other("result_saving_program", "results.dat", folder.string() + "-answers");
        ASSERT_TRUE(other.started());
        std::vector<std::string> expected = both;
        std::sort(expected.begin(), expected.end());
        const std::string wrong = other.race(
            [&](int) { return RacingRun::saving("the test's run", "results.dat"); },
            [&](int, const std::string& ourAnswer, const std::string& theirAnswer) -> std::string {
                std::vector<std::string> kept;
                for (const auto& entry : std::filesystem::directory_iterator(".")) {
                    kept.push_back(contentsOf(entry.path()));
                    std::filesystem::remove(entry.path());
                }
                std::sort(kept.begin(), kept.end());
                if (kept == expected && ourAnswer == "saved" && theirAnswer == "saved") return "";
                return std::to_string(kept.size()) + " file(s), " +
                       (kept.size() == 1 && kept[0] == both[0]   ? "the test's run's"
                        : kept.size() == 1 && kept[0] == both[1] ? "the second program's run's"
                                                                 : "not each run's whole") +
                       "; the test's save: " + ourAnswer + ", the other's: " + theirAnswer;
            });
        EXPECT_EQ(wrong, "");
    }
    std::filesystem::current_path(home);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
