#pragma once
#include "core/graphic/Color.h"
#include "core/graphic/Shape.h"

namespace Stimora {

// An axis-aligned rectangle whose edges are inclusive pixel bounds: from left 0 to right 9 it
// covers ten pixels. Its datum is read as the centre but set as the top-left corner, so
// getDatum and setDatum are not inverse.
class Rectangle : public virtual Shape {
public:
    double left;
    double top;
    double right;
    double bottom;
    Color color;  // what draw(Drawable&) fills with

    // Edges at 0 until a setter places them.
    Rectangle();
    // Edges (0, 0, width - 1, height - 1); a size of 0 or below throws "SIZE ERROR".
    Rectangle(double width, double height);
    // Edges (l, t, r, b); throws "SIZE ERROR" unless r > l and b > t.
    Rectangle(double l, double t, double r, double b);
    ~Rectangle() override;

    Point getDatum() const override;
    // Puts the top-left corner at the point.
    Rectangle& setDatum(const Point& p) override;
    virtual Rectangle& centering(const Drawable& target);
    virtual Rectangle& centering(const Figure& other);
    Rectangle& centering(const Point& p) override;
    virtual Rectangle& centering(double x, double y, double z);
    virtual Rectangle& move_to(double x, double y, double z);
    Rectangle& shift(double dx, double dy, double dz) override;
    Rectangle& draw(Drawable& target) override;
    Rectangle& draw(const Color& fill, Drawable& target) override;
    Rectangle& draw(const Stroke& outline, Drawable& target) override;

    // On the default target.
    Rectangle& draw();
    Rectangle& draw(const Color& fill);

    // No check of the size.
    Rectangle& set(double width, double height);
    // Two corners in any order: each pair of edges is stored ordered.
    Rectangle& set(double l, double t, double r, double b);
    Rectangle& set(const Point& corner, const Point& opposite);
    // The edges of another rectangle; the colour stays.
    Rectangle& set(const Rectangle& other);
    void setColor(const Color& c);
    // A new size about the same centre.
    Rectangle& resize(double width, double height);

    double getLeft() const;
    double getTop() const;
    double getRight() const;
    double getBottom() const;
    double getWidth() const;   // |right - left| + 1
    double getHeight() const;  // |bottom - top| + 1
    double getHcenter() const;
    double getVcenter() const;

    // Edges included; a NaN coordinate is outside.
    bool include(double x, double y) const;
    bool include(const Point& p) const;
    bool include(const Rectangle& other) const;

    // The intersection with another rectangle, each pair of edges ordered again; rectangles
    // that do not overlap give the band lying between them.
    void clip(const Rectangle& other);
};

}  // namespace Stimora
