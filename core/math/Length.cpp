/*
 * Holds a length as a count of pixels: the constructors and set() store the number as given, and
 * multiplying a double by a PixelUnit makes one.
 */
#include "core/math/Length.h"

namespace Stimora {

Length::Length() : pixels_(0.0) {}
Length::Length(int px) : pixels_(px) {}
Length::Length(double px) : pixels_(px) {}
Length::Length(double px, const PixelUnit&) : pixels_(px) {}

double Length::inPixels() const { return pixels_; }

Length& Length::set(double px) {
    pixels_ = px;
    return *this;
}

Length operator*(double px, const PixelUnit& unit) { return Length(px, unit); }

}  // namespace Stimora
