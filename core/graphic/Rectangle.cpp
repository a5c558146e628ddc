/*
 * A rectangle with inclusive edges whose size is checked only by the sized constructors. The
 * corner setters keep each pair of edges ordered, and moves recompute the edges from the current
 * width and height. It is placed by its top-left corner (move_to, setDatum) or by its centre
 * (centering, resize). Drawing hands it to the target's rect call with its own colour, a fill or
 * an outline.
 */
#include "core/graphic/Rectangle.h"

#include <algorithm>
#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Drawable.h"

namespace Stimora {

namespace {

[[noreturn]] void refuseSize() {
    throw Exception(typeid(Rectangle), "SIZE ERROR", "Width and Height must be defined as positive value.");
}

// The smaller value first; when the two are equal, or not comparable, the first stays first.
void order(double& low, double& high) {
    // A NaN compares false both ways, so it never swaps.
    if (high < low) std::swap(low, high);
}

}  // namespace

Rectangle::Rectangle() : left(0.0), top(0.0), right(0.0), bottom(0.0) {}

Rectangle::Rectangle(double width, double height) {
    if (width <= 0.0 || height <= 0.0) refuseSize();
    set(width, height);
}

Rectangle::Rectangle(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {
    // The edges are stored as given, not through set, so nothing is reordered. The check refuses
    // reversed or equal edges.
    if (r - l <= 0.0 || b - t <= 0.0) refuseSize();
}

Rectangle::~Rectangle() {}

// Edges at 0 and 9 give a horizontal centre of 4.5.
Point Rectangle::getDatum() const { return Point(getHcenter(), getVcenter(), 0.0); }

Rectangle& Rectangle::setDatum(const Point& p) { return move_to(p.x, p.y, p.z); }

Rectangle& Rectangle::centering(const Drawable& target) { return centering(target.getCenter()); }

Rectangle& Rectangle::centering(const Figure& other) { return centering(other.getDatum()); }

Rectangle& Rectangle::centering(const Point& p) { return centering(p.x, p.y, 0.0); }

// Width 10 centred on x 50 gives a half span of 4.5, so left is 45.5 and right is 54.5. This keeps
// right - left at width - 1 and the centre at 50.
Rectangle& Rectangle::centering(double x, double y, double) {
    const double halfWidth = (getWidth() - 1.0) / 2.0;
    const double halfHeight = (getHeight() - 1.0) / 2.0;
    left = x - halfWidth;
    right = x + halfWidth;
    top = y - halfHeight;
    bottom = y + halfHeight;
    return *this;
}

Rectangle& Rectangle::move_to(double x, double y, double) {
    // The size is read before the edges change: a rectangle of width 10 moved to x 20 gets left 20
    // and right 29.
    const double width = getWidth();
    const double height = getHeight();
    left = x;
    top = y;
    right = x + width - 1.0;
    bottom = y + height - 1.0;
    return *this;
}

Rectangle& Rectangle::shift(double dx, double dy, double) {
    // Going through set reorders the edges; dz is ignored.
    return set(left + dx, top + dy, right + dx, bottom + dy);
}

Rectangle& Rectangle::draw(Drawable& target) {
    target.rect(*this, color);
    return *this;
}

Rectangle& Rectangle::draw(const Color& fill, Drawable& target) {
    target.rect(*this, fill);
    return *this;
}

Rectangle& Rectangle::draw(const Stroke& outline, Drawable& target) {
    target.rect(*this, outline);
    return *this;
}

Rectangle& Rectangle::draw() { return draw(*Drawable::prime); }

Rectangle& Rectangle::draw(const Color& fill) { return draw(fill, *Drawable::prime); }

Rectangle& Rectangle::set(double width, double height) {
    left = 0.0;
    top = 0.0;
    right = width - 1.0;
    bottom = height - 1.0;
    return *this;
}

Rectangle& Rectangle::set(double l, double t, double r, double b) {
    order(l, r);
    order(t, b);
    left = l;
    top = t;
    right = r;
    bottom = b;
    return *this;
}

Rectangle& Rectangle::set(const Point& corner, const Point& opposite) {
    return set(corner.x, corner.y, opposite.x, opposite.y);
}

Rectangle& Rectangle::set(const Rectangle& other) { return set(other.left, other.top, other.right, other.bottom); }

void Rectangle::setColor(const Color& c) { color = c; }

Rectangle& Rectangle::resize(double width, double height) {
    // The centre is taken before set moves the corner to the origin. A 10-wide rectangle centred
    // at 50 and resized to width 4 ends with left 48.5 and right 51.5.
    const Point centre = getDatum();
    set(width, height);
    return centering(centre);
}

double Rectangle::getLeft() const { return left; }
double Rectangle::getTop() const { return top; }
double Rectangle::getRight() const { return right; }
double Rectangle::getBottom() const { return bottom; }
double Rectangle::getWidth() const { return std::fabs(right - left) + 1.0; }
double Rectangle::getHeight() const { return std::fabs(bottom - top) + 1.0; }
double Rectangle::getHcenter() const { return (left + right) / 2.0; }
double Rectangle::getVcenter() const { return (top + bottom) / 2.0; }

bool Rectangle::include(double x, double y) const { return top <= y && y <= bottom && left <= x && x <= right; }

bool Rectangle::include(const Point& p) const { return include(p.x, p.y); }

bool Rectangle::include(const Rectangle& other) const {
    return other.top >= top && other.left >= left && other.bottom <= bottom && other.right <= right;
}

// The disjoint rectangles (0,0,9,9) and (20,0,29,9) give left 20 and right 9, which set reorders
// into the 9 to 20 gap.
void Rectangle::clip(const Rectangle& other) {
    set(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
        std::min(bottom, other.bottom));
}

}  // namespace Stimora
