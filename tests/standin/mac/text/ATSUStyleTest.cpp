// ATSUI style attributes: the values the Mac text layer sets, and the sizes and values it
// must get right for them to take effect.
#include <gtest/gtest.h>

#include "ATSUStyle.h"
#include "FontLookup.h"
#include "TextDrawing.h"

namespace {

// Each test gets a fresh style from SetUp, and TearDown disposes of it.
class StyleAttributes : public ::testing::Test {
protected:
    void SetUp() override { ATSUCreateStyle(&style); }
    void TearDown() override { ATSUDisposeStyle(style); }

    // The value is copied into a local whose address is passed. The size defaults to sizeof(T), so
    // choosing the wrong T tests the size check.
    template <typename T>
    OSStatus set(ATSUAttributeTag tag, T value, ByteCount size = sizeof(T)) {
        ATSUAttributeValuePtr pointer = &value;
        return ATSUSetAttributes(style, 1, &tag, &size, &pointer);
    }

    ATSUStyle style = nullptr;
};

TEST_F(StyleAttributes, StartPlainAtTwelvePointsInTheDefaultFace) {
    EXPECT_EQ(style->font, defaultFontId());
    // 12 << 16 is 12 points in 16.16 Fixed.
    EXPECT_EQ(style->size, 12 << 16);
    EXPECT_FALSE(style->bold);
    EXPECT_FALSE(style->italic);
}

// The eight attributes, sizes and values of the Mac text layer, in one call.
TEST_F(StyleAttributes, TakeTheTextLayersAttributes) {
    ATSUFontID font = fontNamed("DejaVuSans-Bold");
    Fixed size = toFixed(20.0);
    ATSUVerticalCharacterType horizontal = kATSUStronglyHorizontal;
    Boolean bold = true, italic = true, off = false;
    ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag, kATSUVerticalCharacterTag, kATSUQDBoldfaceTag,
                               kATSUQDItalicTag, kATSUQDUnderlineTag, kATSUQDCondensedTag, kATSUQDExtendedTag};
    // The font and size attributes are 4 bytes, the vertical character type is 2, and each
    // QuickDraw flag is a 1-byte Boolean.
    ByteCount sizes[] = {4, 4, 2, 1, 1, 1, 1, 1};
    ATSUAttributeValuePtr values[] = {&font, &size, &horizontal, &bold, &italic, &off, &off, &off};
    ASSERT_EQ(ATSUSetAttributes(style, 8, tags, sizes, values), noErr);
    EXPECT_EQ(style->font, font);
    EXPECT_EQ(style->size, 20 << 16);
    EXPECT_TRUE(style->bold);
    EXPECT_TRUE(style->italic);
}

TEST_F(StyleAttributes, RefuseWhatTheyCannotDraw) {
    // A 2-byte font ID is refused for its size before its value is looked at.
    EXPECT_EQ(set<UInt16>(kATSUFontTag, 1), kATSUInvalidAttributeSizeErr);
    EXPECT_EQ(set<ATSUFontID>(kATSUFontTag, 100000), kATSUInvalidFontErr);
    EXPECT_EQ(set<Fixed>(kATSUSizeTag, 0), kATSUInvalidAttributeValueErr);
    EXPECT_EQ(set<Fixed>(kATSUSizeTag, -(12 << 16)), kATSUInvalidAttributeValueErr);
    // Underline, condensed and extended are taken only when false, as the call above sets them.
    EXPECT_EQ(set<Boolean>(kATSUQDUnderlineTag, true), kATSUInvalidAttributeValueErr);
    EXPECT_EQ(set<Boolean>(kATSUQDCondensedTag, true), kATSUInvalidAttributeValueErr);
    EXPECT_EQ(set<Boolean>(kATSUQDExtendedTag, true), kATSUInvalidAttributeValueErr);
    EXPECT_EQ(set<ATSUVerticalCharacterType>(kATSUVerticalCharacterTag, 1), kATSUInvalidAttributeValueErr);
    EXPECT_EQ(set<UInt32>(kATSUQDBoldfaceTag, 1), kATSUInvalidAttributeSizeErr);
    EXPECT_EQ(set<UInt32>(9999, 0), kATSUInvalidAttributeTagErr);
    // After every refusal above, the style keeps its defaults.
    EXPECT_EQ(style->font, defaultFontId());
    EXPECT_EQ(style->size, 12 << 16);
    EXPECT_FALSE(style->bold);
}

TEST_F(StyleAttributes, KeepTheRestOfACallWhenOneAttributeFails) {
    ATSUFontID missing = 100000;
    Fixed size = toFixed(30.0);
    Boolean italic = true;
    ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag, kATSUQDItalicTag};
    ByteCount sizes[] = {4, 4, 1};
    ATSUAttributeValuePtr values[] = {&missing, &size, &italic};
    // The call reports the failing font, yet the size and italic in the same call still take
    // effect.
    EXPECT_EQ(ATSUSetAttributes(style, 3, tags, sizes, values), kATSUInvalidFontErr);
    EXPECT_EQ(style->font, defaultFontId());
    EXPECT_EQ(style->size, 30 << 16);
    EXPECT_TRUE(style->italic);
}

}  // namespace
