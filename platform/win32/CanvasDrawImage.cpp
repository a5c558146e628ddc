#include "APIImageProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImagePixelDrawing.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

// A cached image is one textured quad. Texture row 1 is the image's top row (the buffer is
// bottom-up and the image fills the texture's top-left corner), so the image stands upright on
// the canvas, whose y axis points down. An image whose texture lives in another context is drawn
// from its pixels.
void Canvas::drawImage(const Image& image, double x, double y) {
    useContext();
    if (!image.cached || !image.api->textureIsCurrent()) {
        drawImagePixels(image, x, y);
        return;
    }
    const APIImageProperties& texture = *image.api;
    const double v = static_cast<double>(texture.textureHeight - image.height) / texture.textureHeight;
    const double u = static_cast<double>(image.width) / texture.textureWidth;
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    const float right = static_cast<float>(x + image.area.getWidth());
    const float bottom = static_cast<float>(y + image.area.getHeight());
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, image.api->getTexIndex());
    glBegin(GL_QUADS);
    glTexCoord2d(0, 1);
    glVertex2f(left, top);
    glTexCoord2d(u, 1);
    glVertex2f(right, top);
    glTexCoord2d(u, v);
    glVertex2f(right, bottom);
    glTexCoord2d(0, v);
    glVertex2f(left, bottom);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

}  // namespace Stimora
