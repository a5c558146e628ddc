#include "core/graphic/DrawableDummy.h"

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

DrawableDummy::~DrawableDummy() {}

void DrawableDummy::NoDrawableError() {
    // Thrown as a heap pointer, so a handler must catch Exception* rather than Exception, and it
    // then holds the object it caught.
    throw new Exception("Canvas-dependent function was called before the instantiation of Canvas.");
}

// No return statement follows because NoDrawableError is declared noreturn, so control never
// reaches the end of these non-void functions.
int DrawableDummy::getWidth() const { NoDrawableError(); }
int DrawableDummy::getHeight() const { NoDrawableError(); }
Point DrawableDummy::getCenter() const { NoDrawableError(); }
Drawable& DrawableDummy::clear(const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::pix(double, double, const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::line(const Line&, const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::line(const Line&, const Stroke&) { NoDrawableError(); }
Drawable& DrawableDummy::rect(const Rectangle&, const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::rect(const Rectangle&, const Stroke&) { NoDrawableError(); }
Drawable& DrawableDummy::ellipse(const Ellipse&, const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::ellipse(const Ellipse&, const Stroke&) { NoDrawableError(); }
Drawable& DrawableDummy::polygon(const Polygon&) { NoDrawableError(); }
Drawable& DrawableDummy::polygon(const Polygon&, const Color&) { NoDrawableError(); }
Drawable& DrawableDummy::polygon(const Polygon&, const Stroke&) { NoDrawableError(); }
Drawable& DrawableDummy::figures(const Group&) { NoDrawableError(); }
Drawable& DrawableDummy::image(const Image&) { NoDrawableError(); }
Drawable& DrawableDummy::image(const Image&, double, double) { NoDrawableError(); }
Drawable& DrawableDummy::image(const Image&, double) { NoDrawableError(); }
Drawable& DrawableDummy::letters(Letters&, const Color&) { NoDrawableError(); }
// Not an override of Drawable, so it is reached only through a DrawableDummy type, and it refuses
// like the rest.
Drawable& DrawableDummy::figures(const Group&, const Color&) { NoDrawableError(); }

}  // namespace Stimora
