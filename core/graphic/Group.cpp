/*
 * Keeps a group's clip setting, transform and ordered list of member figure pointers; each setter
 * returns the group for chaining, and drawing hands the whole group to the target's figures call.
 */
#include "core/graphic/Group.h"

#include "core/graphic/Drawable.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {

Group::Group()
    : clip_mode(NO_CLIP),
      clip_area{0.0, 0.0, 0.0, 0.0},
      clip_image(nullptr),
      rotation(0.0),
      axis{0.0, 0.0, 1.0},
      scale{1.0, 1.0, 1.0} {}

Group::~Group() {}

Group& Group::draw(Drawable& target) {
    target.figures(*this);
    return *this;
}

Group& Group::clip(bool) {
    clip_mode = NO_CLIP;
    return *this;
}

Group& Group::clip(const Rectangle& area) {
    clip_mode = CLIP_TO_AREA;
    // Copied field by field in CLIP_AREA's order (top, left, width, height); the rectangle itself
    // is not kept.
    clip_area = {area.getTop(), area.getLeft(), area.getWidth(), area.getHeight()};
    return *this;
}

// Switching modes leaves the other mode's stored area or mask in place; only clip_mode says which
// one applies.
Group& Group::clip(Image* mask) {
    clip_mode = CLIP_TO_IMAGE;
    clip_image = mask;
    return *this;
}

Group& Group::append(Figure& figure) { return append(&figure); }

Group& Group::append(Figure* figure) {
    members.push_back(figure);
    return *this;
}

Group& Group::remove(int index) {
    if (index >= 0 && index < static_cast<int>(members.size())) members.erase(members.begin() + index);
    return *this;
}

Group& Group::replace(int index, Figure* figure) {
    members.at(static_cast<std::size_t>(index)) = figure;
    return *this;
}

}  // namespace Stimora
