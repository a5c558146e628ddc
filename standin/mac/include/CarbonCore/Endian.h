#pragma once
// Stand-in: values kept in big-endian byte order, as the Mac hands them over on any processor,
// and their conversion to the host's order.
#include <CoreFoundation/CFBase.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct BigEndianUInt32 {
    UInt32 bigEndianValue;
} BigEndianUInt32;

static inline UInt32 EndianU32_BtoN(UInt32 value) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return value;
#else
    return __builtin_bswap32(value);
#endif
}

#ifdef __cplusplus
}
#endif
