// A result file on a disk that fills up while it is written: the program runs with no file it
// writes to grow beyond STIMORA_FILE_SIZE_LIMIT bytes (tests/support/file_size_limit.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "stimora.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

namespace {

long long fileSizeLimit() {
    const char* limit = std::getenv("STIMORA_FILE_SIZE_LIMIT");
    return limit ? std::atoll(limit) : 0;
}

// Its comment alone is twice what the disk takes.
class LongComment : public Constant {
public:
    int contrast = 0, response = 0;
    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20);
        dependents.append(response).label("Response");
        comment = std::string(2 * fileSizeLimit(), 'x');
    }
    void trial() override { response = contrast; }
    void waitForStart() override {}
};

}  // namespace

TEST(ResultFileOnAFullDisk, IsAnError) {
    ASSERT_GT(fileSizeLimit(), 0) << "run under tests/support/file_size_limit.sh";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stimora-full-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "results.dat").string();
    LongComment experiment;
    experiment.initialize();
    experiment.execute();
    try {
        ExperimentalMethodResultFile::write(path, experiment, experiment.numberOfTrials);
        ADD_FAILURE() << "a result file that did not fit on the disk passed for written";
    } catch (const Exception& error) {
        EXPECT_EQ(error.kind, "FILE ACCESS ERROR");
        EXPECT_EQ(error.message, "Failed to write the result file " + path + ".");
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
