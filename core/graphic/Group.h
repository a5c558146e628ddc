#pragma once
#include <vector>

#include "core/graphic/FigureDatum.h"

namespace Stimora {

class Image;
class Rectangle;

// Figures drawn together, relative to the group's datum, under one clip and one transform. The
// group holds plain pointers: it owns neither its members nor its clip image.
class Group : public virtual FigureDatum {
public:
    enum CLIP_MODE { NO_CLIP = 0, CLIP_TO_AREA = 1, CLIP_TO_IMAGE = 3 };

    struct CLIP_AREA {
        double top;
        double left;
        double width;
        double height;
    };

    struct VECTOR {
        double x;
        double y;
        double z;
    };

    int clip_mode;
    CLIP_AREA clip_area;  // meaningful in CLIP_TO_AREA
    Image* clip_image;    // the mask in CLIP_TO_IMAGE
    std::vector<Figure*> members;  // in drawing order
    double rotation;               // in degrees, about axis
    VECTOR axis;
    VECTOR scale;

    Group();
    ~Group() override;

    Group& draw(Drawable& target) override;
    // Turns clipping off, whatever the argument.
    virtual Group& clip(bool);
    // Clips to a copy of the rectangle's area.
    virtual Group& clip(const Rectangle& area);
    virtual Group& clip(Image* mask);

    // A figure appended twice is drawn twice.
    Group& append(Figure& figure);
    Group& append(Figure* figure);
    // An index outside the list does nothing.
    Group& remove(int index);
    // An index outside the list throws std::out_of_range and leaves the list as it was.
    Group& replace(int index, Figure* figure);
};

}  // namespace Stimora
