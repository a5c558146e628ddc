// Drawings of more than one primitive: groups under one clip (a rectangle or an image mask) and
// one transform, blocks of the back buffer copied, and the progress bar on the front buffer.
#include <algorithm>
#include <cmath>

#include "core/graphic/Canvas.h"
#include "core/graphic/GLStateScope.h"
#include "core/graphic/Group.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImagePixelDrawing.h"
#include "core/graphic/OpenGL.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

// The mask's alpha becomes the destination alpha under its area (its colour is added to the
// picture), and what is drawn next shows in proportion to it. The mask goes on the canvas that
// draws the group: the default target may be another canvas, or none.
void maskOn(Canvas& canvas, Image& mask) {
    const Color clearAlpha(1, 1, 1, 0, true);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    mask.area.draw(clearAlpha, canvas);
    glBlendFunc(GL_ONE, GL_ONE);
    mask.draw(canvas);
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
}

// The clip area as a scissor box (left, bottom, width, height) in window pixels, whose rows count
// from the bottom, cut to the canvas: an area reaching beyond the canvas clips no more than the
// canvas does, and one of infinite width or height reaches on from its left or top edge. False
// when an edge is no number: such an area holds no member.
bool scissorBoxOf(const Group::CLIP_AREA& clip, int width, int height, int box[4]) {
    const bool endlessWidth = std::isinf(clip.width), endlessHeight = std::isinf(clip.height);
    const double left = std::trunc(clip.left);
    const double right = endlessWidth ? HUGE_VAL : left + std::trunc(clip.width);
    const double bottom = endlessHeight ? -HUGE_VAL : std::trunc(height - clip.top - clip.height);
    const double top = endlessHeight ? std::trunc(height - clip.top) : bottom + std::trunc(clip.height);
    if (std::isnan(left) || std::isnan(right) || std::isnan(bottom) || std::isnan(top)) return false;
    const double x0 = std::clamp(left, 0.0, static_cast<double>(width));
    const double x1 = std::clamp(right, x0, static_cast<double>(width));
    const double y0 = std::clamp(bottom, 0.0, static_cast<double>(height));
    const double y1 = std::clamp(top, y0, static_cast<double>(height));
    box[0] = static_cast<int>(x0);
    box[1] = static_cast<int>(y0);
    box[2] = static_cast<int>(x1 - x0);
    box[3] = static_cast<int>(y1 - y0);
    return true;
}

}  // namespace

// A member point p reaches the canvas as datum + scale(rotate(p)).
Canvas& Canvas::figures(const Group& group) {
    useContext();
    GLStateScope scope(GLStateScope::WITH_MODELVIEW);
    if (group.clip_mode == Group::CLIP_TO_AREA) {
        int box[4];
        if (!scissorBoxOf(group.clip_area, width, height, box)) return *this;
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
    }
    if (group.clip_mode == Group::CLIP_TO_IMAGE && group.clip_image) maskOn(*this, *group.clip_image);
    Point d = group.getDatum();
    glTranslated(d.x, d.y, d.z);
    if (group.scale.x != 0 || group.scale.y != 0 || group.scale.z != 0) {
        glScaled(group.scale.x, group.scale.y, group.scale.z);
    }
    if (group.rotation != 0) glRotated(group.rotation, group.axis.x, group.axis.y, group.axis.z);
    for (Figure* member : group.members) member->draw(*this);
    if (group.clip_mode == Group::CLIP_TO_AREA) glDisable(GL_SCISSOR_TEST);
    if (group.clip_mode == Group::CLIP_TO_IMAGE) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return *this;
}

// OpenGL writes the block upward from the raster position, so that goes on the bottom edge of
// the target's bottom row, which is bottom + 1 in canvas coordinates. The block replaces what it
// lands on: blending, the alpha test or a texture would mix it with the picture.
void Canvas::copy(const Rectangle& source, const Rectangle& target, bool clearSource, const Color& clearColor) {
    requirePixelArea(source);
    requirePixelArea(target);
    useContext();
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_BACK);
    glPushAttrib(GL_ENABLE_BIT);
    for (GLenum capability : {GL_BLEND, GL_ALPHA_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D}) glDisable(capability);
    setRasterPosition(target.getLeft(), target.getBottom() + 1);
    glCopyPixels(saturatedInt(source.getLeft()), saturatedInt(height - source.getBottom() - 1),
                 saturatedInt(source.getWidth()), saturatedInt(source.getHeight()), GL_COLOR);
    glPopAttrib();
    if (clearSource) rect(source, clearColor);
}

Canvas& Canvas::setProgressBar(const Rectangle& area, Color bar, Color background) {
    progressBarArea = area;
    progressBarColor = bar;
    progressBarBackground = background;
    return *this;
}

Canvas& Canvas::setProgressBar(double left, double top, double right, double bottom, Color bar, Color background) {
    return setProgressBar(Rectangle(left, top, right, bottom), bar, background);
}

// Drawn on the front buffer, so it shows at once; the next flip covers it. The filled part
// reaches left + trunc(width × ratio), one column more than the area has at ratio 1, so it is
// held to the area's right edge.
void Canvas::progressbar(double ratio) {
    useContext();
    if (ratio > 1) ratio = 1;
    glDrawBuffer(GL_FRONT);
    rect(progressBarArea, progressBarBackground);
    if (ratio > 0) {
        const double reach = progressBarArea.getLeft() + saturatedInt(progressBarArea.getWidth() * ratio);
        Rectangle filled;
        filled.set(progressBarArea.getLeft(), progressBarArea.getTop(), std::min(reach, progressBarArea.getRight()),
                   progressBarArea.getBottom());
        rect(filled, progressBarColor);
    }
    glFlush();
    glDrawBuffer(GL_BACK);
}

}  // namespace Stimora
