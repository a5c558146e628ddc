// Quartz bitmap contexts: 8-bit RGBA with premultiplied alpha, drawn straight into the
// caller's buffer.
#include "CGBitmapContext.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamps to [0, 1] and then rounds, so 0.5 gives lround(127.5) = 128.
UInt8 toByte(double value) { return static_cast<UInt8>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

// Source over with premultiplied alpha: the fill at `opacity` covers that share of the pixel.
void blendPixel(const CGFloat fill[4], double opacity, UInt8* pixel) {
    // The pixel is already premultiplied, so it is scaled by 1 - opacity and the fill colour by
    // opacity is added. White at 0.5 over opaque black gives 128 for each colour and 255 for
    // alpha.
    for (int k = 0; k < 3; ++k) pixel[k] = toByte(fill[k] * opacity + pixel[k] / 255.0 * (1.0 - opacity));
    pixel[3] = toByte(opacity + pixel[3] / 255.0 * (1.0 - opacity));
}

}  // namespace

// Each loop starts at max(0, -offset) and stops at the buffer edge, so rows and columns outside
// the buffer are never touched.
void fillCoverage(CGContext& context, long column, long row, const unsigned char* coverage, int width, int rows,
                  int pitch) {
    long height = static_cast<long>(context.height);
    long contextWidth = static_cast<long>(context.width);
    for (int r = std::max(0L, -row); r < rows && row + r < height; ++r) {
        UInt8* line = context.data + (row + r) * context.bytesPerRow;
        const unsigned char* source = coverage + static_cast<long>(r) * pitch;
        for (int c = std::max(0L, -column); c < width && column + c < contextWidth; ++c) {
            // Zero coverage would leave the pixel unchanged, so it is skipped.
            if (source[c] == 0) continue;
            // The opacity is coverage times fill alpha: coverage 255 with alpha 0.5 blends at 0.5.
            blendPixel(context.fill, source[c] / 255.0 * context.fill[3], line + (column + c) * 4);
        }
    }
}

extern "C" {

CGColorSpaceRef CGColorSpaceCreateDeviceRGB(void) { return new CGColorSpace; }

void CGColorSpaceRelease(CGColorSpaceRef space) {
    if (space) CFRelease(space);
}

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo) {
    // Only 8-bit RGBA with premultiplied alpha last is accepted, with rows at least 4 × width
    // bytes long.
    bool supported = data && width >= 1 && height >= 1 && bitsPerComponent == 8 && bytesPerRow >= 4 * width &&
                     space && bitmapInfo == kCGImageAlphaPremultipliedLast;
    if (!supported) return nullptr;
    CGContext* context = new CGContext;
    context->data = static_cast<UInt8*>(data);
    context->width = width;
    context->height = height;
    context->bytesPerRow = bytesPerRow;
    return context;
}

void CGContextRelease(CGContextRef context) {
    if (context) CFRelease(context);
}

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    const CGFloat components[4] = {red, green, blue, alpha};
    // Each component is clamped to [0, 1], so blendPixel can rely on that range.
    for (int k = 0; k < 4; ++k) context->fill[k] = std::clamp(components[k], 0.0, 1.0);
}

}  // extern "C"
