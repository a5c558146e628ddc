/*
 * Holds a text, its font and alignment, and leaves rendering and measuring to the canvas that is
 * the default target. The text constructor, font, string and assignment all end in cache, which
 * asks that canvas to make or drop its rendering. Drawing hands the letters and a colour to the
 * target's letters call.
 */
#include "core/graphic/Letters.h"

#include "APIFontProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Color.h"
#include "core/graphic/Stroke.h"

namespace Stimora {

namespace {

// The canvas that renders letters: the default target, when it is one.
Canvas* renderingCanvas() { return Drawable::primeIsCanvas() ? dynamic_cast<Canvas*>(Drawable::prime) : nullptr; }

}  // namespace

// No cache call here, so width and height stay 0 until a later cache, font or string call with
// true.
Letters::Letters() : textFont(Font::default_font), width(0), height(0), align(LEFT) {}

Letters::Letters(const std::wstring& str, const Font& font)
    : str(str), textFont(font), width(0), height(0), align(LEFT) {
    cache(true);
}

// The renderings go with the letters, and give their GL objects back in the contexts that hold
// them: the default canvas need not be the one that rendered them.
Letters::~Letters() {
    for (APIFontProperties* rendering : fontProperties) delete rendering;
}

Point Letters::getDatum() const { return FigureDatum::getDatum(); }

Letters& Letters::setDatum(const Point& p) {
    FigureDatum::setDatum(p);
    return *this;
}

// Align becomes CENTER as well, and stays so for later draws, so the target treats the datum as
// the text's middle.
Letters& Letters::centering(const Point& p) {
    align = CENTER;
    FigureDatum::centering(p);
    return *this;
}

Letters& Letters::draw(Drawable& target) { return draw(Color::white, target); }

Letters& Letters::draw(const Color& color, Drawable& target) {
    target.letters(*this, color);
    return *this;
}

Letters& Letters::draw(const Stroke& stroke, Drawable& target) { return draw(stroke.color, target); }

Font& Letters::getFont() { return textFont; }

std::wstring& Letters::getString() { return str; }

// The four fields are copied one by one. With cache false the default canvas is still asked, and
// it drops the rendering.
Letters& Letters::font(const Font& font, bool cache) {
    textFont.size = font.size;
    textFont.weight = font.weight;
    textFont.style = font.style;
    textFont.family = font.family;
    return this->cache(cache);
}

Letters& Letters::string(const std::wstring& text, bool cache) {
    str = text;
    return this->cache(cache);
}

Letters& Letters::cache(bool on) {
    if (Canvas* canvas = renderingCanvas()) canvas->cacheLetters(*this, on);
    return *this;
}

Letters& Letters::operator=(const std::wstring& text) { return string(text, true); }

// Unlike Rectangle::move_to, which places the top-left corner, this centres the text and switches
// its alignment to CENTER.
Letters& Letters::move_to(double x, double y, double z) { return centering(Point(x, y, z)); }

// The old alignment goes back on both paths. Drawing a CENTER text with RIGHT leaves align CENTER
// afterwards, even if letters throws.
Letters& Letters::draw(const Color& color, HorizontalAlign align, Drawable& target) {
    int own = this->align;
    this->align = align;
    try {
        target.letters(*this, color);
    } catch (...) {
        this->align = own;
        throw;
    }
    this->align = own;
    return *this;
}

}  // namespace Stimora
