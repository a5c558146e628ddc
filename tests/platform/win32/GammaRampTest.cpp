/*
 * Tests how APICanvasProperties builds a gamma ramp of three channels, red then green then blue, n
 * entries each, either from a gamma value per channel or from a table per channel, and which
 * inputs it refuses. The helper refusal turns a thrown Exception into "kind: message" after
 * checking its thrower. StrictMatch sets Color::strict_match for one scope and restores the
 * earlier value on destruction, so a failing test cannot leave strict matching on for the tests
 * after it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "APICanvasProperties.h"
#include "core/graphic/GammaRamp.h"
#include "stimora.h"

using Stimora::APICanvasProperties;
using Stimora::Color;
using Stimora::Exception;

namespace {

const int n = Stimora::GammaRamp::SIZE;

template <typename Call>
std::string refusal(Call call) {
    try {
        call();
    } catch (Exception& e) {
        EXPECT_EQ(e.thrower, &typeid(APICanvasProperties));
        return e.kind + ": " + e.message;
    }
    // An empty string when nothing was thrown, so a test expecting a refusal fails and shows "".
    return "";
}

class StrictMatch {
public:
    explicit StrictMatch(bool on) : before_(Color::strict_match) { Color::strict_match = on; }
    ~StrictMatch() { Color::strict_match = before_; }

private:
    bool before_;
};

}  // namespace

TEST(GammaRamp, FromGammaValues) {
    uint16_t ramp[3 * n];
    APICanvasProperties::gammaValueRamp(1.0, 1.0, 1.0, ramp);
    // A gamma of 1 maps each entry i to 257 * i, spreading 0..255 over 0..65535: 255 * 257 =
    // 65535.
    for (int i = 0; i < 3 * n; ++i) ASSERT_EQ(ramp[i], 257 * (i % n)) << i;

    APICanvasProperties::gammaValueRamp(2.2, 1.0, 0.5, ramp);
    // Each entry is 65535 * (i / 255) raised to 1 / gamma: red at 2.2 gives about 47908 at 128,
    // and blue at 0.5 squares the fraction, as the next lines show.
    EXPECT_EQ(ramp[128], 47908);
    EXPECT_EQ(ramp[n + 128], 257 * 128);
    EXPECT_EQ(ramp[2 * n + 128], static_cast<uint16_t>(65535 * (128 / 255.0) * (128 / 255.0)));
    EXPECT_EQ(ramp[255], 65535);
    EXPECT_EQ(ramp[0], 0);
}

// A gamma of 0 would leave every entry but the last at 0, and one below 0 or not finite none
// that is right: each is refused, under strict matching too, so that no channel is blacked out.
TEST(GammaRamp, GammaValuesThatCannotBeRightAreRefused) {
    uint16_t ramp[3 * n];
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double r, g, b;
    } cases[] = {{0.0, 1.0, 1.0}, {1.0, -1.0, 1.0}, {1.0, 1.0, notANumber}, {infinity, 1.0, 1.0}, {-infinity, 1, 1}};
    for (bool strict : {false, true}) {
        StrictMatch match(strict);
        for (const Case& c : cases) {
            EXPECT_EQ(refusal([&] { APICanvasProperties::gammaValueRamp(c.r, c.g, c.b, ramp); }),
                      "Gamma Table Error: Out of Range")
                << c.r << " " << c.g << " " << c.b << (strict ? " under strict matching" : "");
        }
    }
}

TEST(GammaRamp, FromTables) {
    std::vector<double> linear(n), half(n, 0.5);
    for (int i = 0; i < n; ++i) linear[i] = i / 255.0;
    uint16_t ramp[3 * n];
    APICanvasProperties::gammaTableRamp(linear, half, linear, ramp);
    EXPECT_EQ(ramp[255], 65535);
    // A table entry is a fraction of 65535, cut to a whole number: 0.5 gives 32767, not 32768, and
    // 1 / 255 gives 257.
    EXPECT_EQ(ramp[n + 7], 32767);
    EXPECT_EQ(ramp[2 * n + 1], 257);

    // One entry short, one too many, and an empty table are each refused the same way.
    for (size_t size : {255u, 257u, 0u}) {
        std::vector<double> wrong(size, 0.5);
        EXPECT_EQ(refusal([&] { APICanvasProperties::gammaTableRamp(linear, wrong, linear, ramp); }),
                  "Gamma Table Error: Table size is out of order (not 256).")
            << size;
    }
}

// Entries outside 0..65535, and NaN ones, are refused; under strict matching they become 0, on
// either side.
TEST(GammaRamp, OutOfRangeTableEntriesAreRefusedUnlessTheMatchIsStrict) {
    std::vector<double> linear(n), outside(n, 0.5);
    for (int i = 0; i < n; ++i) linear[i] = i / 255.0;
    outside[0] = -0.1;
    outside[1] = 1.5;
    outside[2] = std::numeric_limits<double>::quiet_NaN();
    uint16_t ramp[3 * n];
    EXPECT_EQ(refusal([&] { APICanvasProperties::gammaTableRamp(linear, outside, linear, ramp); }),
              "Gamma Table Error: Out of Range");
    std::vector<double> notANumber(n, 0.5);
    notANumber[7] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(refusal([&] { APICanvasProperties::gammaTableRamp(linear, linear, notANumber, ramp); }),
              "Gamma Table Error: Out of Range");
    // Strict matching holds from here to the end of the test.
    StrictMatch strict(true);
    APICanvasProperties::gammaTableRamp(linear, outside, linear, ramp);
    EXPECT_EQ(ramp[n + 0], 0);
    EXPECT_EQ(ramp[n + 1], 0);  // above the range: 0 as well, not 65535
    EXPECT_EQ(ramp[n + 2], 0);
    // Entries within the range are untouched by strict matching: 0.5 still gives 32767.
    EXPECT_EQ(ramp[n + 3], 32767);
    EXPECT_EQ(ramp[255], 65535);
}
