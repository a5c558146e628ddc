#include "core/graphic/Font.h"

namespace Stimora {

Font::Font() : size(20.0), weight(400), style(normal) {}

// "default" names the platform's face as it is now: a later change of the default does not
// reach a font already made. A default without a family gives a font without one, which the
// platform draws in its own face.
Font::Font(double size, int weight, Style style, std::wstring family) : size(size), weight(weight), style(style) {
    if (family == L"default") {
        if (!default_font.family.empty()) this->family.push_back(default_font.family[0]);
    } else {
        this->family.push_back(family);
    }
}

Font::~Font() {}

}  // namespace Stimora
