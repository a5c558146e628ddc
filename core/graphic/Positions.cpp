/*
 * Two placement helpers, read at call time: the default target's centre and a figure's datum.
 */
#include "core/graphic/Positions.h"

#include "core/graphic/Drawable.h"
#include "core/graphic/Figure.h"

namespace Stimora {

Point primeCenter() { return Drawable::prime->getCenter(); }

Point datumOf(const Figure& figure) { return figure.getDatum(); }

}  // namespace Stimora
