#pragma once
#include <cstdint>
#include <vector>

namespace Stimora {

class Color;
class Display;
class Drawable;
class Letters;

// The Mac half of a canvas: a captured display in the requested mode with a full-screen CGL
// context. The Quartz and CGL objects live in Native, so that the portable canvas reads this
// class without the Mac headers.
class APICanvasProperties {
public:
    virtual ~APICanvasProperties();

    virtual void flip() = 0;
    virtual void waitRefresh() = 0;
    // The refresh rate of the display the canvas stands on now, in Hz; 0 where the display does
    // not tell. A full-screen canvas stands in the mode it opened.
    virtual double displayRefreshRate() const { return refreshRate; }
    // Ends with the framework's error when the display no longer shows the mode this full-screen
    // canvas switched it to (another program or the system switched it since), before the next
    // picture is drawn for the wrong mode. A mode that came back in the meantime is no change. A
    // window leaves the display's mode alone, and has nothing to check.
    virtual void checkDisplayMode() {}
    // Makes this canvas's context current where another (or none) is.
    void makeCurrent();

    // The display's gamma, as the hardware calibration modes set it: through the display's
    // transfer formula (values) and transfer table (tables), restored at close.
    void setGammaValue(double gammaR, double gammaG, double gammaB);
    void setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                       const std::vector<double>& b);
    int getGammaMode() const { return gammaMode; }

    // Text: ATSUI renderings cached as textures, drawn through destination alpha.
    void cacheLetters(Letters& letters);
    void uncacheLetters(Letters& letters);
    void drawLetters(Drawable& target, Letters& letters, double x, double y, const Color& color, int align,
                     double width);

    bool vsyncAvailable;
    bool opened;
    int gammaResult;  // what the display answered when its transfer was handed back
    int width;
    int height;
    int colorDepth;
    double refreshRate;

    struct Native;
    Native* native;  // owned

protected:
    APICanvasProperties();
    void destroyGammaSettings();

    int gammaMode;  // 0 none loaded, 1 from gamma values, 2 from tables

private:
    void loadTransfer(const uint16_t* ramp, int mode);
};

// Full screen on the main display.
class APICanvasPropertiesFullscreen : public APICanvasProperties {
public:
    // The display's current mode.
    APICanvasPropertiesFullscreen();
    // The mode of exactly this size, depth and rate; the display is untouched when there is none.
    APICanvasPropertiesFullscreen(int width, int height, int colorDepth, double refreshRate);
    ~APICanvasPropertiesFullscreen() override;

    void flip() override;
    void waitRefresh() override;
    void checkDisplayMode() override;

    void destroyCanvasInstance();

private:
    void generateCanvasInstance(int width, int height, int colorDepth, double refreshRate);
    void generateCanvasInstance(const void* mode, unsigned display);
    void readDisplayMetrics(unsigned display);
    void createContext(unsigned display);
    void undoCapture();
    void releaseDisplay();
};

// A window above the other windows, on the main display's metrics, with the display's mode and
// cursor left alone; its gamma is the main display's.
class APICanvasPropertiesWindow : public APICanvasProperties {
public:
    // At the display area's left + 10, top + 10.
    APICanvasPropertiesWindow(int width, int height, const Display& display);
    // At this place, in global coordinates.
    APICanvasPropertiesWindow(int left, int top, int width, int height);
    ~APICanvasPropertiesWindow() override;

    void flip() override;
    void waitRefresh() override;
    double displayRefreshRate() const override;

    void closeWindow();

private:
    void openWindow(int left, int top, int width, int height);
    void readDisplayMetrics();
    void createWindow(int left, int top, int width, int height);
    void createContext();

    struct WindowNative;
    WindowNative* windowNative;  // owned
    int globalLeft;  // the window's first column and first row, in global coordinates
    int globalTop;
};

}  // namespace Stimora
