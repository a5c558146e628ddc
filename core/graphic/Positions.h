#pragma once
#include "core/graphic/Point.h"

namespace Stimora {

class Figure;

// Points to place stimuli by.
// The centre of the current drawing target; before any canvas the dummy target refuses.
Point primeCenter();
// The figure's datum, the point its own class places it by.
Point datumOf(const Figure& figure);

}  // namespace Stimora
