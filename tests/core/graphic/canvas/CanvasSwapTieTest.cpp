// What a canvas claims of its swaps where the screen leaves them untied (the test screens, which
// have no refresh to wait for) and where it is made to tie them (TiedSwaps preloaded, its rate in
// STIMORA_TIED_SWAPS_HZ): vertical sync and no banner exactly where the swaps wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "APICanvasProperties.h"
#include "stimora.h"

using namespace Stimora;

namespace {

bool screenTiesSwaps() { return std::getenv("STIMORA_TIED_SWAPS_HZ") != nullptr; }

// The banner is the canvas's only overlay here: the global billboard is empty.
bool showsBanner(const Canvas& canvas) { return !canvas.billboardList.empty(); }

// Untied swaps are found by every canvas, however busy the machine. Tied ones may be delayed so
// much by a busy machine that a canvas takes them for untied, and says so with the banner: a
// false alarm, never a false claim. So on a tied screen canvases are opened until one claims
// vertical sync, a few at most.
void expectClaimAsTheScreenHasIt(const std::function<Canvas*()>& open, const char* kind) {
    if (!screenTiesSwaps()) {
        std::unique_ptr<Canvas> canvas(open());
        EXPECT_FALSE(canvas->api->vsyncAvailable) << kind << " on an untied screen";
        EXPECT_TRUE(showsBanner(*canvas)) << kind << " on an untied screen";
        return;
    }
    for (int attempt = 1; attempt <= 5; ++attempt) {
        std::unique_ptr<Canvas> canvas(open());
        if (canvas->api->vsyncAvailable) {
            EXPECT_FALSE(showsBanner(*canvas)) << kind << " claims vertical sync";
            return;
        }
        EXPECT_TRUE(showsBanner(*canvas)) << kind << " claims none";
    }
    ADD_FAILURE() << kind << " on a tied screen: five canvases claimed no vertical sync";
}

}  // namespace

TEST(CanvasSwapTie, AFullScreenCanvasClaimsVsyncExactlyWhereTheSwapsWait) {
    expectClaimAsTheScreenHasIt([] { return new Canvas(1024, 768, 32, 60.0, Display::primary); }, "full screen");
}

// A window is judged by the refresh of the display it stands on.
TEST(CanvasSwapTie, AWindowCanvasClaimsVsyncExactlyWhereTheSwapsWait) {
    expectClaimAsTheScreenHasIt([] { return new Canvas(Rectangle(40, 40, 239, 189)); }, "a window");
}
