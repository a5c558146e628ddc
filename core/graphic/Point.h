#pragma once

namespace Stimora {

// A position in canvas pixels: x to the right, y downwards; 2-D drawing ignores z.
class Point {
public:
    double x;
    double y;
    double z;

    Point();
    Point(double x, double y, double z);

    Point& set(double x, double y, double z);
};

}  // namespace Stimora
