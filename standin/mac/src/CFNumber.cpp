/*
 * Holds a CF number as an integer or a double. CFNumberGetValue converts it to the asked C type
 * and reports whether the value came through exactly.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "CFObject.h"

CFNumberRef makeCFNumber(long long integer) {
    __CFNumber* number = new __CFNumber;
    number->whole = true;
    number->integer = integer;
    // real is kept as well, so reads as a floating type need no branch.
    number->real = static_cast<double>(integer);
    return number;
}

CFNumberRef makeCFNumber(double real) {
    __CFNumber* number = new __CFNumber;
    number->whole = false;
    number->integer = 0;
    number->real = real;
    return number;
}

namespace {

template <typename Whole>
Boolean storeWhole(const __CFNumber* number, void* valuePtr) {
    Whole* out = static_cast<Whole*>(valuePtr);
    if (number->whole) {
        *out = static_cast<Whole>(number->integer);
        // An integer that does not fit reads back differently; 4294967301 (2^32 + 5) stored as
        // int32_t gives false.
        return static_cast<long long>(*out) == number->integer;
    }
    double real = number->real;
    // Out of range (or not a number) is stored as the nearest end, not as undefined behaviour.
    if (!(real >= static_cast<double>(std::numeric_limits<Whole>::min()))) {
        *out = std::numeric_limits<Whole>::min();
        return 0;
    }
    // The negated minimum is 2^(n-1), exact in a double. For int32_t, 2147483648.0 already
    // overflows and stores the maximum.
    if (!(real < -static_cast<double>(std::numeric_limits<Whole>::min()))) {
        *out = std::numeric_limits<Whole>::max();
        return 0;
    }
    *out = static_cast<Whole>(real);
    // A fraction is truncated toward zero and reported as inexact, so 2.5 stores 2 and returns
    // false.
    return static_cast<double>(*out) == real;
}

template <typename Real>
Boolean storeReal(const __CFNumber* number, void* valuePtr) {
    Real* out = static_cast<Real*>(valuePtr);
    *out = static_cast<Real>(number->whole ? static_cast<double>(number->integer) : number->real);
    // The comparison is done in long double, so an int64 such as 2^53 + 1 that rounds in a double
    // returns false.
    if (number->whole) return static_cast<long double>(*out) == static_cast<long double>(number->integer);
    // NaN counts as exact, since NaN never compares equal to itself.
    return std::isnan(number->real) || static_cast<double>(*out) == number->real;
}

}  // namespace

extern "C" Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* valuePtr) {
    switch (type) {
        case kCFNumberSInt32Type: return storeWhole<int32_t>(number, valuePtr);
        case kCFNumberSInt64Type: return storeWhole<int64_t>(number, valuePtr);
        case kCFNumberIntType: return storeWhole<int>(number, valuePtr);
        case kCFNumberLongType: return storeWhole<long>(number, valuePtr);
        case kCFNumberFloat32Type:
        case kCFNumberFloatType: return storeReal<float>(number, valuePtr);
        case kCFNumberFloat64Type:
        case kCFNumberDoubleType: return storeReal<double>(number, valuePtr);
    }
    // A type not listed writes nothing and returns false.
    return 0;
}
