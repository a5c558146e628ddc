#pragma once
#include "core/graphic/Figure.h"

namespace Stimora {

// A figure that stores its reference point; placing it and centring it both move that point.
class FigureDatum : public virtual Figure {
public:
    Point datum;

    FigureDatum();
    ~FigureDatum() override;

    Point getDatum() const override;
    FigureDatum& setDatum(const Point& p) override;
    FigureDatum& centering(const Point& p) override;
    using Figure::centering;
};

}  // namespace Stimora
