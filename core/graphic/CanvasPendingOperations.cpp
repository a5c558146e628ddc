// Text drawing arrives with the text layer; until then the canvas refuses it clearly rather
// than drawing nothing.
#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Canvas.h"

namespace Stimora {

namespace {
[[noreturn]] void notYetAvailable(const Canvas& canvas) {
    throw Exception(typeid(canvas), "API ERROR", "Image and text drawing are not available in this build.");
}
}  // namespace

Canvas& Canvas::letters(Letters&, const Color&) { notYetAvailable(*this); }

}  // namespace Stimora
