// Quartz bitmap contexts over a caller's RGBA buffer: which buffers they take, and that
// drawing stays inside the rows and columns they were given.
#include <gtest/gtest.h>

#include <vector>

#include "TextDrawing.h"

namespace {

TEST(CGBitmapContext, TakesOnlyEightBitPremultipliedRgbaOverAWholeBuffer) {
    std::vector<UInt8> buffer(64 * 64 * 4);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    struct Case {
        const char* name;
        void* data;
        size_t width, height, bits, bytesPerRow;
        CGColorSpaceRef space;
        CGBitmapInfo info;
        bool made;
    };
    // Sixteen RGBA pixels need 64 bytes per row. Fifteen fit with padding, and 63 bytes are too
    // few. Only premultiplied-last, 8-bit RGBA with a colour space and a buffer is accepted.
    const Case cases[] = {
        {"RGBA bytes", buffer.data(), 16, 8, 8, 64, rgb, kCGImageAlphaPremultipliedLast, true},
        {"padded rows", buffer.data(), 15, 8, 8, 64, rgb, kCGImageAlphaPremultipliedLast, true},
        {"rows too short", buffer.data(), 16, 8, 8, 63, rgb, kCGImageAlphaPremultipliedLast, false},
        {"no buffer", nullptr, 16, 8, 8, 64, rgb, kCGImageAlphaPremultipliedLast, false},
        {"no width", buffer.data(), 0, 8, 8, 64, rgb, kCGImageAlphaPremultipliedLast, false},
        {"no height", buffer.data(), 16, 0, 8, 64, rgb, kCGImageAlphaPremultipliedLast, false},
        {"16-bit components", buffer.data(), 16, 8, 16, 128, rgb, kCGImageAlphaPremultipliedLast, false},
        {"alpha first", buffer.data(), 16, 8, 8, 64, rgb, 2, false},
        {"no colour space", buffer.data(), 16, 8, 8, 64, nullptr, kCGImageAlphaPremultipliedLast, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGContextRef context = CGBitmapContextCreate(c.data, c.width, c.height, c.bits, c.bytesPerRow, c.space, c.info);
        EXPECT_EQ(context != nullptr, c.made);
        CGContextRelease(context);
    }
    CGColorSpaceRelease(rgb);
    // Releasing null is expected to do nothing.
    CGContextRelease(nullptr);
    CGColorSpaceRelease(nullptr);
}

// A context over the middle of a larger buffer: text drawn across every edge, and beyond
// them, writes only inside.
TEST(CGBitmapContext, ClipsDrawingToItsBuffer) {
    // The context sits inside an 8-pixel guard on every side. Each buffer row is (40 + 16) × 4 =
    // 224 bytes.
    const size_t width = 40, height = 30, guard = 8, stride = (width + 2 * guard) * 4;
    std::vector<UInt8> buffer(stride * (height + 2 * guard), 0);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    // The data starts guard rows down and guard pixels across, and the stride is the whole
    // buffer's, so each context row lies in the middle of a buffer row.
    CGContextRef context = CGBitmapContextCreate(&buffer[guard * stride + guard * 4], width, height, 8, stride, rgb,
                                                 kCGImageAlphaPremultipliedLast);
    ASSERT_NE(context, nullptr);
    Text text(u"WMW", fontNamed("DejaVuSans"), {60.0});
    ATSUAttributeTag tag = kATSUCGContextTag;
    // The context control is given at pointer size, the only size the layout takes.
    ByteCount size = sizeof context;
    ATSUAttributeValuePtr value = &context;
    ATSUSetLayoutControls(text.layout(), 1, &tag, &size, &value);
    // Some origins put the text across an edge, and others place it far outside on each side.
    const double origins[][2] = {{-30, -20}, {-30, 20}, {20, -20}, {20, 20}, {-500, 10}, {10, 500}, {500, -500}};
    for (const auto& origin : origins) {
        ATSUDrawText(text.layout(), kATSUFromTextBeginning, kATSUToTextEnd, toFixed(origin[0]), toFixed(origin[1]));
    }
    long inside = 0;
    for (size_t row = 0; row < height + 2 * guard; ++row) {
        for (size_t column = 0; column < width + 2 * guard; ++column) {
            // Alpha is the fourth byte of each pixel, and any coverage in the guard shows as
            // non-zero alpha.
            UInt8 alpha = buffer[row * stride + column * 4 + 3];
            bool inContext = row >= guard && row < guard + height && column >= guard && column < guard + width;
            if (inContext) inside += alpha;
            else ASSERT_EQ(alpha, 0) << "written outside the context at column " << column << ", row " << row;
        }
    }
    // Some ink must land inside, so the test cannot pass by drawing nothing.
    EXPECT_GT(inside, 0);
    CGContextRelease(context);
    CGColorSpaceRelease(rgb);
}

}  // namespace
