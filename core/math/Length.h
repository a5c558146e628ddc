#pragma once

namespace Stimora {

// Selects the pixel overloads: `12.0 * pixels`.
struct PixelUnit {};
inline constexpr PixelUnit pixels{};

// A distance on the canvas, in pixels.
class Length {
public:
    Length();
    Length(int px);
    Length(double px);
    Length(double px, const PixelUnit&);

    double inPixels() const;
    Length& set(double px);

private:
    double pixels_;
};

Length operator*(double px, const PixelUnit&);

}  // namespace Stimora
