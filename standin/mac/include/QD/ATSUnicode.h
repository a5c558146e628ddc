#pragma once
// Stand-in: ATSUI styles and text layouts, measured and drawn into Quartz bitmap contexts,
// over FreeType and fontconfig.
#include <CoreGraphics/CGContext.h>
#include <CoreServices/CoreServices.h>
#include <QD/Quickdraw.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef SInt32 Fixed;  // 16.16 fixed point
typedef unsigned long ItemCount;
typedef unsigned long ByteCount;

enum {
    kATSUInvalidTextLayoutErr = -8790,
    kATSUInvalidStyleErr = -8791,
    kATSUInvalidTextRangeErr = -8792,
    kATSUInvalidFontErr = -8796,
    kATSUInvalidAttributeValueErr = -8797,
    kATSUInvalidAttributeSizeErr = -8798,
    kATSUInvalidAttributeTagErr = -8799,
    kATSUNoStyleRunsAssignedErr = -8802,
    kATSUQuickDrawTextErr = -8803
};

// Fonts.
typedef UInt32 ATSUFontID;
typedef UInt32 FontNameCode;
typedef UInt32 FontPlatformCode;
typedef UInt32 FontScriptCode;
typedef UInt32 FontLanguageCode;
enum { kATSUInvalidFontID = 0 };
enum { kFontPostscriptName = 6 };
enum { kFontNoPlatformCode = 0xFFFFFFFFu, kFontNoScriptCode = 0xFFFFFFFFu, kFontNoLanguageCode = 0xFFFFFFFFu };

// Finds the face with the given PostScript name (kFontPostscriptName is the only name code;
// platform, script and language are not needed to tell PostScript names apart). A name that no
// installed face has gets fontconfig's best match for it, with noErr.
OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode nameCode,
                              FontPlatformCode platform, FontScriptCode script, FontLanguageCode language,
                              ATSUFontID* fontID);

// Attributes, set as parallel arrays of tags, value sizes and pointers to the values.
typedef UInt32 ATSUAttributeTag;
typedef void* ATSUAttributeValuePtr;
enum {
    kATSUQDItalicTag = 256,           // Boolean
    kATSUQDBoldfaceTag = 257,         // Boolean
    kATSUQDCondensedTag = 258,        // Boolean; only false is drawn
    kATSUQDExtendedTag = 259,         // Boolean; only false is drawn
    kATSUQDUnderlineTag = 260,        // Boolean; only false is drawn
    kATSUFontTag = 261,               // ATSUFontID
    kATSUSizeTag = 262,               // Fixed, the em size in points (pixels)
    kATSUVerticalCharacterTag = 265,  // ATSUVerticalCharacterType; only horizontal is drawn
    kATSUCGContextTag = 32767         // CGContextRef, a layout control
};
typedef UInt16 ATSUVerticalCharacterType;
enum { kATSUStronglyHorizontal = 0 };

// Styles. A new style is plain, 12 points, in fontconfig's default face.
typedef struct OpaqueATSUStyle* ATSUStyle;
OSStatus ATSUCreateStyle(ATSUStyle* style);
// Sets each attribute in turn and returns the first error; an attribute in error is left as it was.
OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[],
                           const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
OSStatus ATSUDisposeStyle(ATSUStyle style);

// Text layouts: one line of UTF-16 text in style runs.
typedef struct OpaqueATSUTextLayout* ATSUTextLayout;
typedef const UniChar* ConstUniCharArrayPtr;
typedef unsigned long UniCharArrayOffset;
typedef unsigned long UniCharCount;
typedef Fixed ATSUTextMeasurement;
enum { kATSUFromTextBeginning = 0xFFFFFFFFu, kATSUToTextEnd = 0xFFFFFFFFu };

// The layout covers text[textOffset, textOffset + textLength) of a buffer of textTotalLength
// characters. The run lengths must add up to textLength; the last may be kATSUToTextEnd. The
// layout keeps its own copies of the text and of the styles as they are now.
OSStatus ATSUCreateTextLayoutWithTextPtr(ConstUniCharArrayPtr text, UniCharArrayOffset textOffset,
                                         UniCharCount textLength, UniCharCount textTotalLength,
                                         ItemCount numberOfRuns, const UniCharCount runLengths[],
                                         ATSUStyle styles[], ATSUTextLayout* layout);
// kATSUCGContextTag is the only control: the bitmap context that ATSUDrawText draws into.
OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[],
                               const ByteCount sizes[], const ATSUAttributeValuePtr values[]);
// The bounds of the inked pixels of text[lineOffset, lineOffset + lineLength) drawn with its
// origin on the baseline at (x, y), in QuickDraw coordinates: the top is above the baseline
// when negative. Text without ink measures an empty rectangle at the origin.
OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                              ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect);
// Fills the glyphs' antialiased coverage in the context's fill colour, the baseline starting
// at (x, y) of the context's user space (origin bottom-left, y up).
OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength,
                      ATSUTextMeasurement x, ATSUTextMeasurement y);
OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout);

#ifdef __cplusplus
}
#endif
