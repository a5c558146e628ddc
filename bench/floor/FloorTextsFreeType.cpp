// The texts beside the Mac build: each rendered once with FreeType as the stand-in's ATSUI renders
// it (the face fontconfig matches to the Mac's default, unhinted, at fractional pen positions),
// cut to its ink, and laid in one alpha texture; each frame draws them as blended quads in their
// colours, the ink's top-left corner where the Mac layer puts it.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <cmath>

#include "bench/floor/FloorScenes.h"

namespace Floor {

namespace {

FT_Face macDefaultFace(FT_Library library) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("HiraKakuPro-W3"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FT_New_Face(library, reinterpret_cast<const char*>(path), index, &face);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return face;
}

// One text's coverage in a plane whose y grows downward from the baseline, x from the pen's start
// (a glyph may reach left of it), and its ink box.
struct Coverage {
    static const int span = 1024, before = 32, above = 64, below = 32;
    std::vector<float> plane = std::vector<float>((before + span) * (above + below), 0.0f);
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;

    void add(int x, int y, unsigned char value) {
        const int row = y + above, column = x + before;
        if (value == 0 || column < 0 || column >= before + span || row < 0 || row >= above + below) return;
        float& p = plane[row * (before + span) + column];
        const float a = value / 255.0f;
        p = a + p * (1 - a);
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
    }
    unsigned char at(int x, int y) const {
        return static_cast<unsigned char>(std::lround(plane[(y + above) * (before + span) + x + before] * 255));
    }
};

Coverage render(FT_Face face, const std::wstring& text) {
    Coverage coverage;
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(Bench::textSize * 64), 72, 72);
    long long pen = 0;  // 16.16
    for (wchar_t code : text) {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
        const long long origin = pen >> 10;  // 26.6
        FT_Outline_Translate(&face->glyph->outline, origin & 63, 0);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int x0 = static_cast<int>((origin >> 6) + face->glyph->bitmap_left);
            const int y0 = -face->glyph->bitmap_top;
            for (unsigned r = 0; r < bitmap.rows; ++r) {
                for (unsigned c = 0; c < bitmap.width; ++c) {
                    coverage.add(x0 + static_cast<int>(c), y0 + static_cast<int>(r), bitmap.buffer[r * bitmap.pitch + c]);
                }
            }
        }
        pen += face->glyph->linearHoriAdvance;
    }
    return coverage;
}

class Texts : public Scene {
public:
    Texts() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        FT_Face face = macDefaultFace(library);
        const std::vector<Bench::Text> all = Bench::texts();
        std::vector<Coverage> rendered;
        int atlasHeight = 0;
        for (const Bench::Text& t : all) {
            rendered.push_back(render(face, t.text));
            atlasHeight += rendered.back().bottom - rendered.back().top;
        }
        std::vector<unsigned char> atlas(atlasWidth * atlasHeight, 0);
        batch.mode = GL_QUADS;
        batch.blend = true;
        int row = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const Coverage& c = rendered[i];
            const int w = c.right - c.left, h = c.bottom - c.top;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) atlas[(row + y) * atlasWidth + x] = c.at(c.left + x, c.top + y);
            }
            // The Mac layer puts the ink's left edge at x and its top `ascent` above the baseline.
            const float l = static_cast<float>(all[i].x), t = static_cast<float>(all[i].y + c.top);
            const float v0 = static_cast<float>(row) / atlasHeight, v1 = static_cast<float>(row + h) / atlasHeight;
            const float u1 = static_cast<float>(w) / atlasWidth;
            batch.vertex(l, t, 0, v0, all[i].colour);
            batch.vertex(l + w, t, u1, v0, all[i].colour);
            batch.vertex(l + w, t + h, u1, v1, all[i].colour);
            batch.vertex(l, t + h, 0, v1, all[i].colour);
            row += h;
        }
        FT_Done_Face(face);
        FT_Done_FreeType(library);
        batch.texture = textureOf(GL_ALPHA, atlasWidth, atlasHeight, GL_ALPHA, GL_UNSIGNED_BYTE, atlas.data());
    }
    void draw(int) override { batch.draw(); }

private:
    static const int atlasWidth = Coverage::span;
    Batch batch;
};

}  // namespace

std::unique_ptr<Scene> textScene() { return std::unique_ptr<Scene>(new Texts); }

}  // namespace Floor
