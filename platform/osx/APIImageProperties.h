#pragma once
#include "core/graphic/ContextTextures.h"

namespace Stimora {

class Image;

// The Mac texture side of one image: a rectangle texture (GL_TEXTURE_RECTANGLE_ARB) of the
// image's own size, uploaded straight from its buffer, and for RGBA byte images a Quartz bitmap
// context over the pixels, which the Mac text layer draws into. The Quartz objects live in
// Native (APIImagePropertiesNative.h), so that the portable core reads this class without the
// Mac headers. The image has a texture in each GL context that cached it.
class APIImageProperties {
public:
    // The OpenGL names of the image formats (GLenum), by components and by precision.
    static const unsigned int PixCompGL_[3];
    static const unsigned int PixPrecGL_[2];

    Image* owner;  // not owned
    struct Native;
    Native* native;  // owned
    ContextTextures textures;

    // Made when the image gets its pixels, which the bitmap context then draws into.
    explicit APIImageProperties(Image* image);
    ~APIImageProperties();

    APIImageProperties(const APIImageProperties&) = delete;
    APIImageProperties& operator=(const APIImageProperties&) = delete;

    void attach();
    void detach();
    // The texture in the context current now; 0 when the image has none there.
    unsigned int getTexIndex();
    // Whether the image has a texture in the context current now, so that it may be drawn.
    bool textureIsCurrent() const;
    // That texture as one quad with the image's top-left corner at (x, y), the size of its area,
    // in the current colour and texture environment.
    void drawQuad(double x, double y);

    // The CGL context current on this thread, or null.
    static const void* currentContextHandle();
};

}  // namespace Stimora
