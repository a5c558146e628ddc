/*
 * A segment kept as its datum (the start) and its end. Every draw hands the line to the target's
 * line call, with white, the given colour or the stroke.
 */
#include "core/graphic/Line.h"

#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"

namespace Stimora {

Line::Line() {}

Line::Line(double x1, double y1, double x2, double y2) { set(x1, y1, x2, y2); }

Line::Line(const Point& from, const Point& to) { set(from, to); }

// Both ends get z 0, which 2-D drawing ignores.
Line& Line::set(double x1, double y1, double x2, double y2) { return set(Point(x1, y1, 0.0), Point(x2, y2, 0.0)); }

Line& Line::set(const Point& from, const Point& to) {
    datum = from;
    end = to;
    return *this;
}

Point Line::getEnd() const { return end; }

Line& Line::draw(Drawable& target) {
    target.line(*this, Color::white);
    return *this;
}

Line& Line::draw(const Color& color, Drawable& target) {
    target.line(*this, color);
    return *this;
}

Line& Line::draw(const Stroke& stroke, Drawable& target) {
    target.line(*this, stroke);
    return *this;
}

}  // namespace Stimora
