#pragma once
#include <string>
#include <vector>

namespace Stimora {

class Image;

// How a text in an outline font should look: its size, weight, style and face names. The
// platform layers turn it into their own font; only the first family is used.
class Font {
public:
    enum Style { normal = 0, italic = 1 };  // any style but normal is drawn as italic

    double size;  // the em height in pixels
    int weight;   // 400 is the normal weight
    Style style;
    std::vector<std::wstring> family;

    // The platform's default face, L"MS UI Gothic" on Windows and L"HiraKakuPro-W3" on the Mac,
    // at 20 pixels; a family asked for as L"default" is this one's first.
    static Font default_font;

    // The built-in bitmap font: 128 glyph images of 7 rows, one per character code, each as
    // wide as its advance less the one column that separates letters. Built once for the
    // process and never freed.
    static Image* font_minimum;
    static const int font_minimum_proportion[128];  // advance widths in pixels
    // Glyph c occupies bytes 7c .. 7c + 6, one row each from the top; the most significant
    // bit is the leftmost column.
    static const unsigned char font_minimum_GEN[128 * 7];
    static bool initialized;

    // Nothing uses it: a 20-pixel normal font with no family.
    Font();
    Font(double size, int weight, Style style, std::wstring family);
    virtual ~Font();

    static void initializeFontMinimum();
};

}  // namespace Stimora
