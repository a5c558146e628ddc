/*
 * Checks that the context has enough auxiliary buffers, then draws the texture as one white quad
 * over the image's area into GL_AUX1 and sends drawing back to the back buffer.
 */
#include "core/graphic/TextureAuxiliaryDraw.h"

#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

namespace {
const GLint buffersForAux1 = 2;
}  // namespace

void drawTextureIntoAuxiliaryBuffer(const Image& image, unsigned int target, unsigned int texture) {
    GLint auxiliaryBuffers = 0;
    glGetIntegerv(GL_AUX_BUFFERS, &auxiliaryBuffers);
    if (auxiliaryBuffers < buffersForAux1) return;
    const Rectangle& area = image.area;
    glDrawBuffer(GL_AUX1);
    // Opaque white leaves the texels unchanged where the texture environment modulates.
    glColor4f(1, 1, 1, 1);
    glEnable(target);
    glBindTexture(target, texture);
    glBegin(GL_QUADS);
    // Texture coordinates span the image's width and height, with t = height at the area's top;
    // right and bottom get +1 so the quad covers their last pixel.
    glTexCoord2d(0, image.height);
    glVertex2d(area.getLeft(), area.getTop());
    glTexCoord2d(image.width, image.height);
    glVertex2d(area.getRight() + 1, area.getTop());
    glTexCoord2d(image.width, 0);
    glVertex2d(area.getRight() + 1, area.getBottom() + 1);
    glTexCoord2d(0, 0);
    glVertex2d(area.getLeft(), area.getBottom() + 1);
    glEnd();
    glDisable(target);
    glDrawBuffer(GL_BACK);
}

}  // namespace Stimora
