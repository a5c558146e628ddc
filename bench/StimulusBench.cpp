// The framework's side of the benchmark: one kind of stimulus (STIMORA_BENCH_KIND) drawn as a
// program of the framework draws it, on a full-screen canvas, frame after frame. It prints the
// median time from the end of one flip to the end of the next frame's drawing (glFinish), and the
// median interval between flips. With STIMORA_BENCH_PIXELS set to a file name, the last frame's
// picture goes there, as the floor writes its own, so that the two can be compared.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/BenchScenes.h"
#include "bench/FrameRecord.h"
#include "core/graphic/OpenGL.h"
#include "demo/Quintrel.h"

using namespace Stimora;

namespace {

struct Enough {};

Color colourOf(const Bench::Rgb& c) { return Color(c.r / 255.0, c.g / 255.0, c.b / 255.0, 1.0); }

// Last on the canvas's overlay list, so that everything of a frame (the variable console among
// it) is drawn when it finishes the drawing and takes the time; it ends the run by throwing.
class FrameWatch : public FigureDatum {
public:
    explicit FrameWatch(Canvas& canvas) : canvas_(canvas), record_(Bench::measuredFrames) {}

    FrameWatch& draw(Drawable&) override {
        if (moveBehindTheRest()) return *this;
        // The pointer is the viewer's, drawn after the overlays; the floor draws none.
        Mouse::hide();
        glFinish();
        Clock now;
        if (seen_ >= Bench::warmUpFrames) {
            record_.add((now - canvas_.lastFlipEnd).at_msec(), (canvas_.lastFlipEnd - previousFlipEnd_).at_msec());
        }
        previousFlipEnd_ = canvas_.lastFlipEnd;
        ++seen_;
        if (seen_ == Bench::warmUpFrames + Bench::measuredFrames) {
            Bench::FrameRecord::savePicture();
            throw Enough();
        }
        return *this;
    }

    const Bench::FrameRecord& record() const { return record_; }

private:
    Canvas& canvas_;
    Bench::FrameRecord record_;
    Clock previousFlipEnd_;
    int seen_ = 0;

    // The procedure puts the console on the list after the watch: the watch then goes to the end,
    // where the flip draws it again.
    bool moveBehindTheRest() {
        std::vector<Figure*>& list = canvas_.billboardList;
        if (list.back() == this) return false;
        list.erase(std::remove(list.begin(), list.end(), static_cast<Figure*>(this)), list.end());
        list.push_back(this);
        return true;
    }
};

void frames(void (*drawFrame)(Canvas&, int), Canvas& canvas) {
    for (int frame = 0;; ++frame) {
        canvas.clear(Color::black, Canvas::BACK);
        drawFrame(canvas, frame);
        canvas.flip(1);
    }
}

std::vector<Bench::Oval> ovalScene;
void drawOvals(Canvas& canvas, int) {
    for (const Bench::Oval& o : ovalScene) {
        Rectangle bounds;
        bounds.set(o.left, o.top, o.left + o.width - 1, o.top + o.height - 1);
        canvas.oval(bounds, colourOf(o.colour));
    }
}

std::vector<Line> lineScene;
std::vector<Color> lineColours;
void drawLines(Canvas& canvas, int) {
    for (size_t i = 0; i < lineScene.size(); ++i) lineScene[i].draw(lineColours[i], canvas);
}

std::vector<std::unique_ptr<Letters>> textScene;
std::vector<Color> textColours;
void drawTexts(Canvas& canvas, int) {
    for (size_t i = 0; i < textScene.size(); ++i) textScene[i]->draw(textColours[i], canvas);
}

std::unique_ptr<Image> picture;
void drawPicture(Canvas& canvas, int frame) {
    Bench::paintPicture(static_cast<unsigned char*>(picture->getBitmapPtr()), frame);
    picture->cache(true);
    canvas.image(*picture, Bench::pictureLeft, Bench::pictureTop);
}

// Each dot its own oval, drawn at once, as a program draws one figure after another.
std::unique_ptr<Bench::Dots> dotScene;
const Color dotColour(1.0, 1.0, 1.0, 1.0);
void drawDots(Canvas& canvas, int frame) {
    Rectangle bounds;
    for (int i = 0; i < dotScene->count(); ++i) {
        const int left = dotScene->left(i, frame), top = dotScene->top(i, frame);
        bounds.set(left, top, left + Bench::dotSide - 1, top + Bench::dotSide - 1);
        canvas.oval(bounds, dotColour);
    }
}

// All the squares of a frame in one array call.
std::vector<Rectangle> squareScene;
void drawSquares(Canvas& canvas, int frame) {
    for (int i = 0; i < dotScene->count(); ++i) {
        const int left = dotScene->left(i, frame), top = dotScene->top(i, frame);
        squareScene[i].set(left, top, left + Bench::dotSide - 1, top + Bench::dotSide - 1);
    }
    canvas.rect(static_cast<unsigned>(squareScene.size()), squareScene.data(), dotColour);
}

#ifdef STIMORA_BENCH_GABOR
std::unique_ptr<QuickGabor> gabor;
void drawGabor(Canvas& canvas, int frame) {
    gabor->setPhase(Bench::gaborPhase(frame) * degrees);
    gabor->draw(Bench::gaborLeft, Bench::gaborTop, canvas);
}
#endif

void setUp(const Bench::Run& run) {
    switch (run.kind) {
        case Bench::OVALS: ovalScene = Bench::ovals(); break;
        case Bench::LINES:
            for (const Bench::Segment& s : Bench::lines()) {
                lineScene.emplace_back(s.x1, s.y1, s.x2, s.y2);
                lineColours.push_back(colourOf(s.colour));
            }
            break;
        case Bench::TEXTS:
            for (const Bench::Text& t : Bench::texts()) {
                textScene.emplace_back(new Letters(t.text, Font(Bench::textSize, 400, Font::normal, L"default")));
                textScene.back()->setDatum(Point(t.x, t.y, 0));
                textColours.push_back(colourOf(t.colour));
            }
            break;
        case Bench::PICTURE:
            picture.reset(new Image(Bench::pictureSide, Bench::pictureSide, Image::RGB, Image::BYTE));
            break;
        case Bench::DOTS:
        case Bench::SQUARES:
            dotScene.reset(new Bench::Dots(run.count));
            squareScene.resize(run.count);
            break;
        case Bench::GABOR:
#ifdef STIMORA_BENCH_GABOR
            gabor.reset(new QuickGabor(Bench::gaborWavelength, Bench::gaborSigma, Bench::gaborContrast,
                                       Bench::gaborOrientation, 0.0));
#endif
            break;
        default: break;
    }
}

void (*drawingOf(Bench::Kind kind))(Canvas&, int) {
    switch (kind) {
        case Bench::OVALS: return drawOvals;
        case Bench::LINES: return drawLines;
        case Bench::TEXTS: return drawTexts;
        case Bench::PICTURE: return drawPicture;
        case Bench::DOTS: return drawDots;
        case Bench::SQUARES: return drawSquares;
#ifdef STIMORA_BENCH_GABOR
        case Bench::GABOR: return drawGabor;
#endif
        default: return nullptr;
    }
}

}  // namespace

void stimora_main() {
    const Bench::Run run = Bench::runNamed(std::getenv("STIMORA_BENCH_KIND"));
    const Bench::Kind kind = run.kind;
    if (kind == Bench::KIND_COUNT) {
        std::fprintf(stderr, "bench: STIMORA_BENCH_KIND names no kind\n");
        std::exit(2);
    }
    Procedure procedure;  // made before the canvas and gone after it, as in the demonstration
    Canvas canvas(DW, DH, 32, DFreq, Display::primary);
    // The stimulus alone: the banner that says the frames are not tied to the refresh (always
    // there on a screen without vertical sync) is taken off, as the floor draws none.
    canvas.billboardList.clear();
    FrameWatch watch(canvas);
    canvas.billboardList.push_back(&watch);
    try {
        if (kind == Bench::MIX) {
            procedure.setDesign(Procedure::DEMO);
            procedure.setProcedure(MixDemo);
            procedure.run(canvas);
        } else {
            void (*drawFrame)(Canvas&, int) = drawingOf(kind);
            if (!drawFrame) {
                std::fprintf(stderr, "bench: this build has no %s\n", Bench::kindNames[kind]);
                std::exit(3);
            }
            setUp(run);
            frames(drawFrame, canvas);
        }
    } catch (const Enough&) {
    }
    watch.record().print(run.name.c_str());
    textScene.clear();
    picture.reset();
#ifdef STIMORA_BENCH_GABOR
    gabor.reset();
#endif
}
