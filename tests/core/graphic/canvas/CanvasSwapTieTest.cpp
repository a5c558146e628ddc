// What a canvas claims of its swaps where the screen leaves them untied (the test screens, which
// have no refresh to wait for) and where it is made to tie them (TiedSwaps preloaded, its rate in
// STIMORA_TIED_SWAPS_HZ): vertical sync and no banner exactly where the swaps wait. The
// full-screen canvas asks for the display mode of STIMORA_TEST_REFRESH_HZ (60 by default), which
// the screen for display modes also has at 144 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "APICanvasProperties.h"
#include "stimora.h"

using namespace Stimora;

namespace {

bool screenTiesSwaps() { return std::getenv("STIMORA_TIED_SWAPS_HZ") != nullptr; }

// The banner is the canvas's only overlay here: the global billboard is empty.
bool showsBanner(const Canvas& canvas) { return !canvas.billboardList.empty(); }

// The file in which TiedSwaps notes how late the program saw each swap that waited for a
// refresh, and each that did not wait: a Windows program under Wine reaches the machine's own
// files through drive Z.
std::string latenessLog() {
    const char* log = std::getenv("STIMORA_TIED_SWAPS_LOG");
    std::string name = log ? log : "";
#ifdef _WIN32
    if (!name.empty() && name[0] == '/') name = "Z:" + name;
#endif
    return name;
}

// The latenesses of the swaps timed as the canvas opened, NaN for a swap that did not wait: the
// first two are the two flips that clear its buffers, after which the next glFinish comes only
// with the rest of its set-up.
std::vector<double> latenessesSeen() {
    std::vector<double> seen;
    if (std::FILE* log = std::fopen(latenessLog().c_str(), "r")) {
        for (char word[32]; std::fscanf(log, "%31s", word) == 1;)
            seen.push_back(std::strcmp(word, "-") == 0 ? std::nan("") : std::atof(word));
        std::fclose(log);
    }
    seen.erase(seen.begin(), seen.begin() + std::min<std::size_t>(2, seen.size()));
    return seen;
}

void forgetLatenesses() {
    if (std::FILE* log = std::fopen(latenessLog().c_str(), "w")) std::fclose(log);
}

// A display that ties its swaps shows it only to a program that sees each swap at a steady delay
// after its refresh (the swap's own work): nine in ten within a sixteenth of a refresh of the
// earliest, say. A machine busy enough to hold the
// program back longer hides the refreshes, and the canvas then says, with its banner, that it
// sees none: a false alarm, never a false claim. So on a tied screen canvases are opened until
// one claims vertical sync; one that claims none although it saw its swaps on time is a fault.
// Behind a queue, a program held up so long or so often that a third of its swaps found room in
// the queue and did not wait (one processor shared with the X server) shows no refresh either.
void expectClaimAsTheScreenHasIt(const std::function<Canvas*()>& open, const char* kind) {
    if (!screenTiesSwaps()) {
        std::unique_ptr<Canvas> canvas(open());
        EXPECT_FALSE(canvas->api->vsyncAvailable) << kind << " on an untied screen";
        EXPECT_TRUE(showsBanner(*canvas)) << kind << " on an untied screen";
        return;
    }
    const double refresh = 1000.0 / std::atof(std::getenv("STIMORA_TIED_SWAPS_HZ"));
    double lastOnTime = 0;
    std::size_t lastWaited = 0;
    std::size_t lastSwaps = 0;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        forgetLatenesses();
        std::unique_ptr<Canvas> canvas(open());
        if (canvas->api->vsyncAvailable) {
            EXPECT_FALSE(showsBanner(*canvas)) << kind << " claims vertical sync";
            return;
        }
        EXPECT_TRUE(showsBanner(*canvas)) << kind << " claims none";
        const std::vector<double> seen = latenessesSeen();
        ASSERT_FALSE(seen.empty()) << "TiedSwaps noted no swap in " << latenessLog();
        std::vector<double> waited;
        for (double ms : seen)
            if (!std::isnan(ms)) waited.push_back(ms);
        lastWaited = waited.size();
        lastSwaps = seen.size();
        lastOnTime = 0;
        if (3 * waited.size() < 2 * seen.size()) continue;
        const double earliest = *std::min_element(waited.begin(), waited.end());
        int onTime = 0;
        for (double ms : waited) onTime += ms <= earliest + refresh / 16 ? 1 : 0;
        lastOnTime = static_cast<double>(onTime) / waited.size();
        ASSERT_LT(lastOnTime, 0.9) << kind << " claimed no vertical sync, though " << waited.size() << " of its "
                                   << seen.size() << " swaps waited and it saw " << onTime
                                   << " of those within a sixteenth of a refresh of the earliest";
    }
    GTEST_SKIP() << "the machine was too busy for a tied display to show: " << kind << " saw " << lastWaited
                 << " of its " << lastSwaps << " swaps wait, and " << static_cast<int>(lastOnTime * 100)
                 << "% of those within a sixteenth of a refresh of the earliest";
}

}  // namespace

TEST(CanvasSwapTie, AFullScreenCanvasClaimsVsyncExactlyWhereTheSwapsWait) {
    const char* rate = std::getenv("STIMORA_TEST_REFRESH_HZ");
    const double hz = rate ? std::atof(rate) : 60.0;
    expectClaimAsTheScreenHasIt([hz] { return new Canvas(1024, 768, 32, hz, Display::primary); }, "full screen");
}

// A window is judged by the refresh of the display it stands on.
TEST(CanvasSwapTie, AWindowCanvasClaimsVsyncExactlyWhereTheSwapsWait) {
    expectClaimAsTheScreenHasIt([] { return new Canvas(Rectangle(40, 40, 239, 189)); }, "a window");
}
