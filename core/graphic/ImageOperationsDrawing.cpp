#include <algorithm>
#include <cmath>

#include "core/graphic/Image.h"
#include "core/graphic/ImageManipulator.h"
#include "core/math/Math.h"

namespace Stimora {

namespace {

// One pixel of a walk: drawn only when it lies inside the image, so that a line or an oval may
// reach past the edges without refusal.
void pixInside(Image& image, int x, int y, const Color& c) {
    if (x >= 0 && x < image.width && y >= 0 && y < image.height) image.pix(x, y, c);
}

// Every coordinate of a line is rounded to an int on its walk: an end beyond this reach (far
// past any image) is first moved along the line onto its edge, so that the part inside is still
// drawn. A line within the reach is walked exactly as given.
const double reach = 1 << 30;

// Which sides of the square of ±reach a point lies beyond.
enum Beyond { LEFT = 1, RIGHT = 2, ABOVE = 4, BELOW = 8 };

int beyond(double x, double y) {
    return (x < -reach ? LEFT : 0) | (x > reach ? RIGHT : 0) | (y < -reach ? ABOVE : 0) | (y > reach ? BELOW : 0);
}

// Moves the end (x, y) along the segment toward the other end onto the edge it lies beyond: the
// edge's coordinate is set exactly, and the other one moves by its share of the way, so that a
// level or upright line keeps its row or column however far its ends lie.
void moveOntoEdge(double& x, double& y, double otherX, double otherY, int side) {
    if (side & (LEFT | RIGHT)) {
        const double edge = side & LEFT ? -reach : reach;
        y += (otherY - y) * ((edge - x) / (otherX - x));
        x = edge;
    } else {
        const double edge = side & ABOVE ? -reach : reach;
        x += (otherX - x) * ((edge - y) / (otherY - y));
        y = edge;
    }
}

// Cuts the segment to the square of ±reach, end by end (Cohen and Sutherland); false when none of
// it lies inside, or when a coordinate is not a finite number.
bool clipToReach(double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    // Each end crosses at most two edges on its way in.
    for (int moves = 0; moves < 4; ++moves) {
        const int first = beyond(x1, y1), second = beyond(x2, y2);
        if ((first | second) == 0) return true;
        if (first & second) return false;
        if (first) {
            moveOntoEdge(x1, y1, x2, y2, first);
        } else {
            moveOntoEdge(x2, y2, x1, y1, second);
        }
    }
    return beyond(x1, y1) == 0 && beyond(x2, y2) == 0;
}

// The rectangle that an oval or a filled rectangle is read as: its edges in order, whichever way
// round they were given, as its size |right − left| + 1 is the same either way; false when an
// edge is not a number, for such a rectangle bounds nothing.
bool readInOrder(const Rectangle& r, Rectangle& edges) {
    if (std::isnan(r.left) || std::isnan(r.top) || std::isnan(r.right) || std::isnan(r.bottom)) return false;
    edges.set(r);
    return true;
}

bool reachesAnInfinity(const Rectangle& r) {
    return std::isinf(r.left) || std::isinf(r.top) || std::isinf(r.right) || std::isinf(r.bottom);
}

// Whether the rectangle covers a pixel of the area, its edges rounded to whole pixels as they are
// when it is filled: an edge a fraction past the area's last column still covers that column.
bool coversAPixelOf(const Rectangle& r, const Rectangle& area) {
    return Math::round(r.left) <= area.right && Math::round(r.right) >= area.left && Math::round(r.top) <= area.bottom &&
           Math::round(r.bottom) >= area.top;
}

}  // namespace

// One pixel per column of a flat line and per row of a steep one, so the line has no gaps;
// the offsets run from the rounded start, so a line and its reverse cover the same pixels.
void Image::line(double x1, double y1, double x2, double y2, const Color& c) {
    if (!clipToReach(x1, y1, x2, y2)) return;
    if (x1 == x2) {
        const int s = Math::round(std::min(y1, y2));
        const int e = Math::round(std::max(y1, y2));
        const int x = Math::round(x1);
        for (int y = std::max(s, 0); y <= std::min(e, height - 1); ++y) pixInside(*this, x, y, c);
        return;
    }
    const double m = (y1 - y2) / (x1 - x2);
    if (-1 < m && m < 1) {
        const bool forward = x2 > x1;
        const double startX = forward ? x1 : x2, startY = forward ? y1 : y2, endX = forward ? x2 : x1;
        const int s = Math::round(startX), e = Math::round(endX);
        for (int x = std::max(s, 0); x <= std::min(e, width - 1); ++x)
            pixInside(*this, x, Math::round(startY + (x - s) * m), c);
    } else {
        const bool forward = y2 > y1;
        const double startX = forward ? x1 : x2, startY = forward ? y1 : y2, endY = forward ? y2 : y1;
        const int s = Math::round(startY), e = Math::round(endY);
        for (int y = std::max(s, 0); y <= std::min(e, height - 1); ++y)
            pixInside(*this, Math::round(startX + (y - s) / m), y, c);
    }
}

void Image::line(const Point& p1, const Point& p2, const Color& c) { line(p1.x, p1.y, p2.x, p2.y, c); }

// Row by row; the right end of each row mirrors the rounded left end about the centre, so the
// oval is symmetric whatever the rounding did. An oval reaching to an infinity has no centre of
// its own: it is the one inscribed in what the image shows of its rectangle, as a filled
// rectangle reaching there is cut to the image.
void Image::oval(const Rectangle& r, const Color& c) {
    Rectangle edges;
    if (!readInOrder(r, edges)) return;
    if (reachesAnInfinity(edges)) {
        if (!coversAPixelOf(edges, localarea)) return;
        edges.clip(localarea);
    }
    const double cx = (edges.left + edges.right) / 2, cy = (edges.top + edges.bottom) / 2;
    const double hh = edges.getHeight() / 2;
    const double q = edges.getWidth() / edges.getHeight();
    const int first = edges.top < 0 ? 0 : Math::round(edges.top);
    const int last = edges.bottom > height - 1 ? height - 1 : Math::round(edges.bottom);
    for (int y = first; y <= last; ++y) {
        const double t = (y - cy) / hh;
        const double w = std::sqrt(1 - t * t) * hh * q;
        const int xl = Math::round(cx - w);
        const int xr = Math::round(cx + (cx - xl));
        for (int x = std::max(xl, 0); x <= std::min(xr, width - 1); ++x) pix(x, y, c);
    }
}

// Ordered before it is cut to the image: cut first, a reversed rectangle would be cut by the
// wrong edges, (70, 70)–(8, 8) on a 64 × 64 image keeping 8 … 70 and running past the image.
// One whose rounded edges lie wholly beyond the image has no pixel in it to fill and is refused
// before any is changed.
void Image::rect(const Rectangle& r, const Color& c) {
    Rectangle inside;
    if (!readInOrder(r, inside)) return;
    if (!coversAPixelOf(inside, localarea)) ImageManipulator::refuseCoordinate();
    inside.clip(localarea);
    const int top = Math::round(inside.top), bottom = Math::round(inside.bottom);
    const int left = Math::round(inside.left), right = Math::round(inside.right);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) pix(x, y, c);
}

}  // namespace Stimora
