#include <cmath>

#include "core/graphic/Canvas.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {
namespace DirectGetColor {

// x × 255 to the nearest byte, ties to the even neighbour. Colour arithmetic may leave [0, 1]
// (0.6 + 0.6): such a value is drawn as the nearest byte there is, never wrapped around.
unsigned char round8bit(double x) {
    double scaled = x * 255.0;
    if (!(scaled > 0)) return 0;
    if (scaled >= 255) return 255;
    double whole = std::floor(scaled + 0.5);
    if (whole - scaled == 0.5 && std::fmod(whole, 2.0) != 0) whole -= 1;
    return static_cast<unsigned char>(whole);
}

void setColor4ub(const Color& color) {
    glColor4ub(round8bit(color.r), round8bit(color.g), round8bit(color.b), round8bit(color.a));
}

void setColorClear4ub(const Color& color) {
    glClearColor(round8bit(color.r) / 255.0f, round8bit(color.g) / 255.0f, round8bit(color.b) / 255.0f,
                 round8bit(color.a) / 255.0f);
}

void setColor4Through(const Color& color) { glColor4d(color.r, color.g, color.b, color.a); }

void setColorClaer4Through(const Color& color) {
    glClearColor(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
                 static_cast<float>(color.a));
}

}  // namespace DirectGetColor
}  // namespace Stimora
