#pragma once
// The floor of the benchmark: each kind's frame drawn by plain OpenGL in the most direct way, one
// vertex array per kind and each texture uploaded once (the picture refreshed in place), with the
// canvas's projection, so that it lights the same pixels as the framework's program.
#include <memory>
#include <vector>

#include "bench/BenchGL.h"
#include "bench/BenchScenes.h"

namespace Floor {

// Vertices with a colour each and, for a textured batch, texture coordinates; drawn at once.
struct Batch {
    GLenum mode = GL_TRIANGLES;
    std::vector<GLfloat> xy;
    std::vector<GLubyte> rgba;
    std::vector<GLfloat> uv;
    GLuint texture = 0;
    bool blend = false;
    // All in the first vertex's colour, given once as the current colour, which llvmpipe fills
    // faster than a colour with each vertex.
    bool oneColour = false;

    void clear();
    void vertex(float x, float y, const Bench::Rgb& c, unsigned char alpha = 255);
    void vertex(float x, float y, float u, float v, const Bench::Rgb& c, unsigned char alpha = 255);
    // A rectangle as glRectd draws it: (x1, y1), (x2, y1), (x2, y2), (x1, y2), in two triangles.
    void rect(double x1, double y1, double x2, double y2, const Bench::Rgb& c, unsigned char alpha = 255);
    // The filled oval in a rectangle of width x height pixels from (left, top), as the canvas
    // draws it from its unit oval (Bench::unitOval), in triangles.
    void oval(const std::vector<float>& unit, float left, float top, float width, float height, const Bench::Rgb& c);
    // The whole texture upright in white as one quad, as the framework draws a cached image whose
    // texture it fills: the buffer's first row (the image's bottom row) at the bottom.
    void picture(float left, float top, float right, float bottom);
    void draw() const;
};

// A texture of the texels given, sampled at the nearest texel.
GLuint textureOf(GLint internalFormat, int width, int height, GLenum format, GLenum type, const void* texels);

class Scene {
public:
    virtual ~Scene() {}
    virtual void draw(int frame) = 0;
};

// The canvas's projection and the state the floor draws in; after the context is made.
void setUp();
// The scene of every kind but the texts, whose glyphs each platform makes its own way.
std::unique_ptr<Scene> sceneOf(const Bench::Run& run);
// The platform's texts: the outlines of the framework's Windows fonts, or the Mac build's coverage.
std::unique_ptr<Scene> textScene();

}  // namespace Floor
