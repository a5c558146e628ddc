#include "OutlineGlyphs.h"

#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

std::map<OutlineGlyphs::Key, OutlineGlyphs::Glyph> OutlineGlyphs::glyphs_;

// wglUseFontOutlinesW keeps about 14 KB of every call for ever under Wine, whatever becomes of
// its list: made once per character, a text's glyphs cost memory as its characters are new,
// not as texts are made, and a text shown anew costs no outline at all. The font is made and
// selected only when a character is new.
bool OutlineGlyphs::find(HDC dc, const LOGFONTW& font, const std::wstring& text, std::vector<Glyph>& glyphs) {
    const unsigned long context = GLContextRegistry::current();
    const std::string request(reinterpret_cast<const char*>(&font), sizeof font);
    glyphs.clear();
    HFONT outlineFont = nullptr;
    HGDIOBJ previousFont = nullptr;
    bool madeAll = true;
    for (wchar_t character : text) {
        const Key key(context, request, character);
        auto known = glyphs_.find(key);
        if (known == glyphs_.end()) {
            if (!outlineFont) {
                outlineFont = CreateFontIndirectW(&font);
                previousFont = SelectObject(dc, outlineFont);
                forgetContextsGone();
            }
            Glyph made;
            madeAll = make(dc, character, made);
            if (!madeAll) break;
            known = glyphs_.emplace(key, made).first;
        }
        glyphs.push_back(known->second);
    }
    if (outlineFont) {
        SelectObject(dc, previousFont);
        DeleteObject(outlineFont);
    }
    return madeAll;
}

// One glyph into a list of its own, as filled polygons; the list ends by moving on by the
// glyph's advance. A glyph that cannot be made gives its list back.
bool OutlineGlyphs::make(HDC dc, wchar_t character, Glyph& glyph) {
    const GLuint list = glGenLists(1);
    GLYPHMETRICSFLOAT metrics;
    if (wglUseFontOutlinesW(dc, character, 1, list, 0.0f, 0.0f, WGL_FONT_POLYGONS, &metrics) != TRUE) {
        glDeleteLists(list, 1);
        return false;
    }
    // A glyph without a cell increment (a vertical form) moves on by its height.
    glyph.list = list;
    glyph.advance = metrics.gmfCellIncX != 0 ? metrics.gmfCellIncX : metrics.gmfBlackBoxY;
    glyph.height = metrics.gmfBlackBoxY;
    return true;
}

// The lists of a context that is gone went with it.
void OutlineGlyphs::forgetContextsGone() {
    for (auto entry = glyphs_.begin(); entry != glyphs_.end();) {
        entry = GLContextRegistry::alive(std::get<0>(entry->first)) ? std::next(entry) : glyphs_.erase(entry);
    }
}

}  // namespace Stimora
