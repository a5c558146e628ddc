#pragma once

namespace Stimora {

// Pushes every OpenGL attribute, and the modelview matrix when asked, for as long as it lives:
// a drawing that ends in an exception half-way (a member figure that throws) still leaves the
// blending, clip and transform as it found them.
class GLStateScope {
public:
    enum Matrix { ATTRIBUTES_ONLY, WITH_MODELVIEW };

    explicit GLStateScope(Matrix matrix);
    ~GLStateScope();

    GLStateScope(const GLStateScope&) = delete;
    GLStateScope& operator=(const GLStateScope&) = delete;

private:
    bool withModelview;
};

}  // namespace Stimora
