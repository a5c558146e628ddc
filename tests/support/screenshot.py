"""Screenshots of the test's screen as the end-to-end checks read them: the picture's size and its
8-bit RGB samples, and what lies along a row."""
import subprocess
import sys

RED = (255, 0, 0)
GREEN = (0, 255, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def load(path):
    """A binary PPM is read here, the cheapest shot to take and read on a busy machine; any
    other picture through ImageMagick."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"P6"):
        fields, at = [], 2
        while len(fields) < 3:
            while data[at:at + 1].isspace():
                at += 1
            if data[at:at + 1] == b"#":
                at = data.index(b"\n", at)
                continue
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(int(data[at:end]))
            at = end
        width, height, maximum = fields
        if maximum != 255:
            raise SystemExit("screenshot.py: %s is not a PPM of 8-bit samples" % path)
        return width, height, data[at + 1:at + 1 + width * height * 3]
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = (int(v) for v in size.stdout.split())
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, raw


def pixel(shot, x, y):
    width, _, raw = shot
    at = (y * width + x) * 3
    return tuple(raw[at:at + 3])


def runs(shot, y, xmin, xmax):
    """The runs of non-black pixels along row y: (first x, last x, colour)."""
    found = []
    x = xmin
    while x <= xmax:
        colour = pixel(shot, x, y)
        if colour == BLACK:
            x += 1
            continue
        start = x
        while x + 1 <= xmax and pixel(shot, x + 1, y) == colour:
            x += 1
        found.append((start, x, colour))
        x += 1
    return found


