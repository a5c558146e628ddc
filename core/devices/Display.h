/*
 * Describes one physical display by the size, colour depth, refresh rate, name and area its
 * platform handle reports. It also carries the static drawing calls a program makes without naming
 * a canvas. Display objects come from list, primary or secondary. Each static call goes to
 * whatever the_canvas points at when it is made, so a canvas must be set before any of them is
 * used.
 */
#pragma once
#include <string>
#include <vector>

#include "core/graphic/Color.h"
#include "core/graphic/Point.h"
#include "core/graphic/Rectangle.h"
#include "core/graphic/Stroke.h"

namespace Stimora {

class APIDisplayProperties;
class Canvas;
class Letters;
class Image;

// One physical display, with the platform's handle for it, and the static drawing front end
// that forwards to the default canvas.
class Display {
public:
    // Powers of two; the front end casts them to the canvas's surface type by value, so the canvas
    // gets the same number.
    enum TargetSurface { BOTH = 1, BACK = 2, FRONT = 4 };

    // Converts to the first display the platform lists, enumerating afresh each time.
    class PROPERTY_PRIMARY {
    public:
        operator Display() const;
    };

    // The platform's handle; moved, never shared, on copy and assignment.
    mutable APIDisplayProperties* api;
    // width through area are filled by the handle's getInfo in the constructor and are copied as
    // they stand on copy and assignment.
    int width;
    int height;
    int colorDepth;
    double refreshRate;
    std::string name;
    Rectangle area;

    // The default canvas of the static calls. While it is null, the drawing calls and getters are
    // refused and the gamma calls throw an Exception.
    static Canvas* the_canvas;
    // Converting it to a Display enumerates again, copies the first display listed, and throws an
    // Exception when none is listed.
    static PROPERTY_PRIMARY primary;

    explicit Display(APIDisplayProperties* api);
    Display(const Display& other);
    Display& operator=(const Display& other);
    ~Display();

    // Every display the platform enumerates, in its order; the first is the one primary gives.
    static std::vector<Display> list();
    // The second display listed, or the first when fewer than two are listed; it throws when none
    // is listed.
    static Display secondary();

    // The static front end: each call acts on *the_canvas.
    static void flip(int frames);
    static void flip();
    static void flipAfter(int frames);
    static void clear(Color color, TargetSurface surface);
    static void clear(TargetSurface surface);
    static void setClearColor(Color color);
    static void pix(double x, double y, const Color& color);
    static void pix(const Point& point, const Color& color);
    static void pix(int count, const double* xs, const double* ys, const Color* colors);
    static void pix(int count, const double* xs, const double* ys, const Color& color);
    static void pix(int count, const Point* points, const Color* colors);
    static void line(double x1, double y1, double x2, double y2, const Color& color);
    static void line(const Point& from, const Point& to, const Color& color);
    static void line(double x1, double y1, double x2, double y2, const Stroke& stroke);
    static void line(const Point& from, const Point& to, const Stroke& stroke);
    static void rect(const Rectangle& rectangle, const Color& color);
    static void rect(const Rectangle& rectangle, const Stroke& stroke);
    // A negative count goes on as 0 for the colour rectangles and for both polygons, while the
    // int-count stroke rectangles hand it on unchanged.
    static void rect(int count, const Rectangle* rects, const Color& color);
    static void rect(int count, const Rectangle* rects, const Color* colors);
    // first and end reach the canvas as given, with no clamping.
    static void rect(unsigned first, unsigned end, const Rectangle* rects, const Color* colors);
    static void rect(int count, const Rectangle* rects, const Stroke& stroke);
    static void rect(int count, const Rectangle* rects, const Stroke* strokes);
    static void rect(unsigned first, unsigned end, const Rectangle* rects, const Stroke* strokes);
    static void oval(const Rectangle& rectangle, const Color& color);
    static void oval(const Rectangle& rectangle, const Stroke& stroke);
    static void polygon(const Point* points, int count, const Color& color);
    static void polygon(const Point* points, int count, const Stroke& stroke);
    static void copy(const Rectangle& source, const Rectangle& target, bool clearSource, const Color& clearColor);
    static void to(Image& image, const Rectangle& source);
    static void image(const Image& image);
    static void image(const Image& image, double x, double y);
    static void setProgressBar(const Rectangle& area, Color bar, Color background);
    static void setProgressBar(double left, double top, double right, double bottom, Color bar, Color background);
    static void progressbar(double ratio);
    // Text in the canvas's bitmap font, in an outline font through its message cache, or of a
    // letters object.
    static void msg(const char* text, double x, double y, Color color, int align, double width);
    static void msg(const char* text, double x, double y, Color color);
    static void msg(const std::string& text, double x, double y, Color color, int align, double width);
    static void msg(const std::wstring& text, double x, double y, const Color& color, int align, double width);
    static void msg(Letters& letters, double x, double y, const Color& color, int align, double width);
    static void var_(std::string text, double x, double y, const Color& color, bool forward);
    static void resetCounters();
    static void startCounting();
    static void stopCounting();
    static void showFPS();
    static void hideFPS();
    static int getLastMissed();
    // Unlike the drawing calls, these throw an Exception of their own when no default canvas is
    // set.
    static void setGammaValue(double r, double g, double b);
    static void setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                              const std::vector<double>& b);
    // These report the default canvas, not the fields of any Display object.
    static int getWidth();
    static int getHeight();
    static int getColorDepth();
    static double getRefreshRate();
    static double getHcenter();
    static double getVcenter();
    static Point getCenter();
};

}  // namespace Stimora
