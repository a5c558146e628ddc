#pragma once

namespace Stimora {

// Select the degree and radian overloads: `45.0 * degrees`, `PI * radians`.
struct DegreeUnit {};
struct RadianUnit {};
inline constexpr DegreeUnit degrees{};
inline constexpr RadianUnit radians{};

// An angle, held in tenths of a degree. Sums and differences are not folded into one turn;
// only normalizedDegrees() does that.
class Angle {
public:
    Angle();
    Angle(int deg);
    Angle(double deg);
    Angle(double deg, const DegreeUnit&);
    Angle(double rad, const RadianUnit&);

    double inDegrees() const;
    double normalizedDegrees() const;  // in [0, 360)
    double inRadians() const;
    double sin() const;
    double cos() const;
    double tan() const;

    void setDegrees(double deg);
    void setRadians(double rad);
    void set(double tenths);

    Angle operator=(double deg);
    Angle operator+(const Angle& other) const;
    Angle operator-(const Angle& other) const;
    Angle& operator+=(const Angle& other);
    Angle& operator-=(const Angle& other);

private:
    double tenths_;
};

Angle operator*(double deg, const DegreeUnit&);
Angle operator*(double rad, const RadianUnit&);

}  // namespace Stimora
