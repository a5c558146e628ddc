#pragma once
// Showing a mode on a display's CRTC: for CGDisplaySwitchToMode, and for the displays given back
// when a process has ended.
#include "RandRDisplays.h"

struct ScreenSize {
    int width, height, widthMM, heightMM;
};

// The screen's size as the server has it now. Xlib's own record of it (DisplayWidth and the
// like) goes stale when another program changes the screen until this connection has read the
// server's notification.
ScreenSize screenSizeOf(Display* x);
void setScreenSize(Display* x, const ScreenSize& size);

// Shows the mode on the display at the display's place and rotation, with the server grabbed, so
// that other clients see the old configuration or the new one. A display whose output shows on
// no CRTC (switched off) is switched on again: on its own CRTC where that is free, else on one
// that is free for the output. The screen grows first where it must hold more, keeping its pixels
// per millimetre, and goes back to its size from before the growth once every display fits in
// that again. False when the server refuses; the screen then keeps its size.
bool showMode(Display* x, const ActiveDisplay& display, const ModeTiming& mode);
