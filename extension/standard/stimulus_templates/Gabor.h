#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/graphic/Figure.h"
#include "core/math/Angle.h"
#include "core/math/Length.h"

namespace Stimora {
namespace StimulusTemplate {

// A Gabor patch: a sinusoidal grating seen through a Gaussian window on mid-grey. This holds the
// patch's parameters and place; a concrete template decides how it is drawn. The patch is a
// square of width × height pixels placed by its top-left corner (x, y); its datum is the centre.
class Gabor : public virtual Figure {
public:
    Length wavelength;  // the grating's period
    Angle orientation;
    Angle phase;  // of the sinusoid at the patch's left edge
    double contrast;  // the sinusoid's amplitude around grey 0.5
    double sigma;  // the Gaussian's standard deviation, in pixels
    double x;
    double y;
    int width;
    int height;

    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::StimulusTemplate::Gabor")
    Gabor();
    ~Gabor() override;

    // Wavelength and sigma in pixels, orientation and phase in degrees.
    virtual Gabor& set(double wavelength, double sigma, double contrast, double orientation, double phase) = 0;
    virtual Gabor& set(const Length& wavelength, const Length& sigma, double contrast, const Angle& orientation,
                       const Angle& phase) = 0;
    // The next draw shows the new value; sigma changes only through set, since the window's
    // size follows from it.
    virtual Gabor& setContrast(double contrast);
    virtual Gabor& setWavelength(const Length& wavelength);
    virtual Gabor& setOrientation(const Angle& orientation);
    virtual Gabor& setPhase(const Angle& phase);
    Gabor& shift(double dx, double dy, double dz) override = 0;
    virtual Gabor& centering(double cx, double cy, double cz) = 0;
    virtual Gabor& centering(const Drawable& target) = 0;
    // With the top-left corner at (x, y), whatever the stored place.
    virtual Gabor& draw(int x, int y, Drawable& target) = 0;

    Point getDatum() const override;
    // Both centre the patch on the point.
    Gabor& setDatum(const Point& p) override;
    Gabor& centering(const Point& p) override;
    // At the stored place, each coordinate truncated to a whole pixel; nowhere when the place is
    // not a finite number.
    Gabor& draw(Drawable& target) override;

protected:
    // "ARGUMENT ERROR" unless the wavelength is a positive, finite number of pixels.
    void refuseUnusableWavelength(const Length& wavelength) const;
};

}  // namespace StimulusTemplate
}  // namespace Stimora
