#include "core/graphic/ImagePixelDrawing.h"

#include "APIImageProperties.h"
#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

namespace {

struct WINDOW_POSITION {
    double x;
    double y;
};

// Where the point lands in window coordinates, through the current matrices and viewport.
WINDOW_POSITION windowPositionOf(double x, double y) {
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double point[4] = {x, y, 0, 1};
    double eye[4], clip[4];
    for (int row = 0; row < 4; ++row) {
        eye[row] = 0;
        for (int k = 0; k < 4; ++k) eye[row] += modelview[k * 4 + row] * point[k];
    }
    for (int row = 0; row < 4; ++row) {
        clip[row] = 0;
        for (int k = 0; k < 4; ++k) clip[row] += projection[k * 4 + row] * eye[k];
    }
    return {viewport[0] + (clip[0] / clip[3] + 1) * viewport[2] / 2,
            viewport[1] + (clip[1] / clip[3] + 1) * viewport[3] / 2};
}

// A raster position outside the view is invalid, and OpenGL then draws no pixel at all, not
// even the part of the image that would be visible. So the position is set at the middle of the
// view, where it is valid, and moved from there by a bitmap of no size, whose move is not
// clipped.
void moveRasterPositionTo(const WINDOW_POSITION& target) {
    glPushAttrib(GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2d(0, 0);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    GLfloat anchor[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, anchor);
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(target.x - anchor[0]), static_cast<GLfloat>(target.y - anchor[1]),
             nullptr);
}

}  // namespace

void setRasterPosition(double x, double y) {
    glRasterPos2d(x, y);
    GLint valid = GL_FALSE;
    glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (!valid) moveRasterPositionTo(windowPositionOf(x, y));
}

// The pixels go under the blending in force, as a cached image's quad does: the canvas's own
// blends by source alpha, so an RGBA image blends by its alpha and the others, opaque, replace;
// a mask or an opacity blend that sets blending of its own gets the same result, cached or not.
void drawImagePixels(const Image& image, double x, double y) {
    // The buffer's first row is the image's bottom row: the raster position is the bottom-left
    // corner.
    setRasterPosition(x, y + image.height);
    glDrawPixels(image.width, image.height, APIImageProperties::PixCompGL_[image.pixcomp],
                 APIImageProperties::PixPrecGL_[image.pixprec], image.getBitmapPtr());
}

}  // namespace Stimora
