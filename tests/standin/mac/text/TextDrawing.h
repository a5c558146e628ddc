/*
 * Draws text with ATSUI into a Quartz bitmap context whose bytes the test owns, then reads the
 * alpha back. Bitmap owns the pixel vector, the colour space and the context over that vector;
 * Text owns one style and a layout over its own UTF-16 copy of the text. drawInto attaches a
 * bitmap's context to the layout as a layout control on each call, so one Text can be drawn into
 * several bitmaps in turn. fontNamed and toFixed turn PostScript names and pixel values into ATSUI
 * font ids and 16.16 fixed-point numbers.
 */
#pragma once
// Bitmap contexts over test-owned buffers and one-style text layouts, for tests that read the
// bytes Quartz and ATSUI leave in a real buffer.
#include <ApplicationServices/ApplicationServices.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

// An RGBA buffer with a bitmap context over it, cleared to `clear` (one byte for every component).
class Bitmap {
public:
    // Each row takes 4 × width + padding bytes: width 10 with padding 3 gives 43. bytes_ is
    // declared after bytesPerRow_, so its size is computed from the stride already set.
    Bitmap(size_t width, size_t height, UInt8 clear = 0, size_t padding = 0)
        : width_(width), height_(height), bytesPerRow_(4 * width + padding), bytes_(bytesPerRow_ * height, clear) {
        space_ = CGColorSpaceCreateDeviceRGB();
        // The context draws straight into bytes_, so the vector must not be resized while the
        // context lives; premultiplied-last puts alpha in byte 3 of each pixel, where alpha()
        // reads it.
        context_ = CGBitmapContextCreate(bytes_.data(), width, height, 8, bytesPerRow_, space_,
                                         kCGImageAlphaPremultipliedLast);
    }
    ~Bitmap() {
        CGContextRelease(context_);
        CGColorSpaceRelease(space_);
    }
    // A copy would hold the same context and colour space and release them a second time.
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    CGContextRef context() const { return context_; }
    size_t width() const { return width_; }
    size_t height() const { return height_; }
    // Row 0 is the buffer's first row, the top of the picture.
    const UInt8* pixel(size_t column, size_t row) const { return &bytes_[row * bytesPerRow_ + column * 4]; }
    UInt8 alpha(size_t column, size_t row) const { return pixel(column, row)[3]; }

    // The bounds start inverted so that the first inked pixel sets all four; emptiness is judged
    // by sum, since the bounds stay inverted when no pixel has alpha.
    struct Ink {
        long left = LONG_MAX, top = LONG_MAX, right = LONG_MIN, bottom = LONG_MIN;  // inclusive
        long sum = 0;
        bool empty() const { return sum == 0; }
    };
    // Scans every pixel: a lone pixel of alpha 3 at column 5, row 2 gives left = right = 5, top =
    // bottom = 2 and sum 3.
    Ink ink() const {
        Ink ink;
        for (size_t row = 0; row < height_; ++row) {
            for (size_t column = 0; column < width_; ++column) {
                UInt8 a = alpha(column, row);
                if (a == 0) continue;
                ink.sum += a;
                ink.left = std::min(ink.left, static_cast<long>(column));
                ink.right = std::max(ink.right, static_cast<long>(column));
                ink.top = std::min(ink.top, static_cast<long>(row));
                ink.bottom = std::max(ink.bottom, static_cast<long>(row));
            }
        }
        return ink;
    }
    // The mean column of the alpha in rows [first, last].
    double inkCentre(size_t first, size_t last) const {
        // Each column is weighted by its alpha: alpha 100 at columns 2 and 4 gives 3.0. With no
        // alpha in the rows, the division is 0 / 0.
        double weighted = 0, total = 0;
        for (size_t row = first; row <= last; ++row) {
            for (size_t column = 0; column < width_; ++column) {
                weighted += static_cast<double>(column) * alpha(column, row);
                total += alpha(column, row);
            }
        }
        return weighted / total;
    }

private:
    size_t width_, height_, bytesPerRow_;
    std::vector<UInt8> bytes_;
    CGColorSpaceRef space_;
    CGContextRef context_;
};

// The status is ignored, so a failed lookup returns kATSUInvalidFontID, the value set before the
// call.
inline ATSUFontID fontNamed(const std::string& postScriptName) {
    ATSUFontID id = kATSUInvalidFontID;
    ATSUFindFontFromName(postScriptName.data(), postScriptName.size(), kFontPostscriptName, kFontNoPlatformCode,
                         kFontNoScriptCode, kFontNoLanguageCode, &id);
    return id;
}

// Fixed is 16.16: 20.0 becomes 1310720, and the cast drops fractions finer than 1/65536.
inline Fixed toFixed(double pixels) { return static_cast<Fixed>(pixels * 65536.0); }

struct Look {
    double size = 20.0;
    bool bold = false;
    bool italic = false;
};

// A UTF-16 text laid out in one run of one style, set up as the Mac text layer sets it up.
class Text {
public:
    // text_ is initialised before the body runs, so the layout points into the member's buffer,
    // which lives as long as the Text. The four attributes go onto one style in one call, and the
    // layout has a single run whose length is the whole text.
    Text(const std::u16string& text, ATSUFontID font, Look look = {}) : text_(text) {
        ATSUCreateStyle(&style_);
        Fixed size = toFixed(look.size);
        Boolean bold = look.bold, italic = look.italic;
        ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag, kATSUQDBoldfaceTag, kATSUQDItalicTag};
        // Each size matches its value's type: ATSUFontID, Fixed and two Booleans.
        ByteCount sizes[] = {sizeof font, sizeof size, sizeof bold, sizeof italic};
        ATSUAttributeValuePtr values[] = {&font, &size, &bold, &italic};
        ATSUSetAttributes(style_, 4, tags, sizes, values);
        UniCharCount length = text_.size();
        ATSUCreateTextLayoutWithTextPtr(reinterpret_cast<const UniChar*>(text_.data()), 0, length, length, 1, &length,
                                        &style_, &layout_);
    }
    // Disposes of the layout before the style it was created with.
    ~Text() {
        ATSUDisposeTextLayout(layout_);
        ATSUDisposeStyle(style_);
    }
    // A copy would dispose of the same layout and style twice.
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    ATSUTextLayout layout() const { return layout_; }
    // Measures the inked box with the pen at (0, 0); if the call fails, the zeroed bounds are
    // returned.
    Rect measure() const {
        Rect bounds = {};
        ATSUMeasureTextImage(layout_, 0, text_.size(), 0, 0, &bounds);
        return bounds;
    }
    // The last bitmap passed here is the one the layout draws into. x and y are in Quartz
    // coordinates, whose origin is the bottom-left, while Bitmap's row 0 is the top.
    OSStatus drawInto(const Bitmap& bitmap, double x, double y) const {
        CGContextRef context = bitmap.context();
        ATSUAttributeTag tag = kATSUCGContextTag;
        ByteCount size = sizeof context;
        ATSUAttributeValuePtr value = &context;
        ATSUSetLayoutControls(layout_, 1, &tag, &size, &value);
        return ATSUDrawText(layout_, kATSUFromTextBeginning, kATSUToTextEnd, toFixed(x), toFixed(y));
    }

private:
    // Holds the characters that layout_ reads.
    std::u16string text_;
    ATSUStyle style_ = nullptr;
    ATSUTextLayout layout_ = nullptr;
};
