#!/usr/bin/env python3
"""What the X server in DISPLAY shows, read from outside any program of ours: the screen's size
and the middle entry of its gamma ramps, the XF86VidMode ramp (the one Wine loads for Windows
programs) and the first CRTC's RandR ramp (the one the Mac stand-in loads), each as a fraction.

    display_state.py show    prints "1024x768 vidmode=0.502 crtc=0.500"
    display_state.py reset   the screen back to 1024 x 768 at 96 dots per inch, with linear ramps

The libraries are the X client libraries that Mesa and the X utilities bring; no headers needed.
"""
import ctypes
import ctypes.util
import subprocess
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
vidmode = ctypes.CDLL(ctypes.util.find_library("Xxf86vm") or "libXxf86vm.so.1")
randr = ctypes.CDLL(ctypes.util.find_library("Xrandr") or "libXrandr.so.2")

x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class XRRScreenResources(ctypes.Structure):
    _fields_ = [("timestamp", ctypes.c_ulong), ("configTimestamp", ctypes.c_ulong),
                ("ncrtc", ctypes.c_int), ("crtcs", ctypes.POINTER(ctypes.c_ulong)),
                ("noutput", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong)),
                ("nmode", ctypes.c_int), ("modes", ctypes.c_void_p)]


class XRRCrtcGamma(ctypes.Structure):
    _fields_ = [("size", ctypes.c_int), ("red", ctypes.POINTER(ctypes.c_ushort)),
                ("green", ctypes.POINTER(ctypes.c_ushort)), ("blue", ctypes.POINTER(ctypes.c_ushort))]


randr.XRRGetScreenResources.restype = ctypes.POINTER(XRRScreenResources)
randr.XRRGetScreenResources.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
randr.XRRFreeScreenResources.argtypes = [ctypes.POINTER(XRRScreenResources)]
randr.XRRGetCrtcGammaSize.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
randr.XRRGetCrtcGamma.restype = ctypes.POINTER(XRRCrtcGamma)
randr.XRRGetCrtcGamma.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
randr.XRRAllocGamma.restype = ctypes.POINTER(XRRCrtcGamma)
randr.XRRAllocGamma.argtypes = [ctypes.c_int]
randr.XRRSetCrtcGamma.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XRRCrtcGamma)]
randr.XRRFreeGamma.argtypes = [ctypes.POINTER(XRRCrtcGamma)]
Ramp = ctypes.POINTER(ctypes.c_ushort)
vidmode.XF86VidModeGetGammaRampSize.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
vidmode.XF86VidModeGetGammaRamp.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, Ramp, Ramp, Ramp]
vidmode.XF86VidModeSetGammaRamp.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, Ramp, Ramp, Ramp]


def first_crtc(display):
    resources = randr.XRRGetScreenResources(display, x11.XDefaultRootWindow(display))
    crtc = resources.contents.crtcs[0] if resources.contents.ncrtc > 0 else 0
    randr.XRRFreeScreenResources(resources)
    return crtc


def vidmode_size(display):
    size = ctypes.c_int(0)
    if not vidmode.XF86VidModeGetGammaRampSize(display, x11.XDefaultScreen(display), ctypes.byref(size)):
        return 0
    return size.value


def vidmode_middle(display):
    size = vidmode_size(display)
    if size == 0:
        return None
    red, green, blue = ((ctypes.c_ushort * size)() for _ in range(3))
    vidmode.XF86VidModeGetGammaRamp(display, x11.XDefaultScreen(display), size, red, green, blue)
    return red[size // 2] / 65535


def crtc_middle(display):
    crtc = first_crtc(display)
    if not crtc or randr.XRRGetCrtcGammaSize(display, crtc) == 0:
        return None
    ramp = randr.XRRGetCrtcGamma(display, crtc)
    middle = ramp.contents.red[ramp.contents.size // 2] / 65535
    randr.XRRFreeGamma(ramp)
    return middle


def linear(size):
    return [round(65535 * i / (size - 1)) for i in range(size)]


def reset(display):
    size = vidmode_size(display)
    if size:
        red, green, blue = ((ctypes.c_ushort * size)(*linear(size)) for _ in range(3))
        vidmode.XF86VidModeSetGammaRamp(display, x11.XDefaultScreen(display), size, red, green, blue)
    crtc = first_crtc(display)
    size = randr.XRRGetCrtcGammaSize(display, crtc) if crtc else 0
    if size:
        ramp = randr.XRRAllocGamma(size)
        for i, value in enumerate(linear(size)):
            ramp.contents.red[i] = ramp.contents.green[i] = ramp.contents.blue[i] = value
        randr.XRRSetCrtcGamma(display, crtc, ramp)
        randr.XRRFreeGamma(ramp)
    x11.XSync(display, 0)
    subprocess.run(["xrandr", "-s", "1024x768"], check=True)
    # A switch to fewer pixels takes the screen's size in millimetres down in proportion, and the
    # switch back keeps it, so that the size shrank with every round trip (from 270 x 203 mm to
    # 35 x 27 in eight of them, from 1024 x 768 to 800 x 600 and back); from 1 mm on, Wine asks the
    # server for a screen of 0 mm, which it refuses (BadValue), and every later switch failed. The
    # size is made from the pixels again.
    subprocess.run(["xrandr", "--dpi", "96"], check=True)


def fraction(value):
    return "none" if value is None else "%.3f" % value


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("display_state: no X server in DISPLAY")
    if sys.argv[1:] == ["show"]:
        screen = x11.XDefaultScreen(display)
        print("%dx%d vidmode=%s crtc=%s" % (x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen),
                                            fraction(vidmode_middle(display)), fraction(crtc_middle(display))))
    elif sys.argv[1:] == ["reset"]:
        reset(display)
    else:
        sys.exit(__doc__)
    x11.XCloseDisplay(display)


main()
