#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "core/graphic/PngBridge.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "stimora.h"
#include "support/UnprivilegedUser.h"

using Stimora::Image;

namespace {

const char notPng[] = "The requested file is not PNG.";
const char notWritten[] = "FILE FORMAT ERROR: The requested data is not able to be put as a PNG file.";
const char notOpened[] = "FILE ACCESS ERROR: Failed to open the requested file.";
const char notStored[] = "FILE ACCESS ERROR: The requested file could not be written.";

// "kind: message" of the load's refusal, which the bridge throws as itself.
std::string loadRefusal(Image& image, const std::string& name) {
    try {
        image.load(name);
    } catch (const Stimora::Exception& error) {
        EXPECT_EQ(*error.thrower, typeid(Stimora::IMAGE_FORMATS::PNG_BRIDGE)) << name;
        return error.kind + ": " + error.message;
    }
    return "(nothing thrown)";
}

}  // namespace

class PngBridge : public PngFolder {};

TEST_F(PngBridge, SavedImagesAreStandardPngFilesOfTheStoredBytes) {
    struct Case {
        const char* name;
        int width, height;
        Image::PixelComponentsCnt comp;
        int colorType;
    } cases[] = {
        {"rgb.png", 3, 2, Image::RGB, PNG_COLOR_TYPE_RGB},    // 3 bytes of row padding
        {"gray.png", 5, 3, Image::GRAY, PNG_COLOR_TYPE_GRAY},  // 3 bytes of row padding
        {"rgba.png", 2, 4, Image::RGBA, PNG_COLOR_TYPE_RGB_ALPHA},
    };
    for (const Case& c : cases) {
        Image image = counting(c.width, c.height, c.comp);
        image.save(c.name);
        const PngContents file = readPng(c.name);
        EXPECT_EQ(file.width, static_cast<png_uint_32>(c.width)) << c.name;
        EXPECT_EQ(file.height, static_cast<png_uint_32>(c.height)) << c.name;
        EXPECT_EQ(file.bitDepth, 8) << c.name;
        EXPECT_EQ(file.colorType, c.colorType) << c.name;
        EXPECT_EQ(file.interlace, PNG_INTERLACE_NONE) << c.name;
        EXPECT_EQ(file.rows, rowsOf(image)) << c.name;
        const std::vector<std::string> chunks = chunkTypes(fileBytes(c.name));
        ASSERT_GE(chunks.size(), 3u) << c.name;
        EXPECT_EQ(chunks.front(), "IHDR") << c.name;
        EXPECT_EQ(chunks.back(), "IEND") << c.name;
        for (size_t k = 1; k + 1 < chunks.size(); ++k) EXPECT_EQ(chunks[k], "IDAT") << c.name;

        Image loaded;
        loaded.load(c.name);
        EXPECT_EQ(loaded.pixcomp, c.comp) << c.name;
        EXPECT_EQ(loaded.pixprec, Image::BYTE) << c.name;
        EXPECT_EQ(rowsOf(loaded), rowsOf(image)) << c.name;
    }
}

TEST_F(PngBridge, LoadsEightBitFilesOfOtherWriters) {
    writePng("gray.png", 2, 2, 8, PNG_COLOR_TYPE_GRAY, {1, 2, 3, 4});
    writePng("rgba.png", 1, 2, 8, PNG_COLOR_TYPE_RGB_ALPHA, {1, 2, 3, 4, 5, 6, 7, 8});
    Image gray("gray.png");
    EXPECT_EQ(gray.pixcomp, Image::GRAY);
    EXPECT_EQ(rowsOf(gray), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(describe(gray.getPix(1, 0)), describe(deviceColor(2, 2, 2)));
    Image rgba(std::string("rgba.png"));
    EXPECT_EQ(rgba.pixcomp, Image::RGBA);
    EXPECT_EQ(rowsOf(rgba), (Rows{{1, 2, 3, 4}, {5, 6, 7, 8}}));

    std::vector<int> samples;
    for (int k = 0; k < 9 * 9 * 3; ++k) samples.push_back(k % 251);
    writePng("interlaced.png", 9, 9, 8, PNG_COLOR_TYPE_RGB, samples, PNG_INTERLACE_ADAM7);
    Image interlaced("interlaced.png");
    EXPECT_EQ(rowsOf(interlaced), readPng("interlaced.png").rows);
    EXPECT_EQ(rowsOf(interlaced)[8][26], samples[8 * 27 + 26]);
}

namespace {

// A small file of this layout whose header claims another size, its checksum made good.
void writeClaimingSize(const std::string& name, Image::PixelComponentsCnt comp, unsigned width, unsigned height) {
    Image(2, 2, comp, Image::BYTE).save("small.png");
    std::string bytes = fileBytes("small.png");
    for (int k = 0; k < 4; ++k) {
        bytes[16 + k] = static_cast<char>(width >> (24 - 8 * k));
        bytes[20 + k] = static_cast<char>(height >> (24 - 8 * k));
    }
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);  // type and data
    for (int k = 0; k < 4; ++k) bytes[29 + k] = static_cast<char>(crc >> (24 - 8 * k));
    writeFile(name, bytes);
}

}  // namespace

// A header may claim a picture larger than an image holds: the image's own refusal comes out,
// the image is left empty and the file is closed all the same.
TEST_F(PngBridge, AFileLargerThanAnImageIsRefusedWithTheImageSizeRefusal) {
    writeClaimingSize("huge.png", Image::GRAY, 46341, 46341);
    Image image;
    EXPECT_EQ(thrownText([&] { image.load("huge.png"); }),
              "FORMAT ERROR: The specified size exceeds the largest image (2147483647 bytes)");
    EXPECT_FALSE(image.hasInstance());
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(thrownText([&] { image.getPix(46340, 46340); }),
              "Out Of Bound Exception: Specified coordinate is out of bound.");
    EXPECT_TRUE(std::filesystem::remove("huge.png"));
}

// A header claiming a picture that the rest of the file could not hold even at deflate's
// tightest packing is refused before the picture's pixels are made: no 1.2 GB are allocated,
// cleared and left half read.
TEST_F(PngBridge, AFileTooShortForItsPictureIsRefusedBeforeItsPixelsAreMade) {
    writeClaimingSize("claims.png", Image::RGB, 20000, 20000);
    ASSERT_LT(fileBytes("claims.png").size(), 200u);
    Image image;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thrownText([&] { image.load("claims.png"); }), "FILE FORMAT ERROR: The requested file is not PNG.");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 1.5);  // making and clearing the pixels takes seconds
    EXPECT_FALSE(image.hasInstance());
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(std::filesystem::remove("claims.png"));
}

// Pictures that pack tightly still load: a uniform one, close to deflate's limit, and one wider
// than the million pixels to which libpng holds a side unless told otherwise.
TEST_F(PngBridge, TightlyPackedAndVeryWidePicturesLoad) {
    Image(3000, 3000, Image::GRAY, Image::BYTE).save("uniform.png");
    EXPECT_LT(fileBytes("uniform.png").size(), 9000000u / 500);
    Image uniform("uniform.png");
    EXPECT_EQ(uniform.width, 3000);
    EXPECT_EQ(uniform.height, 3000);

    Image line(1000001, 1, Image::GRAY, Image::BYTE);
    line.pixDirectFn(line, 1000000, 0, Stimora::Color(1, 1, 1, 1, true));
    line.save("line.png");
    Image wide("line.png");
    EXPECT_EQ(wide.width, 1000001);
    EXPECT_EQ(bytesAt(wide, 1000000, 0), std::vector<int>{255});
}

// The bridge asks libpng for no conversion, so only files whose samples are the image's bytes
// as they are can be read; the others are refused before the image is made.
TEST_F(PngBridge, RefusesFilesWhoseSamplesAreNotEightBitGreyRgbOrRgba) {
    writePng("deep.png", 2, 2, 16, PNG_COLOR_TYPE_RGB_ALPHA, std::vector<int>(16, 40000));
    writePng("deep-gray.png", 3, 1, 16, PNG_COLOR_TYPE_GRAY, {1, 2, 3});
    writePng("palette.png", 2, 1, 8, PNG_COLOR_TYPE_PALETTE, {0, 1});
    writePng("gray-alpha.png", 2, 1, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {1, 2, 3, 4});
    for (const char* name : {"deep.png", "deep-gray.png", "palette.png", "gray-alpha.png"}) {
        Image image;
        EXPECT_EQ(loadRefusal(image, name), std::string("FILE FORMAT ERROR: ") + notPng) << name;
        EXPECT_FALSE(image.hasInstance()) << name;
    }
}

TEST_F(PngBridge, RefusesFilesThatAreNotPng) {
    counting(6, 5, Image::RGB).save("whole.png");
    const std::string whole = fileBytes("whole.png");
    writeFile("text.png", "This is a text file, not a picture.\n");
    writeFile("short.png", whole.substr(0, 3));
    writeFile("header-cut.png", whole.substr(0, 20));  // in the IHDR chunk
    writeFile("data-cut.png", whole.substr(0, whole.size() - 30));  // in the image data
    for (const char* name : {"text.png", "short.png", "header-cut.png"}) {
        Image image(2, 2, Image::GRAY, Image::BYTE);
        EXPECT_EQ(loadRefusal(image, name), std::string("FILE FORMAT ERROR: ") + notPng) << name;
        EXPECT_FALSE(image.hasInstance()) << name;
    }
    // Refused after the image has been made: it keeps the file's size.
    Image image;
    EXPECT_EQ(loadRefusal(image, "data-cut.png"), std::string("FILE FORMAT ERROR: ") + notPng);
    EXPECT_EQ(image.width, 6);
    EXPECT_EQ(image.height, 5);

    // Each refusal has closed its file.
    for (const char* name : {"text.png", "short.png", "header-cut.png", "data-cut.png"})
        EXPECT_TRUE(std::filesystem::remove(name)) << name;
}

TEST_F(PngBridge, AMissingFileCannotBeOpened) {
    Image image;
    EXPECT_EQ(loadRefusal(image, "missing.png"), notOpened);
    EXPECT_EQ(thrownText([] { Image(1, 1, Image::GRAY, Image::BYTE).save("no-such-folder/picture.png"); }), notOpened);
}

TEST_F(PngBridge, FloatImagesAreNotWrittenAndLeaveAnEmptyFile) {
    Image image(2, 2, Image::RGB, Image::FLOAT);
    EXPECT_EQ(thrownText([&] { image.save("float.png"); }), notWritten);
    ASSERT_TRUE(std::filesystem::exists("float.png"));
    EXPECT_EQ(std::filesystem::file_size("float.png"), 0u);
    EXPECT_TRUE(std::filesystem::remove("float.png"));  // closed
}

namespace {

// "price€.png" as the C library opens it: in UTF-8 on the Mac and here, in the ANSI code page on
// Windows, where it is empty when that code page has no euro sign.
std::string nameBeyondAscii() {
#ifdef _WIN32
    char name[32];
    BOOL lost = FALSE;
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"price\u20AC.png", -1, name, sizeof name,
                                           nullptr, &lost);
    return length > 0 && !lost ? name : "";
#else
    return "price\xE2\x82\xAC.png";
#endif
}

// The entries of the current folder, counted without reading their names, which the standard
// library may not convert.
long entriesHere() {
    return std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator());
}

}  // namespace

// A file already under the name is replaced whole by a save, and left byte for byte as it was by
// one that is refused; nothing else is left in its folder either way. A name beyond ASCII is
// looked up as the file is opened, in one encoding.
TEST_F(PngBridge, ASaveOverAFileReplacesItWholeOrLeavesItAsItWas) {
    for (const std::string& name : {std::string("results.png"), nameBeyondAscii()}) {
        if (name.empty()) continue;  // no such name on this system
        counting(3, 2, Image::RGB).save(name);
        const std::string before = fileBytes(name);
        ASSERT_FALSE(before.empty()) << name;
        Image floats(2, 2, Image::RGB, Image::FLOAT);
        EXPECT_EQ(thrownText([&] { floats.save(name); }), notWritten) << name;
        EXPECT_EQ(fileBytes(name), before) << name;
        EXPECT_EQ(entriesHere(), 1) << name;

        const Image replacement = counting(5, 3, Image::GRAY);
        Image(replacement).save(name);
        EXPECT_EQ(readPng(name).rows, rowsOf(replacement)) << name;
        EXPECT_EQ(entriesHere(), 1) << name;
        ASSERT_EQ(std::remove(name.c_str()), 0) << name;
    }
}

// A file its owner keeps from being written is not replaced by a save: the save is refused as
// the opening of such a file always was, and the file stays as it was.
TEST_F(PngBridge, AWriteProtectedFileIsNotReplaced) {
    const std::string outcome = asUnprivilegedUser(folder_, [] {
        counting(3, 2, Image::RGB).save("kept.png");
        const std::string before = fileBytes("kept.png");
        namespace fs = std::filesystem;
        fs::permissions("kept.png", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        std::string text = thrownText([] { counting(2, 2, Image::GRAY).save("kept.png"); });
        if (fileBytes("kept.png") != before) text += " (the file changed)";
        if (entriesHere() != 1) text += " (other files were left)";
        fs::permissions("kept.png", fs::perms::owner_write, fs::perm_options::add);  // so that it can go
        return text;
    });
    EXPECT_EQ(outcome, notOpened);
}

// A name that reaches one of the system's devices would take the picture and keep none: it is
// refused, and no file is made. On other systems these are names of files. The superscript
// digits are bytes of code page 1252, the Windows build's ANSI code page under Wine here.
TEST_F(PngBridge, ANameThatReachesADeviceIsRefused) {
    for (const char* name : {"nul.png", "AUX.png", "Com1.png", "folder/lpt2.png", "con.tar.png", "COM0.png",
                             "lpt0.png", "com\xB9.png", "folder/LPT\xB2.png", "Com\xB3.tar.png"}) {
#ifdef _WIN32
        EXPECT_EQ(thrownText([&] { counting(2, 2, Image::GRAY).save(name); }), notOpened) << name;
        EXPECT_EQ(entriesHere(), 0) << name;
#else
        std::filesystem::create_directory("folder");
        EXPECT_EQ(thrownText([&] { counting(2, 2, Image::GRAY).save(name); }), "(nothing thrown)") << name;
#endif
    }
}

// Under the name stands a link, made beside the test program by the build, to linked/picture.png:
// the save goes to the file the link names and is written aside in that file's folder, so the
// link stays a link to the new picture. (Wine shows a Unix link to a Windows program as the file it
// leads to, not as a link.)
TEST_F(PngBridge, ASaveThroughALinkReplacesTheFileItNames) {
    std::filesystem::current_path(home_);
    const char noLink[] = "linked-picture.png is no link to linked/picture.png: configure the build again";
    ASSERT_TRUE(std::filesystem::is_directory("linked")) << noLink;
    const Image before = counting(3, 2, Image::RGB), after = counting(2, 3, Image::GRAY);
    Image(before).save("linked/picture.png");
    ASSERT_EQ(readPng("linked-picture.png").rows, rowsOf(before)) << noLink;
    Image(after).save("linked-picture.png");
    EXPECT_EQ(readPng("linked/picture.png").rows, rowsOf(after));
    EXPECT_EQ(readPng("linked-picture.png").rows, rowsOf(after));
    std::filesystem::current_path("linked");
    EXPECT_EQ(filesHere(), std::vector<std::string>{"picture.png"});
    std::filesystem::current_path(home_);
    EXPECT_FALSE(std::filesystem::exists("linked-picture.png.saving-1"));
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::is_symlink("linked-picture.png"));
#endif
}

#ifndef _WIN32

// The file that takes the name takes the old one's mode: a private picture stays private, and
// one its group may write stays so, whatever the saver's umask gives a new file.
TEST_F(PngBridge, ASaveOverAFileKeepsItsMode) {
    const std::string modes = asUnprivilegedUser(folder_, [] {
        std::string kept;
        for (mode_t mode : {0600, 0640, 0664, 0705}) {
            counting(3, 2, Image::RGB).save("mode.png");
            chmod("mode.png", mode);
            counting(2, 2, Image::GRAY).save("mode.png");
            kept += modeOf("mode.png") + " ";
        }
        return kept;
    });
    EXPECT_EQ(modes, "600 640 664 705 ");
}

// A save over another user's file keeps its owner and group: root gives them to the file that
// takes the name; a user who may write another's file but not give files away writes the file
// itself.
TEST_F(PngBridge, ASaveOverAnotherUsersFileKeepsItsOwnerAndGroup) {
    if (!runningAsRoot()) GTEST_SKIP() << "only root may give a file to another user";
    counting(3, 2, Image::RGB).save("theirs.png");
    ASSERT_EQ(chown("theirs.png", someoneElsesId, unprivilegedId), 0);
    chmod("theirs.png", 0640);
    counting(2, 2, Image::GRAY).save("theirs.png");
    EXPECT_EQ(idsOf("theirs.png"), std::to_string(someoneElsesId) + ":" + std::to_string(unprivilegedId));
    EXPECT_EQ(modeOf("theirs.png"), "640");

    counting(3, 2, Image::RGB).save("shared.png");
    ASSERT_EQ(chown("shared.png", someoneElsesId, someoneElsesId), 0);
    chmod("shared.png", 0666);
    const std::string saved = asUnprivilegedUser(folder_, [] {
        counting(2, 2, Image::GRAY).save("shared.png");
        return idsOf("shared.png") + " " + modeOf("shared.png");
    });
    EXPECT_EQ(saved, std::to_string(someoneElsesId) + ":" + std::to_string(someoneElsesId) + " 666");
}
#endif

// Written into a file that can take no byte (a link to /dev/full beside the test program): the
// PNG is small enough to wait in the stream's buffer, so only the flush finds the failure.
TEST_F(PngBridge, AWriteThatFailsOnTheDiskIsRefused) {
    std::filesystem::current_path(home_);
    std::FILE* probe = std::fopen("full-disk.png", "rb");
    if (probe == nullptr) GTEST_SKIP() << "no full disk to write to";
    std::fclose(probe);
    EXPECT_EQ(thrownText([] { Image(4, 4, Image::RGB, Image::BYTE).save("full-disk.png"); }), notStored);
}
