/*
 * Opens and closes an OpenGL canvas on Windows, either full screen in a display mode switched
 * through DisplayStates or as a topmost popup window. Every constructor hands its opening steps to
 * open(), which resets the flags, installs the end handlers and reads the screen's metrics first;
 * each path registers the window class, creates the window, makes a double-buffered context
 * current and ends in finishOpening. closeCanvas undoes this in reverse, and open() runs it when a
 * step throws.
 */
#include "APICanvasPropertiesNative.h"

#include <cstring>

#include "APIApplicationProperties.h"
#include "DisplayRamps.h"
#include "DisplayStates.h"
#include "EndHandlers.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Display.h"

namespace Stimora {

namespace {

const char windowTitle[] = "Stimora Window";
const DWORD modeFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;

WNDCLASSEXA windowClass;
bool windowClassRegistered = false;

// The window a canvas is destroying as it closes. Its going is no request to end the program:
// a quit message left behind would close the next message box, an error's among them, at once.
HWND windowBeingClosed = nullptr;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas's own destruction is swallowed here, before the quit below; any other close or
    // destroy ends the message loop.
    if (message == WM_DESTROY && window == windowBeingClosed) return 0;
    // A display change is noted and still passes on to the default procedure.
    if (message == WM_DISPLAYCHANGE) APICanvasProperties::noteDisplayChange();
    if (message == WM_CLOSE || message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void registerMainWindowClass() {
    // Registered once per process; a failed registration leaves the flag false, so the next canvas
    // tries again.
    if (windowClassRegistered) return;
    std::memset(&windowClass, 0, sizeof windowClass);
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = CS_GLOBALCLASS;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = APIApplicationProperties::startupinfo.instance;
    windowClass.lpszMenuName = windowTitle;
    windowClass.lpszClassName = APIApplicationProperties::startupinfo.windowClassName;
    if (RegisterClassExA(&windowClass) == 0) {
        throw Exception(typeid(APICanvasProperties), "API ERROR", "Failed to regist main window.");
    }
    windowClassRegistered = true;
}

void throwWindowFailure() {
    throw Exception(typeid(APICanvasProperties), "API ERROR", "Failed to regist main window.");
}

void throwContextFailure() {
    throw Exception(typeid(APICanvasProperties), "API ERROR", "API Error (Failed to set OpenGL context).");
}

// dmFields marks the four values as given; e.g. a requested 59.94 Hz arrives here already
// truncated to 59.
void fillMode(DEVMODEA& mode, DWORD width, DWORD height, DWORD bits, DWORD frequency) {
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof(DEVMODEA);
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    mode.dmBitsPerPel = bits;
    mode.dmDisplayFrequency = frequency;
    mode.dmFields = modeFields;
}

// The window's one pending message (its creation leaves one in the queue) is taken and
// dropped before the window is shown.
void discardOneMessage() {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
}

}  // namespace

APICanvasProperties::APICanvasProperties() : native(new Native) {
    open([this] { openFullscreenCurrentMode(); });
}

APICanvasProperties::APICanvasProperties(int width, int height, int colorDepth, double refreshRate)
    : native(new Native) {
    // The lambda runs inside open(), before the constructor returns, so the parameters it captures
    // by reference are still alive when it reads them.
    open([&] { openFullscreenMode(width, height, colorDepth, refreshRate); });
}

APICanvasProperties::APICanvasProperties(int width, int height, const Display& display)
    : native(new Native) {
    // The window's corner sits 10 pixels in from the display's top-left; e.g. a display at (1920,
    // 0) puts it at (1930, 10).
    int left = static_cast<int>(display.area.getLeft() + 10);
    int top = static_cast<int>(display.area.getTop() + 10);
    open([&] { openWindow(left, top, width, height); });
}

APICanvasProperties::APICanvasProperties(int left, int top, int width, int height)
    : native(new Native) {
    open([&] { openWindow(left, top, width, height); });
}

APICanvasProperties::~APICanvasProperties() {
    closeCanvas();
    delete native;
}

// The common part of every constructor, then the opening. A failure part-way gives back what
// was already taken (context, window, display mode, cursor) before the exception leaves, so
// that a canvas that could not open leaves the display as it found it.
template <typename Open>
void APICanvasProperties::open(Open openSteps) {
    opened = false;
    vsyncAvailable = false;
    modeSwitched = false;
    gammaMode = 0;
    EndHandlers::install();
    readScreenMetrics();
    try {
        openSteps();
    } catch (...) {
        // opened is forced true so that closeCanvas runs its undo even when the failure came
        // before finishOpening.
        opened = true;
        closeCanvas();
        // The constructor is leaving by exception, so the destructor never runs and native must be
        // freed here.
        delete native;
        throw;
    }
}

void APICanvasProperties::readScreenMetrics() {
    HDC screen = GetDC(nullptr);
    width = GetDeviceCaps(screen, HORZRES);
    height = GetDeviceCaps(screen, VERTRES);
    colorDepth = GetDeviceCaps(screen, BITSPIXEL);
    // Windowed canvases keep these values, and their pixel format takes its color depth from here.
    refreshRate = GetDeviceCaps(screen, VREFRESH);
    ReleaseDC(nullptr, screen);
}

void APICanvasProperties::openFullscreenCurrentMode() {
    HDC screen = GetDC(nullptr);
    std::memset(&native->targetMode, 0, sizeof native->targetMode);
    fillMode(native->currentMode, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES),
             GetDeviceCaps(screen, BITSPIXEL), GetDeviceCaps(screen, VREFRESH));
    ReleaseDC(nullptr, screen);
    // The mode asked for is the one already shown.
    native->targetMode = native->currentMode;
    openFullscreenWindow();
}

void APICanvasProperties::openFullscreenMode(int width, int height, int colorDepth, double refreshRate) {
    std::memset(&native->currentMode, 0, sizeof native->currentMode);
    fillMode(native->targetMode, width, height, colorDepth, static_cast<DWORD>(refreshRate));
    openFullscreenWindow();
}

void APICanvasProperties::openFullscreenWindow() {
    registerMainWindowClass();
    DEVMODEA& mode = native->targetMode;
    // modeSwitched is still false here, so closeCanvas releases no mode and shows no cursor for
    // this failure.
    if (!DisplayStates::switchMode(this, mode)) {
        throw Exception(typeid(APICanvasProperties), "API ERROR", "API Error (Failed to switch display mode)");
    }
    width = mode.dmPelsWidth;
    height = mode.dmPelsHeight;
    colorDepth = mode.dmBitsPerPel;
    refreshRate = static_cast<double>(static_cast<unsigned>(mode.dmDisplayFrequency));
    ShowCursor(FALSE);
    // Set as soon as the mode and cursor have changed, so that a later failure in window or
    // context creation still gets both back through closeCanvas.
    modeSwitched = true;
    rememberShownMode();

    // The screen metrics are read after the switch, so the window covers the primary screen at its
    // new size.
    native->hwnd = CreateWindowExA(WS_EX_APPWINDOW | WS_EX_TOPMOST, windowClass.lpszClassName, windowTitle,
                                   WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                   GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, windowClass.hInstance,
                                   nullptr);
    if (!native->hwnd) throwWindowFailure();
    createGLContext(mode.dmBitsPerPel);
    finishOpening();
}

void APICanvasProperties::openWindow(int x, int y, int width, int height) {
    registerMainWindowClass();
    this->width = width;
    this->height = height;
    native->hwnd = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, windowTitle, WS_POPUP, x, y,
                                   width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!native->hwnd) throwWindowFailure();
    createGLContext(colorDepth);
    finishOpening();
}

void APICanvasProperties::createGLContext(int colorDepth) {
    native->hdc = GetDC(native->hwnd);
    PIXELFORMATDESCRIPTOR format;
    std::memset(&format, 0, sizeof format);
    format.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    format.nVersion = 2;
    format.dwFlags = PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_SWAP_EXCHANGE |
                     PFD_GENERIC_ACCELERATED;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = static_cast<BYTE>(colorDepth);
    // A quarter of the depth goes to each channel: 32 bits gives 8 each, alpha included.
    format.cRedBits = format.cGreenBits = format.cBlueBits = format.cAlphaBits =
        static_cast<BYTE>(colorDepth / 4);
    format.cDepthBits = 32;
    format.cStencilBits = 1;
    format.cAuxBuffers = 4;
    format.iLayerType = PFD_MAIN_PLANE;
    // ChoosePixelFormat returns the closest format the driver offers, not necessarily this one; a
    // result of 0 makes SetPixelFormat fail.
    int chosen = ChoosePixelFormat(native->hdc, &format);
    if (!SetPixelFormat(native->hdc, chosen, &format)) {
        throw Exception(typeid(APICanvasProperties), "API ERROR", "API Error (Failed to set pixel format).");
    }
    native->hglrc = wglCreateContext(native->hdc);
    if (!native->hglrc) throwContextFailure();
    if (!wglMakeCurrent(native->hdc, native->hglrc)) throwContextFailure();

    // The extension is looked up only now, since wglGetProcAddress needs a current context.
    typedef BOOL(WINAPI * SwapInterval)(int);
    SwapInterval setSwapInterval = reinterpret_cast<SwapInterval>(
        reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    // True only when the driver offers the extension and accepts a swap interval of one frame.
    vsyncAvailable = setSwapInterval && setSwapInterval(1);
}

void APICanvasProperties::finishOpening() {
    opened = true;
    gammaMode = 0;
    // The device the window lies on, kept for the gamma-ramp work.
    native->displayDevice = DisplayRamps::deviceOf(native->hwnd);
    discardOneMessage();
    ShowWindow(native->hwnd, APIApplicationProperties::startupinfo.showCommand);
}

void APICanvasProperties::flip() { SwapBuffers(native->hdc); }

void APICanvasProperties::releaseGLContext(HWND window, HDC dc, HGLRC context) {
    // Each handle is given back only when it is non-null.
    if (context) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
    }
    if (dc) ReleaseDC(window, dc);
}

void APICanvasProperties::makeCurrent() {
    // Switches only when another context, or none, is current, which spares a wglMakeCurrent on
    // every call.
    if (opened && wglGetCurrentContext() != native->hglrc) wglMakeCurrent(native->hdc, native->hglrc);
}

void APICanvasProperties::closeCanvas() {
    if (opened) {
        // The gamma ramp is put back while the window and its device still exist.
        restoreGammaRamp();
        releaseGLContext(native->hwnd, native->hdc, native->hglrc);
        if (native->hwnd) {
            // Marked so that windowProc swallows this WM_DESTROY instead of posting a quit
            // message.
            windowBeingClosed = native->hwnd;
            DestroyWindow(native->hwnd);
            windowBeingClosed = nullptr;
        }
        native->hglrc = nullptr;
        native->hdc = nullptr;
        native->hwnd = nullptr;
        // The display mode and cursor come back only after the window is gone; ShowCursor(TRUE)
        // balances the ShowCursor(FALSE) of the switch.
        if (modeSwitched) {
            DisplayStates::releaseMode(this);
            ShowCursor(TRUE);
            modeSwitched = false;
        }
    }
    opened = false;
}

}  // namespace Stimora
