// Two rows of bars above and below the fixation square, stepping in opposite directions by one
// bar width per presentation while every bar swaps colour, so that the nearest bar of a colour
// moves k − 1 bar widths against the step; k is set by "Path-length Ratio".
#include "demo/BarPlacement.h"
#include "demo/Quintrel.h"

using namespace Stimora;
using namespace Quintrel;

void PathLengthDemo(Canvas&) {
    double ratio = 1.0;
    int width = 6;
    int soa = 2;
    int eccentricity = 80;
    int direction = 1;
    double greenLuminance = 1.0;

    Interval range;
    Independent.append(ratio).label("Path-length Ratio").range(1 <= range <= 6).step(2).step(0.5);
    Independent.append(width).label("Bar Width").range(3 <= range <= 10).step(1).step(1);
    Independent.append(soa).label("SOA").range(1 <= range <= 10).step(1).step(1);
    Independent.append(eccentricity).label("Eccentricity").range(10 <= range <= 140).step(10).step(20);
    Independent.append(direction).label("Motion Direction").range(-1 <= range <= 1).step(1).step(2);
    Independent.append(greenLuminance).label("Green luminance").range(0 <= range <= 1).step(0.05).step(0.05);

    const double redComponent = 1.0;
    const int spanBase = 600;
    Color red, green;
    Rectangle fixation;
    Rectangle A[512], B[512];
    Point centre;
    placeFixation(fixation, centre, DW, DH);
    int counter = 0;

    while (!Keyboard::esc.pushed()) {
        red.set(redComponent, 0, 0, 1);
        green.set(0, greenLuminance, 0, 1);
        const int w = width, s = soa, e = eccentricity;
        // Truncated, so the ratio's half steps round down: 1.0 and 1.5 both give k = 2, and 2.0
        // gives 3.
        const int k = static_cast<int>(ratio + 1.0);
        // The span is cut to a whole number of 2·w·k pixels: w = 6, k = 2 keeps 600; w = 7, k = 2
        // gives 600 − 600 % 28 = 588.
        const int L = spanBase - spanBase % (2 * w * k);
        // Frames in one cycle: L / w one-width steps of s frames each, e.g. 600 / 6 × 2 = 200; the
        // modulo below also pulls the counter back into range when P shrinks.
        const int P = (L / w) * s;
        // Bars per row, spaced k·w apart; within the declared ranges (w ≥ 3, k ≥ 2) at most 600 /
        // 6 = 100, inside the 512 rectangles.
        const int N = L / (w * k);
        const int right = centreX + L / 2;
        const int left = centreX - L / 2;
        counter = (counter + 1) % P;
        const int phase = counter / s;

        for (int i = 0; i < N; ++i) {
            if (direction == 1) {
                placeBar(A[i], w, left + phase * w, centreY - e, k * w * i);
                placeBar(B[i], w, right - phase * w, centreY + e, -k * w * i);
                // A bar whose centre has passed the span's end moves back by L, so each row wraps
                // within left to right.
                if (A[i].getHcenter() >= right) A[i].shift(-L, 0, 0);
                if (B[i].getHcenter() <= left) B[i].shift(L, 0, 0);
            } else {
                placeBar(A[i], w, right - phase * w, centreY - e, -k * w * i);
                placeBar(B[i], w, left + phase * w, centreY + e, k * w * i);
                if (A[i].getHcenter() <= left) A[i].shift(L, 0, 0);
                if (B[i].getHcenter() >= right) B[i].shift(-L, 0, 0);
            }
        }

        Display::clear(Color::black, Display::BACK);
        Display::rect(fixation, Color::white);
        // Bars show only on the first of each phase's s frames; the other frames show just the
        // fixation square.
        if (counter % s == 0) {
            for (int i = 0; i < N; ++i) {
                const Color& colour = alternate(phase + i, red, green);
                Display::rect(A[i], colour);
                Display::rect(B[i], colour);
            }
        }
        Display::flip(1);
    }
}
