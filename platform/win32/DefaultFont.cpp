/*
 * Defines the program-wide default font, constructed once during static initialization.
 */
#include "core/graphic/Font.h"

namespace Stimora {

Font Font::default_font(20.0, 400, Font::normal, L"MS UI Gothic");

}  // namespace Stimora
