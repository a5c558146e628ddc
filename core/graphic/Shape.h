#pragma once
#include "core/graphic/Figure.h"

namespace Stimora {

class Color;
class Stroke;

// A figure that can be drawn filled in a colour or outlined with a stroke.
class Shape : public virtual Figure {
public:
    // Any shape with a fill colour and an outline of its own (ShapeColored.h).
    template <class T>
    class Colored;

    ~Shape() override;

    using Figure::draw;
    virtual Shape& draw(const Color& fill, Drawable& target) = 0;
    virtual Shape& draw(const Stroke& outline, Drawable& target) = 0;
};

}  // namespace Stimora
