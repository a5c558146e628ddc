#!/usr/bin/env python3
"""Checks a screenshot of a demonstration program against the frame its procedure describes.

  frame_check.py bars SHOT ROW WIDTH SPACING COUNT XMIN XMAX
      the row of pixels at y = ROW holds exactly COUNT bars between XMIN and XMAX, each WIDTH
      pixels wide, SPACING pixels from one to the next, alternately pure red and pure green
  frame_check.py masked-bars SHOT ROW WIDTH SPACING LEAST XMIN XMAX
      the whole row is black up to XMIN and from XMAX on, where the masks are, and between them
      the same as above: bars cut by the masks are left out, and at least LEAST whole bars are
      there
  frame_check.py fixation SHOT
      the white 5 x 5 square covers columns 510..514 and rows 382..386, black around it
  frame_check.py blank-row SHOT ROW XMIN XMAX
      the row is black between XMIN and XMAX
  frame_check.py active-row SHOT ROW
      the variable console's row ROW (0 at the top) is the one in white: the row that the keys
      change
  frame_check.py pointer-row SHOT ROW
      the console's row ROW is the one whose bar has the pointer's colour: the row that the
      mouse button takes when it goes down
Prints what it found and exits 1 when the frame is not the one asked for.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from screenshot import BLACK, GREEN, RED, WHITE, load, pixel, runs  # noqa: E402


def check_bars(shot, row, width, spacing, count, xmin, xmax, masked=False):
    if masked:
        found = runs(shot, row, 0, shot[0] - 1)
        beside = [r for r in found if r[0] <= xmin or r[1] >= xmax]
        if beside:
            return "row %d: pixels lit where the masks are (up to %d, from %d): %s" % (row, xmin, xmax, beside[:4])

        def cut(r):
            return (r[0] == xmin + 1 or r[1] == xmax - 1) and r[1] - r[0] + 1 != width
        found = [r for r in found if not cut(r)]
        if len(found) < count:
            return "row %d: %d whole bars between the masks, expected at least %d: %s" % (
                row, len(found), count, found[:6])
    else:
        found = runs(shot, row, xmin, xmax)
        if len(found) != count:
            return "row %d: %d bars, expected %d: %s" % (row, len(found), count, found[:6])
    for i, (first, last, colour) in enumerate(found):
        if last - first + 1 != width:
            return "row %d: bar %d is %d pixels wide (columns %d..%d), expected %d" % (
                row, i, last - first + 1, first, last, width)
        if colour not in (RED, GREEN):
            return "row %d: bar %d has colour %s" % (row, i, colour)
        if i > 0:
            if first - found[i - 1][0] != spacing:
                return "row %d: bars %d and %d are %d apart, expected %d" % (
                    row, i - 1, i, first - found[i - 1][0], spacing)
            if colour == found[i - 1][2]:
                return "row %d: bars %d and %d have the same colour" % (row, i - 1, i)
    return None


def check_fixation(shot):
    for y in range(379, 390):
        for x in range(507, 518):
            inside = 510 <= x <= 514 and 382 <= y <= 386
            colour = pixel(shot, x, y)
            if inside and colour != WHITE:
                return "fixation pixel (%d, %d) is %s" % (x, y, colour)
            if not inside and colour != BLACK and not (x == 512 or y == 384):
                return "pixel (%d, %d) beside the fixation square is %s" % (x, y, colour)
    return None


# The variable console in the top-left corner: rows 20 pixels high in a panel 220 wide; a row's
# bar begins at x = 10 and covers y = 3..15 of the row.
CONSOLE_ROWS = 15
CONSOLE_WIDTH = 220
ROW_HEIGHT = 20


def console_rows_where(shot, test):
    return [row for row in range(CONSOLE_ROWS) if test(row)]


def check_active_row(shot, row):
    def white_in(r):
        return any(pixel(shot, x, y) == WHITE for y in range(r * ROW_HEIGHT, (r + 1) * ROW_HEIGHT)
                   for x in range(CONSOLE_WIDTH))
    found = console_rows_where(shot, white_in)
    return None if found == [row] else "console rows in white: %s, expected [%d]" % (found, row)


def check_pointer_row(shot, row):
    def pointer_colour(r):
        red, green, blue = pixel(shot, 10, r * ROW_HEIGHT + 9)
        return blue >= 170 and red <= 40 and green <= 40
    found = console_rows_where(shot, pointer_colour)
    return None if found == [row] else "console rows with the pointer's bar: %s, expected [%d]" % (found, row)


def main(argv):
    what, path = argv[1], argv[2]
    shot = load(path)
    numbers = [int(v) for v in argv[3:]]
    if what == "bars":
        problem = check_bars(shot, *numbers)
    elif what == "masked-bars":
        problem = check_bars(shot, *numbers, masked=True)
    elif what == "fixation":
        problem = check_fixation(shot)
    elif what == "blank-row":
        row, xmin, xmax = numbers
        found = runs(shot, row, xmin, xmax)
        problem = "row %d is not blank: %s" % (row, found[:4]) if found else None
    elif what == "active-row":
        problem = check_active_row(shot, *numbers)
    elif what == "pointer-row":
        problem = check_pointer_row(shot, *numbers)
    else:
        raise SystemExit("frame_check.py: unknown check " + what)
    print(problem or "ok")
    return 1 if problem else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
