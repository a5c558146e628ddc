// A user's program of the Mac framework. Compiled with one of the USES_ macros it also uses a part
// that only the Windows framework has; compiled with none it uses only what the Mac framework has.
#include "stimora.h"

using namespace Stimora;

#if defined(USES_CONSTANT)
// An experiment as a user writes one: the use lies in its own constructor.
class Experiment : public ExperimentalMethods::Constant {
public:
    void declareVariables() override {}
    void trial() override {}
};
#elif defined(USES_DEMO)
class Experiment : public ExperimentalMethods::Demo {
public:
    void declareVariables() override {}
    void trial() override {}
};
#endif

void stimora_main() {
    double contrast = 0.5;
    Interval unit;
    0.0 <= unit <= 1.0;
    Independent.append(contrast).label("contrast").range(unit);
    Image picture(16, 16, Image::RGB, Image::BYTE);
    picture.clear(Color::white).pix(2, 3, Color::black);
    picture.draw();
#if defined(USES_CONSTANT) || defined(USES_DEMO)
    Experiment experiment;
    experiment.run();
#elif defined(USES_MATRIX)
    Matrix m(3, 3);
#elif defined(USES_IMAGE_OPERATION)
    picture.convert(Image::GRAY);
#elif defined(USES_PNG_SAVE)
    picture.save("%USER_DOCUMENTS%/picture.png");
#elif defined(USES_PNG_LOAD)
    Image loaded("%USER_DOCUMENTS%/picture.png");
#elif defined(USES_GABOR)
    QuickGabor patch(16.0, 8.0, contrast, 45.0, 0.0);
#elif defined(USES_NORMAL_DENSITY)
    contrast *= StimulusTemplate::normalDensity(8.0, 0.0);
#endif
}
