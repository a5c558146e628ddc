#pragma once
// The stand-in's connections to the X server named by DISPLAY. Xlib connections are not shared
// between threads: each thread that calls a Mac service gets its own.
#include <X11/Xlib.h>

// The calling thread's connection, opened on first use; null when no X server answers.
Display* x11ForThisThread();
