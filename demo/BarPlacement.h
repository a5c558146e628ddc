#pragma once
#include "stimora.h"

namespace Quintrel {

const int barHeight = 40;
// The integer halves of the demonstration's 1024 × 768 canvas.
const int centreX = 512;
const int centreY = 384;

// A bar w pixels wide centred at (x, y), then moved shift pixels along the row.
inline void placeBar(Stimora::Rectangle& bar, int w, int x, int y, int shift) {
    bar.set(w, barHeight);
    bar.centering(x, y, 0);
    bar.shift(shift, 0, 0);
}

// The small white square at the centre of the screen that every procedure shows.
inline void placeFixation(Stimora::Rectangle& fixation, Stimora::Point& centre, int width, int height) {
    centre.set(width * 0.5, height * 0.5, 0);
    fixation.set(5, 5);
    fixation.centering(centre);
}

// Neighbouring bars alternate red and green.
inline const Stimora::Color& alternate(int index, const Stimora::Color& even, const Stimora::Color& odd) {
    return index % 2 == 0 ? even : odd;
}

}  // namespace Quintrel
