// The canvas's basic figures in immediate-mode OpenGL, the ovals and the array operations from
// vertex arrays. With the canvas's projection a vertex at integer (x, y) falls inside pixel
// (x, y); filled rectangles cover their right and bottom edges, outlines run through the centres
// of their border pixels.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/graphic/Canvas.h"
#include "core/graphic/ClientArrays.h"
#include "core/graphic/Ellipse.h"
#include "core/graphic/Line.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/Polygon.h"
#include "core/graphic/Stroke.h"
#include "core/graphic/VertexBatch.h"
#include "core/math/Math.h"
#include "core/math/Pi.h"

namespace Stimora {

namespace {

// Rectangles narrower than 8, 64 and 512 pixels take the coarser ovals.
int ovalStepFor(double width) {
    if (width < 8) return 0;
    if (width < 64) return 1;
    if (width < 512) return 2;
    return 3;
}

void vertex(double x, double y) { glVertex2d(x, y); }

// What the operations below change, and so push and pop: a stroke's colour, line width and
// stipple, a filled oval's colour. Pushing every attribute instead costs a driver the copy of all
// its state and, at the pop, the checking of all of it again before the next drawing.
const GLbitfield strokeAttributes = GL_CURRENT_BIT | GL_LINE_BIT;
const GLbitfield fillAttributes = GL_CURRENT_BIT;

// Within this reach of the origin the corners are drawn as they are. A rasterizer keeps window
// coordinates in a few fixed-point bits: Mesa loses one triangle of a rectangle reaching 3e9
// pixels out and all of one reaching 1e300, so a rectangle reaching further is cut first to the
// part that the canvas can show.
const double cornerReach = 1 << 15;

// The canvas, a pixel beyond each edge, in the figure's own coordinates: the bounding box of its
// corners mapped back through the plane part of the modelview, which a group's datum, scale and
// rotation make. False when the modelview flattens the plane, so that nothing of a figure shows.
bool canvasInFigureCoordinates(int width, int height, double box[4]) {
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    const double determinant = m[0] * m[5] - m[4] * m[1];
    if (determinant == 0 || !std::isfinite(determinant)) return false;
    const double corners[4][2] = {{-1.0, -1.0}, {width + 1.0, -1.0}, {-1.0, height + 1.0}, {width + 1.0, height + 1.0}};
    box[0] = box[1] = INFINITY;
    box[2] = box[3] = -INFINITY;
    for (const auto& corner : corners) {
        const double u = corner[0] - m[12], v = corner[1] - m[13];
        const double x = (m[5] * u - m[4] * v) / determinant;
        const double y = (m[0] * v - m[1] * u) / determinant;
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
    }
    return true;
}

// The corners (left, top, right, bottom) that fill a rectangle: it covers its right and bottom
// edges. False for one with an edge that is no number, which covers nothing.
bool filledCorners(const Rectangle& r, int width, int height, double corners[4]) {
    double left = r.getLeft(), top = r.getTop(), right = r.getRight() + 1, bottom = r.getBottom() + 1;
    corners[0] = left, corners[1] = top, corners[2] = right, corners[3] = bottom;
    if (std::fabs(left) <= cornerReach && std::fabs(top) <= cornerReach && std::fabs(right) <= cornerReach &&
        std::fabs(bottom) <= cornerReach) {
        return true;
    }
    if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom)) return false;
    double view[4];
    if (!canvasInFigureCoordinates(width, height, view)) return false;
    corners[0] = std::clamp(left, view[0], view[2]);
    corners[2] = std::clamp(right, view[0], view[2]);
    corners[1] = std::clamp(top, view[1], view[3]);
    corners[3] = std::clamp(bottom, view[1], view[3]);
    return true;
}

// What the array operations gather before their one draw; main thread only, as all drawing.
VertexBatch batch;

void addFilled(const Rectangle& r, int width, int height) {
    double c[4];
    if (filledCorners(r, width, height, c)) batch.quad(c[0], c[1], c[2], c[3]);
}

// The unit ovals, from coarse to fine: circles of diameter 1 inscribed in the unit square, n =
// 5^(2 + 0.2 i) steps round the circle, then the vertex at angle 0 again; the same for every
// canvas, as they are arrays of the program rather than objects of a GL context.
const int ovalSteps = 4;
const int mostOvalVertices = 67;  // the finest: 66 round the circle and the closing one
std::vector<GLfloat> unitOvals[ovalSteps];

std::vector<GLfloat> ovalVertices(int step) {
    std::vector<GLfloat> xy;
    const double n = std::pow(5.0, 2 + 0.2 * step);
    for (int j = 0; j < n; ++j) {
        double angle = 2 * PI * j / n;
        xy.push_back(static_cast<float>(0.5 + 0.5 * std::cos(angle)));
        xy.push_back(static_cast<float>(0.5 + 0.5 * std::sin(angle)));
    }
    xy.push_back(1.0f);
    xy.push_back(0.5f);
    return xy;
}

// The unit oval of the step, in the current colour, which each vertex is given: a colour given
// once beside the vertices (after a glColor, as a display list takes it) that changes from one
// oval to the next makes Mesa set each oval's drawing up anew, in 64 KB of fresh memory that its
// frame gives back and faults in again at the next. The arrays the canvas does not use are off
// while it draws, and every array is as it was afterwards.
void drawUnitOval(int step, GLenum mode) {
    const std::vector<GLfloat>& vertices = unitOvals[step];
    const GLsizei count = static_cast<GLsizei>(vertices.size() / 2);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    GLfloat colours[4 * mostOvalVertices];
    for (GLsizei i = 0; i < count; ++i) std::copy(colour, colour + 4, colours + 4 * i);
    ClientArrays arrays(vertices.data(), GL_FLOAT, colours);
    glDrawArrays(mode, 0, count);
}

}  // namespace

void Canvas::setFillOvalPrimitives() {
    for (int i = 0; i < ovalSteps; ++i) {
        if (unitOvals[i].empty()) unitOvals[i] = ovalVertices(i);
    }
}

void Canvas::setStrokeState(const Stroke& stroke) {
    colorSetter(stroke.color);
    glLineWidth(static_cast<float>(stroke.width));
    glLineStipple(Math::round(stroke.width), stroke.pattern);
}

Drawable& Canvas::pix(double x, double y, const Color& color) {
    useContext();
    colorSetter(color);
    glBegin(GL_POINTS);
    vertex(x, y);
    glEnd();
    return *this;
}

Canvas& Canvas::pix(const Point& point, const Color& color) {
    pix(point.x, point.y, color);
    return *this;
}

// The arrays of points, and of rectangles below, are drawn before the call returns, as each
// figure alone would be, but in one draw of one vertex array each.
void Canvas::pix(int count, const double* x, const double* y, const Color* colors) {
    useContext();
    batch.begin(colorSetter);
    for (int i = 0; i < count; ++i) {
        batch.colour(colors[i]);
        batch.vertex(x[i], y[i]);
    }
    batch.draw(GL_POINTS);
}

void Canvas::pix(int count, const double* x, const double* y, const Color& color) {
    useContext();
    batch.begin(colorSetter);
    batch.colour(color);
    for (int i = 0; i < count; ++i) batch.vertex(x[i], y[i]);
    batch.draw(GL_POINTS);
}

void Canvas::pix(int count, const Point* points, const Color* colors) {
    useContext();
    batch.begin(colorSetter);
    for (int i = 0; i < count; ++i) {
        batch.colour(colors[i]);
        batch.vertex(points[i].x, points[i].y);
    }
    batch.draw(GL_POINTS);
}

Canvas& Canvas::line(const Line& line, const Color& color) {
    this->line(line.getDatum(), line.getEnd(), color);
    return *this;
}

Canvas& Canvas::line(const Line& line, const Stroke& stroke) {
    this->line(line.getDatum(), line.getEnd(), stroke);
    return *this;
}

void Canvas::line(double x1, double y1, double x2, double y2, const Color& color) {
    useContext();
    colorSetter(color);
    glBegin(GL_LINES);
    vertex(x1, y1);
    vertex(x2, y2);
    glEnd();
}

void Canvas::line(const Point& from, const Point& to, const Color& color) { line(from.x, from.y, to.x, to.y, color); }

void Canvas::line(double x1, double y1, double x2, double y2, const Stroke& stroke) {
    useContext();
    glPushAttrib(strokeAttributes);
    setStrokeState(stroke);
    glBegin(GL_LINES);
    vertex(x1, y1);
    vertex(x2, y2);
    glEnd();
    glPopAttrib();
}

void Canvas::line(const Point& from, const Point& to, const Stroke& stroke) {
    line(from.x, from.y, to.x, to.y, stroke);
}

Canvas& Canvas::rect(const Rectangle& rectangle, const Color& color) {
    useContext();
    if (colorSetter) colorSetter(color);
    double c[4];
    if (filledCorners(rectangle, width, height, c)) glRectd(c[0], c[1], c[2], c[3]);
    return *this;
}

Canvas& Canvas::rect(const Rectangle& rectangle, const Stroke& stroke) { return rect(1, &rectangle, stroke); }

Canvas& Canvas::rect(unsigned count, const Rectangle* rects, const Color& color) {
    useContext();
    batch.begin(colorSetter);
    batch.colour(color);
    for (unsigned i = 0; i < count; ++i) addFilled(rects[i], width, height);
    batch.draw(GL_QUADS);
    return *this;
}

Canvas& Canvas::rect(unsigned count, const Rectangle* rects, const Color* colors) {
    return rect(0u, count, rects, colors);
}

Canvas& Canvas::rect(unsigned from, unsigned to, const Rectangle* rects, const Color* colors) {
    useContext();
    batch.begin(colorSetter);
    for (unsigned i = from; i < to; ++i) {
        batch.colour(colors[i]);
        addFilled(rects[i], width, height);
    }
    batch.draw(GL_QUADS);
    return *this;
}

// One line loop per rectangle, as each alone draws it, so that its stipple runs on round its
// four sides and starts again at the next.
Canvas& Canvas::rect(int count, const Rectangle* rects, const Stroke& stroke) {
    useContext();
    glPushAttrib(strokeAttributes);
    setStrokeState(stroke);
    batch.begin(colorSetter);
    batch.colour(stroke.color);
    for (int i = 0; i < count; ++i) {
        const Rectangle& r = rects[i];
        batch.vertex(r.getLeft(), r.getTop());
        batch.vertex(r.getRight(), r.getTop());
        batch.vertex(r.getRight(), r.getBottom());
        batch.vertex(r.getLeft(), r.getBottom());
    }
    batch.draw(GL_LINE_LOOP, 4);
    glPopAttrib();
    return *this;
}

Canvas& Canvas::rect(int count, const Rectangle* rects, const Stroke* strokes) {
    for (int i = 0; i < count; ++i) rect(rects[i], strokes[i]);
    return *this;
}

Canvas& Canvas::rect(unsigned from, unsigned to, const Rectangle* rects, const Stroke* strokes) {
    for (unsigned i = from; i < to; ++i) rect(rects[i], strokes[i]);
    return *this;
}

// The oval is the unit circle scaled to the rectangle's width and to one row more than its
// height; its colour, set here, is given back afterwards with the matrix.
Canvas& Canvas::ellipse(const Rectangle& rectangle, const Color& color) {
    useContext();
    double w = rectangle.getWidth();
    glPushMatrix();
    glPushAttrib(fillAttributes);
    colorSetter(color);
    glTranslatef(static_cast<float>(rectangle.getLeft()), static_cast<float>(rectangle.getTop()), 0);
    glScalef(static_cast<float>(w), static_cast<float>(rectangle.getHeight() + 1), 1);
    drawUnitOval(ovalStepFor(w), GL_POLYGON);
    glPopAttrib();
    glPopMatrix();
    return *this;
}

Canvas& Canvas::ellipse(const Rectangle& rectangle, const Stroke& stroke) {
    useContext();
    double w = rectangle.getWidth();
    glPushMatrix();
    glPushAttrib(strokeAttributes);
    setStrokeState(stroke);
    glTranslatef(static_cast<float>(rectangle.getLeft()), static_cast<float>(rectangle.getTop()), 0);
    glScalef(static_cast<float>(w), static_cast<float>(rectangle.getHeight() + 1), 1);
    drawUnitOval(ovalStepFor(w), GL_LINE_LOOP);
    glPopAttrib();
    glPopMatrix();
    return *this;
}

Canvas& Canvas::ellipse(const Ellipse& ellipse, const Color& color) {
    Rectangle bounds(ellipse.xdiameter, ellipse.ydiameter);
    bounds.centering(ellipse);
    return oval(bounds, color);
}

Canvas& Canvas::ellipse(const Ellipse& ellipse, const Stroke& stroke) {
    Rectangle bounds(ellipse.xdiameter, ellipse.ydiameter);
    bounds.centering(ellipse);
    return oval(bounds, stroke);
}

Canvas& Canvas::oval(const Rectangle& rectangle, const Color& color) { return ellipse(rectangle, color); }

Canvas& Canvas::oval(const Rectangle& rectangle, const Stroke& stroke) { return ellipse(rectangle, stroke); }

namespace {

// A polygon's vertices are relative to its datum.
void polygonVertices(const Polygon& polygon, GLenum mode) {
    glPushMatrix();
    Point d = polygon.getDatum();
    glTranslatef(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.z));
    glBegin(mode);
    for (const Point& p : polygon.vertices) glVertex3d(p.x, p.y, p.z);
    glEnd();
    glPopMatrix();
}

}  // namespace

// Filled in the current OpenGL colour: a Polygon carries no colour of its own.
Canvas& Canvas::polygon(const Polygon& polygon) {
    useContext();
    if (!polygon.empty()) polygonVertices(polygon, GL_POLYGON);
    return *this;
}

Canvas& Canvas::polygon(const Polygon& polygon, const Color& color) {
    useContext();
    if (polygon.empty()) return *this;
    colorSetter(color);
    polygonVertices(polygon, GL_POLYGON);
    return *this;
}

Canvas& Canvas::polygon(const Polygon& polygon, const Stroke& stroke) {
    useContext();
    if (polygon.empty()) return *this;
    glPushAttrib(strokeAttributes);
    setStrokeState(stroke);
    polygonVertices(polygon, GL_LINE_LOOP);
    glPopAttrib();
    return *this;
}

void Canvas::polygon(const Point* points, unsigned count, const Color& color) {
    useContext();
    colorSetter(color);
    glBegin(GL_POLYGON);
    for (unsigned i = 0; i < count; ++i) vertex(points[i].x, points[i].y);
    glEnd();
}

void Canvas::polygon(const Point* points, unsigned count, const Stroke& stroke) {
    useContext();
    glPushAttrib(strokeAttributes);
    setStrokeState(stroke);
    glBegin(GL_LINE_LOOP);
    for (unsigned i = 0; i < count; ++i) vertex(points[i].x, points[i].y);
    glEnd();
    glPopAttrib();
}

Canvas& Canvas::clear(const Color& color, TargetSurface surface) {
    useContext();
    clearColorSetter(color);
    switch (surface) {
        case BACK:
            glDrawBuffer(GL_BACK);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
        case FRONT:
            glDrawBuffer(GL_FRONT);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
        case BOTH:
            glDrawBuffer(GL_FRONT_AND_BACK);
            glClear(GL_COLOR_BUFFER_BIT);
            break;
    }
    glDrawBuffer(GL_BACK);
    return *this;
}

}  // namespace Stimora
