// The demonstration method: variables start at their middle level, and the console over the
// method's own variables is live on the canvas while the trial runs, and gone after.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphic/canvas/CanvasFixture.h"
#include "support/win32/CanvasWindow.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

int count(const std::vector<Figure*>& list, const Figure* figure) {
    return static_cast<int>(std::count(list.begin(), list.end(), figure));
}

// Four levels, one level, none: what the single trial finds.
class Levels : public Demo {
public:
    int four = 0;
    int one = 0;
    double none = 3.25;
    int trials = 0;
    int fourSeen = 0, oneSeen = 0;
    double noneSeen = 0;

    void declareVariables() override {
        independents.append(four).label("Four").level(10).level(20).level(30).level(40);
        independents.append(one).label("One").level(5);
        independents.append(none).label("None");
    }
    void trial() override {
        ++trials;
        fourSeen = four;
        oneSeen = one;
        noneSeen = none;
    }
};

// A trial that pushes Right and flips until the console has stepped its variable.
class Stepping : public Demo {
public:
    int width = 4;
    int flipsUntilStepped = -1;
    int consolesShown = 0;

    void declareVariables() override {
        Interval range;
        independents.append(width).label("Width").range(1 <= range <= 9).step(1);
    }
    void trial() override {
        consolesShown = count(Display::the_canvas->billboardList, &console);
        sendKey(VK_RIGHT, false);
        sendKey(VK_RIGHT, true);
        for (int flips = 1; flips <= 300; ++flips) {
            Display::flip(1);
            if (width != 4) {
                flipsUntilStepped = flips;
                return;
            }
        }
    }
};

}  // namespace

TEST(DemoBeforeACanvas, StartsAtTheMiddleLevelRunsOneTrialAndShowsNoConsole) {
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    Levels experiment;
    experiment.run();
    EXPECT_EQ(experiment.trials, 1);
    EXPECT_EQ(experiment.fourSeen, 30);  // level 4 / 2 = 2
    EXPECT_EQ(experiment.oneSeen, 5);
    EXPECT_EQ(experiment.noneSeen, 3.25);
    EXPECT_TRUE(Drawable::billboard.members.empty());
}

class DemoOnCanvas : public CanvasSuite {
protected:
    static void SetUpTestSuite() {
        CanvasSuite::SetUpTestSuite();
        focusCanvasWindow();
    }
    void SetUp() override {
        CanvasSuite::SetUp();
        dispatchPendingMessages();
        HumanInterfaceDevice::initialize();
    }
};

TEST_F(DemoOnCanvas, TheConsoleStepsTheMethodsVariableDuringTheTrialAndLeavesWithTheMethod) {
    const std::vector<Figure*> before = canvas().billboardList;
    {
        Stepping experiment;
        experiment.run();
        EXPECT_EQ(experiment.consolesShown, 1);
        EXPECT_EQ(experiment.width, 5);
        EXPECT_GT(experiment.flipsUntilStepped, 0) << "Right never reached the console";
        EXPECT_EQ(count(canvas().billboardList, &experiment.console), 1);
    }
    EXPECT_EQ(canvas().billboardList, before);
    canvas().flip(1);  // nothing left that points to the destroyed console
}
