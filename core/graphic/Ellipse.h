#pragma once
#include "core/graphic/FigureDatum.h"
#include "core/graphic/Shape.h"

namespace Stimora {

class Rectangle;

// An axis-aligned ellipse about its datum, the centre. It is drawn as the oval inscribed in a
// rectangle of its two diameters, so a diameter of 0 or below refuses to draw ("SIZE ERROR").
class Ellipse : public virtual Shape, public virtual FigureDatum {
public:
    double xdiameter;
    double ydiameter;

    Ellipse();
    // A negative ydiameter makes a circle of xdiameter.
    Ellipse(double xdiameter, double ydiameter, const Point& centre);
    // The ellipse inscribed in the rectangle.
    Ellipse(const Rectangle& bounds);

    Ellipse& set(double xdiameter, double ydiameter, const Point& centre);
    Ellipse& set(const Rectangle& bounds);

    Ellipse& centering(const Point& centre) override;
    using FigureDatum::centering;
    // Without a colour of its own an ellipse is drawn white.
    Ellipse& draw(Drawable& target) override;
    Ellipse& draw(const Color& color, Drawable& target) override;
    Ellipse& draw(const Stroke& stroke, Drawable& target) override;
};

}  // namespace Stimora
