/*
 * Holds the datum as a plain field; setDatum and centering both just assign it, so they act alike
 * here.
 */
#include "core/graphic/FigureDatum.h"

namespace Stimora {

FigureDatum::FigureDatum() {}

FigureDatum::~FigureDatum() {}

Point FigureDatum::getDatum() const { return datum; }

FigureDatum& FigureDatum::setDatum(const Point& p) {
    datum = p;
    return *this;
}

FigureDatum& FigureDatum::centering(const Point& p) {
    datum = p;
    return *this;
}

}  // namespace Stimora
