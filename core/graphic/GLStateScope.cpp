/*
 * Saves all OpenGL attributes, and the modelview matrix when asked, on construction, and restores
 * them in reverse order on destruction.
 */
#include "core/graphic/GLStateScope.h"

#include "core/graphic/OpenGL.h"

namespace Stimora {

GLStateScope::GLStateScope(Matrix matrix) : withModelview(matrix == WITH_MODELVIEW) {
    if (withModelview) glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
}

GLStateScope::~GLStateScope() {
    glPopAttrib();
    if (withModelview) glPopMatrix();
}

}  // namespace Stimora
