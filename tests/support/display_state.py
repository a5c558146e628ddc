#!/usr/bin/env python3
"""What the X server in DISPLAY shows, read from outside any program of ours: the size of the mode
that the first active CRTC shows ("off" when none does), the middle entry of the gamma ramps, the
XF86VidMode ramp (the one Wine loads for Windows programs) and that CRTC's RandR ramp (the one the
Mac stand-in loads), each as a fraction, and the screen's size, which a mode may leave larger.

    display_state.py show    prints "1024x768 vidmode=0.502 crtc=0.500 screen=1024x768"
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


class XRRCrtcInfo(ctypes.Structure):
    _fields_ = [("timestamp", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_uint), ("height", ctypes.c_uint), ("mode", ctypes.c_ulong),
                ("rotation", ctypes.c_ushort), ("noutput", ctypes.c_int), ("outputs", ctypes.POINTER(ctypes.c_ulong)),
                ("rotations", ctypes.c_ushort), ("npossible", ctypes.c_int),
                ("possible", ctypes.POINTER(ctypes.c_ulong))]


class XRRCrtcGamma(ctypes.Structure):
    _fields_ = [("size", ctypes.c_int), ("red", ctypes.POINTER(ctypes.c_ushort)),
                ("green", ctypes.POINTER(ctypes.c_ushort)), ("blue", ctypes.POINTER(ctypes.c_ushort))]


randr.XRRGetScreenResources.restype = ctypes.POINTER(XRRScreenResources)
randr.XRRGetScreenResources.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
randr.XRRFreeScreenResources.argtypes = [ctypes.POINTER(XRRScreenResources)]
randr.XRRGetCrtcInfo.restype = ctypes.POINTER(XRRCrtcInfo)
randr.XRRGetCrtcInfo.argtypes = [ctypes.c_void_p, ctypes.POINTER(XRRScreenResources), ctypes.c_ulong]
randr.XRRFreeCrtcInfo.argtypes = [ctypes.POINTER(XRRCrtcInfo)]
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
    """The first CRTC that shows a mode, with that mode's size; else the first CRTC, and None."""
    resources = randr.XRRGetScreenResources(display, x11.XDefaultRootWindow(display))
    crtcs = [resources.contents.crtcs[i] for i in range(resources.contents.ncrtc)]
    found = (crtcs[0] if crtcs else 0), None
    for crtc in crtcs:
        info = randr.XRRGetCrtcInfo(display, resources, crtc)
        shows = info.contents.mode != 0
        size = "%dx%d" % (info.contents.width, info.contents.height)
        randr.XRRFreeCrtcInfo(info)
        if shows:
            found = crtc, size
            break
    randr.XRRFreeScreenResources(resources)
    return found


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
    crtc, _ = first_crtc(display)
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
    crtc, _ = first_crtc(display)
    size = randr.XRRGetCrtcGammaSize(display, crtc) if crtc else 0
    if size:
        ramp = randr.XRRAllocGamma(size)
        for i, value in enumerate(linear(size)):
            ramp.contents.red[i] = ramp.contents.green[i] = ramp.contents.blue[i] = value
        randr.XRRSetCrtcGamma(display, crtc, ramp)
        randr.XRRFreeGamma(ramp)
    x11.XSync(display, 0)
    # An output that a test switched off is switched on again first: the screen's size alone
    # cannot be set while no mode of that size shows.
    query = subprocess.run(["xrandr", "--query"], check=True, capture_output=True, text=True).stdout
    output = next(line.split()[0] for line in query.splitlines() if " connected" in line)
    subprocess.run(["xrandr", "--output", output, "--mode", "1024x768", "--pos", "0x0", "--rotate", "normal"],
                   check=True)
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
        _, shown = first_crtc(display)
        print("%s vidmode=%s crtc=%s screen=%dx%d" % (shown or "off", fraction(vidmode_middle(display)),
                                                      fraction(crtc_middle(display)), x11.XDisplayWidth(display, screen),
                                                      x11.XDisplayHeight(display, screen)))
    elif sys.argv[1:] == ["reset"]:
        reset(display)
    else:
        sys.exit(__doc__)
    x11.XCloseDisplay(display)


main()
