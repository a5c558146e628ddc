#pragma once
#include <string>
#include <vector>

namespace Stimora {

class APICanvasProperties;
class Color;
class Letters;

// The Windows rendering of one letters object: a display list per character, built from the
// outlines of the font's TrueType glyphs, in the em units of the font (scaled when drawn).
class APIFontProperties {
public:
    // The list offsets of texts of up to 100 characters, shared by all of them.
    static const unsigned short sharedIndices[100];
    // The face of a font that names no family.
    static const std::wstring default_face_;

    bool cached;
    unsigned int listBase;
    int count;      // one list per character
    double advance;  // the sum of the glyphs' advances, in em units
    double height;   // the tallest glyph's black box, in em units
    const unsigned short* indices;  // 0 .. count - 1 (at most 65535), handed to glCallLists
    unsigned long context;          // the GL context that holds the lists (GLContextRegistry)

    APIFontProperties();
    virtual ~APIFontProperties();

    APIFontProperties(const APIFontProperties&) = delete;
    APIFontProperties& operator=(const APIFontProperties&) = delete;

    // Builds the lists in the canvas's context and measures the letters; nothing when cached.
    void loadFont(APICanvasProperties& canvas, Letters& letters);
    // Gives the lists back, to be deleted in their own context (GLContextRegistry).
    void release();
    void release(int unused);
    void measure(Letters& letters) const;
    // The text's baseline starts at (x, y), the glyphs rising toward smaller y. Lists not built,
    // or built in another context, are built (and the letters measured) in the canvas's first:
    // the letters show on the canvas that draws them.
    void draw(APICanvasProperties& canvas, Letters& letters, double x, double y, const Color& color);

private:
    std::vector<unsigned short> ownIndices;  // for texts of more than 100 characters, one run's

    void buildLists(APICanvasProperties& canvas, const Letters& letters);
};

}  // namespace Stimora
