// ATSUI font lookup: faces found by PostScript name through fontconfig, and the best match
// that stands in for a face this system lacks, such as the Mac default HiraKakuPro-W3.
#include <gtest/gtest.h>

#include <string>

#include "FontLookup.h"
#include "TextDrawing.h"

namespace {

// Passes no platform, script or language code, so only the name bytes, their length and the name
// code choose the face; the id is written through the reference.
OSStatus find(const void* name, ByteCount length, FontNameCode code, ATSUFontID& id) {
    return ATSUFindFontFromName(name, length, code, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &id);
}

TEST(FontLookup, FindsInstalledFacesByPostScriptName) {
    struct Case {
        const char* postScriptName;
        const char* family;
        bool bold;
    };
    const Case cases[] = {
        {"DejaVuSans", "DejaVu Sans", false},
        {"DejaVuSans-Bold", "DejaVu Sans", true},
        {"DejaVuSerif", "DejaVu Serif", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postScriptName);
        ATSUFontID id = 0;
        // The length is the string's, without its terminating zero, so exactly the PostScript
        // name's bytes are read.
        ASSERT_EQ(find(c.postScriptName, std::string(c.postScriptName).size(), kFontPostscriptName, id), noErr);
        FT_Face face = faceForFontId(id);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(face->family_name, c.family);
        EXPECT_EQ((face->style_flags & FT_STYLE_FLAG_BOLD) != 0, c.bold);
        EXPECT_EQ(fontNamed(c.postScriptName), id) << "a second lookup names the same face";
    }
    // Regular and bold share the family "DejaVu Sans", so different ids show that faces are told
    // apart by PostScript name, not by family.
    EXPECT_NE(fontNamed("DejaVuSans"), fontNamed("DejaVuSans-Bold"));
}

TEST(FontLookup, ReadsOnlyTheGivenLengthOfTheName) {
    const char name[] = "DejaVuSans-Bold and more";
    ATSUFontID id = 0;
    // 15 is the length of "DejaVuSans-Bold"; the other 9 of the 24 characters must be ignored, so
    // the id matches the bold face rather than failing on the whole string.
    ASSERT_EQ(find(name, 15, kFontPostscriptName, id), noErr);
    EXPECT_EQ(id, fontNamed("DejaVuSans-Bold"));
}

TEST(FontLookup, StandsInForTheMacDefaultFaceWithFontconfigsBestMatch) {
    ATSUFontID id = 0;
    ASSERT_EQ(find("HiraKakuPro-W3", 14, kFontPostscriptName, id), noErr);
    FT_Face face = faceForFontId(id);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(face->family_name, "DejaVu Sans");
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    EXPECT_EQ(id, defaultFontId());
}

TEST(FontLookup, RefusesNamesItCannotLookUp) {
    // 77 is set before each call so that finding kATSUInvalidFontID afterwards shows a refused
    // lookup overwrites the id rather than leaving it.
    ATSUFontID id = 77;
    EXPECT_EQ(find(nullptr, 0, kFontPostscriptName, id), kATSUInvalidFontErr);
    EXPECT_EQ(id, static_cast<ATSUFontID>(kATSUInvalidFontID));
    id = 77;
    // Name code 1 is passed as a raw number; the test expects a family-name lookup to be refused
    // even though that family is installed.
    EXPECT_EQ(find("DejaVu Sans", 11, 1 /* family name */, id), kATSUInvalidFontErr);
    EXPECT_EQ(id, static_cast<ATSUFontID>(kATSUInvalidFontID));
    EXPECT_EQ(faceForFontId(kATSUInvalidFontID), nullptr);
    // A large arbitrary id is expected to map to no face, just as the invalid id does.
    EXPECT_EQ(faceForFontId(100000), nullptr);
}

}  // namespace
