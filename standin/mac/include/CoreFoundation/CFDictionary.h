#pragma once
// Stand-in: immutable CFDictionary. Keys that are CFStrings match by their text, as with the
// Mac's CFString key callbacks; any other key matches only itself.
#include <CoreFoundation/CFBase.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef const struct __CFDictionary* CFDictionaryRef;

// The value stored under key, or NULL. The dictionary keeps owning it.
const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key);

#ifdef __cplusplus
}
#endif
