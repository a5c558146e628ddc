// The canvas's side of Mac text: each letters object holds one APIFontProperties.
#include "APIFontProperties.h"

#include "APICanvasProperties.h"
#include "core/graphic/Letters.h"

namespace Stimora {

// Caching again (after a new text or font) renders anew, so that what is drawn and measured is
// always the letters' present text.
void APICanvasProperties::cacheLetters(Letters& letters) {
    uncacheLetters(letters);
    letters.fontProperties.push_back(new APIFontProperties);
    letters.fontProperties[0]->cache_on_image(letters);
}

void APICanvasProperties::uncacheLetters(Letters& letters) {
    if (letters.fontProperties.empty()) return;
    delete letters.fontProperties[0];
    letters.fontProperties.clear();
}

// The rendering's texture is made in the target's context when it has none there. Alignment is
// the caller's.
void APICanvasProperties::drawLetters(Drawable& target, Letters& letters, double x, double y, const Color& color,
                                      int, double) {
    letters.fontProperties[0]->draw_cached_image(target, x, y, color);
}

}  // namespace Stimora
