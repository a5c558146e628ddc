#pragma once
#include "core/graphic/FigureDatum.h"
#include "core/graphic/Shape.h"

namespace Stimora {

// A segment from the datum (the start) to `end`. Placing or centring it moves the start only.
class Line : public virtual Shape, public virtual FigureDatum {
public:
    Point end;

    Line();
    Line(double x1, double y1, double x2, double y2);
    Line(const Point& from, const Point& to);

    Line& set(double x1, double y1, double x2, double y2);
    Line& set(const Point& from, const Point& to);
    Point getEnd() const;

    // Without a colour of its own a line is drawn white.
    Line& draw(Drawable& target) override;
    Line& draw(const Color& color, Drawable& target) override;
    Line& draw(const Stroke& stroke, Drawable& target) override;
};

}  // namespace Stimora
