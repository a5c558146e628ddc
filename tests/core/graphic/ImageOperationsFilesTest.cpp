/*
 * Checks which file names Image::load, Image::save and the loading constructor accept, how a name
 * passes through the path macros, what loading resets, and how a software calibration changes the
 * bytes on the way in and out. A refused name throws the same File Type Error for load and save
 * alike, and a load drops the pixels the image held before it looks at the name. The ImageFiles
 * fixture builds on PngFolder, and the calibration tests set a software gamma of 2 that its
 * TearDown undoes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "core/graphic/SoftwareGamma.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::ImageManipulator;

namespace {

// The text expected from every refused name, compared with what thrownText catches.
const char unsupported[] = "File Type Error: Specified image type is not supported.";

}  // namespace

class ImageFiles : public PngFolder {
protected:
    // Direct calibration is restored before the base teardown, so that the software gamma set by
    // the calibration tests does not carry over into the tests that run after them.
    void TearDown() override {
        restoreDirectCalibration();
        PngFolder::TearDown();
    }
};

TEST_F(ImageFiles, OnlyNamesEndingInLowerCasePngAreTaken) {
    Image(1, 1, Image::GRAY, Image::BYTE).save("picture.png");
    std::filesystem::rename("picture.png", "picture.PNG");  // a PNG file, by a name that is refused
    // Only an exact lower-case ".png" ending passes: an upper-case ending, no ending, a suffix
    // after ".png" and a trailing slash are all refused for both load and save.
    for (const char* name : {"picture.PNG", "picture", "picture.png.bak", "picture.jpg", "picture.png/"}) {
        Image loaded(2, 2, Image::RGB, Image::BYTE);
        EXPECT_EQ(thrownText([&] { loaded.load(name); }), unsupported) << name;
        EXPECT_FALSE(loaded.hasInstance()) << name;  // released before the name was looked at
        EXPECT_EQ(thrownText([&] { Image(1, 1, Image::GRAY, Image::BYTE).save(name); }), unsupported) << name;
    }
    // The loading constructor refuses the same name even though the file behind it really holds a
    // PNG.
    EXPECT_EQ(thrownText([] { Image("picture.PNG"); }), unsupported);
    // The refused save of the name "picture" has created no file.
    EXPECT_FALSE(std::filesystem::exists("picture"));
}

TEST_F(ImageFiles, AnImageWithoutPixelsIsNotSaved) {
    // The missing pixels are found before any file is opened, so no empty file is left behind.
    EXPECT_EQ(thrownText([] { Image().save("empty.png"); }), "Memory Error: Image does not have its instance.");
    EXPECT_FALSE(std::filesystem::exists("empty.png"));
}

TEST_F(ImageFiles, TheNameGoesThroughThePathMacros) {
    Image image(2, 1, Image::RGB, Image::BYTE);
    // A pixel that is not black, so that the image loaded back shows it came from this file.
    image.pixDirectFn(image, 1, 0, deviceColor(1, 2, 3));
    std::filesystem::create_directory("sub");  // a POSIX path steps out only of a folder that exists
    image.save(std::string("sub/../pic?%EXPNAME_.png"));  // no experiment name; '?' is removed
    ASSERT_TRUE(std::filesystem::exists("pic.png"));
    // Loading runs through the same macros: the '*' is removed just as the '?' was, so this reads
    // pic.png.
    Image loaded("pic*.png");
    EXPECT_EQ(bytesAt(loaded, 1, 0), (std::vector<int>{1, 2, 3}));
}

TEST_F(ImageFiles, LoadingReplacesWhatTheImageHeld) {
    writePng("gray.png", 3, 1, 8, PNG_COLOR_TYPE_GRAY, {7, 8, 9});
    // Every attribute here differs from the file's: components, precision, size and area position.
    Image image(10, 10, Image::RGBA, Image::FLOAT);
    image.move_to(5, 5, 0);
    image.load("gray.png");
    EXPECT_EQ(image.pixcomp, Image::GRAY);
    EXPECT_EQ(image.pixprec, Image::BYTE);
    EXPECT_EQ(image.width, 3);
    // The area moved to (5, 5) starts again at the left edge after the load.
    EXPECT_EQ(image.area.getLeft(), 0);
    EXPECT_EQ(bytesAt(image, 2, 0), (std::vector<int>{9}));
}

// Under a software calibration the file holds intensities and the image device values.
TEST_F(ImageFiles, SoftwareCalibrationCalibratesWhatIsLoadedAndUncalibratesWhatIsSaved) {
    writePng("gray.png", 2, 1, 8, PNG_COLOR_TYPE_GRAY, {64, 255});
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    Image image("gray.png");
    // With gamma 2 a device value is the square root of the intensity: sqrt(64 / 255) is about
    // 0.501 of full scale, rounded to a byte; 255 stays 255 because 1 squared is 1.
    const int device = ImageManipulator::round8bit(std::sqrt(64 / 255.0));
    EXPECT_EQ(bytesAt(image, 0, 0), (std::vector<int>{device}));
    EXPECT_EQ(bytesAt(image, 1, 0), (std::vector<int>{255}));

    image.save("again.png");
    // Saving squares the device byte again, so the file holds (device / 255)² as a byte, which
    // need not give back 64 exactly, because device was already rounded.
    EXPECT_EQ(readPng("again.png").rows,
              (std::vector<std::vector<int>>{{ImageManipulator::round8bit(std::pow(device / 255.0, 2)), 255}}));
    EXPECT_EQ(bytesAt(image, 0, 0), (std::vector<int>{device}));  // the image itself stays calibrated
}

// Alpha is no intensity: a translucent pixel goes through the calibration with its alpha.
TEST_F(ImageFiles, SoftwareCalibrationKeepsAlpha) {
    writePng("rgba.png", 1, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA, {255, 64, 0, 128});
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    Image image("rgba.png");
    // Red 255 and blue 0 are unchanged, since a gamma curve keeps 0 and 1 where they are; green
    // takes the calibrated value and alpha stays 128.
    EXPECT_EQ(bytesAt(image, 0, 0), (std::vector<int>{255, ImageManipulator::round8bit(std::sqrt(64 / 255.0)), 0, 128}));
    image.save("again.png");
    EXPECT_EQ(readPng("again.png").rows[0][3], 128);
}
