#pragma once
// The object behind an ATSUI style: what the stand-in draws of its attributes.
#include <QD/ATSUnicode.h>

struct OpaqueATSUStyle {
    ATSUFontID font;
    Fixed size = 12 << 16;
    bool bold = false;    // QuickDraw bold: the face emboldened
    bool italic = false;  // QuickDraw italic: the face slanted
};
