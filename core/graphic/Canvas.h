#pragma once
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "Clock.h"
#include "core/devices/Display.h"
#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/Point.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {

class APICanvasProperties;
class Figure;
class Group;
class Image;
class Letters;

// The drawing surface: a full-screen (or windowed) OpenGL surface on one display with a
// pixel-exact coordinate system (origin at the top-left pixel, y down), frame timing tied to
// the display's refresh, frame counters, and a list of overlay figures drawn at every flip.
class Canvas : public virtual Drawable {
public:
    enum TargetSurface { BOTH = 1, BACK = 2, FRONT = 4 };
    enum Error { ALREADY_SET = 1 };
    enum CanvasMode { FULLSCREEN = 0, WINDOW = 1 };

    typedef void (*COLOR_SETTER)(const Color&);

    Color clearColor;
    double physicalWidth;
    double physicalHeight;
    double viewingDistance;
    int pixelsAcross;
    int pixelsDown;

    // The published frame counters.
    int countedFrames;
    int missedFrames;
    int elapsedRefreshes;
    int lastMissed;
    int flipsWithMisses;

    bool isSet;
    int width;
    int height;
    int colorDepth;
    double refreshRate;

    // Frame timing.
    Clock lastFlipEnd;
    Clock lastSwapRequest;
    int pendingFrames;
    bool counting;
    bool countingArmed;
    bool showingFps;
    double lastInterval;
    double frameDuration;
    int runningFrames;

    Rectangle area;
    Rectangle progressBarArea;
    Color progressBarColor;
    Color progressBarBackground;

    APICanvasProperties* api;  // owned
    unsigned long glContext;   // the GLContextRegistry number of its context, while set
    COLOR_SETTER colorSetter;
    COLOR_SETTER clearColorSetter;
    std::list<Letters*> messageCache;  // owned, newest first
    std::vector<Figure*> ownedFigures;
    std::vector<Figure*> billboardList;  // drawn at every flip; not owned

    // Display lists and textures live in the context that built them, so each canvas keeps its
    // own: the seven-segment font (one list per character code) and the bitmap font's glyphs in
    // one texture.
    int font_LCD[128];
    unsigned int fontMinimumAtlas;

    Canvas();
    Canvas(const Canvas&);
    Canvas(CanvasMode mode, Display display);
    Canvas(int width, int height, int unused, Display display);
    Canvas(Rectangle area);
    Canvas(int width, int height, int colorDepth, double refreshRate, Display display);
    virtual ~Canvas();

    Canvas& operator=(const Canvas&) = delete;

    void set(CanvasMode mode, Display display);
    void set(int width, int height, int unused, Display display);
    void set(Rectangle area);
    void set(int width, int height, int colorDepth, double refreshRate, Display display);
    void initProperties();
    void initPrimitives();
    void release();

    // Whether the canvas exists (constructed and not yet destroyed), for those who keep its
    // address beyond its life.
    static bool isAlive(const Canvas* canvas);

    static void setDefaultCanvas(Canvas* canvas);
    static void unsetDefaultCanvas(Canvas* canvas);

    // The Drawable interface.
    int getWidth() const override;
    int getHeight() const override;
    Point getCenter() const override;
    Canvas& clear(const Color& color) override;
    Drawable& pix(double x, double y, const Color& color) override;
    Canvas& line(const Line& line, const Color& color) override;
    Canvas& line(const Line& line, const Stroke& stroke) override;
    Canvas& rect(const Rectangle& rectangle, const Color& color) override;
    Canvas& rect(const Rectangle& rectangle, const Stroke& stroke) override;
    Canvas& ellipse(const Ellipse& ellipse, const Color& color) override;
    Canvas& ellipse(const Ellipse& ellipse, const Stroke& stroke) override;
    Canvas& polygon(const Polygon& polygon) override;
    Canvas& polygon(const Polygon& polygon, const Color& color) override;
    Canvas& polygon(const Polygon& polygon, const Stroke& stroke) override;
    Canvas& figures(const Group& group) override;
    Canvas& image(const Image& image) override;
    Drawable& image(const Image& image, double x, double y) override;
    Canvas& image(const Image& image, double alpha) override;
    Canvas& letters(Letters& letters, const Color& color) override;

    // OpenGL state of the canvas.
    virtual void initAPIprop();
    virtual void initAPIattributes();
    virtual void popAPIattributes();
    virtual Canvas& pix(const Point& point, const Color& color);

    // Properties.
    int getColorDepth() const;
    double getRefreshRate() const;
    double getHcenter() const;
    double getVcenter() const;
    void setGammaValue(double r, double g, double b);
    void setGammaTable(const std::vector<double>& r, const std::vector<double>& g, const std::vector<double>& b);
    void setGeometry(double physicalWidth, double physicalHeight, double viewingDistance, int pixelsAcross,
                     int pixelsDown);
    int getPixelsAcross() const;
    int getPixelsDown() const;
    int degreesToPixelsH(double degrees) const;
    int degreesToPixelsV(double degrees) const;

    // Frame timing and counters.
    void flip(int frames);
    void flip();
    void flipAfter(int frames);
    void flip(double frames);
    void flipAfter(double frames);
    Canvas& clear(TargetSurface surface);
    Canvas& clear(const Color& color, TargetSurface surface);
    void setClearColor(Color color);
    void initCounters();
    void resetCounters();
    void startCounting();
    void stopCounting();
    void showFPS();
    void hideFPS();
    int getLastMissed() const;
    static int missedRefreshes(double interval, int frames, double frameDuration);
    // Times swaps and takes back the platform's vertical-sync claim when they do not wait for the
    // refresh.
    void measureSwapTie();

    // Primitives beyond the Drawable interface.
    void pix(int count, const double* x, const double* y, const Color* colors);
    void pix(int count, const double* x, const double* y, const Color& color);
    void pix(int count, const Point* points, const Color* colors);
    void line(double x1, double y1, double x2, double y2, const Color& color);
    void line(const Point& from, const Point& to, const Color& color);
    void line(double x1, double y1, double x2, double y2, const Stroke& stroke);
    void line(const Point& from, const Point& to, const Stroke& stroke);
    Canvas& rect(unsigned count, const Rectangle* rects, const Color& color);
    Canvas& rect(unsigned count, const Rectangle* rects, const Color* colors);
    Canvas& rect(unsigned from, unsigned to, const Rectangle* rects, const Color* colors);
    Canvas& rect(int count, const Rectangle* rects, const Stroke& stroke);
    Canvas& rect(int count, const Rectangle* rects, const Stroke* strokes);
    Canvas& rect(unsigned from, unsigned to, const Rectangle* rects, const Stroke* strokes);
    Canvas& ellipse(const Rectangle& rectangle, const Color& color);
    Canvas& ellipse(const Rectangle& rectangle, const Stroke& stroke);
    Canvas& oval(const Rectangle& rectangle, const Color& color);
    Canvas& oval(const Rectangle& rectangle, const Stroke& stroke);
    void polygon(const Point* points, unsigned count, const Color& color);
    void polygon(const Point* points, unsigned count, const Stroke& stroke);
    void setStrokeState(const Stroke& stroke);
    // The unit ovals that the oval operations scale, made once for the program.
    void setFillOvalPrimitives();

    // The seven-segment font.
    static int font_LCD_height;
    void setfontLCD();
    void var_(std::string text, double x, double y, const Color& color, bool forward);
    template <typename X> void var(X value, double x, double y, const Color& color, bool forward) {
        std::ostringstream text;
        text << value;
        var_(text.str(), x, y, color, forward);
    }
    void displayFPS();

    // Composites.
    void copy(const Rectangle& source, const Rectangle& target, bool clearSource, const Color& clearColor);
    Canvas& setProgressBar(const Rectangle& area, Color bar, Color background);
    Canvas& setProgressBar(double left, double top, double right, double bottom, Color bar, Color background);
    void progressbar(double ratio);
    // Reads a block of the back buffer into the image: an image without pixels becomes an RGB
    // byte image of the block's size; a smaller one receives the middle of the block.
    void to(Image& image, const Rectangle& source);

    // The image with its top-left corner at (x, y): a cached image as one textured quad, any
    // other from its pixels. Each platform layer draws it.
    void drawImage(const Image& image, double x, double y);

    // Text: outline-font letters rendered by the platform, and the built-in bitmap font.
    bool msg(Letters& letters, double x, double y, const Color& color, int align, double width);
    // Through the message cache, which keeps the ten texts made last.
    bool msg(const std::wstring& text, double x, double y, const Color& color, int align, double width);
    // In the bitmap font, wrapped at the width (the canvas's edge when none is given, <= 0);
    // returns the number of lines drawn.
    int msg(const char* text, double x, double y, const Color& color, int align, double width);
    Canvas& msg(const char* text, double x, double y, const Color& color);
    Canvas& msg(const std::string& text, double x, double y, const Color& color, int align, double width);
    void cacheLetters(Letters& letters, bool on);
    void loadFontMinimum();

private:
    // Every drawing, read-back and flip comes here first, so that it reaches this canvas's own
    // window while another canvas's context is current, and that objects given up while another
    // was current are deleted here; on an unset canvas it is refused.
    void useContext();
    template <typename Platform> void setUp(Platform makePlatformCanvas);
    void addVsyncBanner();
    // Refuses ("ARGUMENT ERROR") an area of whole pixels (a window's, a copy's, a read-back's)
    // whose edges or sides are not numbers an int holds, before anything is made or drawn.
    static void requirePixelArea(const Rectangle& area);
};

// The only way a Color reaches OpenGL: 8-bit components at colour depths 24 and 32, the
// components as they are otherwise.
namespace DirectGetColor {
unsigned char round8bit(double x);
void setColor4ub(const Color& color);
void setColorClear4ub(const Color& color);
void setColor4Through(const Color& color);
void setColorClaer4Through(const Color& color);
}  // namespace DirectGetColor

}  // namespace Stimora
