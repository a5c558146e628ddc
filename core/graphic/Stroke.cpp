/*
 * Defines the two shared strokes, the constructors and set(); a stroke made with no arguments is a
 * solid white line one pixel wide.
 */
#include "core/graphic/Stroke.h"

namespace Stimora {

namespace {

// All sixteen pattern bits set, so no part of the line is skipped.
constexpr std::uint16_t solid = 0xFFFF;

}  // namespace

Stroke Stroke::null_line(Color::null_color, 0.0, solid);
Stroke Stroke::hair_line(Color(0.75), 1.0, solid);

Stroke::Stroke() : color(Color::white), width(1.0), pattern(solid) {}

Stroke::Stroke(const Color& color, double width, std::uint16_t pattern)
    : color(color), width(width), pattern(pattern) {}

Stroke& Stroke::set(const Color& color, double width, std::uint16_t pattern) {
    this->color = color;
    this->width = width;
    this->pattern = pattern;
    return *this;
}

}  // namespace Stimora
