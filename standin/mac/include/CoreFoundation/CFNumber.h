#pragma once
// Stand-in: CFNumber, holding either a whole number or a floating-point one.
#include <CoreFoundation/CFBase.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef const struct __CFNumber* CFNumberRef;

typedef enum {
    kCFNumberSInt32Type = 3,
    kCFNumberSInt64Type = 4,
    kCFNumberFloat32Type = 5,
    kCFNumberFloat64Type = 6,
    kCFNumberIntType = 9,
    kCFNumberLongType = 10,
    kCFNumberFloatType = 12,
    kCFNumberDoubleType = 13
} CFNumberType;

// Stores the number in the given type. Returns false when the value had to be changed to fit
// (a fraction dropped, a whole number out of range), or for a type not listed above; the
// converted value is stored all the same, except for an unknown type.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* valuePtr);

#ifdef __cplusplus
}
#endif
