#pragma once
#include "core/graphic/ContextTextures.h"

namespace Stimora {

class Image;

// The Windows texture side of one image: a GL_TEXTURE_2D whose sides are powers of two, with the
// image in its top-left corner, in each GL context that cached it.
class APIImageProperties {
public:
    // The OpenGL names of the image formats (GLenum), by components and by precision.
    static const unsigned int PixCompGL_[3];
    static const unsigned int PixPrecGL_[2];

    Image* owner;  // not owned
    ContextTextures textures;
    int textureWidth;
    int textureHeight;

    APIImageProperties();
    explicit APIImageProperties(Image* image);
    // Leaves the textures alone: the image deletes them through cache(false).
    virtual ~APIImageProperties();

    // The texture in the context current now; 0 when the image has none there.
    unsigned int getTexIndex();
    // Whether the image has a texture in the context current now, so that it may be drawn.
    bool textureIsCurrent() const;

    // The smallest power of two, at least 2, that holds the size; in 64 bits, since the side of
    // a large image's texture may exceed an int.
    static long long textureSize(long long imageSize);
    // The WGL context current on this thread, or null.
    static const void* currentContextHandle();
};

}  // namespace Stimora
