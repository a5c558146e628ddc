#include <vector>

#include "CarbonWindowObjects.h"

namespace {

// The CGL attributes for the same buffers; false for a list AGL would refuse here. CGL gives
// every format 8 bits of each channel where the server has them, the closest there is to any
// size up to 8, so the sizes asked need no attribute of their own.
bool translate(const GLint* attributes, std::vector<CGLPixelFormatAttribute>& cgl) {
    bool rgba = false;
    for (const GLint* at = attributes; *at != AGL_NONE; ++at) {
        switch (*at) {
            case AGL_RGBA: rgba = true; break;
            case AGL_DOUBLEBUFFER: cgl.push_back(kCGLPFADoubleBuffer); break;
            case AGL_AUX_BUFFERS:
                cgl.push_back(kCGLPFAAuxBuffers);
                cgl.push_back(static_cast<CGLPixelFormatAttribute>(*++at));
                break;
            case AGL_RED_SIZE:
            case AGL_GREEN_SIZE:
            case AGL_BLUE_SIZE:
            case AGL_ALPHA_SIZE: ++at; break;
            default: return false;
        }
    }
    cgl.push_back(static_cast<CGLPixelFormatAttribute>(0));
    return rgba;
}

}  // namespace

extern "C" {

AGLPixelFormat aglChoosePixelFormat(const AGLDevice* gdevs, GLint ndev, const GLint* attribs) {
    std::vector<CGLPixelFormatAttribute> cgl;
    if (gdevs || ndev != 0 || !attribs || !translate(attribs, cgl)) return nullptr;
    CGLPixelFormatObj format = nullptr;
    GLint formats = 0;
    if (CGLChoosePixelFormat(cgl.data(), &format, &formats) != kCGLNoError || !format) return nullptr;
    return new __AGLPixelFormatRec{format};
}

void aglDestroyPixelFormat(AGLPixelFormat pix) {
    if (!pix) return;
    CGLDestroyPixelFormat(pix->cgl);
    delete pix;
}

}  // extern "C"
