#pragma once
// What the outline fonts ask GDI for: the logical font made for a letters object's Font.
#include <windows.h>

namespace Stimora {

class Font;

// The font's size in pixels, its weight (400 for 0), its style, and its first family (the
// default face when it has none), cut to what the face field holds with its terminating zero.
LOGFONTW outlineFontRequest(const Font& font);

}  // namespace Stimora
