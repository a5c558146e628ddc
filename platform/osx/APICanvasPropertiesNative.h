#pragma once
// The Quartz and CGL side of APICanvasProperties, shared by the files of the Mac canvas.
#include <ApplicationServices/ApplicationServices.h>
#include <OpenGL/OpenGL.h>

#include "APICanvasProperties.h"
#include "core/graphic/GammaRamp.h"

namespace Stimora {

struct APICanvasProperties::Native {
    CGDirectDisplayID display = 0;
    CFDictionaryRef savedMode = nullptr;  // the mode before the switch
    CGContextRef drawingContext = nullptr;
    CGLContextObj context = nullptr;
    // The display's transfer table before the first gamma change.
    CGGammaValue savedRed[GammaRamp::SIZE];
    CGGammaValue savedGreen[GammaRamp::SIZE];
    CGGammaValue savedBlue[GammaRamp::SIZE];
    uint32_t savedEntries = 0;
};

}  // namespace Stimora
