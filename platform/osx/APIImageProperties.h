#pragma once

namespace Stimora {

class Image;

// The Mac texture side of one image: a rectangle texture (GL_TEXTURE_RECTANGLE_ARB) of the
// image's own size, uploaded straight from its buffer, and for RGBA byte images a Quartz bitmap
// context over the pixels, which the Mac text layer draws into. The Quartz objects live in
// Native (APIImagePropertiesNative.h), so that the portable core reads this class without the
// Mac headers. The texture belongs to the GL context it was made in.
class APIImageProperties {
public:
    // The OpenGL names of the image formats (GLenum), by components and by precision.
    static const unsigned int PixCompGL_[3];
    static const unsigned int PixPrecGL_[2];

    Image* owner;  // not owned
    struct Native;
    Native* native;  // owned
    unsigned int texture;  // GLuint; 0 while there is none
    unsigned long textureContext;  // the GLContextRegistry number of the context holding texture

    // Made when the image gets its pixels, which the bitmap context then draws into.
    explicit APIImageProperties(Image* image);
    ~APIImageProperties();

    APIImageProperties(const APIImageProperties&) = delete;
    APIImageProperties& operator=(const APIImageProperties&) = delete;

    void attach();
    void detach();
    unsigned int getTexIndex();
    // Whether the texture lives in the context current now, so that it may be drawn or deleted.
    bool textureIsCurrent() const;

    // The CGL context current on this thread, or null.
    static const void* currentContextHandle();
};

}  // namespace Stimora
