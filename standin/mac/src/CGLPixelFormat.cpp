#include <array>
#include <vector>

#include "CGLObjects.h"
#include "RandRDisplays.h"

namespace {

struct Request {
    bool doubleBuffer = false;
    bool fullScreen = false;
    int auxBuffers = 0;
    bool hasDisplayMask = false;
    CGOpenGLDisplayMask displayMask = 0;
};

bool parse(const CGLPixelFormatAttribute* attributes, Request& request) {
    for (const CGLPixelFormatAttribute* at = attributes; *at != 0; ++at) {
        switch (*at) {
            case kCGLPFADoubleBuffer: request.doubleBuffer = true; break;
            case kCGLPFAFullScreen: request.fullScreen = true; break;
            case kCGLPFANoRecovery: break;
            case kCGLPFAAuxBuffers: request.auxBuffers = static_cast<int>(*++at); break;
            case kCGLPFADisplayMask:
                request.hasDisplayMask = true;
                request.displayMask = static_cast<CGOpenGLDisplayMask>(*++at);
                break;
            default: return false;
        }
    }
    return true;
}

// The first display in the mask, or the main display when no mask is given; 0 for none.
CGDirectDisplayID displayFor(Display* x, const Request& request) {
    std::vector<ActiveDisplay> displays = activeDisplays(x);
    for (size_t i = 0; i < displays.size() && i < 32; ++i) {
        if (!request.hasDisplayMask || (request.displayMask & (1u << i))) return displays[i].id;
    }
    return 0;
}

int attribute(Display* x, GLXFBConfig config, int name) {
    int value = 0;
    glXGetFBConfigAttrib(x, config, name, &value);
    return value;
}

bool usable(Display* x, GLXFBConfig config, const Request& request) {
    return (attribute(x, config, GLX_RENDER_TYPE) & GLX_RGBA_BIT) &&
           (attribute(x, config, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) && attribute(x, config, GLX_X_RENDERABLE) &&
           attribute(x, config, GLX_LEVEL) == 0 && !attribute(x, config, GLX_STEREO) &&
           (attribute(x, config, GLX_DOUBLEBUFFER) != 0) == request.doubleBuffer;
}

// Lower is better, compared in this order. What the framework's pictures depend on comes
// first: destination alpha for its masks and blends, a window that no compositor blends with
// what lies below it, and no multisampling to smear its pixel-exact edges. Auxiliary buffers
// come after them, since GLX servers often have none.
typedef std::array<int, 7> Rank;

Rank rankOf(Display* x, GLXFBConfig config, const Request& request) {
    int red = attribute(x, config, GLX_RED_SIZE), green = attribute(x, config, GLX_GREEN_SIZE);
    int blue = attribute(x, config, GLX_BLUE_SIZE), alpha = attribute(x, config, GLX_ALPHA_SIZE);
    int visualDepth = 0;
    if (XVisualInfo* visual = glXGetVisualFromFBConfig(x, config)) {
        visualDepth = visual->depth;
        XFree(visual);
    }
    return {
        red >= 8 && green >= 8 && blue >= 8 && alpha >= 8 ? 0 : 1,
        visualDepth == DefaultDepth(x, DefaultScreen(x)) ? 0 : 1,
        attribute(x, config, GLX_SAMPLE_BUFFERS) == 0 ? 0 : 1,
        attribute(x, config, GLX_AUX_BUFFERS) >= request.auxBuffers ? 0 : 1,
        attribute(x, config, GLX_CONFIG_CAVEAT) == GLX_NONE ? 0 : 1,
        attribute(x, config, GLX_X_VISUAL_TYPE) == GLX_TRUE_COLOR ? 0 : 1,
        red + green + blue + alpha,  // 8 bits each rather than deeper ones the framework does not round for
    };
}

bool chooseConfig(Display* x, const Request& request, GLXFBConfig& chosen) {
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(x, DefaultScreen(x), &count);
    bool found = false;
    Rank best{};
    for (int i = 0; i < count; ++i) {
        if (!usable(x, configs[i], request)) continue;
        Rank rank = rankOf(x, configs[i], request);
        if (!found || rank < best) {
            found = true;
            best = rank;
            chosen = configs[i];
        }
    }
    if (configs) XFree(configs);
    return found;
}

}  // namespace

extern "C" {

CGLError CGLChoosePixelFormat(const CGLPixelFormatAttribute* attributes, CGLPixelFormatObj* pix, GLint* npix) {
    *pix = nullptr;
    if (npix) *npix = 0;
    Request request;
    if (!attributes || !parse(attributes, request)) return kCGLBadAttribute;
    Display* x = randrConnection();
    if (!x) return kCGLBadDisplay;
    CGDirectDisplayID display = displayFor(x, request);
    GLXFBConfig config;
    if (display == 0 || !chooseConfig(x, request, config)) return kCGLNoError;
    *pix = new _CGLPixelFormatObject{x, config, display, request.doubleBuffer, request.fullScreen};
    if (npix) *npix = 1;
    return kCGLNoError;
}

CGLError CGLDestroyPixelFormat(CGLPixelFormatObj pix) {
    delete pix;
    return kCGLNoError;
}

}  // extern "C"
