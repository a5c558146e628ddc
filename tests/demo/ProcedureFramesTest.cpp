// Each demonstration procedure checked frame by frame. A watch first on the canvas's overlay
// list reads the back buffer at every flip, before anything is drawn over the procedure's frame,
// and compares it pixel for pixel with the frame that the procedure's definition gives: a model
// here keeps the variables as the console steps them and the frame counter, and paints the
// expected picture from the definition's geometry and colours. The variables are changed through
// the console's keys, pushed from the watch one per flip, so that each change is consumed by the
// console in that very flip and shows from the next frame on: nothing depends on the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "demo/WatchedRun.h"
#include "support/Pixels.h"
#include "support/SystemInput.h"

using namespace Stimora;

namespace {

const int K = 25;  // the mix procedure's spacing in bar widths
const int centreX = 512, centreY = 384;

// A colour as the canvas stores it at a depth of 32 bits: each component times 255, rounded to
// nearest with ties to even.
Rgba colour(double r, double g, double b) {
    auto byte = [](double c) { return static_cast<uint8_t>(std::nearbyint(c * 255.0)); };
    return {byte(r), byte(g), byte(b), 255};
}

const Rgba red = colour(1, 0, 0);

// The inclusive edges of a rectangle.
struct Edges {
    double left, top, right, bottom;
};

// A rectangle of width × height pixels centred on (x, y): width = right − left + 1.
Edges centred(int width, int height, double x, double y) {
    return {x - (width - 1) / 2.0, y - (height - 1) / 2.0, x + (width - 1) / 2.0, y + (height - 1) / 2.0};
}

// A bar w pixels wide and 40 high centred at (x, y).
Edges bar(int w, int x, int y) { return centred(w, 40, x, y); }

const Edges fixation = centred(5, 5, centreX, centreY);

// The expected picture. A filled rectangle is drawn as glRectd(left, top, right + 1, bottom + 1)
// under a projection shifted by 0.375 pixel, so it lights the pixels whose centres fall inside:
// columns from ⌈left − 0.125⌉ to ⌈right + 0.875⌉ − 1, rows likewise.
class Picture {
public:
    Picture() : pixels_(blank()) {}
    void clear() { pixels_ = blank(); }
    void rect(const Edges& e, const Rgba& c) {
        const int x0 = std::max(0, static_cast<int>(std::ceil(e.left - 0.125)));
        const int x1 = std::min(DW - 1, static_cast<int>(std::ceil(e.right + 0.875)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::ceil(e.top - 0.125)));
        const int y1 = std::min(DH - 1, static_cast<int>(std::ceil(e.bottom + 0.875)) - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) pixels_[y * DW + x] = c;
    }
    void set(int x, int y, const Rgba& c) { pixels_[y * DW + x] = c; }
    const std::vector<Rgba>& pixels() const { return pixels_; }
    // Black with the white fixation square, as most frames begin.
    void frameStart() {
        clear();
        rect(fixation, white);
    }

private:
    // Copied rather than filled, since a copy is one block move.
    static const std::vector<Rgba>& blank() {
        static const std::vector<Rgba> picture(DW * DH, black);
        return picture;
    }

    std::vector<Rgba> pixels_;
};

// The registered variables as the console steps them: a push of Right or Left moves the active
// row's value by its first step, or its second with Shift, when the result stays in the range;
// Up and Down move the active row round the list.
struct Row {
    double value, low, high;
    std::vector<double> steps;
};

class ConsoleModel {
public:
    explicit ConsoleModel(std::vector<Row> rows) : rows_(std::move(rows)) {}
    double operator[](int row) const { return rows_[row].value; }
    int intAt(int row) const { return static_cast<int>(rows_[row].value); }
    int activeRow() const { return active_; }
    int size() const { return static_cast<int>(rows_.size()); }

    void push(const Keyboard::Key& key, bool shift) {
        const int n = size();
        if (key.number == Keyboard::up.number) active_ = (active_ + n - 1) % n;
        if (key.number == Keyboard::down.number) active_ = (active_ + 1) % n;
        const int sign = key.number == Keyboard::right.number ? 1 : key.number == Keyboard::left.number ? -1 : 0;
        Row& row = rows_[active_];
        const size_t step = shift ? 1 : 0;
        if (sign == 0 || step >= row.steps.size()) return;
        const double candidate = sign > 0 ? row.value + row.steps[step] : row.value - row.steps[step];
        if (candidate >= row.low && candidate <= row.high) row.value = candidate;
    }

private:
    std::vector<Row> rows_;
    int active_ = 0;
};

// What a procedure shows, flip by flip, and how many flips make one whole cycle at the current
// values.
class ProcedureModel {
public:
    explicit ProcedureModel(std::vector<Row> rows) : console(std::move(rows)) {}
    virtual ~ProcedureModel() {}
    virtual void nextFrame(Picture& picture) = 0;
    virtual int cycle() const = 0;
    // A push that the console does not take (the space bar), read by the procedure itself.
    virtual void spacePushed() {}

    ConsoleModel console;
};

// The path-length procedure: q = ((phase + k·i)·w) mod L puts a bar that steps rightwards at
// left + q and one that steps leftwards at right − q.
class PathLength : public ProcedureModel {
public:
    enum { ratio, width, soa, eccentricity, direction, green };
    PathLength()
        : ProcedureModel({{1.0, 1, 6, {2, 0.5}},
                          {6, 3, 10, {1, 1}},
                          {2, 1, 10, {1, 1}},
                          {80, 10, 140, {10, 20}},
                          {1, -1, 1, {1, 2}},
                          {1.0, 0, 1, {0.05, 0.05}}}) {}

    int k() const { return static_cast<int>(console[ratio] + 1.0); }
    int span() const { return 600 - 600 % (2 * w() * k()); }
    int w() const { return console.intAt(width); }
    int cycle() const override { return (span() / w()) * console.intAt(soa); }

    void nextFrame(Picture& picture) override {
        const int L = span(), s = console.intAt(soa), e = console.intAt(eccentricity);
        const int N = L / (w() * k()), left = centreX - L / 2, right = centreX + L / 2;
        counter_ = (counter_ + 1) % cycle();
        const int phase = counter_ / s;
        const bool upperRightwards = console.intAt(direction) == 1;
        picture.frameStart();
        if (counter_ % s != 0) return;
        for (int i = 0; i < N; ++i) {
            const int q = ((phase + k() * i) * w()) % L;
            const Rgba& c = (phase + i) % 2 == 0 ? red : greenBar();
            picture.rect(bar(w(), upperRightwards ? left + q : right - q, centreY - e), c);
            picture.rect(bar(w(), upperRightwards ? right - q : left + q, centreY + e), c);
        }
    }

private:
    Rgba greenBar() const { return colour(0, console[green], 0); }
    int counter_ = 0;
};

// The bar-interval procedure, with its number, drawn in the seven-segment font, taken from the
// canvas beforehand for each bar interval (the font has tests of its own).
class BarInterval : public ProcedureModel {
public:
    enum { type, interval, width, eccentricity, direction, green };
    struct Lit {
        int x, y;
        Rgba colour;
    };
    BarInterval()
        : ProcedureModel({{1, 1, 3, {1, 1}},
                          {2, 2, 6, {2, 1}},
                          {10, 3, 10, {1, 1}},
                          {40, 20, 140, {10, 20}},
                          {1, -1, 1, {1, 2}},
                          {1.0, 0, 1, {0.05, 0.05}}}) {}

    int cycle() const override { return 2 * console.intAt(interval); }

    void nextFrame(Picture& picture) override {
        const int b = console.intAt(interval), w = console.intAt(width), e = console.intAt(eccentricity);
        const int L = 650 - 650 % (2 * w * b), N = L / (w * b);
        const int left = centreX - L / 2, right = centreX + L / 2, m = centreX - (L / 2 - 2 * w * b);
        counter_ = (counter_ + 1) % cycle();
        const int phase = counter_;
        const bool one = console.intAt(direction) == 1;
        const int upper = centreY - e, lower = centreY + e;
        const Rgba g = colour(0, console[green], 0);
        const bool flash = counter_ == 0 || counter_ == b;
        // At a flash of counter 0 the even bars are red, at counter b green.
        auto flashColour = [&](int i) { return (i % 2 == 0) == (counter_ == 0) ? red : g; };
        auto alternate = [&](int i) { return i % 2 == 0 ? red : g; };
        picture.frameStart();
        const int kind = console.intAt(type);
        for (int i = 0; i < N; ++i) {
            const int along = b * w * i;
            if (kind == 1) {
                picture.rect(bar(w, left + phase * w + along, one ? upper : lower), alternate(i));
                picture.rect(bar(w, right - phase * w - along, one ? lower : upper), alternate(i));
            } else if (kind == 2 && flash) {
                picture.rect(bar(w, left + along, one ? upper : lower), flashColour(i));
                picture.rect(bar(w, right - along, one ? lower : upper), flashColour(i));
            } else if (kind == 3) {
                picture.rect(bar(w, one ? left + phase * w + along : right - phase * w - along, upper), alternate(i));
            }
        }
        if (kind == 3 && flash) {
            for (int i = 0; i < N; ++i) {
                const int along = b * w * i;
                picture.rect(bar(w, one ? right - along : left + along, lower), flashColour(i));
            }
        }
        for (const Lit& lit : numbers[b]) picture.set(lit.x, lit.y, lit.colour);
        picture.rect(centred(m, 600, m / 2, centreY), black);
        picture.rect(centred(m, 600, DW - m / 2, centreY), black);
    }

    // The lit pixels of the number DFreq / (2 b), by bar interval.
    std::vector<Lit> numbers[7];

private:
    int counter_ = 0;
};

// The mix procedure. A loop turn in mode 0 is one frame; in mode 1 a loop turn shows a black
// frame, after a trial when the space bar was pushed. The frames a turn shows wait in a queue,
// and the part of a turn after a frame is run only once that frame has been seen, since the
// console may have changed the mode in its flip.
class Mix : public ProcedureModel {
public:
    enum { type, mode, duration, width, eccentricity, soa, direction, green };
    Mix()
        : ProcedureModel({{1, 1, 3, {1, 1}},
                          {0, 0, 1, {1, 1}},
                          {500, 200, 3000, {100, 100}},
                          {5, 2, 12, {1, 1}},
                          {120, 20, 140, {10, 20}},
                          {1, 1, 8, {1, 1}},
                          {1, -1, 1, {1, 2}},
                          {1.0, 0, 1, {0.05, 0.05}}}) {}

    static int framesFor(int milliseconds) { return (static_cast<int>(DFreq) * milliseconds) / 1000; }

    int cycle() const override {
        if (console.intAt(mode) == 0) return K * console.intAt(soa);
        const int trial = 2 + framesFor(3000) + framesFor(console.intAt(duration)) + framesFor(1000);
        return (spacePending_ ? trial : 0) + 3;
    }

    void spacePushed() override { spacePending_ = true; }

    void nextFrame(Picture& picture) override {
        while (frames_.empty()) turnPart();
        frames_.front()(picture);
        frames_.pop_front();
    }

private:
    using Frame = std::function<void(Picture&)>;

    // What a loop turn notes at its start and keeps through a trial.
    struct Turn {
        int w, s, e, P, G, L, N, left, right, kind;
        bool one;
        Rgba green, yellow;
        int upper() const { return centreY - e; }
        int lower() const { return centreY + e; }
        int rowA() const { return one ? upper() : lower(); }
        int rowB() const { return one ? lower() : upper(); }
        Rgba phaseColour(int phase, int i) const { return (phase + i) % 2 == 0 ? red : green; }
        // The two rows of single bars: y_A moves right and y_B left as the phase grows.
        void movingPair(Picture& p, int phase, bool inYellow) const {
            for (int i = 0; i < N; ++i) {
                const Rgba c = inYellow ? yellow : phaseColour(phase, i);
                p.rect(bar(w, left + phase * w + K * w * i, rowA()), c);
                p.rect(bar(w, right - phase * w - K * w * i, rowB()), c);
            }
        }
        // Groups of G adjacent bars, K·w apart, the first bar red in even groups.
        void patches(Picture& p, int from, int sign, int y) const {
            for (int i = 0; i < N; ++i)
                for (int j = 0; j < G; ++j)
                    p.rect(bar(w, from + sign * (K * w * i + w * j), y), (i + j) % 2 == 0 ? red : green);
        }
    };

    Turn noteTurn() const {
        Turn t;
        t.w = console.intAt(width);
        t.s = console.intAt(soa);
        t.e = console.intAt(eccentricity);
        t.P = K * t.s;
        t.G = (K - 1) / 2;
        t.L = 700 - 700 % (2 * t.w * K);
        t.N = t.L / (t.w * K);
        t.left = centreX - t.L / 2;
        t.right = centreX + t.L / 2;
        t.kind = console.intAt(type);
        t.one = console.intAt(direction) == 1;
        t.green = colour(0, console[green], 0);
        t.yellow = colour(1, console[green], 0);
        return t;
    }

    void turnPart() {
        if (!afterModeZero_) {
            const Turn t = noteTurn();
            counter_ = (counter_ + 1) % t.P;
            afterModeZero_ = true;
            if (console.intAt(mode) == 0) {
                frames_.push_back(modeZeroFrame(t, counter_));
                return;
            }
        }
        afterModeZero_ = false;
        if (console.intAt(mode) != 1) return;
        if (spacePending_) {
            spacePending_ = false;
            trial(noteTurn());
        }
        frames_.push_back([](Picture& p) { p.clear(); });
    }

    static Frame modeZeroFrame(const Turn& t, int counter) {
        return [t, counter](Picture& p) {
            const int phase = counter / t.s;
            p.frameStart();
            if (t.kind == 1 && counter % t.s == 0) t.movingPair(p, phase, false);
            if (t.kind == 2 && counter == 0) {
                t.patches(p, t.left, 1, t.rowA());
                t.patches(p, t.right, -1, t.rowB());
            }
            if (t.kind == 3) {
                if (counter % t.s == 0) {
                    for (int i = 0; i < t.N; ++i) {
                        const int x = t.one ? t.left + phase * t.w + K * t.w * i : t.right - phase * t.w - K * t.w * i;
                        p.rect(bar(t.w, x, t.upper()), t.phaseColour(phase, i));
                    }
                }
                if (counter == 0) t.patches(p, t.one ? t.right : t.left, t.one ? -1 : 1, t.lower());
            }
        };
    }

    // A trial of the moving pair (type 1): a black frame, the yellow preview at phase 0, the
    // coloured test for "Duration", the yellow tail at the phase the test left.
    void trial(const Turn& t) {
        ASSERT_EQ(t.kind, 1) << "the script runs its trial with the moving pair";
        frames_.push_back([](Picture& p) { p.clear(); });
        for (int f = 0; f < framesFor(3000); ++f) {
            frames_.push_back([t](Picture& p) {
                p.frameStart();
                t.movingPair(p, 0, true);
            });
        }
        int phase = 0;
        for (int f = 0; f < framesFor(console.intAt(duration)); ++f) {
            const int c = f % t.P;
            phase = c / t.s;
            frames_.push_back([t, c, phase](Picture& p) {
                p.frameStart();
                if (c % t.s == 0) t.movingPair(p, phase, false);
            });
        }
        for (int f = 0; f < framesFor(1000); ++f) {
            frames_.push_back([t, phase](Picture& p) {
                p.frameStart();
                t.movingPair(p, phase, true);
            });
        }
        counter_ = framesFor(1000);
    }

    std::deque<Frame> frames_;
    int counter_ = 0;
    bool afterModeZero_ = false;
    bool spacePending_ = false;
};

// One change made through the console: the keys that bring the active row to `row` and then
// `key` (with Shift or not), one push per flip; then a whole cycle at the new values is
// checked. A row of −1 pushes the key wherever the active row is.
struct Change {
    const char* name;
    int row;
    const Keyboard::Key& key;
    bool shift;
};

class FrameCheck : public FigureDatum {
public:
    FrameCheck(ProcedureModel& model, std::vector<Change> script)
        : model_(model), script_(std::move(script)), framesLeft_(model.cycle()), step_("the initial values") {}

    FrameCheck& draw(Drawable&) override {
        ++frame_;
        if (shiftHeld_) {
            shiftHeld_ = false;
            if (!systemInput::keyUp(Keyboard::shift)) stop("Shift was not let go");
        }
        model_.nextFrame(expected_);
        const Pixels shot(DW, DH);
        const std::string difference = shot.firstDifference(expected_.pixels());
        if (!difference.empty()) stop(difference);
        if (--framesLeft_ == 0) pushNext();
        return *this;
    }

    int frames() const { return frame_; }
    const std::string& failure() const { return failure_; }

private:
    [[noreturn]] void stop(const std::string& why) {
        std::ostringstream text;
        text << "frame " << frame_ << ", after " << step_ << ": " << why;
        failure_ = text.str();
        throw Enough();
    }

    void push(const Keyboard::Key& key, bool shift) {
        if (shift && !systemInput::keyDown(Keyboard::shift)) stop("Shift was not seen");
        if (!systemInput::press(key)) stop("a key was not seen");
        shiftHeld_ = shift;
        if (key.number == Keyboard::spc.number) {
            model_.spacePushed();
        } else {
            model_.console.push(key, shift);
        }
    }

    // One push per flip: first the way to the change's row, then the change itself.
    void pushNext() {
        if (next_ == script_.size()) throw Enough();
        const Change& change = script_[next_];
        const int active = model_.console.activeRow();
        framesLeft_ = 1;
        if (change.row >= 0 && active != change.row) {
            push(change.row > active ? Keyboard::down : Keyboard::up, false);
            return;
        }
        push(change.key, change.shift);
        step_ = change.name;
        ++next_;
        framesLeft_ = model_.cycle();
    }

    ProcedureModel& model_;
    std::vector<Change> script_;
    size_t next_ = 0;
    int framesLeft_;
    int frame_ = 0;
    bool shiftHeld_ = false;
    std::string step_;
    std::string failure_;
    Picture expected_;
};

// Runs the procedure under the check until the script is done or a frame differs.
void check(void (*procedure)(Canvas&), ProcedureModel& model, std::vector<Change> script,
           const std::function<void(Canvas&)>& prepare = nullptr) {
    WatchedRun run;
    systemInput::focusCanvas();
    Keyboard::clear();
    if (prepare) prepare(run.canvas);
    FrameCheck watch(model, std::move(script));
    EXPECT_TRUE(run.run(procedure, watch)) << "the procedure ended by itself";
    EXPECT_EQ(watch.failure(), "");
    std::printf("%d frames checked\n", watch.frames());
}

}  // namespace

TEST(ProcedureFrames, PathLength) {
    PathLength model;
    check(PathLengthDemo, model,
          {{"Path-length Ratio 1 to 3", PathLength::ratio, Keyboard::right, false},
           {"Bar Width 6 to 7", PathLength::width, Keyboard::right, false},
           {"SOA 2 to 3", PathLength::soa, Keyboard::right, false},
           {"Eccentricity 80 to 90", PathLength::eccentricity, Keyboard::right, false},
           {"Motion Direction 1 to -1", PathLength::direction, Keyboard::left, true},
           {"Green luminance 1 to 0.95", PathLength::green, Keyboard::left, false}});
}

TEST(ProcedureFrames, BarInterval) {
    BarInterval model;
    // The number as the canvas writes it, for each bar interval.
    auto takeNumbers = [&model](Canvas& canvas) {
        for (int b = 2; b <= 6; ++b) {
            canvas.clear(Color::black, Canvas::BACK);
            canvas.var<double>(DFreq / (2 * b), 320.0, 80.0, Color::white, false);
            const Pixels shot(DW, DH);
            for (int y = 0; y < DH; ++y)
                for (int x = 0; x < DW; ++x)
                    if (!shot.at(x, y).sameColour(black)) model.numbers[b].push_back({x, y, shot.at(x, y)});
            EXPECT_FALSE(model.numbers[b].empty()) << b;
        }
    };
    check(BarIntervalDemo, model,
          {{"Bar Interval 2 to 4", BarInterval::interval, Keyboard::right, false},
           {"Bar Width 10 to 9", BarInterval::width, Keyboard::left, false},
           {"Eccentricity 40 to 50", BarInterval::eccentricity, Keyboard::right, false},
           {"Green Luminance 1 to 0.95", BarInterval::green, Keyboard::left, false},
           {"Motion Direction 1 to -1", BarInterval::direction, Keyboard::left, true},
           {"Stimulus Type 1 to 2", BarInterval::type, Keyboard::right, false},
           {"Stimulus Type 2 to 3", BarInterval::type, Keyboard::right, false},
           {"Motion Direction -1 to 1", BarInterval::direction, Keyboard::right, true},
           {"Stimulus Type 3 to 2", BarInterval::type, Keyboard::left, false}},
          takeNumbers);
}

TEST(ProcedureFrames, Mix) {
    Mix model;
    check(MixDemo, model,
          {{"Bar Width 5 to 6", Mix::width, Keyboard::right, false},
           {"Eccentricity 120 to 130", Mix::eccentricity, Keyboard::right, false},
           {"SOA 1 to 2", Mix::soa, Keyboard::right, false},
           {"Green luminance 1 to 0.95", Mix::green, Keyboard::left, false},
           {"Motion Direction 1 to -1", Mix::direction, Keyboard::left, true},
           {"Stimulus Type 1 to 2", Mix::type, Keyboard::right, false},
           {"Stimulus Type 2 to 3", Mix::type, Keyboard::right, false},
           {"Motion Direction -1 to 1", Mix::direction, Keyboard::right, true},
           {"Stimulus Type 3 to 2", Mix::type, Keyboard::left, false},
           {"Stimulus Type 2 to 1", Mix::type, Keyboard::left, false},
           {"Duration 500 to 600", Mix::duration, Keyboard::right, false},
           {"the space bar pushed in mode 0, left waiting", -1, Keyboard::spc, false},
           {"Mode 0 to 1, which starts the waiting trial in the same loop turn", Mix::mode, Keyboard::right, false},
           {"a trial started with the space bar", -1, Keyboard::spc, false}});
}
