#pragma once

namespace Stimora {

class Image;

// Draws the image's pixels with glDrawPixels, its top-left corner at (x, y) in the current
// coordinates, under the blending in force. An image that reaches past the edges of the view is
// drawn as far as it is visible.
void drawImagePixels(const Image& image, double x, double y);

// The raster position at (x, y) in the current coordinates, also where that lies outside the
// view: there OpenGL would mark it invalid and draw or copy no pixel at all, not even the part
// of the block that would be visible.
void setRasterPosition(double x, double y);

}  // namespace Stimora
