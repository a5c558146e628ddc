#pragma once
#include "core/graphic/Point.h"

namespace Stimora {

class Drawable;
class Group;

// Anything that can be placed and drawn. Drawing is a double dispatch: a figure's draw calls the
// target's operation for its own kind. Each override returns its own class, so that calls chain
// on the concrete type.
class Figure {
public:
    virtual ~Figure() = 0;
    // The reference point; each class says which of its points that is.
    virtual Point getDatum() const = 0;
    // Places the figure by the given point; each class says which of its points goes there.
    virtual Figure& setDatum(const Point& p) = 0;
    virtual Figure& centering(const Point& p) = 0;
    virtual Figure& draw(Drawable& target) = 0;

    Figure& centering(const Figure& other);
    Figure& centering(double x, double y, double z);
    // setDatum of the datum moved by (dx, dy, dz). Virtual, because a figure whose datum is not
    // the point that setDatum places (a rectangle's centre, its top-left corner) moves itself.
    virtual Figure& shift(double dx, double dy, double dz);
    // Appends the figure to the end of the group's list; the group does not own it.
    Figure& appendTo(Group& group);
};

}  // namespace Stimora
