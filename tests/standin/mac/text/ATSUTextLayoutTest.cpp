// Text layouts: the part of the caller's buffer they cover, their style runs, and the lines
// that measuring and drawing may ask for.
#include <gtest/gtest.h>

#include "TextDrawing.h"

namespace {

// There are two styles: small keeps the default size, and large is set to 40 points.
class Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        for (ATSUStyle* style : {&small, &large}) ATSUCreateStyle(style);
        Fixed size = toFixed(40.0);
        ATSUAttributeTag tag = kATSUSizeTag;
        ByteCount byteCount = sizeof size;
        ATSUAttributeValuePtr value = &size;
        ATSUSetAttributes(large, 1, &tag, &byteCount, &value);
    }
    void TearDown() override {
        ATSUDisposeStyle(small);
        ATSUDisposeStyle(large);
    }

    // Offset and length pick the layout's part of the buffer. text.size() gives the whole buffer's
    // length, and each run length is paired with the style at the same index.
    OSStatus make(const std::u16string& text, UniCharArrayOffset offset, UniCharCount length,
                  std::vector<UniCharCount> runs, std::vector<ATSUStyle> styles, ATSUTextLayout& layout) {
        return ATSUCreateTextLayoutWithTextPtr(reinterpret_cast<const UniChar*>(text.data()), offset, length, text.size(),
                                               runs.size(), runs.data(), styles.data(), &layout);
    }

    // Measuring at the origin is expected to succeed. On failure, the bounds stay zero.
    Rect measure(ATSUTextLayout layout, UniCharArrayOffset offset, UniCharCount length) {
        Rect bounds = {};
        EXPECT_EQ(ATSUMeasureTextImage(layout, offset, length, 0, 0, &bounds), noErr);
        return bounds;
    }

    ATSUStyle small = nullptr, large = nullptr;
};

TEST_F(Layouts, CoverOnlyTheirPartOfTheBuffer) {
    ATSUTextLayout whole = nullptr, part = nullptr;
    ASSERT_EQ(make(u"ABC", 0, 3, {3}, {small}, whole), noErr);
    ASSERT_EQ(make(u"xxABCyy", 2, 3, {3}, {small}, part), noErr);
    Rect expected = measure(whole, 0, 3);
    // Offsets index the caller's whole buffer, so the part at 2..5 of "xxABCyy" measures like
    // "ABC" at 0..3.
    Rect fromPart = measure(part, 2, 3);
    EXPECT_EQ(fromPart.left, expected.left);
    EXPECT_EQ(fromPart.right, expected.right);
    EXPECT_EQ(fromPart.top, expected.top);
    // The beginning and end constants stand for the layout's own range, not the whole buffer.
    Rect everything = measure(part, kATSUFromTextBeginning, kATSUToTextEnd);
    EXPECT_EQ(everything.right, expected.right);
    Rect outside = {};
    // Ranges that start before offset 2, or end past 5 as 2 + 4 = 6 does, are refused.
    EXPECT_EQ(ATSUMeasureTextImage(part, 0, 3, 0, 0, &outside), kATSUInvalidTextRangeErr);
    EXPECT_EQ(ATSUMeasureTextImage(part, 2, 4, 0, 0, &outside), kATSUInvalidTextRangeErr);
    ATSUDisposeTextLayout(whole);
    ATSUDisposeTextLayout(part);
}

TEST_F(Layouts, DrawEachRunInItsStyle) {
    ATSUTextLayout mixed = nullptr, smallOnly = nullptr;
    // kATSUToTextEnd as the last run length stretches that run to the end, so the H takes the
    // large style.
    ASSERT_EQ(make(u"xH", 0, 2, {1, kATSUToTextEnd}, {small, large}, mixed), noErr);
    ASSERT_EQ(make(u"xH", 0, 2, {2}, {small}, smallOnly), noErr);
    // Tops are negative above the baseline, so the taller 40-point H gives a top more than 10
    // below the small one's.
    EXPECT_LT(measure(mixed, 0, 2).top, measure(smallOnly, 0, 2).top - 10) << "the H is drawn at 40 points";
    ATSUDisposeTextLayout(mixed);
    ATSUDisposeTextLayout(smallOnly);
}

TEST_F(Layouts, KeepTheStylesAsTheyWereWhenMade) {
    ATSUTextLayout layout = nullptr;
    ASSERT_EQ(make(u"H", 0, 1, {1}, {small}, layout), noErr);
    Rect before = measure(layout, 0, 1);
    // The style the layout was made with is disposed of and recreated before measuring again, and
    // the measure must not change.
    ATSUDisposeStyle(small);
    ATSUCreateStyle(&small);
    Rect after = measure(layout, 0, 1);
    EXPECT_EQ(after.top, before.top);
    ATSUDisposeTextLayout(layout);
}

TEST_F(Layouts, RefuseRunsAndRangesThatDoNotFitTheText) {
    struct Case {
        const char* name;
        UniCharArrayOffset offset;
        UniCharCount length;
        std::vector<UniCharCount> runs;
        OSStatus status;
    };
    // Runs summing to 2 or 4 do not match length 3. Offset 2 with length 2 ends at 4, past the
    // 3-unit buffer, and offset 4 starts past it.
    const Case cases[] = {
        {"runs too short", 0, 3, {2}, kATSUInvalidTextRangeErr},
        {"runs too long", 0, 3, {2, 2}, kATSUInvalidTextRangeErr},
        {"text beyond the buffer", 2, 2, {2}, kATSUInvalidTextRangeErr},
        {"offset beyond the buffer", 4, 0, {0}, kATSUInvalidTextRangeErr},
        {"no runs", 0, 3, {}, kATSUNoStyleRunsAssignedErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout starts as a non-null dummy, so the check below shows that a refused create
        // sets it to null.
        ATSUTextLayout layout = reinterpret_cast<ATSUTextLayout>(1);
        EXPECT_EQ(make(u"ABC", c.offset, c.length, c.runs, std::vector<ATSUStyle>(c.runs.size(), small), layout), c.status);
        EXPECT_EQ(layout, nullptr);
    }
}

}  // namespace
