#pragma once
// Mac virtual key codes named by X key symbols. The X keyboard is read as a US (ANSI) Mac
// keyboard: a key has the Mac code of the key whose legend is its symbol.
#include <X11/X.h>

const int noMacKeyCode = -1;
const int macKeyCodeCount = 128;

// The Mac virtual key code of the key whose legend is `symbol`, or noMacKeyCode.
int macKeyCodeOf(KeySym symbol);
