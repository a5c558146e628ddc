#include "APIFontProperties.h"

#include <ApplicationServices/ApplicationServices.h>
#include <OpenGL/gl.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "APIImageProperties.h"
#include "APIImagePropertiesNative.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/Letters.h"

namespace Stimora {

struct APIFontProperties::Native {
    UniChar* text = nullptr;  // from calloc
    UniCharCount length = 0;
    ATSUStyle style = nullptr;
    ATSUTextLayout layout = nullptr;
};

namespace {

// A wide character is 32 bits here, so the text is UTF-32 in the machine's (little-endian) order.
CFStringRef stringOf(const std::wstring& text) {
    return CFStringCreateWithBytes(nullptr, reinterpret_cast<const UInt8*>(text.data()),
                                   static_cast<CFIndex>(text.size() * sizeof(wchar_t)), kCFStringEncodingUTF32LE,
                                   false);
}

// PostScript names are ASCII. A family with no Mac Roman form (or a font without a family) is
// looked up as the default face instead.
ATSUFontID fontOf(const Font& font) {
    const std::wstring& defaultFace = Font::default_font.family[0];
    const std::wstring* faces[] = {font.family.empty() ? &defaultFace : &font.family[0], &defaultFace};
    ATSUFontID id = kATSUInvalidFontID;
    for (const std::wstring* face : faces) {
        CFStringRef name = stringOf(*face);
        const char* bytes = name ? CFStringGetCStringPtr(name, kCFStringEncodingMacRoman) : nullptr;
        if (bytes) {
            ATSUFindFontFromName(bytes, std::strlen(bytes), kFontPostscriptName, kFontNoPlatformCode,
                                 kFontNoScriptCode, kFontNoLanguageCode, &id);
        }
        if (name) CFRelease(name);
        if (bytes) break;
    }
    return id;
}

ATSUStyle styleOf(const Font& font) {
    ATSUFontID fontID = fontOf(font);
    Fixed size = static_cast<Fixed>(static_cast<float>(font.size) * 65536);
    ATSUVerticalCharacterType vertical = kATSUStronglyHorizontal;
    Boolean bold = font.weight != 400;
    Boolean italic = font.style != Font::normal;
    Boolean off = false;
    const ATSUAttributeTag tags[] = {kATSUFontTag,       kATSUSizeTag,     kATSUVerticalCharacterTag,
                                     kATSUQDBoldfaceTag, kATSUQDItalicTag, kATSUQDUnderlineTag,
                                     kATSUQDCondensedTag, kATSUQDExtendedTag};
    const ByteCount sizes[] = {sizeof fontID, sizeof size, sizeof vertical, sizeof bold,
                               sizeof italic, sizeof off,  sizeof off,      sizeof off};
    const ATSUAttributeValuePtr values[] = {&fontID, &size, &vertical, &bold, &italic, &off, &off, &off};
    ATSUStyle style = nullptr;
    ATSUCreateStyle(&style);
    ATSUSetAttributes(style, 8, tags, sizes, values);
    return style;
}

}  // namespace

APIFontProperties::APIFontProperties()
    : cached_on_image(false),
      layout_ready(false),
      imageWidth(0),
      imageHeight(0),
      left(0),
      ascent(0),
      native(new Native) {}

// The image, and with it its texture, goes with the object.
APIFontProperties::~APIFontProperties() {
    if (layout_ready) {
        std::free(native->text);
        ATSUDisposeStyle(native->style);
        ATSUDisposeTextLayout(native->layout);
        layout_ready = false;
    }
    delete native;
}

void APIFontProperties::setLayout(Letters& letters) {
    if (layout_ready) return;
    // A text that is no valid Unicode (a lone surrogate) gives no string and is laid out empty.
    CFStringRef text = stringOf(letters.str);
    native->length = text ? static_cast<UniCharCount>(CFStringGetLength(text)) : 0;
    native->text = static_cast<UniChar*>(std::calloc(native->length + 1, sizeof(UniChar)));
    if (text) {
        CFStringGetCharacters(text, CFRangeMake(0, static_cast<CFIndex>(native->length)), native->text);
        CFRelease(text);
    }

    const UniCharCount n = native->length;
    native->style = styleOf(letters.textFont);
    const UniCharCount runLengths[] = {n};
    ATSUStyle styles[] = {native->style};
    ATSUCreateTextLayoutWithTextPtr(native->text, 0, n, n, 1, runLengths, styles, &native->layout);

    // The bounds of the ink relative to the origin on the baseline, y down: the top is negative
    // for ink above the baseline and positive when all of it lies below.
    Rect bounds = {0, 0, 0, 0};
    ATSUMeasureTextImage(native->layout, 0, n, 0, 0, &bounds);
    imageWidth = std::abs(bounds.right - bounds.left);
    imageHeight = std::abs(bounds.bottom - bounds.top);
    left = bounds.left;
    ascent = -bounds.top;
    letters.width = imageWidth;
    letters.height = imageHeight;
    layout_ready = true;
}

void APIFontProperties::cache_on_image(Letters& letters) {
    if (cached_on_image) return;
    setLayout(letters);
    if (imageWidth == 0 || imageHeight == 0) return;
    image.set(imageWidth, imageHeight, Image::RGBA, Image::BYTE);
    image.clear(Color(0, 0, 0, 0, true));
    CGContextRef context = image.api->native->context;
    if (context) {
        const ATSUAttributeTag tags[] = {kATSUCGContextTag};
        const ByteCount sizes[] = {sizeof context};
        const ATSUAttributeValuePtr values[] = {&context};
        ATSUSetLayoutControls(native->layout, 1, tags, sizes, values);
        // Quartz's y axis points up from the bottom edge: the baseline lies ascent below the top.
        draw_on_context(static_cast<float>(-left), static_cast<float>(imageHeight - ascent), 0, 0, 0, 1);
    }
    turnRowsOver();
    image.cache(true);
    cached_on_image = true;
}

void APIFontProperties::draw_on_context(float x, float y, double r, double g, double b, double a) {
    if (!layout_ready) return;
    CGContextSetRGBFillColor(image.api->native->context, static_cast<float>(r), static_cast<float>(g),
                             static_cast<float>(b), static_cast<float>(a));
    ATSUDrawText(native->layout, kATSUFromTextBeginning, kATSUToTextEnd, static_cast<Fixed>(x * 65536),
                 static_cast<Fixed>(y * 65536));
}

// The context writes the picture's top row first, where the image keeps its bottom row.
void APIFontProperties::turnRowsOver() {
    unsigned char* pixels = static_cast<unsigned char*>(image.getBitmapPtr());
    std::vector<unsigned char> line(image.lineBytes);
    for (int i = 0; i < image.height / 2; ++i) {
        unsigned char* upper = pixels + i * image.lineBytes;
        unsigned char* lower = pixels + (image.height - 1 - i) * image.lineBytes;
        std::memcpy(line.data(), upper, image.lineBytes);
        std::memcpy(upper, lower, image.lineBytes);
        std::memcpy(lower, line.data(), image.lineBytes);
    }
}

// The coverage goes in as a texture, made in the target's context if it has none there; the
// text's top-left corner goes `ascent` above the baseline.
void APIFontProperties::draw_cached_image(Drawable& target, double x, double y, const Color& color) {
    if (!cached_on_image) return;
    if (!image.api->textureIsCurrent()) image.cache(true);
    image.setDatum(Point(x, y - ascent, 0));
    if (color.getA() == 1.0) {
        drawThroughCoverage(target, color);
    } else {
        drawThroughDestinationAlpha(target, color);
    }
}

// An opaque colour in one pass, the coverage as its opacity: the texture gives only its alpha.
// These are the pixels that laying the colour over the box through a destination alpha cleared
// there and given the coverage makes, with one drawing set-up where that takes three.
void APIFontProperties::drawThroughCoverage(Drawable& target, const Color& color) {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_MODULATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
    dynamic_cast<Canvas&>(target).colorSetter(color);
    image.api->drawQuad(image.area.getLeft(), image.area.getTop());
    glPopAttrib();
}

// A colour with an alpha of its own through destination alpha: clear it in the text's box, add
// the glyphs' coverage, scale it by the colour's alpha, then lay the colour over the box weighted
// by it; the one pass would round the coverage times the alpha otherwise. The image's colour
// channels are 0, so its pass adds only alpha.
void APIFontProperties::drawThroughDestinationAlpha(Drawable& target, const Color& color) {
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    target.rect(image.area, Color(1, 1, 1, 0, true));
    glBlendFunc(GL_ONE, GL_ONE);
    target.image(image);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    target.rect(image.area, Color(1, 1, 1, color.getA(), true));
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
    target.rect(image.area, color);
    glPopAttrib();
}

}  // namespace Stimora
