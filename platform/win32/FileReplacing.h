#pragma once
#include <windows.h>

namespace Stimora {

// Parts of the saves that a test reaches: what they ask of the system to replace a file, as they
// ask it, where a test puts a function of its own to have the system answer as it answers only on
// disks and machines that the tests do not have; and the turn that saves take to write a file in
// place, which a test holds as another save would.

// GetDiskFreeSpaceExW, asked for the room of the disk a file written in place is on.
extern BOOL(WINAPI* diskRoomForSaves)(LPCWSTR folder, PULARGE_INTEGER available, PULARGE_INTEGER total,
                                      PULARGE_INTEGER free);

// ReplaceFileA.
extern BOOL(WINAPI* replaceFileForSaves)(LPCSTR replaced, LPCSTR replacement, LPCSTR backup, DWORD flags,
                                         LPVOID exclude, LPVOID reserved);

// Whether the file's access rights read back as the descriptor gave them, as a save asks it of the
// file it writes aside, with the rights it was made with. Where they do not, the system keeps rights
// its own way (Wine as a Unix mode, whose group bits no descriptor it gives back shows), the file
// written aside could not take the replaced one's exactly, and that one is written in place.
extern bool (*rightsReadBackAsGiven)(HANDLE file, PSECURITY_DESCRIPTOR given);

// Saves that write a file in place take turns, so that no two write into one file at once: each
// holds the file's turn while it writes, waiting a moment for it, and one that does not get it is
// refused. The turn is the lock of a byte that no file reaches, which keeps no program from the
// file's bytes. Holding it is false when another holds it still.
bool holdWritingTurn(HANDLE file);
void giveUpWritingTurn(HANDLE file);

}  // namespace Stimora
