/*
 * Checks the Core Graphics display calls against what the X server's RandR extension reports
 * itself. crtcOf takes a CGDirectDisplayID as a RandR output id and reads the position, size and
 * refresh rate of the CRTC that shows it. Mode dictionaries are read with numberIn. noSuchDisplay
 * serves as a display id that matches no display, for the calls' failure results.
 */
#include <gtest/gtest.h>

#include <CoreGraphics/CGDirectDisplay.h>
#include <X11/extensions/Xrandr.h>

#include "XObserver.h"

namespace {

// Gives -1 when the key is missing, so a missing rate can be told apart from a rate of 0.
double numberIn(CFDictionaryRef mode, CFStringRef key) {
    double value = -1;
    const void* number = CFDictionaryGetValue(mode, key);
    if (number) CFNumberGetValue(static_cast<CFNumberRef>(number), kCFNumberDoubleType, &value);
    return value;
}

// What the server itself says of the CRTC that shows an output.
struct CrtcSeen {
    int left, top, width, height;
    double rate;
};

// Reads the current configuration without probing outputs. The rate is the dot clock over the
// total pixels per frame, e.g. 148,500,000 / (2200 x 1125) = 60 Hz. A mode with a zero total keeps
// rate 0.0.
CrtcSeen crtcOf(Display* x, CGDirectDisplayID output) {
    CrtcSeen seen = {};
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(x, DefaultRootWindow(x));
    XRROutputInfo* info = XRRGetOutputInfo(x, resources, output);
    XRRCrtcInfo* crtc = XRRGetCrtcInfo(x, resources, info->crtc);
    seen = {crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height), 0.0};
    for (int i = 0; i < resources->nmode; ++i) {
        const XRRModeInfo& mode = resources->modes[i];
        if (mode.id == crtc->mode && mode.hTotal && mode.vTotal) {
            seen.rate = static_cast<double>(mode.dotClock) / (mode.hTotal * mode.vTotal);
        }
    }
    XRRFreeCrtcInfo(crtc);
    XRRFreeOutputInfo(info);
    XRRFreeScreenResources(resources);
    return seen;
}

const CGDirectDisplayID noSuchDisplay = 0x7FFFFFF0;

}  // namespace

TEST(CGDisplayList, ListsTheMainDisplayFirst) {
    uint32_t count = 0;
    ASSERT_EQ(CGGetActiveDisplayList(0, nullptr, &count), kCGErrorSuccess);
    ASSERT_GE(count, 1u);
    // Room for one more than the count, to show that listed stays at the true count.
    std::vector<CGDirectDisplayID> displays(count + 1, 0);
    uint32_t listed = 0;
    ASSERT_EQ(CGGetActiveDisplayList(count + 1, displays.data(), &listed), kCGErrorSuccess);
    EXPECT_EQ(listed, count);
    EXPECT_EQ(displays[0], CGMainDisplayID());
    EXPECT_NE(displays[0], 0u);

    CGDirectDisplayID first = 0;
    uint32_t one = 0;
    ASSERT_EQ(CGGetActiveDisplayList(1, &first, &one), kCGErrorSuccess);
    EXPECT_EQ(one, 1u);  // no more than asked for
    EXPECT_EQ(first, displays[0]);
}

TEST(CGDisplayList, BoundsAndDepthAreTheServersOwn) {
    XObserver observer;
    CGDirectDisplayID main = CGMainDisplayID();
    CrtcSeen crtc = crtcOf(observer.x(), main);
    CGRect bounds = CGDisplayBounds(main);
    // The display's origin is the CRTC's position on the X screen.
    EXPECT_EQ(bounds.origin.x, crtc.left);
    EXPECT_EQ(bounds.origin.y, crtc.top);
    EXPECT_EQ(bounds.size.width, crtc.width);
    EXPECT_EQ(bounds.size.height, crtc.height);
    EXPECT_EQ(CGDisplayPixelsWide(main), static_cast<size_t>(crtc.width));
    EXPECT_EQ(CGDisplayPixelsHigh(main), static_cast<size_t>(crtc.height));
    // Depth 24 keeps each pixel in 32 bits, which is what the Mac reports for millions of colours.
    ASSERT_EQ(DefaultDepth(observer.x(), DefaultScreen(observer.x())), 24);
    EXPECT_EQ(CGDisplayBitsPerPixel(main), 32u);
    // The main display's OpenGL mask is bit 0.
    EXPECT_EQ(CGDisplayIDToOpenGLDisplayMask(main), 1u);
}

TEST(CGDisplayList, AnUnknownDisplayHasNothing) {
    CGRect bounds = CGDisplayBounds(noSuchDisplay);
    EXPECT_EQ(bounds.size.width, 0);
    EXPECT_EQ(CGDisplayPixelsWide(noSuchDisplay), 0u);
    EXPECT_EQ(CGDisplayBitsPerPixel(noSuchDisplay), 0u);
    EXPECT_EQ(CGDisplayCurrentMode(noSuchDisplay), nullptr);
    EXPECT_EQ(CGDisplayIDToOpenGLDisplayMask(noSuchDisplay), 0u);
    // Set to 1 beforehand so that a false afterwards shows the call wrote it.
    boolean_t exact = 1;
    EXPECT_EQ(CGDisplayBestModeForParametersAndRefreshRate(noSuchDisplay, 32, 1024, 768, 60.0, &exact), nullptr);
    EXPECT_FALSE(exact);
    EXPECT_EQ(CGDisplayCapture(noSuchDisplay), kCGErrorIllegalArgument);
}

TEST(CGDisplayModes, TheCurrentModeDescribesTheDisplay) {
    XObserver observer;
    CGDirectDisplayID main = CGMainDisplayID();
    CFDictionaryRef mode = CGDisplayCurrentMode(main);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(numberIn(mode, kCGDisplayWidth), CGDisplayPixelsWide(main));
    EXPECT_EQ(numberIn(mode, kCGDisplayHeight), CGDisplayPixelsHigh(main));
    EXPECT_EQ(numberIn(mode, kCGDisplayBitsPerPixel), 32);
    // Xvfb's one mode has no timing and reads 0 Hz, as a Mac LCD panel does.
    EXPECT_NEAR(numberIn(mode, kCGDisplayRefreshRate), crtcOf(observer.x(), main).rate, 1e-9);
    EXPECT_EQ(CGDisplayCurrentMode(main), mode);  // the system's dictionary, the same each time
}

TEST(CGDisplayModes, BestModeForTheCurrentSizeIsExact) {
    CGDirectDisplayID main = CGMainDisplayID();
    size_t width = CGDisplayPixelsWide(main), height = CGDisplayPixelsHigh(main);
    CFDictionaryRef current = CGDisplayCurrentMode(main);
    double rate = numberIn(current, kCGDisplayRefreshRate);
    boolean_t exact = 0;
    // At 0 Hz any rate is a match; with a known rate, that rate is.
    double asked = rate == 0.0 ? 60.0 : rate;
    EXPECT_EQ(CGDisplayBestModeForParametersAndRefreshRate(main, 32, width, height, asked, &exact), current);
    EXPECT_TRUE(exact);

    exact = 1;
    // A width with no mode still gives the nearest mode, marked as not exact.
    CFDictionaryRef other = CGDisplayBestModeForParametersAndRefreshRate(main, 32, width + 1, height, asked, &exact);
    EXPECT_FALSE(exact);
    EXPECT_NE(other, nullptr);
    exact = 1;
    // A depth of 16 differs from the display's 32 bits, so the match is not exact.
    CGDisplayBestModeForParametersAndRefreshRate(main, 16, width, height, asked, &exact);
    EXPECT_FALSE(exact);
}

TEST(CGDisplayModes, SwitchingTakesOnlyThisDisplaysModes) {
    CGDirectDisplayID main = CGMainDisplayID();
    CFDictionaryRef current = CGDisplayCurrentMode(main);
    EXPECT_EQ(CGDisplaySwitchToMode(main, current), kCGErrorSuccess);
    EXPECT_EQ(CGDisplayCurrentMode(main), current);
    EXPECT_EQ(CGDisplaySwitchToMode(noSuchDisplay, current), kCGErrorIllegalArgument);
    EXPECT_EQ(CGDisplaySwitchToMode(main, nullptr), kCGErrorIllegalArgument);
    // A dictionary that display services did not hand out is no mode.
    EXPECT_EQ(CGDisplaySwitchToMode(main, reinterpret_cast<CFDictionaryRef>(kCGDisplayWidth)),
              kCGErrorIllegalArgument);
}

TEST(CGDisplayBeam, WaitChecksItsLines) {
    CGDirectDisplayID main = CGMainDisplayID();
    CGBeamPosition height = static_cast<CGBeamPosition>(CGDisplayPixelsHigh(main));
    // Lines from 1 to height - 1 lie inside the display; a first line above the last, as in 5 and
    // 4, is a range error.
    EXPECT_EQ(CGDisplayWaitForBeamPositionOutsideLines(main, 1, height - 1), kCGErrorSuccess);
    EXPECT_EQ(CGDisplayWaitForBeamPositionOutsideLines(main, 0, 1), kCGErrorSuccess);
    EXPECT_EQ(CGDisplayWaitForBeamPositionOutsideLines(main, 5, 4), kCGErrorRangeCheck);
    EXPECT_EQ(CGDisplayWaitForBeamPositionOutsideLines(noSuchDisplay, 0, 1), kCGErrorIllegalArgument);
}
