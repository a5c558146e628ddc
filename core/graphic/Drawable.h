#pragma once
#include "core/graphic/Point.h"

namespace Stimora {

class Color;
class Ellipse;
class Group;
class Image;
class Letters;
class Line;
class Polygon;
class Rectangle;
class Stroke;

// The drawing target: one operation per kind of figure, which the figure's own draw calls.
class Drawable {
public:
    virtual ~Drawable() = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual Point getCenter() const = 0;
    virtual Drawable& clear(const Color& color) = 0;
    virtual Drawable& pix(double x, double y, const Color& color) = 0;
    virtual Drawable& line(const Line& line, const Color& color) = 0;
    virtual Drawable& line(const Line& line, const Stroke& stroke) = 0;
    virtual Drawable& rect(const Rectangle& rect, const Color& color) = 0;
    virtual Drawable& rect(const Rectangle& rect, const Stroke& stroke) = 0;
    virtual Drawable& ellipse(const Ellipse& ellipse, const Color& color) = 0;
    virtual Drawable& ellipse(const Ellipse& ellipse, const Stroke& stroke) = 0;
    // Filled in the target's current colour: a polygon carries none.
    virtual Drawable& polygon(const Polygon& polygon) = 0;
    virtual Drawable& polygon(const Polygon& polygon, const Color& color) = 0;
    virtual Drawable& polygon(const Polygon& polygon, const Stroke& stroke) = 0;
    virtual Drawable& figures(const Group& group) = 0;
    virtual Drawable& image(const Image& image) = 0;
    virtual Drawable& image(const Image& image, double x, double y) = 0;
    virtual Drawable& image(const Image& image, double alpha) = 0;
    virtual Drawable& letters(Letters& letters, const Color& color) = 0;

    // The stand-in target that refuses everything until a canvas exists; it never changes.
    static Drawable* dummy;
    // The default target: the dummy until the first canvas takes its place.
    static Drawable* prime;
    // Overlay figures gathered before a canvas exists; a canvas set up while the group holds a
    // figure draws the whole group at every flip. The group owns none of them.
    static Group billboard;

    // Whether the default target is a canvas (the dummy is not).
    static bool primeIsCanvas();
};

}  // namespace Stimora
