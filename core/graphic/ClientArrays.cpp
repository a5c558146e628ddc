/*
 * Points OpenGL's client arrays at the caller's vertices and, optionally, colours for one draw,
 * restoring the previous array state in the destructor.
 */
#include "core/graphic/ClientArrays.h"

#include <initializer_list>

namespace Stimora {

ClientArrays::ClientArrays(const GLfloat* xy, GLenum colourType, const void* colours) {
    // Pushed before any change, so the destructor's one pop undoes every enable, disable and
    // pointer set below.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    for (GLenum unused : {GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY}) {
        glDisableClientState(unused);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy);
    if (colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, colourType, 0, colours);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
    }
}

ClientArrays::~ClientArrays() { glPopClientAttrib(); }

}  // namespace Stimora
