#include "extension/standard/stimulus_templates/Gabor.h"

#include <cmath>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {
namespace StimulusTemplate {

Gabor::Gabor() : contrast(0.0), sigma(0.0), x(0.0), y(0.0), width(0), height(0) {}

Gabor::~Gabor() {}

Gabor& Gabor::setContrast(double contrast) {
    this->contrast = contrast;
    return *this;
}

Gabor& Gabor::setWavelength(const Length& wavelength) {
    refuseUnusableWavelength(wavelength);
    this->wavelength = wavelength;
    return *this;
}

Gabor& Gabor::setOrientation(const Angle& orientation) {
    this->orientation = orientation;
    return *this;
}

Gabor& Gabor::setPhase(const Angle& phase) {
    this->phase = phase;
    return *this;
}

// The sinusoid's argument is divided by the wavelength: zero, a negative or an unending length
// would draw stripes of no number as black, and say nothing.
void Gabor::refuseUnusableWavelength(const Length& wavelength) const {
    const double inPixels = wavelength.inPixels();
    if (!(inPixels > 0.0) || !std::isfinite(inPixels)) {
        throw Exception(typeid(*this), "ARGUMENT ERROR", "The wavelength must be a positive, finite length.");
    }
}

Point Gabor::getDatum() const { return Point(x + width * 0.5, y + height * 0.5, 0.0); }

Gabor& Gabor::setDatum(const Point& p) { return centering(p.x, p.y, 0.0); }

Gabor& Gabor::centering(const Point& p) { return centering(p.x, p.y, 0.0); }

// A place that is not a finite number is on no canvas: nothing is drawn. One beyond int lies far
// off every canvas, and goes to int's end.
Gabor& Gabor::draw(Drawable& target) {
    if (!std::isfinite(x) || !std::isfinite(y)) return *this;
    return draw(saturatedInt(x), saturatedInt(y), target);
}

}  // namespace StimulusTemplate
}  // namespace Stimora
