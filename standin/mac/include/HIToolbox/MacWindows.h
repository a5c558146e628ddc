#pragma once
// Stand-in: the Carbon Window Manager calls that open and close a window. A window is an X
// window that no window manager moves: it shows its content only, without frame or shadow.
#include <CoreServices/CoreServices.h>
#include <QD/Quickdraw.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OpaqueWindowPtr* WindowRef;
typedef struct OpaqueWindowGroupRef* WindowGroupRef;

typedef UInt32 WindowClass;
enum {
    kUtilityWindowClass = 8,  // floats above the windows of every application
    kPlainWindowClass = 13    // no frame: the window is all content
};

typedef UInt32 WindowAttributes;
enum {
    kWindowNoAttributes = 0,
    kWindowNoShadowAttribute = 1u << 21
};

enum {
    paramErr = -50,
    errInvalidWindowRef = -5600,
    errUnsupportedWindowAttributesForClass = -5601,
    errUnrecognizedWindowClass = -5605,
    windowManagerInternalErr = -5614,  // no X server answers
    windowGroupInvalidErr = -5616
};

// A hidden window whose content covers contentBounds, in global coordinates (pixels from the
// top-left corner of the X screen). Empty bounds are refused with paramErr, since X has no empty
// windows. The window starts in the group of its class.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow);
OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title);
// The group that windows of the class belong to; NULL for a class the stand-in does not know.
WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass);
// Windows of a floating group stay above the program's other windows. Windows stay below the
// capture window of a captured display, as below the Mac's shield.
OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group);
void ShowWindow(WindowRef window);
// Also takes the window away from any OpenGL context that draws into it.
void DisposeWindow(WindowRef window);
CGrafPtr GetWindowPort(WindowRef window);

#ifdef __cplusplus
}
#endif
