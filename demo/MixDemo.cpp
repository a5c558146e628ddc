// Rows of red and green bars, and rows of grating patches, 25 bar widths apart: two rows that
// move in opposite directions, two rows of patches that flash once per cycle, or one of each;
// shown continuously (mode 0) or as timed trials started with the space bar (mode 1): a yellow
// preview, the coloured stimulus for "Duration", a yellow tail.
#include "demo/BarPlacement.h"
#include "demo/Quintrel.h"

using namespace Stimora;
using namespace Quintrel;

namespace {

const int K = 25;  // spacing in bar widths, and the steps of one cycle
const int spanBase = 700;
const int previewMilliseconds = 3000;
const int tailMilliseconds = 1000;

// What every frame of the procedure reads: the variables, and the values the loop turn derives.
struct Mix {
    int stimulusType = 1;
    int mode = 0;
    int duration = 500;
    int width = 5;
    int eccentricity = 120;
    int soa = 1;
    int direction = 1;
    double greenLuminance = 1.0;

    Color red, green, yellow;
    Rectangle fixation;
    Rectangle A[512], B[512];
    Rectangle C[1024], D[1024];
    Point centre;
    int counter = 0;

    // Noted at the start of a loop turn and kept through a trial.
    int noted = 5;  // w', the bar width of the turn
    int P = K;
    int G = (K - 1) / 2;
    int L = 0, N = 0, left = 0, right = 0;

    int upperRow() const { return centreY - eccentricity; }
    int lowerRow() const { return centreY + eccentricity; }
    int rowA() const { return direction == 1 ? upperRow() : lowerRow(); }
    int rowB() const { return direction == 1 ? lowerRow() : upperRow(); }

    void beginTurn();
    void movingPair(int phase);
    void drawPair(int phase, bool yellow);
    void patchPair();
    void patchRow(Rectangle* bars, int x, int y, int sign, bool draw);
    void movingRow(int phase, int y, bool rightwards);
    void drawMovingRow(int phase, bool yellow);
    const Color& barColour(int phase, int i, bool inYellow) const;
    void frameStart();
    void runTrial();
};

// F(t): the frames for t milliseconds at the demonstration's refresh rate.
int framesFor(int milliseconds) { return (static_cast<int>(DFreq) * milliseconds) / 1000; }

void Mix::beginTurn() {
    red.set(1.0, 0, 0, 1);
    green.set(0, greenLuminance, 0, 1);
    yellow.set(1.0, greenLuminance, 0, 1);
    noted = width;
    P = K * soa;
    G = (K - 1) / 2;
    L = spanBase - spanBase % (2 * width * K);
    right = centreX + L / 2;
    left = centreX - L / 2;
    N = L / (width * K);
}

// Row y_A moves right and row y_B left as the phase grows.
void Mix::movingPair(int phase) {
    for (int i = 0; i < N; ++i) {
        placeBar(A[i], width, left + phase * noted, rowA(), K * width * i);
        placeBar(B[i], width, right - phase * noted, rowB(), -K * width * i);
    }
}

// Bar i is red when phase + i is even and green when it is odd; previews and tails are yellow.
const Color& Mix::barColour(int phase, int i, bool inYellow) const {
    return inYellow ? yellow : alternate(phase + i, red, green);
}

void Mix::drawPair(int phase, bool inYellow) {
    for (int i = 0; i < N; ++i) {
        const Color& colour = barColour(phase, i, inYellow);
        Display::rect(A[i], colour);
        Display::rect(B[i], colour);
    }
}

// Groups of G adjacent bars, the first red in even groups; C from the left edge in row y_A, D
// from the right edge in row y_B.
void Mix::patchPair() {
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < G; ++j) {
            placeBar(C[G * i + j], width, left, rowA(), K * width * i + width * j);
            placeBar(D[G * i + j], width, right, rowB(), -(K * width * i + width * j));
        }
        for (int j = 0; j < G; ++j) {
            const Color& colour = alternate(i + j, red, green);
            Display::rect(C[G * i + j], colour);
            Display::rect(D[G * i + j], colour);
        }
    }
}

// One row of patches from x, extending rightwards (sign 1) or leftwards (sign −1).
void Mix::patchRow(Rectangle* bars, int x, int y, int sign, bool draw) {
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < G; ++j) placeBar(bars[G * i + j], width, x, y, sign * (K * width * i + width * j));
    }
    if (!draw) return;
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < G; ++j) Display::rect(bars[G * i + j], alternate(i + j, red, green));
    }
}

void Mix::movingRow(int phase, int y, bool rightwards) {
    for (int i = 0; i < N; ++i) {
        if (rightwards) {
            placeBar(A[i], width, left + phase * noted, y, K * width * i);
        } else {
            placeBar(A[i], width, right - phase * noted, y, -K * width * i);
        }
    }
}

void Mix::drawMovingRow(int phase, bool inYellow) {
    for (int i = 0; i < N; ++i) Display::rect(A[i], barColour(phase, i, inYellow));
}

void Mix::frameStart() {
    Display::clear(Color::black, Display::BACK);
    Display::rect(fixation, Color::white);
}

// One trial: a black frame, then preview, test and tail by the stimulus type. The counter is
// the frame index of each period.
void Mix::runTrial() {
    Display::clear(Color::black, Display::BACK);
    Display::flip(1);
    int phase = 0;
    if (stimulusType == 1) {
        for (counter = 0; counter < framesFor(previewMilliseconds); ++counter) {
            frameStart();
            movingPair(0);
            drawPair(0, true);
            Display::flip(1);
        }
        for (counter = 0; counter < framesFor(duration); ++counter) {
            frameStart();
            const int c = counter % P;
            phase = c / soa;
            if (c % soa == 0) {
                movingPair(phase);
                drawPair(phase, false);
            }
            Display::flip(1);
        }
        for (counter = 0; counter < framesFor(tailMilliseconds); ++counter) {
            frameStart();
            movingPair(phase);
            drawPair(phase, true);
            Display::flip(1);
        }
    } else if (stimulusType == 2) {
        for (counter = 0; counter < framesFor(duration); ++counter) {
            frameStart();
            const int c = counter % P;
            phase = c / soa;
            if (c % soa == 0 && phase == 0) patchPair();
            Display::flip(1);
        }
    } else if (stimulusType == 3) {
        for (counter = 0; counter < framesFor(previewMilliseconds); ++counter) {
            frameStart();
            movingRow(0, rowA(), true);
            drawMovingRow(0, true);
            Display::flip(1);
        }
        for (counter = 0; counter < framesFor(duration); ++counter) {
            frameStart();
            const int c = counter % P;
            phase = c / soa;
            if (c % soa == 0) {
                movingRow(phase, rowA(), true);
                drawMovingRow(phase, false);
            }
            if (c == 0) patchRow(D, right, rowB(), -1, true);
            Display::flip(1);
        }
        for (counter = 0; counter < framesFor(tailMilliseconds); ++counter) {
            frameStart();
            movingRow(phase, rowA(), true);
            drawMovingRow(phase, true);
            Display::flip(1);
        }
    }
}

}  // namespace

void MixDemo(Canvas&) {
    Mix mix;
    Interval range;
    Independent.append(mix.stimulusType).label("Stimulus Type").range(1 <= range <= 3).step(1).step(1);
    Independent.append(mix.mode).label("Mode").range(0 <= range <= 1).step(1).step(1);
    Independent.append(mix.duration).label("Duration").range(200 <= range <= 3000).step(100).step(100);
    Independent.append(mix.width).label("Bar Width").range(2 <= range <= 12).step(1).step(1);
    Independent.append(mix.eccentricity).label("Eccentricity").range(20 <= range <= 140).step(10).step(20);
    Independent.append(mix.soa).label("SOA").range(1 <= range <= 8).step(1).step(1);
    Independent.append(mix.direction).label("Motion Direction").range(-1 <= range <= 1).step(1).step(2);
    Independent.append(mix.greenLuminance).label("Green luminance").range(0 <= range <= 1).step(0.05).step(0.05);
    placeFixation(mix.fixation, mix.centre, DW, DH);

    while (!Keyboard::esc.pushed()) {
        mix.beginTurn();
        mix.counter = (mix.counter + 1) % mix.P;
        const int phase = mix.counter / mix.soa;
        if (mix.mode == 0) {
            mix.frameStart();
            if (mix.stimulusType == 1) {
                if (mix.counter % mix.soa == 0) {
                    mix.movingPair(phase);
                    mix.drawPair(phase, false);
                }
            } else if (mix.stimulusType == 2) {
                if (mix.counter == 0) mix.patchPair();
            } else if (mix.stimulusType == 3) {
                mix.movingRow(phase, mix.upperRow(), mix.direction == 1);
                if (mix.counter % mix.soa == 0) mix.drawMovingRow(phase, false);
                if (mix.counter == 0) {
                    if (mix.direction == 1) {
                        mix.patchRow(mix.C, mix.right, mix.lowerRow(), -1, true);
                    } else {
                        mix.patchRow(mix.C, mix.left, mix.lowerRow(), 1, true);
                    }
                }
            }
            Display::flip(1);
        }
        if (mix.mode == 1) {
            if (Keyboard::spc.pushed()) mix.runTrial();
            Display::clear(Color::black, Display::BACK);
            Display::flip(1);
        }
    }
}
