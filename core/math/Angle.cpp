#include "core/math/Angle.h"

#include <cmath>

#include "core/math/Pi.h"

namespace Stimora {

namespace {

constexpr double tenthsPerDegree = 10.0;
constexpr double tenthsPerHalfTurn = 1800.0;
constexpr double tenthsPerTurn = 3600.0;
constexpr double degreesPerTurn = 360.0;

// Into tenths the factor is applied first and pi divided last; out of tenths pi is applied first.
double tenthsFromDegrees(double deg) { return tenthsPerDegree * deg; }
double tenthsFromRadians(double rad) { return tenthsPerHalfTurn * rad / PI; }

Angle fromTenths(double tenths) {
    Angle angle;
    angle.set(tenths);
    return angle;
}

}  // namespace

Angle::Angle() : tenths_(0.0) {}
Angle::Angle(int deg) : tenths_(tenthsFromDegrees(deg)) {}
Angle::Angle(double deg) : tenths_(tenthsFromDegrees(deg)) {}
Angle::Angle(double deg, const DegreeUnit&) : tenths_(tenthsFromDegrees(deg)) {}
Angle::Angle(double rad, const RadianUnit&) : tenths_(tenthsFromRadians(rad)) {}

double Angle::inDegrees() const { return tenths_ / tenthsPerDegree; }

double Angle::normalizedDegrees() const {
    // fmod is exact, where whole turns counted by floor(v / 3600) lose a large angle's low bits.
    double tenths = std::fmod(tenths_, tenthsPerTurn);
    if (tenths < 0) tenths += tenthsPerTurn;
    const double degrees = tenths / tenthsPerDegree;
    // A tiny negative angle, one turn up, rounds to the full turn, which is where a turn starts;
    // adding 0.0 makes -0 read 0.
    return degrees >= degreesPerTurn ? 0.0 : degrees + 0.0;
}

double Angle::inRadians() const { return tenths_ * PI / tenthsPerHalfTurn; }
double Angle::sin() const { return std::sin(inRadians()); }
double Angle::cos() const { return std::cos(inRadians()); }
double Angle::tan() const { return std::tan(inRadians()); }

void Angle::setDegrees(double deg) { tenths_ = tenthsFromDegrees(deg); }
void Angle::setRadians(double rad) { tenths_ = tenthsFromRadians(rad); }
void Angle::set(double tenths) { tenths_ = tenths; }

Angle Angle::operator=(double deg) {
    setDegrees(deg);
    return *this;
}

Angle Angle::operator+(const Angle& other) const { return fromTenths(tenths_ + other.tenths_); }
Angle Angle::operator-(const Angle& other) const { return fromTenths(tenths_ - other.tenths_); }

Angle& Angle::operator+=(const Angle& other) {
    tenths_ += other.tenths_;
    return *this;
}

Angle& Angle::operator-=(const Angle& other) {
    tenths_ -= other.tenths_;
    return *this;
}

Angle operator*(double deg, const DegreeUnit& unit) { return Angle(deg, unit); }
Angle operator*(double rad, const RadianUnit& unit) { return Angle(rad, unit); }

}  // namespace Stimora
