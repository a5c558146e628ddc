#include <windows.h>

#include "APIImageProperties.h"

#include <cmath>

#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/TextureAcceptance.h"
#include "core/graphic/TextureAuxiliaryDraw.h"

namespace Stimora {

const unsigned int APIImageProperties::PixCompGL_[3] = {GL_LUMINANCE, GL_RGB, GL_RGBA};
const unsigned int APIImageProperties::PixPrecGL_[2] = {GL_UNSIGNED_BYTE, GL_FLOAT};

APIImageProperties::APIImageProperties() : owner(nullptr), textureWidth(0), textureHeight(0) {}

APIImageProperties::APIImageProperties(Image* image) : APIImageProperties() { owner = image; }

APIImageProperties::~APIImageProperties() {}

unsigned int APIImageProperties::getTexIndex() { return textures.current(); }

bool APIImageProperties::textureIsCurrent() const { return textures.current() != 0; }

long long APIImageProperties::textureSize(long long imageSize) {
    int n = 1;
    while (std::pow(2.0, n) < imageSize) ++n;
    return static_cast<long long>(std::pow(2.0, n));
}

const void* APIImageProperties::currentContextHandle() { return wglGetCurrentContext(); }

// The texture is made, or refreshed, in the context current now; the image's textures in other
// contexts (other canvases) stay as they were cached there. An image whose texture OpenGL
// refuses (too large), or whose copy padded to the texture's size would be larger than an image
// holds, gets none here and is drawn here from its pixels.
Image& Image::cache(bool on) {
    if (!on) {
        if (allocated) api->textures.release();
        cached = false;
        return *this;
    }
    const void* pixels = getBitmapPtr();  // an image without pixels has nothing to upload and refuses
    if (GLContextRegistry::current() == 0) return *this;
    GLuint texture = api->textures.current();
    const bool refresh = texture != 0;
    if (!refresh) {
        const long long textureWidth = APIImageProperties::textureSize(width);
        const long long textureHeight = APIImageProperties::textureSize(height);
        if (!Image::holds(textureWidth, textureHeight, pixcomp, pixprec)) return *this;
        api->textureWidth = static_cast<int>(textureWidth);
        api->textureHeight = static_cast<int>(textureHeight);
        if (!textureAccepted(*this, GL_PROXY_TEXTURE_2D, api->textureWidth, api->textureHeight)) return *this;
    }

    const GLenum format = APIImageProperties::PixCompGL_[pixcomp];
    const GLenum type = APIImageProperties::PixPrecGL_[pixprec];
    glEnable(GL_TEXTURE_2D);
    if (refresh) {
        // The image fills the texture's top rows, the last of its bottom-up buffer, and the black
        // padding stays as it was made: the image's own rows go in as they are.
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, api->textureHeight - height, width, height, format, type, pixels);
    } else {
        // The image fills the top-left corner of a black image of the texture's size; in the
        // bottom-up buffer that is the last rows.
        Image padded(api->textureWidth, api->textureHeight, pixcomp, pixprec);
        for (int y = 0; y < height; ++y) copyRow(*this, padded, y);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, PixCompSize_[pixcomp], api->textureWidth, api->textureHeight, 0, format,
                     type, padded.getBitmapPtr());
        api->textures.add(texture);
        cached = true;
    }
    glDisable(GL_TEXTURE_2D);
    drawTextureIntoAuxiliaryBuffer(*this, GL_TEXTURE_2D, texture);
    return *this;
}

}  // namespace Stimora
