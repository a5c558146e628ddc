#include <algorithm>
#include <cmath>

#include "core/graphic/Image.h"
#include "core/graphic/ImageManipulator.h"
#include "core/math/DifferenceOfProducts.h"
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

// Which sides of the square of ±reach a point lies beyond; a coordinate that is no number lies
// beyond both sides of its axis, so that such a point never passes for one inside.
enum Beyond { LEFT = 1, RIGHT = 2, ABOVE = 4, BELOW = 8 };

int beyond(double x, double y) {
    return (x >= -reach ? 0 : LEFT) | (x <= reach ? 0 : RIGHT) | (y >= -reach ? 0 : ABOVE) | (y <= reach ? 0 : BELOW);
}

// The line through two ends, held so that where it crosses an edge of the reach is found to a
// fraction of a pixel however far the ends lie. Ends whose products would overflow are scaled
// down by a power of two, which is exact. A line that passes close to the image from ends far
// beyond it has a cross product of its ends far smaller than the products it is the difference
// of, so that the difference is taken without their cancellation: a point moved along the line
// by plain arithmetic from an end at 1e25 misses the line by that end's rounding error, some 1e9
// pixels.
struct LINE_THROUGH_ENDS {
    double x1, y1, x2, y2;  // the ends as given
    int scale;              // the power of two the ends are scaled down by
    double dx, dy;          // the scaled direction from the first end to the second
    double cross;           // x2 × y1 − x1 × y2 of the scaled ends
};

LINE_THROUGH_ENDS lineThrough(double x1, double y1, double x2, double y2) {
    const double farthest = std::max(std::max(std::fabs(x1), std::fabs(y1)), std::max(std::fabs(x2), std::fabs(y2)));
    // Products of coordinates below 2^502 stay below 2^1004, within a double.
    const int scale = farthest > 0 ? std::max(std::ilogb(farthest) - 500, 0) : 0;
    const double sx1 = std::ldexp(x1, -scale), sy1 = std::ldexp(y1, -scale);
    const double sx2 = std::ldexp(x2, -scale), sy2 = std::ldexp(y2, -scale);
    return {x1, y1, x2, y2, scale, sx2 - sx1, sy2 - sy1, differenceOfProducts(sx2, sy1, sx1, sy2)};
}

// Where the line crosses the upright x = edge: y = (cross + edge × dy) / dx. A level line keeps
// its row exactly. The result may lie beyond what a double holds; then it is infinite.
double yWhereLineCrossesUpright(const LINE_THROUGH_ENDS& line, double edge) {
    if (line.y1 == line.y2) return line.y1;
    const double x = std::ldexp(edge, -line.scale);
    return std::ldexp(line.cross / line.dx + x * line.dy / line.dx, line.scale);
}

// Where the line crosses the level y = edge: x = (edge × dx − cross) / dy. An upright line keeps
// its column exactly.
double xWhereLineCrossesLevel(const LINE_THROUGH_ENDS& line, double edge) {
    if (line.x1 == line.x2) return line.x1;
    const double y = std::ldexp(edge, -line.scale);
    return std::ldexp(y * line.dx / line.dy - line.cross / line.dy, line.scale);
}

// Moves the end (x, y) along the line onto the edge it lies beyond; the edge's coordinate is set
// exactly, and the other is where the line crosses that edge, found from the line as given
// rather than from an end moved before, whose error would be carried along.
void moveOntoEdge(const LINE_THROUGH_ENDS& line, double& x, double& y, int side) {
    if (side & (LEFT | RIGHT)) {
        x = side & LEFT ? -reach : reach;
        y = yWhereLineCrossesUpright(line, x);
    } else {
        y = side & ABOVE ? -reach : reach;
        x = xWhereLineCrossesLevel(line, y);
    }
}

// Cuts the segment to the square of ±reach, end by end (Cohen and Sutherland); false when none of
// it lies inside, or when a coordinate is not a finite number.
bool clipToReach(double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const LINE_THROUGH_ENDS line = lineThrough(x1, y1, x2, y2);
    // Each end crosses at most two edges on its way in.
    for (int moves = 0; moves < 4; ++moves) {
        const int first = beyond(x1, y1), second = beyond(x2, y2);
        if ((first | second) == 0) return true;
        if (first & second) return false;
        if (first) {
            moveOntoEdge(line, x1, y1, first);
        } else {
            moveOntoEdge(line, x2, y2, second);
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
