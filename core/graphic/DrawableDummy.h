#pragma once
#include "core/graphic/Drawable.h"

namespace Stimora {

// The target in place before any canvas exists: every operation throws, as a pointer, an
// Exception saying that a canvas-dependent function was called too early. Nothing is drawn.
class DrawableDummy : public virtual Drawable {
public:
    ~DrawableDummy() override;
    int getWidth() const override;
    int getHeight() const override;
    Point getCenter() const override;
    Drawable& clear(const Color& color) override;
    Drawable& pix(double x, double y, const Color& color) override;
    Drawable& line(const Line& line, const Color& color) override;
    Drawable& line(const Line& line, const Stroke& stroke) override;
    Drawable& rect(const Rectangle& rect, const Color& color) override;
    Drawable& rect(const Rectangle& rect, const Stroke& stroke) override;
    Drawable& ellipse(const Ellipse& ellipse, const Color& color) override;
    Drawable& ellipse(const Ellipse& ellipse, const Stroke& stroke) override;
    Drawable& polygon(const Polygon& polygon) override;
    Drawable& polygon(const Polygon& polygon, const Color& color) override;
    Drawable& polygon(const Polygon& polygon, const Stroke& stroke) override;
    Drawable& figures(const Group& group) override;
    Drawable& image(const Image& image) override;
    Drawable& image(const Image& image, double x, double y) override;
    Drawable& image(const Image& image, double alpha) override;
    Drawable& letters(Letters& letters, const Color& color) override;
    Drawable& figures(const Group& group, const Color& color);

    // The refusal of every operation, also given by drawing that finds no canvas to draw on.
    [[noreturn]] static void NoDrawableError();
};

}  // namespace Stimora
