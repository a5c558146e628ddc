// A detection experiment by the method of constant stimuli: a Gabor patch of one of three
// contrasts, shown for 200 ms after a fixation cross, and the question whether it was seen (right
// arrow) or not (left arrow). Each contrast is shown twice, in a shuffled order; the result file
// takes one line per trial; Esc at the question ends the session there. The experimental methods
// are part of the Windows framework only.
#include "stimora.h"

using namespace Stimora;

class Detection : public ExperimentalMethods::Constant {
public:
    explicit Detection(Canvas& canvas) : canvas(canvas), patch(16.0, 16.0, 0.0, 90.0, 0.0) {
        patch.centering(canvas);
    }

    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(0.05).level(0.1).level(0.2);
        independents.append(wavelength).label("Wavelength").level(16);  // one level: a constant
        dependents.append(seen).label("Seen");
        dependents.append(missed).label("Missed");
        repeats = 2;
        comment = "Gabor detection; Seen: 1 right arrow, 0 left arrow";
    }

    void trial() override {
        patch.setContrast(contrast);
        patch.setWavelength(wavelength);

        Display::clear(Color::gray, Display::BACK);
        Display::rect(Rectangle(507, 383, 516, 384), Color::black);  // a fixation cross
        Display::rect(Rectangle(511, 379, 512, 388), Color::black);
        Display::flip(30);  // shown for 30 refreshes: 500 ms at 60 Hz
        canvas.resetCounters();

        Display::clear(Color::gray, Display::BACK);
        patch.draw(canvas);
        Display::flip(12);  // 200 ms

        Display::clear(Color::gray, Display::BACK);
        Display::msg("Seen?  right arrow: yes   left arrow: no", 380, 384, Color::white);
        Display::flip();
        missed = canvas.missedFrames;  // refreshes missed while the cross and the patch showed
        Keyboard::clear();  // a key pressed before the question is no answer
        for (;;) {
            if (Keyboard::right.pushed()) {
                seen = 1;
                return;
            }
            if (Keyboard::left.pushed()) {
                seen = 0;
                return;
            }
            if (Keyboard::esc.pushed()) {  // the experimenter ends the session: no answer, no row
                throw Exception(typeid(*this), "SESSION ENDED",
                                "Esc in trial " + std::to_string(currentTrial));
            }
        }
    }

private:
    Canvas& canvas;
    QuickGabor patch;
    double contrast = 0;
    int wavelength = 0;
    int seen = 0;
    int missed = 0;
};

void stimora_main() {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    canvas.startCounting();
    Detection experiment(canvas);
    experiment.run();
}
