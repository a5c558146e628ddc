#include <memory>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"
#include "core/graphic/Image.h"
#include "core/graphic/PngBridge.h"

namespace Stimora {

namespace {

// PNG is the only file type: the name's last extension must be "png", in lower case.
void requirePngName(const Image& image, const std::string& name) {
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, "png") != 0) {
        throw Exception(typeid(image), "File Type Error", "Specified image type is not supported.");
    }
}

// Under the software calibrations an image holds calibrated device values, while a file holds
// the picture's intensities, as any other program shows them.
bool filesHoldIntensities() {
    const int mode = Color::getCalibrationMode();
    return mode == Color::SOFTWARE_GAMMA_VALUE || mode == Color::SOFTWARE_TABLE;
}

}  // namespace

Image::Image(std::string name) : Image() { load(name); }

Image::Image(const char* name) : Image() { load(name); }

// The bridge is deleted also when the read fails, which closes the file.
void Image::load(std::string name) {
    release();
    requirePngName(*this, name);
    const std::string path = File::decodePath(name);
    std::unique_ptr<IMAGE_FORMATS::IMAGE_FORMAT> bridge(new IMAGE_FORMATS::PNG_BRIDGE());
    bridge->load(path.c_str(), *this);
    bridge.reset();
    if (filesHoldIntensities()) convertColorCalibration(true);
}

void Image::load(const char* name) { load(std::string(name)); }

void Image::save(std::string name) {
    if (!allocated) throw Exception(typeid(*this), "Memory Error", "Image does not have its instance.");
    requirePngName(*this, name);
    std::unique_ptr<Image> intensities;
    if (filesHoldIntensities()) {
        intensities.reset(new Image(*this));
        intensities->convertColorCalibration(false);
    }
    const std::string path = File::decodePath(name);
    std::unique_ptr<IMAGE_FORMATS::IMAGE_FORMAT> bridge(new IMAGE_FORMATS::PNG_BRIDGE());
    bridge->save(path.c_str(), intensities ? *intensities : *this);
}

void Image::save(const char* name) { save(std::string(name)); }

}  // namespace Stimora
