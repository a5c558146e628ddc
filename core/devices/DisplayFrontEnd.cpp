// The static drawing front end: every call acts on the default canvas at the moment of the call.
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Display.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/DrawableDummy.h"

namespace Stimora {

namespace {

// With no default canvas the call is refused as every drawing is before a canvas exists.
Canvas& canvas() {
    if (!Display::the_canvas) DrawableDummy::NoDrawableError();
    // The reference is to the canvas itself, so each forwarder acts on the very object the_canvas
    // points at.
    return *Display::the_canvas;
}

// A ramp reaches the display through the default canvas only: with none, no display takes it,
// and a request that returned normally would pass for one taken.
Canvas& canvasForGamma() {
    // It throws directly rather than going through NoDrawableError, so a gamma request without a
    // canvas always surfaces as an Exception naming Display.
    if (!Display::the_canvas)
        throw Exception(typeid(Display), "API ERROR", "No canvas is set up to take the gamma ramp to a display.");
    return *Display::the_canvas;
}

}  // namespace

// flip() passes 1 frame; flip(frames) hands its count on without checking it.
void Display::flip(int frames) { canvas().flip(frames); }
void Display::flip() { canvas().flip(1); }
void Display::flipAfter(int frames) { canvas().flipAfter(frames); }
// static_cast keeps the numeric value, 1, 2 or 4, so the canvas gets the same number the program
// passed.
void Display::clear(Color color, TargetSurface surface) {
    canvas().clear(color, static_cast<Canvas::TargetSurface>(surface));
}
void Display::clear(TargetSurface surface) { canvas().clear(static_cast<Canvas::TargetSurface>(surface)); }
void Display::setClearColor(Color color) { canvas().setClearColor(color); }
void Display::copy(const Rectangle& source, const Rectangle& target, bool clearSource, const Color& clearColor) {
    canvas().copy(source, target, clearSource, clearColor);
}
// to writes into the image it takes by non-const reference; the image overloads only read theirs.
void Display::to(Image& image, const Rectangle& source) { canvas().to(image, source); }
void Display::image(const Image& image) { canvas().image(image); }
void Display::image(const Image& image, double x, double y) { canvas().image(image, x, y); }

// The pixel calls pass counts and arrays on as they are, with no check here.
void Display::pix(double x, double y, const Color& color) { canvas().pix(x, y, color); }
void Display::pix(const Point& point, const Color& color) { canvas().pix(point, color); }
void Display::pix(int count, const double* xs, const double* ys, const Color* colors) {
    canvas().pix(count, xs, ys, colors);
}
void Display::pix(int count, const double* xs, const double* ys, const Color& color) {
    canvas().pix(count, xs, ys, color);
}
void Display::pix(int count, const Point* points, const Color* colors) { canvas().pix(count, points, colors); }

void Display::line(double x1, double y1, double x2, double y2, const Color& color) {
    canvas().line(x1, y1, x2, y2, color);
}
void Display::line(const Point& from, const Point& to, const Color& color) { canvas().line(from, to, color); }
void Display::line(double x1, double y1, double x2, double y2, const Stroke& stroke) {
    canvas().line(x1, y1, x2, y2, stroke);
}
void Display::line(const Point& from, const Point& to, const Stroke& stroke) { canvas().line(from, to, stroke); }

void Display::rect(const Rectangle& rectangle, const Color& color) { canvas().rect(rectangle, color); }
void Display::rect(const Rectangle& rectangle, const Stroke& stroke) { canvas().rect(rectangle, stroke); }
// A count of -3 becomes 0 before the cast, so the canvas gets 0 rather than 4294967293, which a
// 32-bit unsigned would make of it.
void Display::rect(int count, const Rectangle* rects, const Color& color) {
    canvas().rect(static_cast<unsigned>(count > 0 ? count : 0), rects, color);
}
void Display::rect(int count, const Rectangle* rects, const Color* colors) {
    canvas().rect(static_cast<unsigned>(count > 0 ? count : 0), rects, colors);
}
// first and end are already unsigned and go on as given.
void Display::rect(unsigned first, unsigned end, const Rectangle* rects, const Color* colors) {
    canvas().rect(first, end, rects, colors);
}
// The stroke overloads pass the int count as it is, with no clamping to 0.
void Display::rect(int count, const Rectangle* rects, const Stroke& stroke) { canvas().rect(count, rects, stroke); }
void Display::rect(int count, const Rectangle* rects, const Stroke* strokes) {
    canvas().rect(count, rects, strokes);
}
void Display::rect(unsigned first, unsigned end, const Rectangle* rects, const Stroke* strokes) {
    canvas().rect(first, end, rects, strokes);
}
void Display::oval(const Rectangle& rectangle, const Color& color) { canvas().oval(rectangle, color); }
void Display::oval(const Rectangle& rectangle, const Stroke& stroke) { canvas().oval(rectangle, stroke); }
// Both polygon overloads clamp as the colour rectangles do: a count of 5 stays 5, and a count of
// -1 goes as 0.
void Display::polygon(const Point* points, int count, const Color& color) {
    canvas().polygon(points, static_cast<unsigned>(count > 0 ? count : 0), color);
}
void Display::polygon(const Point* points, int count, const Stroke& stroke) {
    canvas().polygon(points, static_cast<unsigned>(count > 0 ? count : 0), stroke);
}

// Both forms set the bar's area and colours on the canvas; progressbar passes its ratio on
// unchecked.
void Display::setProgressBar(const Rectangle& area, Color bar, Color background) {
    canvas().setProgressBar(area, bar, background);
}
void Display::setProgressBar(double left, double top, double right, double bottom, Color bar, Color background) {
    canvas().setProgressBar(left, top, right, bottom, bar, background);
}
void Display::progressbar(double ratio) { canvas().progressbar(ratio); }

// The text overloads differ only in the string type or letters object they take, and all pass
// alignment and width on untouched.
void Display::msg(const char* text, double x, double y, Color color, int align, double width) {
    canvas().msg(text, x, y, color, align, width);
}
// Alignment and width are left to the canvas's four-argument overload.
void Display::msg(const char* text, double x, double y, Color color) { canvas().msg(text, x, y, color); }
void Display::msg(const std::string& text, double x, double y, Color color, int align, double width) {
    canvas().msg(text, x, y, color, align, width);
}
void Display::msg(const std::wstring& text, double x, double y, const Color& color, int align, double width) {
    canvas().msg(text, x, y, color, align, width);
}
void Display::msg(Letters& letters, double x, double y, const Color& color, int align, double width) {
    canvas().msg(letters, x, y, color, align, width);
}

// text is taken by value and handed on; forward goes to the canvas unchanged.
void Display::var_(std::string text, double x, double y, const Color& color, bool forward) {
    canvas().var_(text, x, y, color, forward);
}
// The counting and frame-rate calls only forward, and getLastMissed returns what the canvas
// reports.
void Display::resetCounters() { canvas().resetCounters(); }
void Display::startCounting() { canvas().startCounting(); }
void Display::stopCounting() { canvas().stopCounting(); }
void Display::showFPS() { canvas().showFPS(); }
void Display::hideFPS() { canvas().hideFPS(); }
int Display::getLastMissed() { return canvas().getLastMissed(); }

// Goes through canvasForGamma, so with no canvas this throws an Exception instead of taking the
// drawing calls' refusal.
void Display::setGammaValue(double r, double g, double b) { canvasForGamma().setGammaValue(r, g, b); }
void Display::setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                            const std::vector<double>& b) {
    canvasForGamma().setGammaTable(r, g, b);
}

// The getters read the default canvas, so with none set they are refused like the drawing calls.
int Display::getWidth() { return canvas().getWidth(); }
int Display::getHeight() { return canvas().getHeight(); }
int Display::getColorDepth() { return canvas().getColorDepth(); }
double Display::getRefreshRate() { return canvas().getRefreshRate(); }
double Display::getHcenter() { return canvas().getHcenter(); }
double Display::getVcenter() { return canvas().getVcenter(); }
Point Display::getCenter() { return canvas().getCenter(); }

}  // namespace Stimora
