#pragma once
#include <utility>

#include "core/graphic/Color.h"
#include "core/graphic/Shape.h"
#include "core/graphic/Stroke.h"

namespace Stimora {

// A shape T with a fill colour and an outline of its own, both off at first (a transparent fill
// and a stroke of width 0), so that a new one draws nothing.
template <class T>
class Shape::Colored : public T {
public:
    Color fill;
    Stroke stroke;

    // The two arguments make the shape T itself.
    template <class A, class B>
    Colored(A&& first, B&& second)
        : T(std::forward<A>(first), std::forward<B>(second)), fill(Color::null_color), stroke(Stroke::null_line) {}

    using T::draw;

    // The fill when it is not fully transparent, then the outline when it has a width.
    Colored& draw(Drawable& target) override {
        if (fill.getA() != 0.0) T::draw(fill, target);
        if (stroke.width != 0.0) T::draw(stroke, target);
        return *this;
    }

    Colored& draw(const Color& color, Drawable& target) override {
        T::draw(color, target);
        return *this;
    }

    Colored& draw(const Stroke& outline, Drawable& target) override {
        T::draw(outline, target);
        return *this;
    }
};

}  // namespace Stimora
