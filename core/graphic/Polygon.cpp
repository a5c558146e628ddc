/*
 * Keeps vertices in the order they are appended, and draws by handing itself to the target's
 * polygon call with no colour, a fill colour or a stroke.
 */
#include "core/graphic/Polygon.h"

#include "core/graphic/Drawable.h"

namespace Stimora {

Polygon::Polygon() {}

Polygon& Polygon::append(const Point& vertex) {
    vertices.push_back(vertex);
    return *this;
}

// The z value is kept, though 2-D drawing ignores it.
Polygon& Polygon::append(double x, double y, double z) { return append(Point(x, y, z)); }

bool Polygon::empty() const { return vertices.empty(); }

Polygon& Polygon::draw(Drawable& target) {
    target.polygon(*this);
    return *this;
}

Polygon& Polygon::draw(const Color& color, Drawable& target) {
    target.polygon(*this, color);
    return *this;
}

Polygon& Polygon::draw(const Stroke& stroke, Drawable& target) {
    target.polygon(*this, stroke);
    return *this;
}

}  // namespace Stimora
