// Two lattices of bars b bar widths apart that move by one bar width per frame, or stand and
// flash in counterphase, or one of each; masks hide their ends, and a number shows the rate at
// which the colour pattern repeats at a fixed place.
#include "demo/BarPlacement.h"
#include "demo/Quintrel.h"

using namespace Stimora;
using namespace Quintrel;

void BarIntervalDemo(Canvas& canvas) {
    int stimulusType = 1;
    int barInterval = 2;
    int width = 10;
    int eccentricity = 40;
    int direction = 1;
    double greenLuminance = 1.0;

    Interval range;
    // The loop derives every size and colour from these variables afresh on each frame.
    Independent.append(stimulusType).label("Stimulus Type").range(1 <= range <= 3).step(1).step(1);
    Independent.append(barInterval).label("Bar Interval").range(2 <= range <= 6).step(2).step(1);
    Independent.append(width).label("Bar Width").range(3 <= range <= 10).step(1).step(1);
    Independent.append(eccentricity).label("Eccentricity").range(20 <= range <= 140).step(10).step(20);
    Independent.append(direction).label("Motion Direction").range(-1 <= range <= 1).step(1).step(2);
    Independent.append(greenLuminance).label("Green Luminance").range(0 <= range <= 1).step(0.05).step(0.05);

    const double redComponent = 1.0;
    const int spanBase = 650;
    const int maskHeight = 600;
    Color red, green;
    Rectangle fixation;
    Rectangle A[512], B[512];
    Rectangle M1, M2;
    Point centre;
    int counter = 0;

    while (!Keyboard::esc.pushed()) {
        red.set(redComponent, 0, 0, 1);
        green.set(0, greenLuminance, 0, 1);
        const int b = barInterval, w = width, e = eccentricity;
        // One cycle of counter is P = 2b frames, so with b = 2 the counter runs 0 to 3.
        const int P = 2 * b;
        // L is the span rounded down to a multiple of 2wb, so N = L/(wb) is even. For example, w =
        // 10 and b = 2 give L = 640 and N = 32.
        const int L = spanBase - spanBase % (2 * w * b);
        const int N = L / (w * b);
        const int right = centreX + L / 2;
        const int left = centreX - L / 2;
        placeFixation(fixation, centre, DW, DH);
        // The masks reach 2wb inside each lattice end. With L = 640 and wb = 20, m = 232 hides x
        // below 232 while left is 192.
        const int m = centreX - (L / 2 - 2 * w * b);
        M1.set(m, maskHeight);
        M1.centering(m / 2, centreY, 0);
        M2.set(m, maskHeight);
        M2.centering(DW - m / 2, centreY, 0);
        // Counter advances before drawing, so the first frame uses phase 1 and the bars shift w
        // pixels per frame.
        counter = (counter + 1) % P;
        const int phase = counter;

        Display::clear(Color::black, Display::BACK);
        Display::rect(fixation, Color::white);
        const int upper = centreY - e, lower = centreY + e;
        // Direction 1 puts lattice A, which moves right from the left end, in the upper row;
        // direction −1 swaps the rows.
        const int rowA = direction == 1 ? upper : lower;
        const int rowB = direction == 1 ? lower : upper;
        // Flashes fall on two frames per cycle, and the colours swap between them.
        const bool flash = counter == 0 || counter == b;
        // At counter 0 the even bars are red, at counter b green.
        const Color& evenFlash = counter == 0 ? red : green;
        const Color& oddFlash = counter == 0 ? green : red;
        if (stimulusType == 1) {
            for (int i = 0; i < N; ++i) {
                placeBar(A[i], w, left + phase * w, rowA, b * w * i);
                // B starts at the right end, its bars spaced bw leftwards, and moves left as phase
                // grows.
                placeBar(B[i], w, right - phase * w, rowB, -b * w * i);
                Display::rect(A[i], alternate(i, red, green));
                Display::rect(B[i], alternate(i, red, green));
            }
        } else if (stimulusType == 2 && flash) {
            for (int i = 0; i < N; ++i) {
                placeBar(A[i], w, left, rowA, b * w * i);
                placeBar(B[i], w, right, rowB, -b * w * i);
                Display::rect(A[i], alternate(i, evenFlash, oddFlash));
                Display::rect(B[i], alternate(i, evenFlash, oddFlash));
            }
        } else if (stimulusType == 3) {
            // Only the upper row moves, leftwards or rightwards by direction, while the lower row
            // flashes from the opposite end.
            for (int i = 0; i < N; ++i) {
                if (direction == 1) {
                    placeBar(A[i], w, left + phase * w, upper, b * w * i);
                } else {
                    placeBar(A[i], w, right - phase * w, upper, -b * w * i);
                }
                Display::rect(A[i], alternate(i, red, green));
            }
            if (flash) {
                for (int i = 0; i < N; ++i) {
                    if (direction == 1) {
                        placeBar(B[i], w, right, lower, -b * w * i);
                    } else {
                        placeBar(B[i], w, left, lower, b * w * i);
                    }
                    Display::rect(B[i], alternate(i, evenFlash, oddFlash));
                }
            }
        }

        // The colour at a fixed place repeats every 2b frames, so 60 / (2 × 2) shows 15 for b = 2.
        canvas.var<double>(DFreq / (2 * b), 320.0, 80.0, Color::white, false);
        // The masks are drawn after the bars so that they cover the lattice ends.
        Display::rect(M1, Color::black);
        Display::rect(M2, Color::black);
        Display::flip(1);
    }
}
