// The canvas's side of outline-font text: each letters object holds one APIFontProperties.
#include "APIFontProperties.h"

#include "APICanvasProperties.h"
#include "core/graphic/Letters.h"

namespace Stimora {

// A letters object cached again (a new text or font) is built anew in the same object.
void APICanvasProperties::cacheLetters(Letters& letters) {
    if (letters.fontProperties.empty()) letters.fontProperties.push_back(new APIFontProperties);
    APIFontProperties& rendering = *letters.fontProperties[0];
    rendering.release();
    rendering.loadFont(*this, letters);
}

void APICanvasProperties::uncacheLetters(Letters& letters) {
    if (!letters.fontProperties.empty()) letters.fontProperties[0]->release();
}

// Alignment is the caller's: align and width are not used here. The lists draw themselves in the
// context current, the target's.
void APICanvasProperties::drawLetters(Drawable&, Letters& letters, double x, double y, const Color& color, int,
                                      double) {
    letters.fontProperties[0]->draw(*this, letters, x, y, color);
}

}  // namespace Stimora
