// ATSUI text layouts: one line of text in style runs, measured by the pixels its glyphs ink
// and drawn into a Quartz bitmap context.
#include "ATSUTextLayout.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CGBitmapContext.h"
#include "GlyphLayout.h"

namespace {

// The style runs over [begin, begin + length), or false when their lengths do not add up.
bool makeRuns(UniCharArrayOffset begin, UniCharCount length, ItemCount count, const UniCharCount lengths[],
              ATSUStyle styles[], std::vector<StyleRun>& runs) {
    size_t end = begin;
    for (ItemCount i = 0; i < count; ++i) {
        bool last = i + 1 == count;
        UniCharCount runLength = last && lengths[i] == kATSUToTextEnd ? begin + length - end : lengths[i];
        if (!styles[i] || runLength > begin + length - end) return false;
        end += runLength;
        runs.push_back({end, *styles[i]});
    }
    return end == begin + length;
}

// The absolute offsets of a line given as ATSUI does, or false when it lies outside the layout.
bool resolveLine(const OpaqueATSUTextLayout& layout, UniCharArrayOffset offset, UniCharCount length, size_t& begin,
                 size_t& end) {
    begin = offset == kATSUFromTextBeginning ? layout.begin : offset;
    if (begin < layout.begin || begin > layout.end) return false;
    if (length == kATSUToTextEnd) length = layout.end - begin;
    if (length > layout.end - begin) return false;
    end = begin + length;
    return true;
}

// The rows and columns of a glyph's coverage that hold ink, in its y-up plane.
struct InkBox {
    long left = LONG_MAX;
    long right = LONG_MIN;   // just past the last inked column
    long top = LONG_MIN;     // top edge of the first inked row
    long bottom = LONG_MAX;  // bottom edge of the last inked row

    bool empty() const { return left > right; }

    void add(long column, long rowTop) {
        left = std::min(left, column);
        right = std::max(right, column + 1);
        top = std::max(top, rowTop);
        bottom = std::min(bottom, rowTop - 1);
    }
};

void addInk(const GlyphImage& glyph, InkBox& box) {
    const FT_Bitmap& coverage = glyph.coverage;
    for (unsigned r = 0; r < coverage.rows; ++r) {
        const unsigned char* row = coverage.buffer + static_cast<long>(r) * coverage.pitch;
        for (unsigned c = 0; c < coverage.width; ++c) {
            if (row[c] != 0) box.add(glyph.left + static_cast<long>(c), glyph.top - static_cast<long>(r));
        }
    }
}

}  // namespace

extern "C" {

OSStatus ATSUCreateTextLayoutWithTextPtr(ConstUniCharArrayPtr text, UniCharArrayOffset textOffset,
                                         UniCharCount textLength, UniCharCount textTotalLength,
                                         ItemCount numberOfRuns, const UniCharCount runLengths[],
                                         ATSUStyle styles[], ATSUTextLayout* layout) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    *layout = nullptr;
    if (textOffset > textTotalLength || textLength > textTotalLength - textOffset || (!text && textTotalLength > 0)) {
        return kATSUInvalidTextRangeErr;
    }
    if (numberOfRuns == 0 || !runLengths || !styles) return kATSUNoStyleRunsAssignedErr;
    OpaqueATSUTextLayout* made = new OpaqueATSUTextLayout;
    made->text.assign(reinterpret_cast<const char16_t*>(text), textTotalLength);
    made->begin = textOffset;
    made->end = textOffset + textLength;
    if (!makeRuns(textOffset, textLength, numberOfRuns, runLengths, styles, made->runs)) {
        delete made;
        return kATSUInvalidTextRangeErr;
    }
    *layout = made;
    return noErr;
}

OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[],
                               const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    if (count > 0 && (!tags || !sizes || !values)) return kATSUInvalidAttributeValueErr;
    OSStatus first = noErr;
    for (ItemCount i = 0; i < count; ++i) {
        OSStatus status = noErr;
        if (tags[i] != kATSUCGContextTag) status = kATSUInvalidAttributeTagErr;
        else if (sizes[i] != sizeof(CGContextRef)) status = kATSUInvalidAttributeSizeErr;
        else if (!values[i]) status = kATSUInvalidAttributeValueErr;
        else std::memcpy(&layout->context, values[i], sizeof(CGContextRef));
        if (first == noErr) first = status;
    }
    return first;
}

OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                              ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    size_t begin, end;
    if (!resolveLine(*layout, lineOffset, lineLength, begin, end) || !textImageRect) return kATSUInvalidTextRangeErr;
    // QuickDraw's y grows downward: the glyphs are placed in a y-up plane at -y and flipped back.
    InkBox ink;
    renderGlyphs(*layout, begin, end, x, -y, [&](const GlyphImage& glyph) { addInk(glyph, ink); });
    if (ink.empty()) {
        short column = static_cast<short>(x >> 16);
        short row = static_cast<short>(y >> 16);
        *textImageRect = {row, column, row, column};
    } else {
        *textImageRect = {static_cast<short>(-ink.top), static_cast<short>(ink.left), static_cast<short>(-ink.bottom),
                          static_cast<short>(ink.right)};
    }
    return noErr;
}

OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                      ATSUTextMeasurement x, ATSUTextMeasurement y) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    // Without a Quartz context the Mac would draw into a QuickDraw port, which does not exist here.
    if (!layout->context) return kATSUQuickDrawTextErr;
    size_t begin, end;
    if (!resolveLine(*layout, lineOffset, lineLength, begin, end)) return kATSUInvalidTextRangeErr;
    CGContext& context = *layout->context;
    long height = static_cast<long>(context.height);
    renderGlyphs(*layout, begin, end, x, y, [&](const GlyphImage& glyph) {
        const FT_Bitmap& coverage = glyph.coverage;
        fillCoverage(context, glyph.left, height - glyph.top, coverage.buffer, static_cast<int>(coverage.width),
                     static_cast<int>(coverage.rows), coverage.pitch);
    });
    return noErr;
}

OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    delete layout;
    return noErr;
}

}  // extern "C"
