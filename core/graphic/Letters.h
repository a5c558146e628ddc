#pragma once
#include <string>
#include <vector>

#include "core/graphic/FigureDatum.h"
#include "core/graphic/Font.h"
#include "core/graphic/Shape.h"

namespace Stimora {

class APIFontProperties;

// A text in an outline font, anchored at its datum. The framework never rasterises it: the
// canvas that is the default target when the letters are made (or re-cached) has its platform
// render and measure them, and the canvas that draws them has that rendering made for its own
// context when it lacks one there. The rendering's GL objects go back to the context that holds
// them, whichever canvas is the default target.
class Letters : public virtual Shape, public virtual FigureDatum {
public:
    enum HorizontalAlign { LEFT = 0, CENTER = 1, RIGHT = 2 };  // any other value draws as LEFT

    // The platform's renderings of the text, made, filled and released by the platform layer;
    // only the first is used.
    std::vector<APIFontProperties*> fontProperties;
    std::wstring str;
    Font textFont;
    double width;   // in pixels, as the platform measured the text; 0 until it has
    double height;  // in pixels; 0 until measured
    int align;      // used when drawn through Drawable::letters

    // An empty text in the default font; it caches nothing.
    Letters();
    // Cached at once when the default target is a canvas.
    Letters(const std::wstring& str, const Font& font);
    ~Letters() override;

    Letters(const Letters&) = delete;
    Letters& operator=(const Letters&) = delete;

    Point getDatum() const override;
    Letters& setDatum(const Point& p) override;
    // Centres the text on the point.
    Letters& centering(const Point& p) override;
    using Figure::centering;

    Letters& draw(Drawable& target) override;  // in white
    Letters& draw(const Color& color, Drawable& target) override;
    Letters& draw(const Stroke& stroke, Drawable& target) override;  // in the stroke's colour

    virtual Font& getFont();
    virtual std::wstring& getString();
    // A new look or text, rendered and measured anew when cache is true.
    virtual Letters& font(const Font& font, bool cache);
    virtual Letters& string(const std::wstring& text, bool cache);
    // On the default canvas: true renders and measures, false releases the rendering. Without
    // a canvas nothing happens.
    virtual Letters& cache(bool on);
    virtual Letters& operator=(const std::wstring& text);
    // Centred on the point, like centering.
    virtual Letters& move_to(double x, double y, double z);
    // Drawn with this alignment once; the letters keep their own.
    virtual Letters& draw(const Color& color, HorizontalAlign align, Drawable& target);
};

}  // namespace Stimora
