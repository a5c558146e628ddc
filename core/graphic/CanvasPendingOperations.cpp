// Image and text drawing arrive with the image and text layers; until then the canvas refuses
// them clearly rather than drawing nothing.
#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Canvas.h"

namespace Stimora {

namespace {
[[noreturn]] void notYetAvailable(const Canvas& canvas) {
    throw Exception(typeid(canvas), "API ERROR", "Image and text drawing are not available in this build.");
}
}  // namespace

Canvas& Canvas::image(const Image&) { notYetAvailable(*this); }
Drawable& Canvas::image(const Image&, double, double) { notYetAvailable(*this); }
Canvas& Canvas::image(const Image&, double) { notYetAvailable(*this); }
Canvas& Canvas::letters(Letters&, const Color&) { notYetAvailable(*this); }

}  // namespace Stimora
