#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"
#include "support/Pixels.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

namespace {

class ConsoleOnCanvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { canvas_ = new Canvas(1024, 768, 32, 60.0, Display::primary); }
    static void TearDownTestSuite() {
        delete canvas_;
        canvas_ = nullptr;
    }
    void SetUp() override {
        canvas_->clear(Color::black, Canvas::BACK);
        Mouse::hide();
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

TEST_F(ConsoleOnCanvas, AnEmptyListDrawsNothing) {
    Variables none;
    VariableConsole console(none);
    console.draw(*canvas_);
    EXPECT_EQ(pixels().countNot(black), 0);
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
    {
        Procedure procedure;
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
    EXPECT_EQ(count(canvas_->billboardList, nullptr), 0);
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
