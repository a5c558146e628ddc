/*
 * Builds centring by another figure or coordinates, shifting and group appending on the virtual
 * datum accessors.
 */
#include "core/graphic/Figure.h"

#include "core/graphic/Group.h"

namespace Stimora {

Figure::~Figure() {}

Figure& Figure::centering(const Figure& other) { return centering(other.getDatum()); }

Figure& Figure::centering(double x, double y, double z) { return centering(Point(x, y, z)); }

Figure& Figure::shift(double dx, double dy, double dz) {
    // For example, datum (1, 2, 0) shifted by (3, 0, 0) is placed at (4, 2, 0).
    const Point datum = getDatum();
    return setDatum(Point(datum.x + dx, datum.y + dy, datum.z + dz));
}

Figure& Figure::appendTo(Group& group) {
    group.append(*this);
    return *this;
}

}  // namespace Stimora
