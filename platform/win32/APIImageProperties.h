#pragma once

namespace Stimora {

class Image;

// The Windows texture side of one image: a GL_TEXTURE_2D whose sides are powers of two, with the
// image in its top-left corner. The texture belongs to the GL context it was made in.
class APIImageProperties {
public:
    // The OpenGL names of the image formats (GLenum), by components and by precision.
    static const unsigned int PixCompGL_[3];
    static const unsigned int PixPrecGL_[2];

    Image* owner;  // not owned
    unsigned int texture;  // GLuint; 0 while there is none
    int textureWidth;
    int textureHeight;
    unsigned long textureContext;  // the GLContextRegistry number of the context holding texture

    APIImageProperties();
    explicit APIImageProperties(Image* image);
    // Leaves the texture alone: the image deletes it through cache(false).
    virtual ~APIImageProperties();

    unsigned int getTexIndex();
    // Whether the texture lives in the context current now, so that it may be drawn or deleted.
    bool textureIsCurrent() const;

    // The smallest power of two, at least 2, that holds the size; in 64 bits, since the side of
    // a large image's texture may exceed an int.
    static long long textureSize(long long imageSize);
    // The WGL context current on this thread, or null.
    static const void* currentContextHandle();
};

}  // namespace Stimora
