#include "core/graphic/Drawable.h"

#include "core/graphic/Canvas.h"
#include "core/graphic/DrawableDummy.h"
#include "core/graphic/Group.h"

namespace Stimora {

namespace {

// Built before the pointers below and the billboard, and destroyed after them.
DrawableDummy drawableDummy;

}  // namespace

Drawable* Drawable::dummy = &drawableDummy;
Drawable* Drawable::prime = &drawableDummy;
Group Drawable::billboard;

Drawable::~Drawable() {}

bool Drawable::primeIsCanvas() { return prime != dummy && dynamic_cast<Canvas*>(prime) != nullptr; }

}  // namespace Stimora
