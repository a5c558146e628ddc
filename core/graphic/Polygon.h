#pragma once
#include <vector>

#include "core/graphic/FigureDatum.h"
#include "core/graphic/Shape.h"

namespace Stimora {

// A closed polygon whose vertices lie relative to its datum, in drawing order.
class Polygon : public virtual Shape, public virtual FigureDatum {
public:
    std::vector<Point> vertices;

    Polygon();

    Polygon& append(const Point& vertex);
    Polygon& append(double x, double y, double z);
    bool empty() const;

    // Filled in the target's current colour: the polygon carries none.
    Polygon& draw(Drawable& target) override;
    Polygon& draw(const Color& color, Drawable& target) override;
    Polygon& draw(const Stroke& stroke, Drawable& target) override;
};

}  // namespace Stimora
