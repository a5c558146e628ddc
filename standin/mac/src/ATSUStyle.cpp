// ATSUI styles: font, size and the QuickDraw bold and italic flags. The QuickDraw underline,
// condensed and extended styles and vertical text are not drawn, so only their plain values
// are taken.
#include "ATSUStyle.h"

#include <cstring>

#include "FontLookup.h"

namespace {

// Reads a value only when the given size equals sizeof(T). It copies with memcpy, so the pointer
// need not be aligned for T. On error out is left untouched, which is why callers seed it first.
template <typename T>
OSStatus readValue(ByteCount size, const void* value, T& out) {
    if (size != sizeof(T)) return kATSUInvalidAttributeSizeErr;
    if (!value) return kATSUInvalidAttributeValueErr;
    std::memcpy(&out, value, sizeof(T));
    return noErr;
}

// Any nonzero Boolean byte counts as true. On error the flag keeps its old value.
OSStatus setFlag(ByteCount size, const void* value, bool& flag) {
    Boolean on = 0;
    OSStatus status = readValue(size, value, on);
    if (status == noErr) flag = on != 0;
    return status;
}

// Accepts the attribute only when it holds the plain value. For example, an underline Boolean of 1
// yields kATSUInvalidAttributeValueErr.
template <typename T>
OSStatus requirePlain(ByteCount size, const void* value, T plain) {
    T given = plain;
    OSStatus status = readValue(size, value, given);
    if (status != noErr) return status;
    if (given != plain) return kATSUInvalidAttributeValueErr;
    return noErr;
}

// A font id with no face is refused with kATSUInvalidFontErr, and the style keeps its previous
// font.
OSStatus setFont(ByteCount size, const void* value, ATSUFontID& font) {
    ATSUFontID id = kATSUInvalidFontID;
    OSStatus status = readValue(size, value, id);
    if (status != noErr) return status;
    if (!faceForFontId(id)) return kATSUInvalidFontErr;
    font = id;
    return noErr;
}

// Zero and negative sizes are refused. Sizes are 16.16 fixed point, so 12 << 16 is 12 points.
OSStatus setSize(ByteCount size, const void* value, Fixed& emSize) {
    Fixed given = 0;
    OSStatus status = readValue(size, value, given);
    if (status != noErr) return status;
    if (given <= 0) return kATSUInvalidAttributeValueErr;
    emSize = given;
    return noErr;
}

OSStatus setAttribute(OpaqueATSUStyle& style, ATSUAttributeTag tag, ByteCount size, const void* value) {
    switch (tag) {
    case kATSUFontTag: return setFont(size, value, style.font);
    case kATSUSizeTag: return setSize(size, value, style.size);
    case kATSUQDBoldfaceTag: return setFlag(size, value, style.bold);
    case kATSUQDItalicTag: return setFlag(size, value, style.italic);
    case kATSUQDUnderlineTag:
    case kATSUQDCondensedTag:
    case kATSUQDExtendedTag: return requirePlain<Boolean>(size, value, 0);
    case kATSUVerticalCharacterTag:
        return requirePlain<ATSUVerticalCharacterType>(size, value, kATSUStronglyHorizontal);
    default: return kATSUInvalidAttributeTagErr;
    }
}

}  // namespace

extern "C" {

// The font comes from defaultFontId; size, bold and italic take the struct's member defaults.
OSStatus ATSUCreateStyle(ATSUStyle* style) {
    if (!style) return kATSUInvalidStyleErr;
    *style = new OpaqueATSUStyle{defaultFontId()};
    return noErr;
}

OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[],
                           const ATSUAttributeValuePtr values[]) {
    if (!style) return kATSUInvalidStyleErr;
    // With count 0 the arrays are never read, so they may be null.
    if (count > 0 && (!tags || !sizes || !values)) return kATSUInvalidAttributeValueErr;
    OSStatus first = noErr;
    // Later attributes are still applied after an error, and only the earliest error is returned.
    // Tags {unknown, size} set the size and return kATSUInvalidAttributeTagErr.
    for (ItemCount i = 0; i < count; ++i) {
        OSStatus status = setAttribute(*style, tags[i], sizes[i], values[i]);
        if (first == noErr) first = status;
    }
    return first;
}

// Layouts copy the style's value into their runs, so they keep drawing with it after it is
// disposed.
OSStatus ATSUDisposeStyle(ATSUStyle style) {
    if (!style) return kATSUInvalidStyleErr;
    delete style;
    return noErr;
}

}  // extern "C"
