// Drawings of more than one primitive: groups under one clip (a rectangle or an image mask) and
// one transform, blocks of the back buffer copied, and the progress bar on the front buffer.
#include <algorithm>

#include "core/graphic/Canvas.h"
#include "core/graphic/GLStateScope.h"
#include "core/graphic/Group.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImagePixelDrawing.h"
#include "core/graphic/OpenGL.h"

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

}  // namespace

// A member point p reaches the canvas as datum + scale(rotate(p)).
Canvas& Canvas::figures(const Group& group) {
    useContext();
    GLStateScope scope(GLStateScope::WITH_MODELVIEW);
    if (group.clip_mode == Group::CLIP_TO_AREA) {
        // Window rows count from the bottom.
        const Group::CLIP_AREA& clip = group.clip_area;
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(clip.left), static_cast<int>(height - clip.top - clip.height),
                  static_cast<int>(clip.width), static_cast<int>(clip.height));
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
    useContext();
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_BACK);
    glPushAttrib(GL_ENABLE_BIT);
    for (GLenum capability : {GL_BLEND, GL_ALPHA_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D}) glDisable(capability);
    setRasterPosition(target.getLeft(), target.getBottom() + 1);
    glCopyPixels(static_cast<int>(source.getLeft()), static_cast<int>(height - source.getBottom() - 1),
                 static_cast<int>(source.getWidth()), static_cast<int>(source.getHeight()), GL_COLOR);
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
        const double reach = progressBarArea.getLeft() + static_cast<int>(progressBarArea.getWidth() * ratio);
        Rectangle filled;
        filled.set(progressBarArea.getLeft(), progressBarArea.getTop(), std::min(reach, progressBarArea.getRight()),
                   progressBarArea.getBottom());
        rect(filled, progressBarColor);
    }
    glFlush();
    glDrawBuffer(GL_BACK);
}

}  // namespace Stimora
