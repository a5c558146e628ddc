// The software pointer, drawn by the canvas at every flip: the system cursor is hidden over a
// full-screen canvas, so a viewer who drags on the variable console needs one of his own.
#include "core/devices/Mouse.h"
#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {

void Mouse::drawPointer() {
    Rectangle borderAcross(11, 3), borderDown(3, 11), crossAcross(9, 1), crossDown(1, 9);
    if (!show_local_pointer_) return;
    // As last sampled, so that drawing the pointer never pumps a message or takes the input lock.
    const double atX = x.value(), atY = y.value();
    Drawable& target = *Drawable::prime;
    borderAcross.centering(atX, atY, 0).draw(Color::black, target);
    borderDown.centering(atX, atY, 0).draw(Color::black, target);
    crossAcross.centering(atX, atY, 0).draw(Color::white, target);
    crossDown.centering(atX, atY, 0).draw(Color::white, target);
}

}  // namespace Stimora
