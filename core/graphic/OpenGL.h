#pragma once
// OpenGL 1.x for the portable core. Windows' <GL/gl.h> asks for two calling-convention macros
// that <windows.h> would define; they are given here so that the core stays free of it.
#if defined(_WIN32)
#ifndef APIENTRY
#define APIENTRY __stdcall
#endif
#ifndef WINGDIAPI
#define WINGDIAPI __declspec(dllimport)
#endif
#include <GL/gl.h>
#else
#include <OpenGL/gl.h>
#endif
