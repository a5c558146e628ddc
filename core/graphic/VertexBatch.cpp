#include "core/graphic/VertexBatch.h"

#include "core/graphic/ClientArrays.h"

namespace Stimora {

void VertexBatch::begin(Canvas::COLOR_SETTER setter) {
    setter_ = setter;
    colours_ = 0;
    xy_.clear();
    bytes_.clear();
    floats_.clear();
}

bool VertexBatch::inBytes() const { return setter_ == DirectGetColor::setColor4ub; }

void VertexBatch::colour(const Color& color) {
    colours_ += 1;
    if (inBytes()) {
        const double components[4] = {color.r, color.g, color.b, color.a};
        for (int i = 0; i < 4; ++i) byteColour_[i] = DirectGetColor::round8bit(components[i]);
        return;
    }
    if (setter_) setter_(color);
    glGetFloatv(GL_CURRENT_COLOR, floatColour_);
}

void VertexBatch::vertex(double x, double y) {
    // OpenGL keeps a vertex given in doubles as floats: the same rounding here.
    xy_.push_back(static_cast<GLfloat>(x));
    xy_.push_back(static_cast<GLfloat>(y));
    if (inBytes()) {
        bytes_.insert(bytes_.end(), byteColour_, byteColour_ + 4);
    } else {
        floats_.insert(floats_.end(), floatColour_, floatColour_ + 4);
    }
}

void VertexBatch::quad(double left, double top, double right, double bottom) {
    vertex(left, top);
    vertex(right, top);
    vertex(right, bottom);
    vertex(left, bottom);
}

// Vertices that share one colour are drawn in it as the current colour, which Mesa's llvmpipe
// fills faster than the same colour given with each vertex.
void VertexBatch::draw(GLenum mode, GLsizei every) {
    makeLastColourCurrent();
    const GLsizei count = static_cast<GLsizei>(xy_.size() / 2);
    if (count > 0) {
        const void* colours = nullptr;
        if (colours_ > 1) colours = inBytes() ? static_cast<const void*>(bytes_.data()) : floats_.data();
        ClientArrays arrays(xy_.data(), inBytes() ? GL_UNSIGNED_BYTE : GL_FLOAT, colours);
        if (every <= 0) {
            glDrawArrays(mode, 0, count);
        } else {
            for (GLsizei first = 0; first < count; first += every) glDrawArrays(mode, first, every);
        }
    }
}

// Before the draw, as the one-by-one drawing sets it: a colour set after it, while the caller
// still has the attributes pushed, is what Mesa keeps when they are popped. The draw from a
// colour array leaves the current colour as it is.
void VertexBatch::makeLastColourCurrent() const {
    if (colours_ == 0) return;
    if (inBytes()) {
        glColor4ubv(byteColour_);
    } else {
        glColor4fv(floatColour_);
    }
}

}  // namespace Stimora
