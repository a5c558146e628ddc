// The judgement of whether swaps wait for the refresh, fed with displays simulated swap by swap:
// each completes the swaps that the judgement calls, at the times it asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "core/graphic/SwapTie.h"

using Stimora::SwapTie;

namespace {

// A display that shows one picture per refresh, refreshes falling on whole periods. A swap
// returns at once while no more than `queue` pictures wait to be shown, else at the refresh that
// makes room; the program sees it return a little late (its own work, and the machine's). The
// program may be held up before one swap (a stall), and a busy machine may see any swap late.
struct TiedDisplay {
    double period;
    int queue;
    int stallAt;  // counted from 1; 0 for none
    double stall;
    std::function<double()> lateness;

    int swaps = 0;
    double waiting = 0;
    double lastRefresh = 0;

    double complete(double call) {
        if (++swaps == stallAt) call += stall;
        const double refresh = std::floor(call / period);
        waiting = std::fmax(0, waiting - (refresh - lastRefresh)) + 1;
        lastRefresh = refresh;
        double returned = call;
        if (waiting > queue) {
            const double refreshes = waiting - queue;
            returned = (refresh + refreshes) * period;
            waiting -= refreshes;
            lastRefresh = refresh + refreshes;
        }
        return returned + lateness();
    }
};

// Times the swaps as the canvas does: each called after the delay asked for, from the completion
// of the one before, and no sooner than the work between two swaps (the clear of the buffer)
// allows; true when they are judged tied.
bool judge(double period, const std::function<double(double)>& complete, double workBetween = 0) {
    SwapTie judgement(period);
    double previous = complete(1000.0);
    for (int swap = 0; !judgement.decided(); ++swap) {
        if (swap > 200) {
            ADD_FAILURE() << "no decision after " << swap << " swaps";
            return false;
        }
        const double done = complete(previous + std::fmax(workBetween, judgement.delayBeforeNextSwap()));
        judgement.add(done - previous);
        previous = done;
    }
    return judgement.tied();
}

const double at60 = 1000.0 / 60, at144 = 1000.0 / 144;

}  // namespace

// Each kind of display is tried with 240 sequences of chance (the stall's place, the machine's
// delays), and every one must be judged right.
TEST(SwapTie, TiedAndUntiedSwapsAreJudgedRightWhateverTheQueueTheStallsAndTheLoad) {
    struct Case {
        const char* name;
        double judgedPeriod;  // the refresh of the display, as the canvas knows it
        bool tied;
        std::function<std::function<double(double)>(std::mt19937&)> display;
    };
    // How late a busy machine sees a swap: mostly within half a millisecond, one in twenty by 5 to
    // 40 ms.
    auto busy = [](std::mt19937& chance) {
        return [&chance] {
            std::uniform_real_distribution<double> unit(0, 1);
            return unit(chance) < 0.05 ? 5 + 35 * unit(chance) : 0.5 * unit(chance);
        };
    };
    auto quiet = [](std::mt19937& chance) {
        return [&chance] { return std::uniform_real_distribution<double>(0.05, 0.3)(chance); };
    };
    auto tied = [](double period, int queue, double stall, std::function<std::function<double()>(std::mt19937&)> late) {
        return [=](std::mt19937& chance) -> std::function<double(double)> {
            auto display = std::make_shared<TiedDisplay>(TiedDisplay{
                period, queue, std::uniform_int_distribution<int>(2, 40)(chance), stall, late(chance)});
            return [display](double call) { return display->complete(call); };
        };
    };
    // Untied swaps complete once called and their work done, which a busy machine stretches.
    auto untied = [](std::function<double(std::mt19937&)> cost) {
        return [=](std::mt19937& chance) -> std::function<double(double)> {
            return [cost, &chance](double call) { return call + cost(chance); };
        };
    };
    auto between = [](double low, double high) {
        return [=](std::mt19937& chance) { return std::uniform_real_distribution<double>(low, high)(chance); };
    };
    const Case cases[] = {
        {"tied at 60 Hz", at60, true, tied(at60, 0, 0, quiet)},
        {"tied at 144 Hz", at144, true, tied(at144, 0, 0, quiet)},
        {"tied at 59.94 Hz, known as 59 Hz", 1000.0 / 59, true, tied(1000.0 / 59.94, 0, 0, quiet)},
        {"a queue of three and a stall of 60 ms, at 60 Hz", at60, true, tied(at60, 3, 60, quiet)},
        {"a queue of three and a stall of 60 ms, at 144 Hz", at144, true, tied(at144, 3, 60, quiet)},
        {"tied at 60 Hz on a busy machine", at60, true, tied(at60, 1, 60, busy)},
        {"tied at 144 Hz on a busy machine", at144, true, tied(at144, 0, 0, busy)},
        {"untied at a swap's own cost", at60, false, untied(between(0.1, 0.4))},
        {"untied at 144 Hz at a swap's own cost", at144, false, untied(between(0.1, 0.4))},
        {"untied, each swap 15.5 ms on a busy machine", at60, false, untied(between(14.5, 16.5))},
        {"untied, each swap a refresh long", at60, false, untied(between(at60 - 0.2, at60 + 0.2))},
        {"untied, each swap 34.7 ms on a busy machine", at60, false, untied(between(32, 37))},
        {"untied, swaps delayed by chance", at60, false, untied(between(0.3, 40))},
        {"untied at 144 Hz, swaps delayed by chance", at144, false, untied(between(0.3, 20))},
    };
    for (const Case& c : cases) {
        int wrong = 0;
        for (unsigned seed = 1; seed <= 240; ++seed) {
            std::mt19937 chance(seed);
            if (judge(c.judgedPeriod, c.display(chance)) != c.tied) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.name << ": judged wrong in " << wrong << " of 240";
    }
}

// A stall empties the queue, and where each swap costs much of a refresh the swaps called after
// their delays refill it slowly or never: the stall is put at every swap the judgement takes, at
// both rates, behind a queue of one and of three, with the costs as fractions of a refresh.
TEST(SwapTie, OneStallAnywhereLeavesATiedDisplayTiedWhereSwapsCostMuchOfARefresh) {
    struct Cost {
        double swap;         // from the refresh to the program's seeing the swap return
        double workBetween;  // from one swap's return to the next call, at the least
    };
    const Cost costs[] = {{0.05, 0.03}, {0.35, 0.15}, {0.6, 0.15}, {0.65, 0.03}};
    for (double period : {at60, at144}) {
        for (int queue : {1, 3}) {
            for (const Cost& cost : costs) {
                std::vector<int> wrong;
                for (int stallAt = 1; stallAt <= 80; ++stallAt) {
                    std::mt19937 chance(stallAt);
                    std::uniform_real_distribution<double> quiet(0.05, 0.3);
                    TiedDisplay display{period, queue, stallAt, 60, [&] { return cost.swap * period + quiet(chance); }};
                    if (!judge(period, [&](double call) { return display.complete(call); }, cost.workBetween * period))
                        wrong.push_back(stallAt);
                }
                EXPECT_TRUE(wrong.empty()) << 1000 / period << " Hz, a queue of " << queue << ", swaps costing "
                                           << 100 * cost.swap << "% and " << 100 * cost.workBetween
                                           << "% of a refresh: judged untied with the stall at "
                                           << ::testing::PrintToString(wrong);
            }
        }
    }
}

// Ten swaps within one refresh decide at once; slower ones are then called after delays of up
// to half a refresh, which leaves a tied display time to take each before its next refresh.
TEST(SwapTie, TenQuickSwapsDecideAtOnceAndSlowerOnesAreDelayedByHalfARefreshAtMost) {
    SwapTie quick(at60);
    for (int i = 0; i < SwapTie::quickIntervals; ++i) {
        EXPECT_EQ(quick.delayBeforeNextSwap(), 0);
        quick.add(0.5);
    }
    EXPECT_TRUE(quick.decided());
    EXPECT_FALSE(quick.tied());

    SwapTie slow(at60);
    for (int i = 0; i < SwapTie::quickIntervals; ++i) slow.add(at60);
    EXPECT_FALSE(slow.decided());
    double most = 0;
    for (int i = 0; i < SwapTie::tiedAt; ++i) {
        most = std::max(most, slow.delayBeforeNextSwap());
        slow.add(at60);
    }
    EXPECT_TRUE(slow.decided());
    EXPECT_TRUE(slow.tied());
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 0.5 * at60);
}
