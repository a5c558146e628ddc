/*
 * Holds the colour statics and the operations that work the same in every calibration mode. The
 * plain constructors and set() store through set_, the installed mode's setter; the overloads with
 * an extra bool call set_direct and skip calibration, and getR/G/B read back through get_.
 * set_direct clamps each component with limitvalue, which under strict_match throws instead.
 * install_ swaps the setter and getter pair and records the mode.
 */
#include "core/graphic/Color.h"

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// Off by default, so out-of-range components are clamped silently.
bool Color::strict_match = false;

// Until a mode is installed, colours are stored and read unconverted, as device values.
Color::SETTER Color::set_ = &Color::set_direct;
Color::GETTER Color::get_ = &Color::get_direct;
int Color::calibration_mode_ = Color::NOTHING;

// Of these, only gray is re-set when a mode is installed; the others keep these device values.
Color Color::white(DEVICE_VALUES(), 1.0, 1.0, 1.0, 1.0);
Color Color::black(DEVICE_VALUES(), 0.0, 0.0, 0.0, 1.0);
Color Color::gray(DEVICE_VALUES(), 0.5, 0.5, 0.5, 1.0);
Color Color::red(DEVICE_VALUES(), 1.0, 0.0, 0.0, 1.0);
Color Color::green(DEVICE_VALUES(), 0.0, 1.0, 0.0, 1.0);
Color Color::blue(DEVICE_VALUES(), 0.0, 0.0, 1.0, 1.0);
Color Color::cyan(DEVICE_VALUES(), 0.0, 1.0, 1.0, 1.0);
Color Color::magenta(DEVICE_VALUES(), 1.0, 0.0, 1.0, 1.0);
Color Color::yellow(DEVICE_VALUES(), 1.0, 1.0, 0.0, 1.0);
Color Color::null_color(DEVICE_VALUES(), 0.0, 0.0, 0.0, 0.0);

Color::Color() { set_(this, 0.0, 0.0, 0.0, 1.0); }

Color::Color(double r, double g, double b, double a) { set_(this, r, g, b, a); }

Color::Color(double gray) { set_(this, gray, gray, gray, 1.0); }

// Only the bool's presence counts: its value is ignored, and either value takes the uncalibrated
// path.
Color::Color(double r, double g, double b, double a, bool uncalibrated) { set(r, g, b, a, uncalibrated); }

Color& Color::set(double r, double g, double b, double a) {
    set_(this, r, g, b, a);
    return *this;
}

Color& Color::set(double gray) {
    set_(this, gray, gray, gray, 1.0);
    return *this;
}

Color& Color::set(double r, double g, double b, double a, bool) {
    set_direct(this, r, g, b, a);
    return *this;
}

void Color::get(double& r, double& g, double& b, double& a) const { get_(*this, r, g, b, a); }

double Color::getR() const {
    double r, g, b, a;
    get_(*this, r, g, b, a);
    return r;
}

double Color::getG() const {
    double r, g, b, a;
    get_(*this, r, g, b, a);
    return g;
}

double Color::getB() const {
    double r, g, b, a;
    get_(*this, r, g, b, a);
    return b;
}

double Color::getA() const { return a; }

// Exact comparison of stored device values, so the same intensity set under two different modes
// can compare unequal.
bool Color::operator==(const Color& other) const {
    return r == other.r && g == other.g && b == other.b && a == other.a;
}

// Only the added operand is clamped, not the sum: r = 0.8 plus other.r = 0.5 leaves r at 1.3.
Color& Color::operator+=(const Color& other) {
    r += limitvalue(other.r);
    g += limitvalue(other.g);
    b += limitvalue(other.b);
    a += limitvalue(other.a);
    return *this;
}

// Likewise the difference may fall below 0: 0.2 minus 0.5 gives -0.3.
Color& Color::operator-=(const Color& other) {
    r -= limitvalue(other.r);
    g -= limitvalue(other.g);
    b -= limitvalue(other.b);
    a -= limitvalue(other.a);
    return *this;
}

Color Color::operator+(const Color& other) const {
    Color sum(*this);
    return sum += other;
}

Color Color::operator-(const Color& other) const {
    Color difference(*this);
    return difference -= other;
}

int Color::getCalibrationMode() { return calibration_mode_; }

// A NaN fails both tests and is returned unchanged.
double Color::limitvalue(double v) {
    if (v < 0.0) {
        // The exception is thrown as a pointer, so a handler must catch Exception*.
        if (strict_match) throw new Exception("Color.set : STRICT MATCH FAILED : Argument was under 0.0 .");
        return 0.0;
    }
    if (v > 1.0) {
        if (strict_match) throw new Exception("Color.set : STRICT MATCH FAILED : Argument was over 1.0 .");
        return 1.0;
    }
    return v;
}

void Color::set_direct(Color* target, double r, double g, double b, double a) {
    target->r = limitvalue(r);
    target->g = limitvalue(g);
    target->b = limitvalue(b);
    target->a = limitvalue(a);
}

void Color::get_direct(const Color& source, double& r, double& g, double& b, double& a) {
    r = source.r;
    g = source.g;
    b = source.b;
    a = source.a;
}

void Color::install_(SETTER setter, GETTER getter, int mode) {
    set_ = setter;
    get_ = getter;
    calibration_mode_ = mode;
    // Mid-grey keeps meaning the intensity 0.5, whichever mode is now in place.
    set_(&gray, 0.5, 0.5, 0.5, 1.0);
}

}  // namespace Stimora
