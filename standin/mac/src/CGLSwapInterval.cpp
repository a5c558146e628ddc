/*
 * Sets a CGL context's swap interval through the first GLX swap-control extension that accepts it,
 * trying EXT, then MESA, then SGI. CGLSetParameter stores the interval on the context and clears
 * swapIntervalApplied. It applies the interval at once only when the context is current with a
 * drawable. Otherwise applySwapInterval does it when later called with the context current. Each
 * setter fetches its function only when the server lists the extension, and traps X errors, so a
 * refusal counts as failure and the next extension is tried.
 */
#include <cstring>

#include "CGLObjects.h"
#include "X11ErrorTrap.h"

namespace {

typedef void (*SwapIntervalEXT)(Display*, GLXDrawable, int);
typedef int (*SwapIntervalMESA)(unsigned int);
typedef int (*SwapIntervalSGI)(int);

// The usable extensions only: Mesa's client library knows every swap-control extension, but
// over Xvfb's renderer none of them works.
bool hasExtension(Display* x, const char* name) {
    // Searching with strstr alone would accept a name that begins a longer one, such as
    // "GLX_EXT_swap_control" inside "GLX_EXT_swap_control_tear". So a hit counts only when a space
    // or the list's start comes before it, and a space or the list's end comes after it.
    const char* list = glXQueryExtensionsString(x, DefaultScreen(x));
    size_t length = std::strlen(name);
    for (const char* at = list; at && (at = std::strstr(at, name)) != nullptr; at += length) {
        bool wordStart = at == list || at[-1] == ' ';
        bool wordEnd = at[length] == ' ' || at[length] == '\0';
        if (wordStart && wordEnd) return true;
    }
    return false;
}

template <typename Function>
Function extensionFunction(Display* x, const char* extension, const char* function) {
    // The function pointer is returned only for a listed extension, since a pointer from
    // glXGetProcAddress alone does not show that the extension is offered.
    if (!hasExtension(x, extension)) return nullptr;
    return reinterpret_cast<Function>(glXGetProcAddress(reinterpret_cast<const GLubyte*>(function)));
}

// Each listed extension is tried in turn, since a server may list one that refuses a given
// drawable.
bool setThroughEXT(CGLContextObj context) {
    auto set = extensionFunction<SwapIntervalEXT>(context->x, "GLX_EXT_swap_control", "glXSwapIntervalEXT");
    if (!set) return false;
    // glXSwapIntervalEXT returns nothing, so an X error caught by the trap is the only sign of
    // refusal. It names the drawable itself: the context's window.
    X11ErrorTrap trap(context->x);
    set(context->x, context->window, context->swapInterval);
    return trap.firstError() == 0;
}

bool setThroughMESA(CGLContextObj context) {
    auto set = extensionFunction<SwapIntervalMESA>(context->x, "GLX_MESA_swap_control", "glXSwapIntervalMESA");
    if (!set) return false;
    X11ErrorTrap trap(context->x);
    // MESA and SGI act on the calling thread's current drawable, and they report through a return
    // code as well as X errors.
    int result = set(static_cast<unsigned int>(context->swapInterval));
    return result == 0 && trap.firstError() == 0;
}

// GLX_SGI_swap_control has no interval 0.
bool setThroughSGI(CGLContextObj context) {
    auto set = extensionFunction<SwapIntervalSGI>(context->x, "GLX_SGI_swap_control", "glXSwapIntervalSGI");
    // An interval of 0 is not tried here, so when SGI is the only extension left, an interval of 0
    // fails.
    if (!set || context->swapInterval == 0) return false;
    X11ErrorTrap trap(context->x);
    int result = set(context->swapInterval);
    return result == 0 && trap.firstError() == 0;
}

}  // namespace

bool serverHasSwapControl(Display* x) {
    return extensionFunction<SwapIntervalEXT>(x, "GLX_EXT_swap_control", "glXSwapIntervalEXT") ||
           extensionFunction<SwapIntervalMESA>(x, "GLX_MESA_swap_control", "glXSwapIntervalMESA") ||
           extensionFunction<SwapIntervalSGI>(x, "GLX_SGI_swap_control", "glXSwapIntervalSGI");
}

bool applySwapInterval(CGLContextObj context) {
    // An interval of -1 means none was set. Once applied, further calls do nothing; after a
    // failure the flag stays false, so the next call tries again.
    if (context->swapInterval < 0 || context->swapIntervalApplied) return true;
    context->swapIntervalApplied = setThroughEXT(context) || setThroughMESA(context) || setThroughSGI(context);
    return context->swapIntervalApplied;
}

extern "C" CGLError CGLSetParameter(CGLContextObj context, CGLContextParameter parameter, const GLint* values) {
    if (!context) return kCGLBadContext;
    // The swap interval is the only parameter handled here, and negative intervals are refused.
    if (parameter != kCGLCPSwapInterval) return kCGLBadEnumeration;
    if (!values || *values < 0) return kCGLBadValue;
    // Without any extension, the interval is not stored, so the context keeps its previous one.
    if (!serverHasSwapControl(context->x)) return kCGLBadEnumeration;
    context->swapInterval = *values;
    context->swapIntervalApplied = false;
    // MESA and SGI need the context to be current on its drawable, so the interval is applied here
    // only then; otherwise it stays pending.
    bool bound = context->window && glXGetCurrentContext() == context->glx;
    // On failure, the interval stays stored and unapplied, so a later applySwapInterval retries
    // it.
    if (bound && !applySwapInterval(context)) return kCGLBadEnumeration;
    return kCGLNoError;
}
