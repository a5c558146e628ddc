#pragma once
// Figures gathered into one vertex array and handed to OpenGL at once, for the canvas's array
// operations: the vertices in the order, and in the colours, that drawing the figures one by one
// gives them, so that the picture is the same pixel for pixel, from a few calls where there were
// as many as vertices.
#include <vector>

#include "core/graphic/Canvas.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

class VertexBatch {
public:
    // Empty, for vertices in the colours that setter makes current (a canvas's colorSetter; with
    // none, a colour given stands for the current colour).
    void begin(Canvas::COLOR_SETTER setter);
    // The colour of the vertices that follow.
    void colour(const Color& color);
    void vertex(double x, double y);
    // A filled rectangle's corners in the order glRectd gives them.
    void quad(double left, double top, double right, double bottom);

    // Every vertex in one draw of the mode, or each run of `every` vertices in a draw of its own
    // (an outline's line loop) from the one array. The last colour given is current afterwards,
    // as the one-by-one drawing leaves it.
    void draw(GLenum mode, GLsizei every = 0);

private:
    Canvas::COLOR_SETTER setter_ = nullptr;
    int colours_ = 0;  // how many colours were given
    std::vector<GLfloat> xy_;
    // Bytes as glColor4ub takes them, when the setter rounds to bytes; otherwise the current
    // colour that the setter leaves, read back.
    std::vector<GLubyte> bytes_;
    std::vector<GLfloat> floats_;
    GLubyte byteColour_[4] = {};
    GLfloat floatColour_[4] = {};

    bool inBytes() const;
    void makeLastColourCurrent() const;
};

}  // namespace Stimora
