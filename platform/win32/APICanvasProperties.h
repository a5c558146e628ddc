#pragma once
#include <cstdint>
#include <vector>

// The window-system handles, as the Windows headers declare them.
struct HWND__;
struct HDC__;
struct HGLRC__;

namespace Stimora {

class Color;
class Display;
class Drawable;
class Letters;

// The Windows half of a canvas: the display mode, the canvas window, the pixel format and the
// WGL context, the buffer swap and the display's gamma ramp. The window-system handles live in
// Native, so that the portable canvas reads this class without the Windows headers.
class APICanvasProperties {
public:
    // Full screen in the display's current mode.
    APICanvasProperties();
    // Full screen with the display switched to this mode.
    APICanvasProperties(int width, int height, int colorDepth, double refreshRate);
    // A window of this size at the display's work-area left + 10, top + 10.
    APICanvasProperties(int width, int height, const Display& display);
    // A window at this place.
    APICanvasProperties(int left, int top, int width, int height);
    ~APICanvasProperties();

    APICanvasProperties(const APICanvasProperties&) = delete;
    APICanvasProperties& operator=(const APICanvasProperties&) = delete;

    void flip();
    // The refresh rate of the display the window stands on now, in Hz; 0 or 1 where the display
    // does not tell.
    double displayRefreshRate() const;
    // Ends with the framework's error when the display no longer shows the mode this full-screen
    // canvas switched it to (another program or the system switched it since), before the next
    // picture is drawn for the wrong mode. A mode that came back in the meantime is no change.
    void checkDisplayMode();
    // The system announced to a canvas window that the display's mode changed.
    static void noteDisplayChange();
    void closeCanvas();
    // Makes this canvas's context current where another (or none) is.
    void makeCurrent();
    // Makes no context current, deletes the context and releases the window's device context,
    // each where there is one: what closing does with them.
    static void releaseGLContext(HWND__* window, HDC__* dc, HGLRC__* context);

    // Gamma ramps: 256 16-bit entries each for red, green and blue.
    void setGammaValue(double gammaR, double gammaG, double gammaB);
    void setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                       const std::vector<double>& b);
    static double limitGammaEntry(double v);
    void setGammaRamp(const uint16_t* ramp);
    void restoreGammaRamp();
    int getGammaMode() const { return gammaMode; }

    // The ramps the two gamma setters load, computed without touching the display.
    static void gammaValueRamp(double gammaR, double gammaG, double gammaB, uint16_t* ramp);
    static void gammaTableRamp(const std::vector<double>& r, const std::vector<double>& g,
                               const std::vector<double>& b, uint16_t* ramp);

    // Text: outline-font display lists built, released and drawn in this canvas's context.
    void cacheLetters(Letters& letters);
    static void uncacheLetters(Letters& letters);
    void drawLetters(Drawable& target, Letters& letters, double x, double y, const Color& color, int align,
                     double width);

    bool opened;
    bool vsyncAvailable;
    bool modeSwitched;
    int width;
    int height;
    int colorDepth;
    double refreshRate;

    struct Native;
    Native* native;  // owned

private:
    void readScreenMetrics();
    void openFullscreenCurrentMode();
    void openFullscreenMode(int width, int height, int colorDepth, double refreshRate);
    void openFullscreenWindow();
    void openWindow(int x, int y, int width, int height);
    void createGLContext(int colorDepth);
    void finishOpening();
    void rememberShownMode();
    template <typename Open> void open(Open openSteps);

    int gammaMode;  // 0 none loaded, 1 from gamma values, 2 from tables
};

// On Windows one class opens every kind of canvas.
typedef APICanvasProperties APICanvasPropertiesFullscreen;
typedef APICanvasProperties APICanvasPropertiesWindow;

}  // namespace Stimora
