#include "core/math/DifferenceOfProducts.h"

namespace Stimora {

namespace {

// A product as its rounded value and the error of that rounding, exactly: each factor is split
// into two halves of 26 bits (Veltkamp), whose four products are exact.
struct EXACT_PRODUCT {
    double rounded;
    double error;
};

struct HALVES {
    double high;
    double low;
};

HALVES halvesOf(double a) {
    const double spread = 134217729.0 * a;  // 2^27 + 1
    const double high = spread - (spread - a);
    return {high, a - high};
}

EXACT_PRODUCT exactProduct(double a, double b) {
    const double rounded = a * b;
    const HALVES x = halvesOf(a), y = halvesOf(b);
    return {rounded, ((x.high * y.high - rounded) + x.high * y.low + x.low * y.high) + x.low * y.low};
}

}  // namespace

double differenceOfProducts(double a, double b, double c, double d) {
    const EXACT_PRODUCT ab = exactProduct(a, b), cd = exactProduct(c, d);
    // a × b − cd.rounded, rounded once: where the products nearly cancel their rounded values lie
    // within a factor of two of each other, and their difference is exact.
    const double abLessRoundedCd = (ab.rounded - cd.rounded) + ab.error;
    return abLessRoundedCd - cd.error;
}

}  // namespace Stimora
