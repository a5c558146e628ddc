/*
 * Stores an ellipse as two diameters and a centre datum; the constructors go through set, and each
 * draw forwards to the target's ellipse operation with white, a colour or a stroke.
 */
#include "core/graphic/Ellipse.h"

#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {

// With both diameters at zero, it refuses to draw until set gives it a size.
Ellipse::Ellipse() : xdiameter(0.0), ydiameter(0.0) {}

Ellipse::Ellipse(double xdiameter, double ydiameter, const Point& centre) { set(xdiameter, ydiameter, centre); }

Ellipse::Ellipse(const Rectangle& bounds) { set(bounds); }

Ellipse& Ellipse::set(double xdiameter, double ydiameter, const Point& centre) {
    this->xdiameter = xdiameter;
    // Only a negative value is replaced, so set(10, -1, p) gives a 10 × 10 circle while set(10, 0,
    // p) keeps 0.
    this->ydiameter = ydiameter < 0.0 ? xdiameter : ydiameter;
    datum = centre;
    return *this;
}

Ellipse& Ellipse::set(const Rectangle& bounds) { return set(bounds.getWidth(), bounds.getHeight(), bounds.getDatum()); }

Ellipse& Ellipse::centering(const Point& centre) {
    datum = centre;
    return *this;
}

Ellipse& Ellipse::draw(Drawable& target) {
    target.ellipse(*this, Color::white);
    return *this;
}

Ellipse& Ellipse::draw(const Color& color, Drawable& target) {
    target.ellipse(*this, color);
    return *this;
}

Ellipse& Ellipse::draw(const Stroke& stroke, Drawable& target) {
    target.ellipse(*this, stroke);
    return *this;
}

}  // namespace Stimora
