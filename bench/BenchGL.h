#pragma once
// OpenGL 1.1 for the benchmark's own code, in either build.
#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>
