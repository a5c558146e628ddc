#include "core/graphic/Font.h"

namespace Stimora {

// The PostScript name of Hiragino Kaku Gothic Pro W3, the Mac's Japanese system face.
Font Font::default_font(20.0, 400, Font::normal, L"HiraKakuPro-W3");

}  // namespace Stimora
