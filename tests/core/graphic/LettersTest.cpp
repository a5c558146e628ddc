// Letters and fonts without a canvas: family resolution, placement, alignment and the coloured
// variant's drawing order. The rendering itself is tested on real canvases (canvas/).
#include <gtest/gtest.h>

#include "PointerThrow.h"
#include "RecordingDrawable.h"
#include "stimora.h"

using namespace Stimora;

namespace {

// The operation names a recording target lists, one per draw call it received.
typedef std::vector<std::string> Operations;

// Remembers the alignment that each letters object had while it was being drawn.
class AlignmentRecorder : public RecordingDrawable {
public:
    // One entry per letters call, in the order of the calls.
    std::vector<int> alignments;
    Drawable& letters(Letters& l, const Color& c) override {
        // The alignment is read during the call, because the alignment given to a single draw is
        // not kept afterwards.
        alignments.push_back(l.align);
        // Forwarding keeps the call in the base recorder's calls and operations as well.
        return RecordingDrawable::letters(l, c);
    }
};

}  // namespace

// The family "default" is replaced by default_font's first family when the font is made; any other
// spelling is kept as given.
TEST(Font, DefaultStandsForThePlatformsFaceAsItIsWhenTheFontIsMade) {
    struct Case {
        const wchar_t* asked;
        std::wstring stored;
    } cases[] = {
        {L"default", Font::default_font.family[0]},
        {L"Default", L"Default"},  // the match is exact and case-sensitive
        {L"default ", L"default "},
        {L"Courier New", L"Courier New"},
    };
    for (const Case& c : cases) {
        Font font(12.0, 700, Font::italic, c.asked);
        ASSERT_EQ(font.family.size(), 1u);
        EXPECT_EQ(font.family[0], c.stored);
        EXPECT_EQ(font.size, 12.0);
        EXPECT_EQ(font.weight, 700);
        EXPECT_EQ(font.style, Font::italic);
    }

    // default_font is saved and restored around each change, so later tests see it as it was.
    Font saved = Font::default_font;
    Font early(12.0, 400, Font::normal, L"default");
    Font::default_font.family[0] = L"Another Face";
    Font late(12.0, 400, Font::normal, L"default");
    Font::default_font = saved;
    EXPECT_EQ(early.family[0], saved.family[0]);
    // The early font kept the face it copied; only fonts made after the change see the new one.
    EXPECT_EQ(late.family[0], L"Another Face");

    // A default without a family gives a font without one.
    Font::default_font.family.clear();
    Font noFace(12.0, 400, Font::normal, L"default");
    Font::default_font = saved;
    EXPECT_TRUE(noFace.family.empty());
}

TEST(Letters, BeforeAnyCanvasNothingIsRenderedOrMeasured) {
    // Everything below depends on the default target not yet being a canvas.
    ASSERT_FALSE(Drawable::primeIsCanvas());
    Letters text(L"ABC", Font(20.0, 400, Font::normal, L"default"));
    text.cache(true);
    text = L"ABCD";
    EXPECT_EQ(text.getString(), L"ABCD");
    // With no canvas, caching and a new string leave the font properties empty and the size at
    // zero.
    EXPECT_TRUE(text.fontProperties.empty());
    EXPECT_EQ(text.width, 0.0);
    EXPECT_EQ(text.height, 0.0);
    EXPECT_EQ(text.align, Letters::LEFT);

    // A default-made Letters has an empty string and default_font's family and size.
    Letters empty;
    EXPECT_EQ(empty.getString(), L"");
    EXPECT_EQ(empty.getFont().family, Font::default_font.family);
    EXPECT_EQ(empty.getFont().size, Font::default_font.size);

    // Drawing goes to the default target, which refuses until a canvas exists.
    EXPECT_NE(messageThrownAsPointer([&] { text.draw(*Drawable::prime); }), "(nothing thrown)");
}

TEST(Letters, FontTakesTheWholeDescription) {
    Letters text(L"A", Font(20.0, 400, Font::normal, L"First"));
    Font other(32.0, 700, Font::italic, L"Second");
    other.family.push_back(L"Third");
    // font(other, true) replaces size, weight, style and the whole family list, including the
    // third family pushed after construction.
    text.font(other, true);
    EXPECT_EQ(text.getFont().size, 32.0);
    EXPECT_EQ(text.getFont().weight, 700);
    EXPECT_EQ(text.getFont().style, Font::italic);
    EXPECT_EQ(text.getFont().family, other.family);
}

TEST(Letters, CentringAndMovingCentreTheTextOnThePoint) {
    Letters text(L"A", Font::default_font);
    text.setDatum(Point(1, 2, 3));
    EXPECT_EQ(text.align, Letters::LEFT) << "placing keeps the alignment";
    // move_to and centering both switch the alignment to CENTER and put the datum on the point.
    text.move_to(100, 50, 0);
    EXPECT_EQ(text.align, Letters::CENTER);
    EXPECT_EQ(text.getDatum().x, 100);
    EXPECT_EQ(text.getDatum().y, 50);
    Letters other(L"B", Font::default_font);
    other.centering(Point(7, 8, 0));
    EXPECT_EQ(other.align, Letters::CENTER);
    EXPECT_EQ(other.getDatum().y, 8);
}

TEST(Letters, DrawingChoosesTheColourAndAlignmentItIsGiven) {
    Letters text(L"A", Font::default_font);
    AlignmentRecorder target;
    // A draw with no colour draws in white, and a stroke draws in its colour. The alignment passed
    // with a colour holds only for that call.
    text.draw(target);
    text.draw(Color::red, target);
    text.draw(Stroke(Color::blue, 2.0, 0xFFFF), target);
    text.draw(Color::green, Letters::RIGHT, target);
    ASSERT_EQ(target.operations(), (Operations{"letters", "letters", "letters", "letters"}));
    EXPECT_TRUE(target.calls[0].color == Color::white);
    EXPECT_TRUE(target.calls[1].color == Color::red);
    EXPECT_TRUE(target.calls[2].color == Color::blue) << "a stroke draws in its colour";
    EXPECT_TRUE(target.calls[3].color == Color::green);
    EXPECT_EQ(target.alignments, (std::vector<int>{Letters::LEFT, Letters::LEFT, Letters::LEFT, Letters::RIGHT}));
    EXPECT_EQ(text.align, Letters::LEFT) << "the alignment given for one draw is not kept";
}

// The coloured variant draws its fill and then its stroke colour. It skips a null_color fill and a
// null_line stroke, so the defaults draw nothing.
TEST(ColoredLetters, DrawsTheFillThenTheStrokeColour) {
    struct Case {
        const char* name;
        Color fill;
        Stroke stroke;
        std::vector<Color> drawn;
    } cases[] = {
        {"defaults", Color::null_color, Stroke::null_line, {}},
        {"fill", Color::red, Stroke::null_line, {Color::red}},
        {"fill and stroke", Color::red, Stroke(Color::blue, 1.0, 0xFFFF), {Color::red, Color::blue}},
        {"stroke alone", Color::null_color, Stroke(Color::blue, 1.0, 0xFFFF), {Color::blue}},
    };
    for (const Case& c : cases) {
        Shape::Colored<Letters> text(L"Banner", Font(12.0, 400, Font::normal, L"default"));
        EXPECT_EQ(text.getString(), L"Banner");
        EXPECT_EQ(text.getFont().size, 12.0);
        text.fill = c.fill;
        text.stroke = c.stroke;
        RecordingDrawable target;
        Figure& figure = text;
        // The draw is called through a Figure reference, so the coloured variant's own draw must
        // be reached through the base.
        figure.draw(target);
        ASSERT_EQ(target.calls.size(), c.drawn.size()) << c.name;
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            // Each recorded call names the Letters part of the object as the figure drawn.
            EXPECT_EQ(target.calls[i].figure, static_cast<const void*>(static_cast<Letters*>(&text))) << c.name;
            EXPECT_TRUE(target.calls[i].color == c.drawn[i]) << c.name << ", draw " << i;
        }
    }
}
