#pragma once
// Stand-in: Quartz bitmap contexts over a caller's buffer of 8-bit RGBA pixels with
// premultiplied alpha. The buffer's first row is the top of the picture: user-space y = height
// is its top edge, y = 0 the bottom edge of its last row.
#include <stddef.h>

#include <CoreGraphics/CGColorSpace.h>
#include <CoreGraphics/CGContext.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef UInt32 CGBitmapInfo;
enum { kCGImageAlphaPremultipliedLast = 1 };  // RGBA, colour premultiplied by alpha

// Returns NULL unless the buffer is given, width and height are at least 1, the components
// have 8 bits, a row holds bytesPerRow >= 4 x width bytes, the space is device RGB and the
// layout is kCGImageAlphaPremultipliedLast. The context draws straight into the buffer, which
// the caller keeps alive as long as the context.
CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, CGColorSpaceRef space, CGBitmapInfo bitmapInfo);

#ifdef __cplusplus
}
#endif
