#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"
#include "support/Pixels.h"
#include "support/SystemInput.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

namespace {

class ConsoleOnCanvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        canvas_ = new Canvas(1024, 768, 32, 60.0, Display::primary);
        systemInput::focusCanvas();
    }
    static void TearDownTestSuite() {
        delete canvas_;
        canvas_ = nullptr;
    }
    void SetUp() override {
        canvas_->clear(Color::black, Canvas::BACK);
        Mouse::hide();
        Keyboard::clear();
        Mouse::clear();
    }
    static Pixels pixels() { return Pixels(1024, 768); }
    static Canvas* canvas_;
};

Canvas* ConsoleOnCanvas::canvas_ = nullptr;

int count(const std::vector<Figure*>& list, const Figure* figure) {
    return static_cast<int>(std::count(list.begin(), list.end(), figure));
}

Canvas* ranOn = nullptr;
int runs = 0;
void procedureWithCanvas(Canvas& canvas) {
    ranOn = &canvas;
    ++runs;
}
void procedureAlone() { ++runs; }

// Whether the software pointer is on: drawn on a black back buffer, it leaves pixels.
bool pointerShown(Canvas& canvas) {
    canvas.clear(Color::black, Canvas::BACK);
    Mouse::drawPointer();
    return Pixels(1024, 768).countNot(black) > 0;
}

}  // namespace

TEST_F(ConsoleOnCanvas, AnEmptyListDrawsNothingAndLeavesThePushesToTheProcedure) {
    Variables none;
    VariableConsole console(none);
    ASSERT_TRUE(systemInput::press(Keyboard::right));
    ASSERT_TRUE(systemInput::press(Keyboard::down));
    console.draw(*canvas_);
    EXPECT_EQ(pixels().countNot(black), 0);
    EXPECT_TRUE(Keyboard::right.pushed());
    EXPECT_TRUE(Keyboard::down.pushed());
}

namespace {

// Three rows for the keys and the drags: an int with two step widths, a double with one, and an
// int of five whole values.
struct ThreeRows {
    int a = 5;
    double b = 0.5;
    int c = 0;
    Variables list;

    ThreeRows() {
        Interval range;
        list.append(a).label("A").range(0 <= range <= 10).step(1).step(3);
        list.append(b).label("B").range(0 <= range <= 1).step(0.125);
        list.append(c).label("C").range(0 <= range <= 4).step(1).step(1);
    }
};

}  // namespace

// One key pushed (with Shift held or not) before each draw; the cases run in order, each from
// where the one before left the console.
TEST_F(ConsoleOnCanvas, KeysStepTheActiveRowAndMoveItRoundTheList) {
    ThreeRows rows;
    VariableConsole console(rows.list);
    const struct {
        const char* name;
        const Keyboard::Key& key;
        bool shift;
        int activeRow, a;
        double b;
        int c;
    } cases[] = {
        {"Right: the first step", Keyboard::right, false, 0, 6, 0.5, 0},
        {"Shift+Right: the second step", Keyboard::right, true, 0, 9, 0.5, 0},
        {"Shift+Right past the range: refused whole", Keyboard::right, true, 0, 9, 0.5, 0},
        {"Shift+Left", Keyboard::left, true, 0, 6, 0.5, 0},
        {"Left", Keyboard::left, false, 0, 5, 0.5, 0},
        {"Up from the first row: the last", Keyboard::up, false, 2, 5, 0.5, 0},
        {"Right on the last row", Keyboard::right, false, 2, 5, 0.5, 1},
        {"Down from the last row: the first", Keyboard::down, false, 0, 5, 0.5, 1},
        {"Down", Keyboard::down, false, 1, 5, 0.5, 1},
        {"Shift+Right with one step width: nothing", Keyboard::right, true, 1, 5, 0.5, 1},
        {"Right with one step width", Keyboard::right, false, 1, 5, 0.625, 1},
        {"Shift+Left with one step width: nothing", Keyboard::left, true, 1, 5, 0.625, 1},
        {"Up", Keyboard::up, false, 0, 5, 0.625, 1},
    };
    for (const auto& c : cases) {
        if (c.shift) ASSERT_TRUE(systemInput::keyDown(Keyboard::shift)) << c.name;
        ASSERT_TRUE(systemInput::press(c.key)) << c.name;
        console.draw(*canvas_);
        if (c.shift) ASSERT_TRUE(systemInput::keyUp(Keyboard::shift)) << c.name;
        EXPECT_EQ(console.activeRow, c.activeRow) << c.name;
        EXPECT_EQ(rows.a, c.a) << c.name;
        EXPECT_EQ(rows.b, c.b) << c.name;
        EXPECT_EQ(rows.c, c.c) << c.name;
        EXPECT_FALSE(c.key.pushed()) << c.name << ": the console consumed the push";
    }
}

// With the panel at (100, 50): the bar runs from x = 110 (ratio 0) to 310 (ratio 1), and row i
// from y = 50 + 20 i to 69 + 20 i. The button goes down at one point and the pointer is then
// dragged to another; each case starts from a = 5, b = 0.5, c = 2.
TEST_F(ConsoleOnCanvas, ADragSetsTheRowTheButtonWentDownOnByItsPlaceOnTheBar) {
    ThreeRows rows;
    VariableConsole console(rows.list);
    console.setDatum(Point(100, 50, 0));
    const struct {
        const char* name;
        int downX, downY, dragX, dragY;
        int a;
        double b;
        int c;
    } cases[] = {
        {"at x0 + 210: ratio 1", 150, 55, 310, 55, 10, 0.5, 2},
        {"at x0 + 10: ratio 0", 150, 75, 110, 75, 5, 0.0, 2},
        {"the row stays the one pressed on", 150, 95, 160, 55, 5, 0.5, 1},
        {"left of x0 + 10: nothing", 150, 55, 109, 55, 5, 0.5, 2},
        {"right of x0 + 210: nothing", 150, 55, 311, 55, 5, 0.5, 2},
        {"pressed above the panel: no row", 150, 45, 210, 55, 5, 0.5, 2},
        {"pressed below the last row: no row", 150, 115, 210, 95, 5, 0.5, 2},
    };
    for (const auto& c : cases) {
        rows.a = 5;
        rows.b = 0.5;
        rows.c = 2;
        Mouse::x = c.downX;
        Mouse::y = c.downY;
        console.draw(*canvas_);  // the button is up: the row under the pointer is taken
        ASSERT_TRUE(systemInput::leftButton(true)) << c.name;
        Mouse::x = c.dragX;
        Mouse::y = c.dragY;
        console.draw(*canvas_);
        ASSERT_TRUE(systemInput::leftButton(false)) << c.name;
        EXPECT_EQ(rows.a, c.a) << c.name;
        EXPECT_EQ(rows.b, c.b) << c.name;
        EXPECT_EQ(rows.c, c.c) << c.name;
    }
}

TEST_F(ConsoleOnCanvas, PanelBarsAndTextFollowTheDatum) {
    Variables list;
    Interval range;
    int half = 5;
    double quarter = 0.25;
    list.append(half).label("Half").range(0 <= range <= 10);
    list.append(quarter).label("Quarter").range(0 <= range <= 1);
    VariableConsole console(list);
    console.setDatum(Point(100, 50, 0));
    console.pointerRow = 7;  // the pointer on no row
    console.draw(*canvas_);
    Pixels shot = pixels();
    // The panel: 220 wide, 20 per row, grey at half opacity over black.
    EXPECT_TRUE(shot.at(100, 50).sameColour(Rgba{64, 64, 64, 255})) << describe(shot.at(100, 50));
    EXPECT_TRUE(shot.at(319, 89).sameColour(Rgba{64, 64, 64, 255}));
    EXPECT_TRUE(shot.at(320, 70).sameColour(black));
    EXPECT_TRUE(shot.at(150, 90).sameColour(black));
    // Row 0's bar runs from x0 + 10 to x0 + 10 + 200 × 0.5 = 210, rows 53 to 65; row 1's to 160.
    Rgba bar = shot.at(115, 60);
    EXPECT_GT(bar.b, bar.r);
    EXPECT_TRUE(shot.at(205, 60).sameColour(bar)) << describe(shot.at(205, 60));
    EXPECT_FALSE(shot.at(213, 60).sameColour(bar));
    EXPECT_TRUE(shot.at(155, 80).sameColour(bar));
    EXPECT_FALSE(shot.at(165, 80).sameColour(bar));
    // Labels and values are written into the panel.
    int written = 0;
    for (int x = 100; x <= 319; ++x)
        for (int y = 50; y <= 89; ++y)
            written += shot.at(x, y).r > 150 ? 1 : 0;
    EXPECT_GT(written, 40);
}

TEST_F(ConsoleOnCanvas, ProcedureRunsTheKindItWasGivenUnderItsDesign) {
    {
        Procedure nothing;
        nothing.run();
        nothing.run(*canvas_);
        EXPECT_EQ(runs, 0);
    }
    const Figure* console = nullptr;
    {
        Procedure procedure;
        console = &procedure.console;
        procedure.setDesign(Procedure::DEMO);
        procedure.setProcedure(procedureWithCanvas);
        procedure.run();  // the procedure takes the canvas: nothing
        EXPECT_EQ(runs, 0);
        procedure.run(*canvas_);
        procedure.run(*canvas_);
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(ranOn, canvas_);
        EXPECT_EQ(count(canvas_->billboardList, &procedure.console), 2);
        EXPECT_TRUE(pointerShown(*canvas_));
    }
    // The procedure is gone and the canvas stays: its console is not drawn any more.
    EXPECT_EQ(count(canvas_->billboardList, console), 0);
    canvas_->flip(1);

    Procedure other;
    other.setDesign(static_cast<Procedure::DESIGN>(1));
    other.setProcedure(procedureAlone);
    Mouse::hide();
    other.run();  // without the console, and without the pointer
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(pointerShown(*canvas_));
    other.setProcedure(procedureWithCanvas);
    other.run(*canvas_);  // the pointer, but no console
    EXPECT_TRUE(pointerShown(*canvas_));
    EXPECT_EQ(count(canvas_->billboardList, &other.console), 0);
}

TEST(ProcedureBeforeACanvas, TheConsoleWaitsOnTheGlobalBillboard) {
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    {
        Procedure procedure;
        procedure.setDesign(Procedure::DEMO);
        procedure.setProcedure(procedureAlone);
        procedure.run();
        EXPECT_EQ(count(Drawable::billboard.members, &procedure.console), 1);
    }
    EXPECT_TRUE(Drawable::billboard.members.empty());
}

// A default target of the program's own is no canvas: the console waits on the global billboard
// as it does before any canvas.
TEST(ProcedureBeforeACanvas, ATargetThatIsNoCanvasLeavesTheConsoleOnTheGlobalBillboard) {
    RecordingDrawable target;
    Drawable::prime = &target;
    {
        Procedure procedure;
        procedure.setDesign(Procedure::DEMO);
        procedure.setProcedure(procedureAlone);
        procedure.run();
        EXPECT_EQ(count(Drawable::billboard.members, &procedure.console), 1);
    }
    Drawable::prime = Drawable::dummy;
    EXPECT_TRUE(Drawable::billboard.members.empty());
}
