#include "APIFontProperties.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "APICanvasPropertiesNative.h"
#include "OutlineFontRequest.h"
#include "OutlineGlyphs.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Color.h"
#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/Letters.h"
#include "core/graphic/OpenGL.h"
#include "core/math/Math.h"

namespace Stimora {

namespace {

// glCallLists takes the list offsets as unsigned shorts: a longer text is called in runs of this
// many lists, each run from its own base.
const int listsPerRun = 65536;

}  // namespace

LOGFONTW outlineFontRequest(const Font& font) {
    LOGFONTW logfont;
    std::memset(&logfont, 0, sizeof logfont);
    logfont.lfHeight = Math::round(font.size);
    logfont.lfWeight = font.weight == 0 ? 400 : Math::round(font.weight);
    logfont.lfItalic = static_cast<BYTE>(font.style & 0xFF);
    logfont.lfCharSet = DEFAULT_CHARSET;
    logfont.lfQuality = ANTIALIASED_QUALITY;
    // A longer name is cut to what the field holds with its terminating zero.
    const std::wstring& face = font.family.empty() ? APIFontProperties::default_face_ : font.family[0];
    std::wcsncpy(logfont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return logfont;
}

const unsigned short APIFontProperties::sharedIndices[100] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
    50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
    75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};

const std::wstring APIFontProperties::default_face_ = L"MS UI Gothic";

APIFontProperties::APIFontProperties()
    : cached(false), listBase(0), count(0), advance(0), height(0), indices(nullptr), context(0) {}

APIFontProperties::~APIFontProperties() { release(); }

void APIFontProperties::loadFont(APICanvasProperties& canvas, Letters& letters) {
    if (cached) return;
    buildLists(canvas, letters);
    measure(letters);
}

// One list per character, calling the glyph that the letters objects of this font share, so
// that calling the lists in order lays the text out. A glyph that cannot be made leaves the
// object uncached.
void APIFontProperties::buildLists(APICanvasProperties& canvas, const Letters& letters) {
    const std::wstring& text = letters.str;
    const int n = static_cast<int>(text.size());
    std::vector<OutlineGlyphs::Glyph> glyphs;
    if (!OutlineGlyphs::find(canvas.native->hdc, outlineFontRequest(letters.textFont), text, glyphs)) {
        throw Exception("Failed to load font.");
    }
    GLuint base = glGenLists(n);
    double sumOfAdvances = 0;
    double tallest = 0;
    for (int i = 0; i < n; ++i) {
        glNewList(base + i, GL_COMPILE);
        glCallList(glyphs[i].list);
        glEndList();
        sumOfAdvances += glyphs[i].advance;
        tallest = std::max(tallest, glyphs[i].height);
    }

    listBase = base;
    count = n;
    advance = sumOfAdvances;
    height = tallest;
    context = GLContextRegistry::current();
    if (n <= 100) {
        indices = sharedIndices;
    } else {
        ownIndices.resize(std::min(n, listsPerRun));
        for (size_t i = 0; i < ownIndices.size(); ++i) ownIndices[i] = static_cast<unsigned short>(i);
        indices = ownIndices.data();
    }
    cached = true;
}

void APIFontProperties::release() {
    if (!cached) return;
    GLContextRegistry::deleteLists(context, listBase, count);
    std::vector<unsigned short>().swap(ownIndices);
    listBase = 0;
    count = 0;
    indices = nullptr;
    cached = false;
}

void APIFontProperties::release(int) { release(); }

void APIFontProperties::measure(Letters& letters) const {
    letters.width = advance * letters.textFont.size;
    letters.height = height * letters.textFont.size;
}

void APIFontProperties::draw(APICanvasProperties& canvas, Letters& letters, double x, double y, const Color& color) {
    if (!cached || context != GLContextRegistry::current()) {
        release();
        loadFont(canvas, letters);
    }
    const double size = letters.textFont.size;
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glColor4f(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
              static_cast<float>(color.a));
    glTranslated(x, y, 0);
    // Outlines point up and the canvas's y points down.
    glScaled(size, -size, 1);
    for (int first = 0; first < count; first += listsPerRun) {
        glListBase(listBase + first);
        glCallLists(std::min(listsPerRun, count - first), GL_UNSIGNED_SHORT, indices);
    }
    glListBase(0);
    glPopAttrib();
    glPopMatrix();
}

}  // namespace Stimora
