// A result file on a disk that fills up while it is written: the program runs with no file it
// writes to grow beyond STIMORA_FILE_SIZE_LIMIT bytes (tests/support/file_size_limit.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <typeinfo>

#include "extension/standard/psychophysics/ResultFileText.h"
#include "stimora.h"
#include "support/TemporaryFolder.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

namespace {

long long fileSizeLimit() {
    const char* limit = std::getenv("STIMORA_FILE_SIZE_LIMIT");
    return limit ? std::atoll(limit) : 0;
}

// One variable of the given number of levels, shown the given number of times, and a comment of
// the given length; its responses are numbers of many digits.
class Filling : public Constant {
public:
    int levels = 0;
    int shown = 1;
    long long commentLength = 0;
    int contrast = 0;
    double response = 0;

    void declareVariables() override {
        VariableInstance<int>& levelled = independents.append(contrast).label("Contrast");
        for (int level = 0; level < levels; ++level) levelled.level(level);
        dependents.append(response).label("Response");
        repeats = shown;
        comment = std::string(commentLength, 'x');
    }
    void trial() override { response = contrast / 7.0; }
    void waitForStart() override {}
};

}  // namespace

TEST(ResultFileOnAFullDisk, IsAnErrorAndKeepsWholeLinesOnly) {
    ASSERT_GT(fileSizeLimit(), 0) << "run under tests/support/file_size_limit.sh";
    struct Case {
        const char* name;
        int levels, shown;
        long long commentLength;
    } cases[] = {
        // The second line fails as the file is made, before the start screen.
        {"a comment twice what the disk takes", 2, 1, 2 * fileSizeLimit()},
        // A row fails in the midst of the session.
        {"rows of twice what the disk takes", 100, static_cast<int>(2 * fileSizeLimit() / 100 / 20) + 1, 10},
    };
    const std::filesystem::path folder = newTemporaryFolder("stimora-full-");
    const std::string path = (folder / "results.dat").string();
    for (const Case& c : cases) {
        {  // the session ends, and its file is closed, before the file goes
            Filling experiment;
            experiment.levels = c.levels;
            experiment.shown = c.shown;
            experiment.commentLength = c.commentLength;
            experiment.resultFile = path;
            try {
                experiment.run();
                ADD_FAILURE() << c.name << ": a result file that did not fit on the disk passed for written";
            } catch (const Exception& error) {
                EXPECT_EQ(error.kind, "FILE ACCESS ERROR") << c.name;
                EXPECT_EQ(error.message, "Failed to write the result file " + path + ".") << c.name;
            } catch (const std::exception& error) {
                ADD_FAILURE() << c.name << ": " << typeid(error).name() << " (" << error.what() << ") in place of the "
                              << "framework's error";
            }
            // What reached the disk is the file's first lines, each whole: no row is cut part-way, to
            // be read as another trial. The session ended at the trial whose line did not fit.
            const std::string kept = contentsOf(path);
            const std::string whole = resultFileOf(experiment, static_cast<int>(experiment.order.size()));
            EXPECT_EQ(kept, whole.substr(0, kept.size())) << c.name;
            EXPECT_LT(kept.size(), whole.size()) << c.name;
            const bool endsWhole =
                kept.size() >= lineEnd.size() && kept.compare(kept.size() - lineEnd.size(), lineEnd.size(), lineEnd) == 0;
            EXPECT_TRUE(endsWhole) << c.name << ": the file ends in a cut line, \"" << kept.substr(kept.rfind('\n') + 1, 40) << "\"";
        }
        std::filesystem::remove(path);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
