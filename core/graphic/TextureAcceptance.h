#pragma once

namespace Stimora {

class Image;

// Asks OpenGL through a proxy target, without making anything, whether it takes a texture of
// this image's format at the given size.
bool textureAccepted(const Image& image, unsigned int proxyTarget, int width, int height);

}  // namespace Stimora
