#pragma once
// The outline glyphs of the Windows fonts, each made once per GL context, font and character and
// shared by every letters object that shows it.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Stimora {

class OutlineGlyphs {
public:
    // One character's display list in the em units of its font, moving on by its advance at the
    // end, and the metrics the measure takes, in ems.
    struct Glyph {
        unsigned int list;
        double advance;  // the cell increment, or the black box's height where it is 0
        double height;   // the black box's height
    };

    // The glyphs of the text's characters in the font, in the context current now; those that
    // no letters object has used there yet are made with wglUseFontOutlinesW on the device
    // context given. False when an outline cannot be made; the glyphs made before it are kept.
    static bool find(HDC dc, const LOGFONTW& font, const std::wstring& text, std::vector<Glyph>& glyphs);

private:
    // The context (GLContextRegistry), the font's request as its bytes, the character.
    typedef std::tuple<unsigned long, std::string, wchar_t> Key;
    static std::map<Key, Glyph> glyphs_;

    static bool make(HDC dc, wchar_t character, Glyph& glyph);
    static void forgetContextsGone();
};

}  // namespace Stimora
