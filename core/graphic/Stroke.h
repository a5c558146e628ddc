#pragma once
#include <cstdint>

#include "core/graphic/Color.h"

namespace Stimora {

// How an outline is drawn: its colour, its width in pixels (0: no outline) and a 16-bit
// stipple pattern (0xFFFF: a solid line).
class Stroke {
public:
    Color color;
    double width;
    std::uint16_t pattern;

    static Stroke null_line;  // no outline
    static Stroke hair_line;  // a solid light-grey line one pixel wide

    Stroke();
    Stroke(const Color& color, double width, std::uint16_t pattern);

    Stroke& set(const Color& color, double width, std::uint16_t pattern);
};

}  // namespace Stimora
