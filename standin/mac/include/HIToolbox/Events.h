#pragma once
// Stand-in: the Carbon Event Manager's polling calls for the keyboard and the mouse.
#include <CoreFoundation/CoreFoundation.h>
#include <CarbonCore/Endian.h>

#ifdef __cplusplus
extern "C" {
#endif

// A QuickDraw point: vertical coordinate first.
struct Point {
    short v;
    short h;
};
typedef struct Point Point;

// 128 bits, one per Mac virtual key code: code k is bit k mod 8 of byte k / 8. Each of the
// four 32-bit parts is therefore big-endian, whatever the processor.
typedef BigEndianUInt32 KeyMap[4];

// The keys held down now.
void GetKeys(KeyMap theKeys);
// Whether the primary mouse button is held down now.
Boolean Button(void);
// The pointer's position in global coordinates: pixels from the top-left corner of the main
// display, y growing downward.
void GetMouse(Point* mouseLoc);

#ifdef __cplusplus
}
#endif
