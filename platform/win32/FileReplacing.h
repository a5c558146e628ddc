#pragma once
#include <windows.h>

namespace Stimora {

// ReplaceFileA, as saves call it. A test puts a function of its own in its place to have the
// replace answer as the system answers only on disks and machines that the tests do not have.
extern BOOL(WINAPI* replaceFileForSaves)(LPCSTR replaced, LPCSTR replacement, LPCSTR backup, DWORD flags,
                                         LPVOID exclude, LPVOID reserved);

}  // namespace Stimora
