#pragma once
// The Quartz side of APIImageProperties, for the Mac files that draw into an image.
#include <ApplicationServices/ApplicationServices.h>

#include "APIImageProperties.h"

namespace Stimora {

struct APIImageProperties::Native {
    // Over the owner's pixels, 8-bit RGBA with premultiplied alpha; null for other formats.
    // Quartz takes the buffer's first row as the top of its picture, and that row is the image's
    // bottom row: so the band [r, r + 1) of Quartz's upward y axis is the image's row r counted
    // from the top, and what Quartz draws upright stands upside down in the image.
    CGContextRef context = nullptr;
    CGColorSpaceRef colorSpace = nullptr;
};

}  // namespace Stimora
