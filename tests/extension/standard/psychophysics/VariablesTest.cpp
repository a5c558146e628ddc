/*
 * Checks the list of variables that the experimental methods change. Each entry is bound to a
 * variable of the caller and moves it in one of three ways: by numbered steps inside a range, by
 * cycling through its levels, or to a ratio of its range or levels. A step, ratio or level that
 * would leave the range, the type or the level list either leaves the value as it was or throws
 * out_of_range, as each case shows. The cases also cover the text of a value and its column cells,
 * and show that ending the list leaves the bound variables as they stand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>

#include "stimora.h"

using namespace Stimora;
using namespace Stimora::ExperimentalMethods;

TEST(Variables, StepsAreRefusedWholeAtTheRangeEnds) {
    Variables list;
    int value = 9;
    Interval range;
    // Steps are numbered in the order they are added, so index 0 is 2 and index 1 is 1; the range
    // holds 3 to 10.
    VariableInstance<int>& v = list.append(value).label("Width").range(3 <= range <= 10).step(2).step(1);
    EXPECT_EQ(v.labelText, "Width");
    EXPECT_EQ(v.getNumberOfSteps(), 2);
    v.increment(0);
    EXPECT_EQ(value, 9);  // 11 is outside
    v.increment(1);
    EXPECT_EQ(value, 10);
    v.decrement(0);
    EXPECT_EQ(value, 8);
    // Step indices past either end of the step list change nothing.
    v.increment(2);
    v.increment(-1);
    EXPECT_EQ(value, 8);

    int unstepped = 1;
    // With no steps and no range, stepping leaves the value alone.
    list.append(unstepped).increment(0);
    EXPECT_EQ(unstepped, 1);
    EXPECT_EQ(list.size(), 2);
    EXPECT_THROW(list[2], std::out_of_range);
}

TEST(Variables, LevelsCycle) {
    Variables list;
    int value = 0;
    VariableInstance<int>& v = list.append(value).level(1).level(2).level(3);
    // From the last of three levels, increment wraps to the first and decrement wraps back again,
    // each writing the level's value into the bound variable.
    v.currentLevel = 2;
    v.increment(0);
    EXPECT_EQ(v.currentLevel, 0);
    EXPECT_EQ(value, 1);
    v.decrement(5);  // the step index plays no part with levels
    EXPECT_EQ(v.currentLevel, 2);
    EXPECT_EQ(value, 3);
    EXPECT_THROW(v.setByLevel(3), std::out_of_range);
}

TEST(Variables, RatiosMapOntoRangesAndLevels) {
    Variables list;
    Interval range;
    int whole = 0;
    VariableInstance<int>& w = list.append(whole).range(1 <= range <= 6);
    struct Case {
        double ratio;
        // The ratio is spread over the range and rounded: 1 + 0.5 × (6 − 1) = 3.5 gives 4; ratios
        // below 0 or above 1 are held at the ends.
        int value;
    } cases[] = {{0.5, 4}, {1.7, 6}, {-3, 1}, {0.0, 1}, {1.0, 6}};
    for (const Case& c : cases) {
        w.setByRatio(c.ratio);
        EXPECT_EQ(whole, c.value) << c.ratio;
    }
    // Back the other way, (4 − 1) / (6 − 1) = 0.6.
    whole = 4;
    EXPECT_DOUBLE_EQ(w.getRatio(), 0.6);

    int openLow = 0;
    // An open lower end counts from the first int inside it, so ratio 0 of 2 < x ≤ 6 gives 3.
    list.append(openLow).range(2 < range <= 6).setByRatio(0);
    EXPECT_EQ(openLow, 3);

    double fraction = 0.5;
    VariableInstance<double>& f = list.append(fraction).range(0 <= range <= 1);
    f.setByRatio(0.25);
    EXPECT_EQ(fraction, 0.25);
    double free = 7;
    // With no range, the ratio is 0 and setting one changes nothing.
    VariableInstance<double>& unbounded = list.append(free);
    EXPECT_EQ(unbounded.getRatio(), 0);
    unbounded.setByRatio(0.5);
    EXPECT_EQ(free, 7);

    int level = 0;
    VariableInstance<int>& l = list.append(level).level(10).level(20).level(30).level(40);
    l.setByRatio(0.3);
    EXPECT_EQ(level, 20);  // round(1.2) = 1
    l.setByRatio(1.0);
    EXPECT_EQ(level, 40);  // round(4) would be one past the last level
    // 0.9 × 4 = 3.6 also rounds to 4, and is held at the last level.
    l.setByRatio(0.9);
    EXPECT_EQ(level, 40);
}

TEST(Variables, AnIntRangeWiderThanIntHoldsItsRatios) {
    Variables list;
    Interval range;
    int value = 0;
    // The range spans 4e9, more than an int holds, yet −1e9 still gives (−1e9 + 2e9) / 4e9 = 0.25.
    VariableInstance<int>& v = list.append(value).range(-2e9 <= range <= 2e9);
    struct Case {
        int value;
        double ratio;
    } cases[] = {{-2000000000, 0}, {-1000000000, 0.25}, {0, 0.5}, {1000000000, 0.75}, {2000000000, 1}};
    for (const Case& c : cases) {
        value = c.value;
        EXPECT_DOUBLE_EQ(v.getRatio(), c.ratio) << c.value;
        // The value is moved away first, so the check sees setByRatio write it.
        value = 7;
        v.setByRatio(c.ratio);
        EXPECT_EQ(value, c.value) << c.ratio;
    }
}

// A step whose result an int cannot hold is refused whole, like a step out of the range. A
// negative step turns decrement into a climb. The last case's range reaches past INT_MAX, so only
// the type stops the step.
TEST(Variables, AStepPastIntsEndIsRefusedLikeOnePastTheRange) {
    Interval range;
    struct Case {
        const char* name;
        Interval range;
        int start;
        int step;
        bool up;
        int expected;
    } cases[] = {
        {"up by 2 to past the end", Interval(), INT_MAX - 1, 2, true, INT_MAX - 1},
        {"up by 1 to the end", Interval(), INT_MAX - 1, 1, true, INT_MAX},
        {"down by 2 to past the end", Interval(), INT_MIN + 1, 2, false, INT_MIN + 1},
        {"down by 1 to the end", Interval(), INT_MIN + 1, 1, false, INT_MIN},
        {"down by -1 from the top", Interval(), INT_MAX, -1, false, INT_MAX},
        {"in a range wider than int", -3e9 <= range <= 3e9, INT_MAX, 1, true, INT_MAX},
    };
    for (const Case& c : cases) {
        Variables list;
        int value = c.start;
        VariableInstance<int>& v = list.append(value).range(c.range).step(c.step);
        c.up ? v.increment(0) : v.decrement(0);
        EXPECT_EQ(value, c.expected) << c.name;
    }
}

TEST(Variables, RangesWithoutRoomGiveNoRatioAndNoChange) {
    Variables list;
    Interval range;
    double point = 3;
    // A range of a single point leaves no span to divide by, and its ratio is 0.
    EXPECT_EQ(list.append(point).range(3.0 <= range <= 3.0).getRatio(), 0);
    int single = 2;
    EXPECT_EQ(list.append(single).range(2 <= range <= 2).getRatio(), 0);
    int none = 5;
    // No int lies between 2.2 and 2.8, so the range has no value to set and no ratio.
    VariableInstance<int>& empty = list.append(none).range(2.2 <= range <= 2.8);
    empty.setByRatio(0.5);
    EXPECT_EQ(none, 5);
    EXPECT_EQ(empty.getRatio(), 0);
}

TEST(Variables, TextAndColumns) {
    Variables list;
    double one = 1.0, small = 0.05;
    int six = 6;
    EXPECT_EQ(list.append(one).to_str(), "1");
    EXPECT_EQ(list.append(small).to_str(), "0.05");
    VariableInstance<int>& v = list.append(six).level(7).level(8);
    std::ostringstream text;
    v.to_str(text);
    EXPECT_EQ(text.str(), "6");

    // With three cells, level 1 (8) goes to cell 2 and the current value 6 to cell 0, while cell 1
    // stays empty, giving "608".
    v.setColumn(3);
    v.setColumnCellByLevel(2, 1);
    v.setColumnCellByCurrentValue(0);
    std::ostringstream cells;
    v.to_str_ColumnCell_at(0, cells);
    v.to_str_ColumnCell_at(1, cells);
    v.to_str_ColumnCell_at(2, cells);
    EXPECT_EQ(cells.str(), "608");
    EXPECT_THROW(v.to_str_ColumnCell_at(3, cells), std::out_of_range);
    // With only two levels, level index 2 is past the end.
    EXPECT_THROW(v.setColumnCellByLevel(0, 2), std::out_of_range);
}

TEST(Variables, TheListDeletesItsVariablesAndNeverTheBoundOnes) {
    int watched = 42;
    {
        Variables list;
        Interval range;
        // Both entries point at watched. Stepping the first moves it from 42 to 43, and when the
        // list goes at the block's end, the variable keeps that value.
        list.append(watched).range(0 <= range <= 100).step(1);
        list.append(watched);  // twice: two independent entries
        list[0].increment(0);
        EXPECT_EQ(watched, 43);
        EXPECT_EQ(list.size(), 2);
    }
    EXPECT_EQ(watched, 43);
}

#ifdef STIMORA_VARIABLE_CHANGE_FLAG
// changed() answers true once after each setting operation, refused or not, and then false until
// the next one.
TEST(Variables, TheMacFormReportsChangesOnce) {
    Variables list;
    Interval range;
    int value = 1;
    VariableInstance<int>& v = list.append(value).range(1 <= range <= 2).step(5);
    EXPECT_EQ(v.addr(), &value);
    EXPECT_FALSE(v.changed());
    v.increment(0);  // refused, and still a setting operation
    EXPECT_TRUE(v.changed());
    EXPECT_FALSE(v.changed());
    v.setByRatio(1);
    EXPECT_TRUE(v.changed());
}
#endif
