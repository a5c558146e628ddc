/*
 * Probes a proxy texture target: OpenGL checks the format and size of the would-be level without
 * storing any data, and reads back a width of 0 when it refuses them.
 */
#include "core/graphic/TextureAcceptance.h"

#include "APIImageProperties.h"
#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

bool textureAccepted(const Image& image, unsigned int proxyTarget, int width, int height) {
    // Level 0, no border and no pixels, so only the format and size are tested.
    glTexImage2D(proxyTarget, 0, Image::PixCompSize_[image.pixcomp], width, height, 0,
                 APIImageProperties::PixCompGL_[image.pixcomp], APIImageProperties::PixPrecGL_[image.pixprec],
                 nullptr);
    GLint acceptedWidth = 0;
    glGetTexLevelParameteriv(proxyTarget, 0, GL_TEXTURE_WIDTH, &acceptedWidth);
    return acceptedWidth != 0;
}

}  // namespace Stimora
