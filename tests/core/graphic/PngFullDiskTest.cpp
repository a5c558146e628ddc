// Saves on a disk that fills up part-way through the file: the program runs with no file it
// writes to grow beyond STIMORA_FILE_SIZE_LIMIT bytes (tests/support/file_size_limit.sh), and
// saves a picture that deflate cannot make smaller than that.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "stimora.h"

using Stimora::Image;

namespace {

long long fileSizeLimit() {
    const char* limit = std::getenv("STIMORA_FILE_SIZE_LIMIT");
    return limit ? std::atoll(limit) : 0;
}

// Grey noise twice the limit: no file of it fits on the disk.
Image tooLargeForTheDisk() {
    const int side = 1 + static_cast<int>(std::sqrt(2.0 * fileSizeLimit()));
    return noise(side, side, Image::GRAY);
}

const char refused[] = "FILE ACCESS ERROR: The requested file could not be written.";

}  // namespace

class PngFullDisk : public PngFolder {
protected:
    void SetUp() override {
        ASSERT_GT(fileSizeLimit(), 0) << "run under tests/support/file_size_limit.sh";
        PngFolder::SetUp();
    }
};

TEST_F(PngFullDisk, AFailedSaveLeavesTheFileItWouldReplaceAsItWas) {
    Image small(4, 4, Image::GRAY, Image::BYTE);
    small.save("results.png");
    const std::string before = fileBytes("results.png");
    ASSERT_FALSE(before.empty());
    Image large = tooLargeForTheDisk();
    EXPECT_EQ(thrownText([&] { large.save("results.png"); }), refused);
    EXPECT_EQ(fileBytes("results.png"), before);
    EXPECT_EQ(filesHere(), std::vector<std::string>{"results.png"});
}

TEST_F(PngFullDisk, AFailedSaveUnderANewNameLeavesNoPartOfAFile) {
    Image large = tooLargeForTheDisk();
    EXPECT_EQ(thrownText([&] { large.save("new.png"); }), refused);
    EXPECT_EQ(filesHere(), std::vector<std::string>{});
}

// A file with a second name is written in place, since a file written aside would take only one
// of them: the save finds that the disk has no room for the picture before it writes a byte.
TEST_F(PngFullDisk, ASaveInPlaceWithoutRoomLeavesTheFileAsItWas) {
    Image small(4, 4, Image::GRAY, Image::BYTE);
    small.save("results.png");
    std::filesystem::create_hard_link("results.png", "copy.png");
    const std::string before = fileBytes("results.png");
    Image large = tooLargeForTheDisk();
    EXPECT_EQ(thrownText([&] { large.save("results.png"); }), refused);
    EXPECT_EQ(fileBytes("results.png"), before);
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"copy.png", "results.png"}));
}
