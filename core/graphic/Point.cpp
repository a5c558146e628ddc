/*
 * A plain x, y, z triple, zero by default, reset in one chainable call.
 */
#include "core/graphic/Point.h"

namespace Stimora {

Point::Point() : x(0.0), y(0.0), z(0.0) {}

Point::Point(double x, double y, double z) : x(x), y(y), z(z) {}

Point& Point::set(double x, double y, double z) {
    this->x = x;
    this->y = y;
    this->z = z;
    return *this;
}

}  // namespace Stimora
