#pragma once
#include "core/graphic/Image.h"

namespace Stimora {

class Color;
class Drawable;
class Letters;

// The Mac rendering of one letters object: the text laid out with ATSUI and drawn in opaque
// black into an RGBA byte image, so that its alpha holds the glyphs' antialiased coverage; the
// image is cached as a texture. Drawing lays the text's colour over the canvas through that
// coverage. The ATSUI objects live in Native, so that the core reads this class without the
// Mac headers.
class APIFontProperties {
public:
    bool cached_on_image;  // the image exists and is cached
    bool layout_ready;     // the text buffer, style and layout exist
    Image image;
    int imageWidth;   // the bounds of the inked pixels
    int imageHeight;
    int left;    // the image's left edge relative to the text origin
    int ascent;  // from the image's top edge down to the baseline; negative when all the ink lies below it

    APIFontProperties();
    virtual ~APIFontProperties();

    APIFontProperties(const APIFontProperties&) = delete;
    APIFontProperties& operator=(const APIFontProperties&) = delete;

    // Lays the text out and measures it into the letters' width and height; nothing when ready.
    void setLayout(Letters& letters);
    // Renders the laid-out text into the image and caches it; nothing when already done. A
    // text without ink (empty, or spaces) has no image.
    void cache_on_image(Letters& letters);
    // The text's baseline starts at (x, y) on the target, the canvas that draws the letters.
    // GL_BLEND must be on, as the canvas keeps it.
    void draw_cached_image(Drawable& target, double x, double y, const Color& color);

private:
    struct Native;
    Native* native;  // owned

    void draw_on_context(float x, float y, double r, double g, double b, double a);
    void turnRowsOver();
    void drawThroughCoverage(Drawable& target, const Color& color);
    void drawThroughDestinationAlpha(Drawable& target, const Color& color);
};

}  // namespace Stimora
