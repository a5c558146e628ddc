#!/usr/bin/env python3
"""Checks a screenshot of one of the guide's programs (examples/) against what its code draws.

  example_check.py square SHOT
      the 100 x 100 white square covers columns 462..561 and rows 334..433, black around it
  example_check.py stimuli SHOT PLATFORM
      each kind of stimulus of examples/stimuli.cpp where it draws it (the Gabor patch in the
      Windows build only), and the frame figures' line
  example_check.py mover SHOT X Y
      the 40 x 40 green square has its top-left corner at (X, Y)
  example_check.py pointer SHOT X Y white|red
      the disc that follows the mouse is centred on (X, Y), in that colour
  example_check.py fps SHOT shown|hidden
      the frame-rate display in the top-right corner is shown or not
  example_check.py contrast SHOT LEAST MOST
      the middle of examples/adjust.cpp's patch departs from the grey background by LEAST to
      MOST (of 255) at its most
  example_check.py start SHOT
      the start screen of the method of constant stimuli: its line of text on black
  example_check.py trial SHOT
      a trial of examples/detection.cpp: the grey background
  example_check.py question SHOT
      the question of examples/detection.cpp's trial: its line of text on the grey background
Prints what it found and exits 1 when the picture is not the one asked for.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import BLACK, GREEN, RED, WHITE, load, pixel, runs  # noqa: E402

BLUE = (0, 0, 255)
CYAN = (0, 255, 255)
MAGENTA = (255, 0, 255)
YELLOW = (255, 255, 0)
GREY = (128, 128, 128)  # Color::gray, 0.5, in 8 bits


def colours(shot, expected):
    """expected: ((x, y), colour) pairs."""
    for (x, y), colour in expected:
        if pixel(shot, x, y) != colour:
            return "pixel (%d, %d) is %s, expected %s" % (x, y, pixel(shot, x, y), colour)
    return None


def lit(shot, left, top, right, bottom):
    """The pixels of the box that are nearly white: text and the seven-segment digits."""
    return sum(1 for y in range(top, bottom + 1) for x in range(left, right + 1) if min(pixel(shot, x, y)) >= 200)


def text(shot, what, box, least):
    found = lit(shot, *box)
    if found < least:
        return "%s: %d light pixels in %s, expected %d or more" % (what, found, box, least)
    return None


def check_square(shot):
    return colours(shot, [((462, 334), WHITE), ((561, 433), WHITE), ((511, 383), WHITE),
                          ((461, 334), BLACK), ((562, 433), BLACK), ((462, 333), BLACK), ((561, 434), BLACK)])


def check_image(shot):
    """The 128 x 128 picture at (500, 300): red grows to the right, green downward, blue 0.5."""
    for x, y in [(0, 0), (127, 0), (0, 127), (127, 127), (63, 64), (10, 100), (100, 10)]:
        expected = (round(255 * x / 127), round(255 * y / 127), 128)
        found = pixel(shot, 500 + x, 300 + y)
        if found != expected:
            return "picture pixel (%d, %d) is %s, expected %s" % (x, y, found, expected)
    return colours(shot, [((499, 300), BLACK), ((628, 427), BLACK), ((500, 299), BLACK), ((627, 428), BLACK)])


def check_gabor(shot):
    """The 96 x 96 patch centred on (780, 380): grey at its edge, where the window leaves about 1 %
    of the grating, and light and dark stripes in its middle."""
    edge = [pixel(shot, x, y) for x in range(732, 828) for y in (332, 427)]
    if any(abs(c - 128) > 3 for p in edge for c in p):
        return "the Gabor patch's edge is not grey: %s" % sorted(set(edge))[:4]
    middle = [pixel(shot, x, y)[0] for x in range(760, 800) for y in range(360, 400)]
    if max(middle) < 200 or min(middle) > 55:
        return "the Gabor patch's middle spans %d..%d, expected stripes beyond 55..200" % (min(middle), max(middle))
    return colours(shot, [((731, 380), BLACK), ((828, 380), BLACK)])


def check_stimuli(shot, platform):
    dashes = [x for x in range(300, 460) if any(pixel(shot, x, y) == YELLOW for y in range(125, 205))]
    checks = [
        lambda: colours(shot, [((40, 100), RED), ((139, 199), RED), ((39, 100), BLACK), ((140, 199), BLACK),
                               ((40, 99), BLACK), ((139, 200), BLACK)]),
        lambda: colours(shot, [((160, 100), WHITE), ((259, 199), WHITE), ((210, 100), WHITE), ((160, 150), WHITE),
                               ((161, 150), BLACK), ((210, 101), BLACK), ((260, 150), BLACK)]),
        lambda: None if runs(shot, 110, 280, 480) in ([(300, 458, GREEN)], [(300, 459, GREEN)])
        else "the green line's row 110 holds %s" % runs(shot, 110, 280, 480)[:4],
        lambda: None if 40 <= len(dashes) <= 120 and dashes[0] > 300
        else "the dashed line lights %d columns from %s" % (len(dashes), dashes[:1]),
        lambda: colours(shot, [((560, 150), BLUE), ((502, 150), BLUE), ((500, 110), BLACK)]),
        lambda: colours(shot, [((650, 120), MAGENTA), ((650, 181), MAGENTA), ((620, 150), MAGENTA),
                               ((650, 150), BLACK)]),
        lambda: colours(shot, [((810, 150), CYAN), ((765, 198), CYAN), ((760, 100), BLACK), ((860, 100), BLACK)]),
        lambda: text(shot, "the outline-font title", (36, 295, 260, 350), 500),
        lambda: text(shot, "the bitmap-font line", (36, 410, 330, 420), 300),
        lambda: text(shot, "the message-cache line", (36, 428, 490, 462), 500),
        lambda: text(shot, "the frame figures' line", (36, 688, 430, 700), 300),
        lambda: check_image(shot),
    ]
    if platform == "win32":
        checks.append(lambda: check_gabor(shot))
    for check in checks:
        problem = check()
        if problem:
            return problem
    return None


def check_mover(shot, x, y):
    return colours(shot, [((x, y), GREEN), ((x + 39, y + 39), GREEN), ((x - 1, y), BLACK), ((x + 40, y + 39), BLACK),
                          ((x, y - 1), BLACK), ((x + 39, y + 40), BLACK)])


def check_pointer(shot, x, y, colour):
    fill = {"white": WHITE, "red": RED}[colour]
    return colours(shot, [((x, y), fill), ((x - 9, y), fill), ((x + 9, y), fill), ((x, y - 9), fill),
                          ((x - 13, y), BLACK), ((x + 13, y), BLACK), ((x, y - 13), BLACK)])


def check_fps(shot, state):
    found = lit(shot, 924, 1, 1022, 77)
    if state == "shown" and found < 30:
        return "the frame-rate display has %d light pixels: not shown" % found
    if state == "hidden" and found > 0:
        return "the frame-rate display has %d light pixels: not hidden" % found
    return None


def check_contrast(shot, least, most):
    """The patch of examples/adjust.cpp (sigma 24, centred on the screen), in its middle."""
    departure = max(abs(c - 128) for x in range(464, 560, 2) for y in range(336, 432, 2) for c in pixel(shot, x, y))
    if not least <= departure <= most:
        return "the patch departs from grey by %d at most, expected %d..%d" % (departure, least, most)
    return None


def check_start(shot):
    return text(shot, "the start screen's line", (220, 178, 420, 190), 100) or colours(shot, [((600, 600), BLACK)])


def check_trial(shot):
    return colours(shot, [((100, 100), GREY), ((900, 600), GREY)])


def check_question(shot):
    return text(shot, "the question", (376, 374, 650, 386), 150) or check_trial(shot)


def main(argv):
    what, path = argv[1], argv[2]
    shot = load(path)
    words = argv[3:]
    numbers = [int(v) for v in words if v.lstrip("-").isdigit()]
    if what == "square":
        problem = check_square(shot)
    elif what == "stimuli":
        problem = check_stimuli(shot, words[0])
    elif what == "mover":
        problem = check_mover(shot, *numbers)
    elif what == "pointer":
        problem = check_pointer(shot, numbers[0], numbers[1], words[2])
    elif what == "fps":
        problem = check_fps(shot, words[0])
    elif what == "contrast":
        problem = check_contrast(shot, *numbers)
    elif what == "start":
        problem = check_start(shot)
    elif what == "trial":
        problem = check_trial(shot)
    elif what == "question":
        problem = check_question(shot)
    else:
        raise SystemExit("example_check.py: unknown check " + what)
    print(problem or "ok")
    return 1 if problem else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
