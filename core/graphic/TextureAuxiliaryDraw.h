#pragma once

namespace Stimora {

class Image;

// Draws a texture just uploaded once into the auxiliary buffer GL_AUX1, which is never shown,
// so that the driver has it ready before the first frame that needs it. A context with fewer
// than two auxiliary buffers refuses GL_AUX1 and would leave the draw on the back buffer, over
// the picture: there nothing is drawn.
void drawTextureIntoAuxiliaryBuffer(const Image& image, unsigned int target, unsigned int texture);

}  // namespace Stimora
