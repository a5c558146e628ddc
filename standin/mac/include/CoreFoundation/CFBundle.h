#pragma once
// Stand-in: the main bundle and its URL.
#include <CoreFoundation/CFString.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum { kCFURLPOSIXPathStyle = 0 } CFURLPathStyle;

CFBundleRef CFBundleGetMainBundle(void);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle style);

#ifdef __cplusplus
}
#endif
