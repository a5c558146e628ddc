#pragma once
#include "core/graphic/OpenGL.h"

namespace Stimora {

// Vertices of two floats and colours of four values each (none: the current colour), the arrays
// OpenGL draws from for as long as this lives; the arrays the canvas does not use are off
// meanwhile, and every array is as the program had it afterwards.
class ClientArrays {
public:
    ClientArrays(const GLfloat* xy, GLenum colourType, const void* colours);
    ~ClientArrays();

    ClientArrays(const ClientArrays&) = delete;
    ClientArrays& operator=(const ClientArrays&) = delete;
};

}  // namespace Stimora
