/*
 * Tests whether the current OpenGL context has at least 8 bits of destination alpha, and builds,
 * without throwing, the error a canvas throws when it has not.
 */
#include <OpenGL/gl.h>

#include "DestinationAlpha.h"

namespace Stimora {

namespace {
const GLint neededAlphaBits = 8;
}  // namespace

bool currentContextHasDestinationAlpha() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits >= neededAlphaBits;
}

Exception missingDestinationAlpha(const std::type_info& thrower) {
    return Exception(thrower, "API ERROR", "API Error (the OpenGL context has fewer than 8 bits of destination alpha).");
}

}  // namespace Stimora
