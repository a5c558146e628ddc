#pragma once
// The object behind an ATSUI text layout.
#include <QD/ATSUnicode.h>

#include <string>
#include <vector>

#include "ATSUStyle.h"

struct StyleRun {
    size_t end;  // offset in the text just past the run
    OpaqueATSUStyle style;
};

struct OpaqueATSUTextLayout {
    std::u16string text;          // the caller's whole buffer
    size_t begin = 0;             // the laid-out part of it
    size_t end = 0;
    std::vector<StyleRun> runs;   // in text order, from begin to end
    CGContextRef context = nullptr;

    const OpaqueATSUStyle& styleAt(size_t offset) const {
        for (const StyleRun& run : runs) {
            if (offset < run.end) return run.style;
        }
        return runs.back().style;
    }
};
