#pragma once

namespace Stimora {

class Image;

// Draws the image's pixels with glDrawPixels, its top-left corner at (x, y) in the current
// coordinates; RGBA images blend by their alpha, the others replace what lies beneath. An image
// that reaches past the edges of the view is drawn as far as it is visible.
void drawImagePixels(const Image& image, double x, double y);

}  // namespace Stimora
