#pragma once
// Stand-in: the Mac's OpenGL header is the system's OpenGL 1.x with every extension declared,
// GL_TEXTURE_RECTANGLE_ARB among them.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
