// A drifting Gabor patch whose variables the viewer adjusts while it runs, with the variable
// console of the Demo method: the up and down arrows choose a variable, left and right change it
// (with Shift by its second step), dragging a bar with the mouse sets it; Esc ends the program.
// The experimental methods are part of the Windows framework only.
#include "stimora.h"

using namespace Stimora;

class AdjustGabor : public ExperimentalMethods::Demo {
public:
    explicit AdjustGabor(Canvas& canvas) : canvas(canvas) {}

    void declareVariables() override {
        Interval range;
        independents.append(contrast).label("Contrast").range(0 <= range <= 1).step(0.1).step(0.5);
        independents.append(wavelength).label("Wavelength").range(4 <= range <= 128).step(2).step(16);
        independents.append(orientation).label("Orientation").range(0 <= range <= 135)
            .level(0).level(45).level(90).level(135);
        independents.append(drift).label("Drift").range(0 <= range <= 20).step(1).step(5);
    }

    // The trial runs its own frames until Esc; the console changes the variables at each flip.
    void trial() override {
        QuickGabor patch(wavelength, 24.0, contrast, orientation, 0.0);
        patch.centering(canvas);
        double phase = 0;
        while (!Keyboard::esc.pushed()) {
            patch.setContrast(contrast);
            patch.setWavelength(wavelength);
            patch.setOrientation(orientation);
            patch.setPhase(phase);
            Display::clear(Color::gray, Display::BACK);
            patch.draw(canvas);
            Display::flip();
            phase += drift;
        }
    }

private:
    Canvas& canvas;
    double contrast = 0.5;
    int wavelength = 32;  // pixels
    double orientation = 0;  // degrees; starts at the middle level, 90
    int drift = 4;  // degrees of phase per frame
};

void stimora_main() {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    AdjustGabor demo(canvas);
    demo.run();
}
