#include <OpenGL/gl.h>

#include "APIImageProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImagePixelDrawing.h"

namespace Stimora {

// A cached image is one quad of its rectangle texture, in white under the texture environment
// the canvas keeps. An image whose texture lives in another context is drawn from its pixels.
void Canvas::drawImage(const Image& image, double x, double y) {
    useContext();
    if (!image.cached || !image.api->textureIsCurrent()) {
        drawImagePixels(image, x, y);
        return;
    }
    glColor4f(1, 1, 1, 1);
    image.api->drawQuad(x, y);
}

// The texture's coordinates are texels. Texture row height is the top edge of the image's top row
// (the buffer is bottom-up), so the image stands upright on the canvas, whose y axis points down.
void APIImageProperties::drawQuad(double x, double y) {
    const Image& image = *owner;
    const double right = x + image.area.getWidth();
    const double bottom = y + image.area.getHeight();
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, getTexIndex());
    glBegin(GL_QUADS);
    glTexCoord2d(0, image.height);
    glVertex2d(x, y);
    glTexCoord2d(image.width, image.height);
    glVertex2d(right, y);
    glTexCoord2d(image.width, 0);
    glVertex2d(right, bottom);
    glTexCoord2d(0, 0);
    glVertex2d(x, bottom);
    glEnd();
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
}

}  // namespace Stimora
