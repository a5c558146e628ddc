// Images on the canvas: drawn where they stand or at a point, blended with a constant opacity,
// and read back from the back buffer.
#include <algorithm>

#include "APIImageProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/GLStateScope.h"
#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

Canvas& Canvas::image(const Image& image) {
    drawImage(image, image.area.getLeft(), image.area.getTop());
    return *this;
}

Drawable& Canvas::image(const Image& image, double x, double y) {
    drawImage(image, x, y);
    return *this;
}

// The opacity goes into the destination alpha of a box one pixel larger than the image, and the
// image is drawn weighted by it: image × alpha + picture × (1 − alpha).
Canvas& Canvas::image(const Image& image, double alpha) {
    useContext();
    const Color clearAlpha(1, 1, 1, 0, true);
    const Color alphaColor(0, 0, 0, alpha);
    const Rectangle& area = image.area;
    Rectangle box;
    box.set(area.getLeft() - 1, area.getTop() - 1, area.getRight() + 1, area.getBottom() + 1);
    GLStateScope scope(GLStateScope::ATTRIBUTES_ONLY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    rect(box, clearAlpha);
    glBlendFunc(GL_ONE, GL_ONE);
    rect(box, alphaColor);
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
    this->image(image);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return *this;
}

// OpenGL hands the rows over bottom-up, 4-byte aligned, which is the image's own layout, so
// image row 0 is the block's top row. A block narrower or lower than the image fills the image's
// top-left corner, its rows laid at the image's own row length; the rest keeps its pixels. A grey
// image takes the red channel, as a conversion to grey keeps it: GL_LUMINANCE would read the sum
// of red, green and blue.
void Canvas::to(Image& image, const Rectangle& source) {
    requirePixelArea(source);
    useContext();
    Rectangle block = source;
    const int width = saturatedInt(source.getWidth());
    const int height = saturatedInt(source.getHeight());
    if (!image.allocated) image.set(source, Image::RGB, Image::BYTE);
    if (image.width != width || image.height != height) {
        block.resize(std::min(width, image.width), std::min(height, image.height));
        block.centering(source.getDatum());
    }
    const int blockHeight = saturatedInt(block.getHeight());
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ROW_LENGTH, image.width);
    glPixelStorei(GL_PACK_SKIP_ROWS, image.height - blockHeight);
    glReadBuffer(GL_BACK);
    const GLenum format = image.pixcomp == Image::GRAY ? GL_RED : APIImageProperties::PixCompGL_[image.pixcomp];
    // The block's top-left pixel by one rule on both axes, in canvas coordinates; window rows count
    // from the bottom.
    const int left = saturatedInt(block.getLeft());
    const int top = saturatedInt(block.getTop());
    glReadPixels(left, saturatedInt(static_cast<double>(this->height) - top - blockHeight),
                 saturatedInt(block.getWidth()), blockHeight, format, APIImageProperties::PixPrecGL_[image.pixprec],
                 image.getBitmapPtr());
    glPopClientAttrib();
}

}  // namespace Stimora
