#include "extension/standard/stimulus_templates/Gabor.h"

namespace Stimora {
namespace StimulusTemplate {

Gabor::Gabor() : contrast(0.0), sigma(0.0), x(0.0), y(0.0), width(0), height(0) {}

Gabor::~Gabor() {}

Gabor& Gabor::setContrast(double contrast) {
    this->contrast = contrast;
    return *this;
}

Gabor& Gabor::setWavelength(const Length& wavelength) {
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

Point Gabor::getDatum() const { return Point(x + width * 0.5, y + height * 0.5, 0.0); }

Gabor& Gabor::setDatum(const Point& p) { return centering(p.x, p.y, 0.0); }

Gabor& Gabor::centering(const Point& p) { return centering(p.x, p.y, 0.0); }

Gabor& Gabor::draw(Drawable& target) { return draw(static_cast<int>(x), static_cast<int>(y), target); }

}  // namespace StimulusTemplate
}  // namespace Stimora
