/*
 * Joins an image to Quartz and OpenGL. attach gives an RGBA byte image a bitmap context that
 * writes straight into its pixel buffer, and detach releases it. Image::cache uploads the pixels
 * as a rectangle texture in the current GL context, makes it on the first call there and refreshes
 * it in place after that. The textures member records which texture belongs to which context, and
 * the texture is released when caching is turned off.
 */
#include "APIImagePropertiesNative.h"

#include <OpenGL/OpenGL.h>
#include <OpenGL/gl.h>

#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/Image.h"
#include "core/graphic/TextureAcceptance.h"
#include "core/graphic/TextureAuxiliaryDraw.h"

namespace Stimora {

// Indexed by the image's pixcomp and pixprec values, so their order must match those two
// enumerations.
const unsigned int APIImageProperties::PixCompGL_[3] = {GL_LUMINANCE, GL_RGB, GL_RGBA};
const unsigned int APIImageProperties::PixPrecGL_[2] = {GL_UNSIGNED_BYTE, GL_FLOAT};

APIImageProperties::APIImageProperties(Image* image)
    : owner(image), native(new Native) {
    attach();
}

APIImageProperties::~APIImageProperties() {
    detach();
    delete native;
}

void APIImageProperties::attach() {
    native->colorSpace = CGColorSpaceCreateDeviceRGB();
    // With no owner, another format, or a context already made, no context is made, but the colour
    // space above is still created and detach releases it.
    if (native->context || !owner || owner->pixcomp != Image::RGBA || owner->pixprec != Image::BYTE) return;
    // 8 bits per component and lineBytes per row, with alpha premultiplied and stored last. Quartz
    // draws into owner->bitmapub itself, so that buffer must outlive the context.
    native->context = CGBitmapContextCreate(owner->bitmapub, owner->width, owner->height, 8,
                                            owner->lineBytes, native->colorSpace, kCGImageAlphaPremultipliedLast);
}

// The context is released before the colour space it was made with; the destructor calls this.
void APIImageProperties::detach() {
    if (native->context) {
        CGContextRelease(native->context);
        native->context = nullptr;
    }
    CGColorSpaceRelease(native->colorSpace);
    native->colorSpace = nullptr;
}

unsigned int APIImageProperties::getTexIndex() { return textures.current(); }

bool APIImageProperties::textureIsCurrent() const { return textures.current() != 0; }

const void* APIImageProperties::currentContextHandle() { return CGLGetCurrentContext(); }

// The texture is made, or refreshed, in the context current now; the image's textures in other
// contexts (other canvases) stay as they were cached there. An image whose texture OpenGL
// refuses (too large) gets none here and is drawn here from its pixels.
Image& Image::cache(bool on) {
    if (!on) {
        if (allocated) api->textures.release();
        cached = false;
        return *this;
    }
    const void* pixels = getBitmapPtr();  // an image without pixels has nothing to upload and refuses
    // With no GL context current, nothing is uploaded and the cached flag stays as it was.
    if (GLContextRegistry::current() == 0) return *this;
    GLuint texture = api->textures.current();
    const bool refresh = texture != 0;
    // Only a new texture is tested against the proxy target. A refused one returns with no texture
    // and cached unchanged, and a refresh skips the test.
    if (!refresh && !textureAccepted(*this, GL_PROXY_TEXTURE_RECTANGLE_ARB, width, height)) return *this;
    const GLenum format = APIImageProperties::PixCompGL_[pixcomp];
    const GLenum type = APIImageProperties::PixPrecGL_[pixprec];
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    if (refresh) {
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
        // A refresh overwrites the existing texture with the image's current width and height, so
        // that texture already has this size.
        glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, width, height, format, type, pixels);
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, PixCompSize_[pixcomp], width, height, 0, format, type, pixels);
        // The new name is recorded under the context current now, where getTexIndex and
        // textureIsCurrent will find it.
        api->textures.add(texture);
        cached = true;
    }
    // Texturing is switched off again after both paths, so untextured drawing that follows is not
    // affected.
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
    drawTextureIntoAuxiliaryBuffer(*this, GL_TEXTURE_RECTANGLE_ARB, texture);
    return *this;
}

}  // namespace Stimora
