#pragma once
// The Quartz and CGL side of APICanvasProperties, shared by the files of the Mac canvas.
#include <ApplicationServices/ApplicationServices.h>
#include <OpenGL/OpenGL.h>

#include "APICanvasProperties.h"
#include "core/devices/DisplayModeChange.h"

namespace Stimora {

struct APICanvasProperties::Native {
    CGDirectDisplayID display = 0;
    CFDictionaryRef savedMode = nullptr;  // the mode before this canvas switched it
    CGContextRef drawingContext = nullptr;
    CGLContextObj context = nullptr;
    // What a full-screen canvas switched its display to: the mode, and the bounds it shows in.
    ShownMode shownMode;
    CGRect shownBounds = {{0, 0}, {0, 0}};
};

}  // namespace Stimora
