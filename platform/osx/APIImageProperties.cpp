#include "APIImagePropertiesNative.h"

#include <OpenGL/OpenGL.h>
#include <OpenGL/gl.h>

#include "core/graphic/GLContextRegistry.h"
#include "core/graphic/Image.h"
#include "core/graphic/TextureAcceptance.h"
#include "core/graphic/TextureAuxiliaryDraw.h"

namespace Stimora {

const unsigned int APIImageProperties::PixCompGL_[3] = {GL_LUMINANCE, GL_RGB, GL_RGBA};
const unsigned int APIImageProperties::PixPrecGL_[2] = {GL_UNSIGNED_BYTE, GL_FLOAT};

APIImageProperties::APIImageProperties(Image* image)
    : owner(image), native(new Native), texture(0), textureContext(0) {
    attach();
}

APIImageProperties::~APIImageProperties() {
    detach();
    delete native;
}

void APIImageProperties::attach() {
    native->colorSpace = CGColorSpaceCreateDeviceRGB();
    if (native->context || !owner || owner->pixcomp != Image::RGBA || owner->pixprec != Image::BYTE) return;
    native->context = CGBitmapContextCreate(owner->bitmapub, owner->width, owner->height, 8,
                                            owner->lineBytes, native->colorSpace, kCGImageAlphaPremultipliedLast);
}

void APIImageProperties::detach() {
    if (native->context) {
        CGContextRelease(native->context);
        native->context = nullptr;
    }
    CGColorSpaceRelease(native->colorSpace);
    native->colorSpace = nullptr;
}

unsigned int APIImageProperties::getTexIndex() { return texture; }

bool APIImageProperties::textureIsCurrent() const {
    return texture != 0 && textureContext == GLContextRegistry::current();
}

const void* APIImageProperties::currentContextHandle() { return CGLGetCurrentContext(); }

// The texture is made in the context current now. One the image had in another context (a
// canvas since closed) is not reachable from here: it is forgotten, not refreshed, and a new one
// is made. An image whose texture OpenGL refuses (too large) stays uncached and is drawn from its
// pixels.
Image& Image::cache(bool on) {
    if (!on) {
        if (cached && api->textureIsCurrent()) glDeleteTextures(1, &api->texture);
        if (allocated) api->texture = 0;
        cached = false;
        return *this;
    }
    const void* pixels = getBitmapPtr();  // an image without pixels has nothing to upload and refuses
    const unsigned long context = GLContextRegistry::current();
    if (context == 0) return *this;
    const bool refresh = cached && api->textureIsCurrent();
    if (!refresh) {
        api->texture = 0;
        cached = false;
        if (!textureAccepted(*this, GL_PROXY_TEXTURE_RECTANGLE_ARB, width, height)) return *this;
    }
    const GLenum format = APIImageProperties::PixCompGL_[pixcomp];
    const GLenum type = APIImageProperties::PixPrecGL_[pixprec];
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    if (refresh) {
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, api->texture);
        glTexSubImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, 0, 0, width, height, format, type, pixels);
    } else {
        glGenTextures(1, &api->texture);
        glBindTexture(GL_TEXTURE_RECTANGLE_ARB, api->texture);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, PixCompSize_[pixcomp], width, height, 0, format, type, pixels);
        api->textureContext = context;
        cached = true;
    }
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
    drawTextureIntoAuxiliaryBuffer(*this, GL_TEXTURE_RECTANGLE_ARB, api->texture);
    return *this;
}

}  // namespace Stimora
