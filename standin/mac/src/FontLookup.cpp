// ATSUI's font lookup by PostScript name, over fontconfig. The Mac's default face,
// HiraKakuPro-W3, is not installed on Linux: a name that no face has gets fontconfig's best
// match for it (DejaVu Sans on a plain Debian system), so text still renders.
#include "FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <vector>

namespace {

// One face that fontconfig named: its file and its face index within that file. face stays null
// until faceForFontId first opens it.
struct FontFile {
    std::string path;
    int index;
    FT_Face face;
};

// Font id n names element n - 1; id 0 is kATSUInvalidFontID.
std::vector<FontFile>& fontFiles() {
    // Entries are only ever appended, so an id, being a position in this vector, keeps naming the
    // same file.
    static std::vector<FontFile> files;
    return files;
}

FT_Library freetype() {
    // Initialized on the first face opened. A failed init leaves it null for the rest of the
    // process.
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

// A linear search, so the same file and index always get the same id and share one open face. The
// first new file gets id 1, the next id 2.
ATSUFontID idForFile(const std::string& path, int index) {
    std::vector<FontFile>& files = fontFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].path == path && files[i].index == index) return static_cast<ATSUFontID>(i + 1);
    }
    files.push_back({path, index, nullptr});
    return static_cast<ATSUFontID>(files.size());
}

ATSUFontID idForPattern(const FcPattern* font) {
    FcChar8* path = nullptr;
    int index = 0;
    // A match with no file path gets no id. A missing index keeps 0, the file's first face.
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return kATSUInvalidFontID;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return idForFile(reinterpret_cast<const char*>(path), index);
}

ATSUFontID installedFaceNamed(const std::string& postScriptName) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.c_str()));
    FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    // FcFontList does no substitution, so only an exact PostScript name matches. Only the file and
    // index are asked for.
    FcFontSet* fonts = FcFontList(nullptr, pattern, properties);
    ATSUFontID id = kATSUInvalidFontID;
    // Where several faces carry the name, the first one listed is taken.
    if (fonts && fonts->nfont > 0) id = idForPattern(fonts->fonts[0]);
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    return id;
}

// An empty family asks for fontconfig's default face.
ATSUFontID bestMatchForFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions fill in what the pattern leaves open before FcFontMatch ranks the fonts.
    // With no family given, this yields the configured default.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    ATSUFontID id = kATSUInvalidFontID;
    if (match) {
        id = idForPattern(match);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return id;
}

}  // namespace

ATSUFontID fontIdForPostScriptName(const std::string& name) {
    ATSUFontID id = installedFaceNamed(name);
    return id != kATSUInvalidFontID ? id : bestMatchForFamily(name);
}

ATSUFontID defaultFontId() {
    static const ATSUFontID id = bestMatchForFamily("");
    return id;
}

FT_Face faceForFontId(ATSUFontID id) {
    std::vector<FontFile>& files = fontFiles();
    // Valid ids run from 1 to the vector's size, so 0 or any id past the last lookup gives null.
    if (id == kATSUInvalidFontID || id > files.size()) return nullptr;
    FontFile& file = files[id - 1];
    // Opened on first use and kept. A failed open leaves face null, so a later call tries again.
    if (!file.face && FT_New_Face(freetype(), file.path.c_str(), file.index, &file.face) != 0) file.face = nullptr;
    return file.face;
}

extern "C" OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode nameCode,
                                         FontPlatformCode, FontScriptCode, FontLanguageCode, ATSUFontID* fontID) {
    if (!fontID) return kATSUInvalidFontErr;
    *fontID = kATSUInvalidFontID;
    // Only PostScript names are looked up. The name is taken as nameLength bytes and needs no NUL.
    if (!name || nameCode != kFontPostscriptName) return kATSUInvalidFontErr;
    ATSUFontID found = fontIdForPostScriptName(std::string(static_cast<const char*>(name), nameLength));
    // An id whose file does not open is reported as an invalid font, so no caller is handed an id
    // with no face behind it.
    if (!faceForFontId(found)) return kATSUInvalidFontErr;
    *fontID = found;
    return noErr;
}
