#include "core/graphic/Canvas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "APICanvasProperties.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/RefreshRate.h"
#include "core/graphic/DrawableDummy.h"
#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/Group.h"
#include "core/graphic/Letters.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/ShapeColored.h"
#include "core/math/Pi.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

std::set<const Canvas*>& aliveCanvases() {
    static std::set<const Canvas*> canvases;
    return canvases;
}

// The canvases that have a platform canvas, in the order they were set up.
std::vector<Canvas*>& setCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// A canvas that closes, or fails to open, leaves no context current: the one set up last of
// those still open becomes current again, as it was before, so that OpenGL calls made
// outside the canvases still have a context.
void resumeLatestContext() {
    if (!setCanvases().empty()) setCanvases().back()->api->makeCurrent();
}

}  // namespace

bool Canvas::isAlive(const Canvas* canvas) { return aliveCanvases().count(canvas) != 0; }

Canvas::Canvas()
    : physicalWidth(0),
      physicalHeight(0),
      viewingDistance(0),
      pixelsAcross(0),
      pixelsDown(0),
      countedFrames(0),
      missedFrames(0),
      elapsedRefreshes(0),
      lastMissed(0),
      flipsWithMisses(0),
      isSet(false),
      width(0),
      height(0),
      colorDepth(0),
      refreshRate(0),
      pendingFrames(0),
      counting(false),
      countingArmed(false),
      showingFps(false),
      lastInterval(0),
      frameDuration(0),
      runningFrames(0),
      api(nullptr),
      glContext(0),
      colorSetter(nullptr),
      clearColorSetter(nullptr),
      font_LCD(),
      fontMinimumAtlas(0) {
    aliveCanvases().insert(this);
}

// A copy is an unset canvas: a platform canvas and its context cannot be shared.
Canvas::Canvas(const Canvas&) : Canvas() {}

Canvas::Canvas(CanvasMode mode, Display display) : Canvas() { set(mode, display); }

Canvas::Canvas(int width, int height, int unused, Display display) : Canvas() {
    set(width, height, unused, display);
}

Canvas::Canvas(Rectangle area) : Canvas() { set(area); }

Canvas::Canvas(int width, int height, int colorDepth, double refreshRate, Display display) : Canvas() {
    set(width, height, colorDepth, refreshRate, display);
}

Canvas::~Canvas() {
    release();
    aliveCanvases().erase(this);
}

// Every set form: refuse a canvas that is set, make the platform canvas, then set up. A set-up
// that fails gives everything back, so the canvas stays unset and is nobody's default.
template <typename Platform>
void Canvas::setUp(Platform makePlatformCanvas) {
    if (isSet) throw ALREADY_SET;
    try {
        api = makePlatformCanvas();
    } catch (...) {
        resumeLatestContext();
        throw;
    }
    isSet = true;
    setCanvases().push_back(this);
    try {
        initProperties();
    } catch (...) {
        release();
        throw;
    }
}

void Canvas::set(CanvasMode mode, Display display) {
    setUp([&] {
        return mode == FULLSCREEN ? static_cast<APICanvasProperties*>(new APICanvasPropertiesFullscreen())
                                  : new APICanvasPropertiesWindow(800, 600, display);
    });
}

void Canvas::set(int width, int height, int, Display display) {
    setUp([&] { return new APICanvasPropertiesWindow(width, height, display); });
}

void Canvas::set(Rectangle area) {
    requirePixelArea(area);
    setUp([&] {
        return new APICanvasPropertiesWindow(static_cast<int>(area.getLeft()), static_cast<int>(area.getTop()),
                                             static_cast<int>(area.getWidth()),
                                             static_cast<int>(area.getHeight()));
    });
}

// The mode applies to the primary display; the display argument is not used.
void Canvas::set(int width, int height, int colorDepth, double refreshRate, Display) {
    setUp([&] {
        return static_cast<APICanvasProperties*>(
            new APICanvasPropertiesFullscreen(width, height, colorDepth, refreshRate));
    });
}

void Canvas::requirePixelArea(const Rectangle& area) {
    for (double edge : {area.getLeft(), area.getTop(), area.getRight(), area.getBottom(), area.getWidth(),
                        area.getHeight()}) {
        if (!withinInt(edge)) {
            throw Exception(typeid(Canvas), "ARGUMENT ERROR",
                            "The area's edges and sides must be numbers of pixels that an int holds.");
        }
    }
}

void Canvas::setDefaultCanvas(Canvas* canvas) {
    if (Display::the_canvas == nullptr) Display::the_canvas = canvas;
    if (Drawable::prime == Drawable::dummy) Drawable::prime = canvas;
    if (!Drawable::billboard.members.empty()) canvas->billboardList.push_back(&Drawable::billboard);
}

void Canvas::unsetDefaultCanvas(Canvas* canvas) {
    if (Display::the_canvas == canvas) Display::the_canvas = nullptr;
    if (Drawable::prime == static_cast<Drawable*>(canvas)) Drawable::prime = Drawable::dummy;
}

void Canvas::initProperties() {
    setDefaultCanvas(this);
    initCounters();
    width = api->width;
    height = api->height;
    colorDepth = api->colorDepth;
    // The primary display is the one every canvas opens on.
    refreshRate = RefreshRate::resolve(api->refreshRate,
                                       [] { return static_cast<Display>(Display::primary).refreshRate; });
    frameDuration = 1000.0 / refreshRate;
    initAPIprop();
    initPrimitives();
    clearColor = Color::black;
    area.set(width, height);
    loadFontMinimum();
    measureSwapTie();
    if (!api->vsyncAvailable) addVsyncBanner();
}

// An unset canvas (a copy, say, for a canvas passed by value) has no context to draw in: it is
// refused as drawing before any canvas is, and no OpenGL state is touched.
void Canvas::useContext() {
    if (!isSet) DrawableDummy::NoDrawableError();
    api->makeCurrent();
    GLContextRegistry::deletePending();
}

void Canvas::initPrimitives() {
    setfontLCD();
    setFillOvalPrimitives();
}

// A red bar at the bottom centre of every frame, telling in white that frames are not tied to
// the display's refresh.
void Canvas::addVsyncBanner() {
    Shape::Colored<Rectangle>* banner = new Shape::Colored<Rectangle>(600, 20);
    ownedFigures.push_back(banner);
    banner->centering(getCenter().x, getHeight() - 20, 0);
    banner->fill = Color::red;

    Shape::Colored<Letters>* text = new Shape::Colored<Letters>(
        L"Executing without synchronization with Monitor Vsync", Font(12.0, 400, Font::normal, L"default"));
    ownedFigures.push_back(text);
    // It rendered itself for the default target: this canvas, which draws it, may be another.
    if (Drawable::prime != static_cast<Drawable*>(this)) cacheLetters(*text, true);
    text->centering(banner->getDatum());
    text->shift(0, 5, 0);
    text->fill = Color::white;

    billboardList.push_back(banner);
    billboardList.push_back(text);
}

void Canvas::release() {
    // Colour calibration reaches a display through the default canvas alone.
    const bool carriedCalibration = isSet && Display::the_canvas == this;
    if (isSet) {
        // What the canvas gives up is deleted in its own context, and nothing is left to wait
        // for it once the context is gone.
        useContext();
        for (Figure* figure : ownedFigures) {
            billboardList.erase(std::remove(billboardList.begin(), billboardList.end(), figure), billboardList.end());
            delete figure;
        }
        // The set-up took the global billboard; a set-up again takes it again.
        billboardList.erase(std::remove(billboardList.begin(), billboardList.end(), &Drawable::billboard),
                            billboardList.end());
        for (Letters* letters : messageCache) delete letters;
        GLContextRegistry::deletePending();
        delete api;
        GLContextRegistry::retire(glContext);
        glContext = 0;
        ownedFigures.clear();
        messageCache.clear();
        api = nullptr;
        std::vector<Canvas*>& open = setCanvases();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
        resumeLatestContext();
    }
    unsetDefaultCanvas(this);
    isSet = false;
    if (carriedCalibration) Color::displayReleased();
}

void Canvas::initAPIprop() {
    if (colorDepth == 24 || colorDepth == 32) {
        colorSetter = DirectGetColor::setColor4ub;
        clearColorSetter = DirectGetColor::setColorClear4ub;
    } else {
        colorSetter = DirectGetColor::setColor4Through;
        clearColorSetter = DirectGetColor::setColorClaer4Through;
    }
    // A context just made: textures made in an earlier one, under the same handle, are not here.
    GLContextRegistry::registerCurrent();
    glContext = GLContextRegistry::current();
    glMatrixMode(GL_PROJECTION);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    glLoadIdentity();
    // One unit per pixel, origin at the top-left pixel, y down; the 0.375 shift puts integer
    // coordinates inside pixels rather than on their edges.
    glOrtho(-0.375, width - 0.375, height - 0.375, -0.375, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    initAPIattributes();
    glClearColor(0, 0, 0, 1);
    clear(BACK);
    flip(2);
    clear(BACK);
    flip(2);
}

void Canvas::initAPIattributes() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glShadeModel(GL_FLAT);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glEnable(GL_LINE_STIPPLE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLenum off[] = {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH, GL_DEPTH_TEST,
                          GL_DITHER,       GL_FOG,         GL_LIGHTING,       GL_COLOR_LOGIC_OP,
                          GL_STENCIL_TEST, GL_TEXTURE_1D,  GL_TEXTURE_2D};
    for (GLenum capability : off) glDisable(capability);
    glPixelTransferi(GL_MAP_COLOR, 0);
    glPixelTransferi(GL_MAP_STENCIL, 0);
    const GLenum scales[] = {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE};
    const GLenum biases[] = {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS};
    for (int i = 0; i < 4; ++i) {
        glPixelTransferf(scales[i], 1.0f);
        glPixelTransferf(biases[i], 0.0f);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStoref(GL_UNPACK_ALIGNMENT, 4.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStoref(GL_PACK_ALIGNMENT, 4.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void Canvas::popAPIattributes() { glPopAttrib(); }

int Canvas::getWidth() const { return width; }
int Canvas::getHeight() const { return height; }
int Canvas::getColorDepth() const { return colorDepth; }
double Canvas::getRefreshRate() const { return refreshRate; }
double Canvas::getHcenter() const { return width / 2 - 0.5; }
double Canvas::getVcenter() const { return height / 2 - 0.5; }
Point Canvas::getCenter() const { return Point(getHcenter(), getVcenter(), 0); }

void Canvas::setGammaValue(double r, double g, double b) {
    if (isSet) api->setGammaValue(r, g, b);
}

void Canvas::setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                           const std::vector<double>& b) {
    if (isSet) api->setGammaTable(r, g, b);
}

void Canvas::setGeometry(double physicalWidth, double physicalHeight, double viewingDistance, int pixelsAcross,
                         int pixelsDown) {
    this->physicalWidth = physicalWidth;
    this->physicalHeight = physicalHeight;
    this->viewingDistance = viewingDistance;
    this->pixelsAcross = pixelsAcross;
    this->pixelsDown = pixelsDown;
}

int Canvas::getPixelsAcross() const { return pixelsAcross; }
int Canvas::getPixelsDown() const { return pixelsDown; }

namespace {
// Until setGeometry gives the screen's size there is nothing to convert by: no pixels.
int visualAngleToPixels(double degrees, int pixels, double physicalSize, double viewingDistance) {
    if (physicalSize == 0) return 0;
    return saturatedInt(2 * std::tan(degrees * PI / 360) * (static_cast<double>(pixels) / physicalSize) *
                        viewingDistance);
}
}  // namespace

int Canvas::degreesToPixelsH(double degrees) const {
    return visualAngleToPixels(degrees, pixelsAcross, physicalWidth, viewingDistance);
}

int Canvas::degreesToPixelsV(double degrees) const {
    return visualAngleToPixels(degrees, pixelsDown, physicalHeight, viewingDistance);
}

}  // namespace Stimora
