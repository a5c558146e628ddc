// Saves on a disk that is small indeed: the program runs in the folder of a disk of its own
// (tests/support/small_disk.sh), whose size STIMORA_SMALL_DISK gives, and saves under a name
// without a folder a picture that deflate cannot make smaller than that disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "stimora.h"

#ifdef _WIN32
#include "platform/win32/FileReplacing.h"
#endif

using Stimora::Image;

namespace {

long long diskSize() {
    const char* size = std::getenv("STIMORA_SMALL_DISK");
    return size ? std::atoll(size) : 0;
}

// Grey noise half as large again as the disk.
Image largerThanTheDisk() {
    const int side = 1 + static_cast<int>(std::sqrt(1.5 * diskSize()));
    return noise(side, side, Image::GRAY);
}

// Whether the file holds the bytes, and where it does not, its length and the first byte that
// differs; never the bytes themselves, which are many.
testing::AssertionResult sameBytes(const std::string& held, const std::string& expected) {
    if (held == expected) return testing::AssertionSuccess();
    const auto differ = std::mismatch(held.begin(), held.end(), expected.begin(), expected.end());
    return testing::AssertionFailure() << "the file holds " << held.size() << " bytes for " << expected.size()
                                       << ", the first different at " << differ.first - held.begin();
}

const char refused[] = "FILE ACCESS ERROR: The requested file could not be written.";

}  // namespace

// Each test starts on the empty disk and leaves it so.
class PngSmallDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(diskSize(), 0) << "run under tests/support/small_disk.sh";
        ASSERT_EQ(filesHere(), std::vector<std::string>{});
    }
    void TearDown() override {
        for (const std::string& name : filesHere()) std::filesystem::remove(name);
    }
};

// A file with a second name is written in place, and the room looked for is that of the disk the
// file is on, not that of the current drive's root.
TEST_F(PngSmallDisk, APictureTheDiskCannotHoldLeavesTheFileItWouldReplaceAsItWas) {
    Image(4, 4, Image::GRAY, Image::BYTE).save("x.png");
    std::filesystem::create_hard_link("x.png", "copy.png");
    const std::string before = fileBytes("x.png");
    ASSERT_FALSE(before.empty());
    Image large = largerThanTheDisk();
    EXPECT_EQ(thrownText([&] { large.save("x.png"); }), refused);
    EXPECT_TRUE(sameBytes(fileBytes("x.png"), before));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"copy.png", "x.png"}));
}

// A file with holes takes less of the disk than its length: longer than the picture, it still
// has no room for it, written in place for its second name.
TEST_F(PngSmallDisk, AFileWithHolesLongerThanThePictureHasNoRoomForItEither) {
    Image(4, 4, Image::GRAY, Image::BYTE).save("x.png");
    std::filesystem::resize_file("x.png", 16 * diskSize());
    std::filesystem::create_hard_link("x.png", "copy.png");
    const std::string before = fileBytes("x.png");
    Image large = largerThanTheDisk();
    EXPECT_EQ(thrownText([&] { large.save("x.png"); }), refused);
    EXPECT_TRUE(sameBytes(fileBytes("x.png"), before));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"copy.png", "x.png"}));
}

// The room the file takes lies past the end of the picture, where none of its bytes goes: the disk
// seems to have room for the rest, and the save, written in place for the file's second name,
// finds part-way that it has not. It puts the old bytes back.
TEST_F(PngSmallDisk, ASaveInPlaceThatFindsNoRoomPartWayPutsTheOldBytesBack) {
    {
        std::ofstream file("x.png", std::ios::binary);
        file.seekp(2 * diskSize() - diskSize() / 2);
        file << std::string(diskSize() / 2, 'o');
    }
    std::filesystem::create_hard_link("x.png", "copy.png");
    const std::string before = fileBytes("x.png");
    const int side = static_cast<int>(std::sqrt(0.75 * diskSize()));
    Image large = noise(side, side, Image::GRAY);
    EXPECT_EQ(thrownText([&] { large.save("x.png"); }), refused);
    EXPECT_TRUE(sameBytes(fileBytes("x.png"), before));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"copy.png", "x.png"}));
}

#ifdef _WIN32
namespace {

// The disk as it looks before another program fills it: room enough for any picture.
BOOL WINAPI roomWithoutEnd(LPCWSTR, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
    for (PULARGE_INTEGER room : {available, total, free}) {
        if (room != nullptr) room->QuadPart = 1ULL << 50;
    }
    return TRUE;
}

}  // namespace

// The room seen before the save is gone when it writes, as when another program fills the disk
// meanwhile: the save written in place fails part-way and puts the old bytes back.
TEST_F(PngSmallDisk, ASaveInPlaceThatFailsPartWayPutsTheOldBytesBack) {
    noise(64, 64, Image::GRAY).save("x.png");
    std::filesystem::create_hard_link("x.png", "copy.png");
    const std::string before = fileBytes("x.png");
    Image large = largerThanTheDisk();
    Stimora::diskRoomForSaves = roomWithoutEnd;
    EXPECT_EQ(thrownText([&] { large.save("x.png"); }), refused);
    Stimora::diskRoomForSaves = GetDiskFreeSpaceExW;
    EXPECT_TRUE(sameBytes(fileBytes("x.png"), before));
    EXPECT_EQ(filesHere(), (std::vector<std::string>{"copy.png", "x.png"}));
}
#endif
