#include "core/graphic/Color.h"

#include <cmath>
#include <iterator>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/math/Math.h"

namespace Stimora {

int Color::table_size_ = 0;
std::vector<double> Color::table_r_;
std::vector<double> Color::table_g_;
std::vector<double> Color::table_b_;
std::multimap<double, double> Color::restore_table_r_;
std::multimap<double, double> Color::restore_table_g_;
std::multimap<double, double> Color::restore_table_b_;

namespace {

// One entry per level of an 8-bit channel, as the display's gamma ramp has.
constexpr int calibrationTableSize = 256;

[[noreturn]] void refuseEmptyTable() {
    throw Exception(typeid(Color), "SIZE ERROR",
                    "Color::setGammaTable: Every calibration table must hold at least one entry.");
}

// A NaN would become a key of the reverse table, which then has no order, and an infinite entry
// is no device value.
void refuseEntriesThatAreNotFinite(const std::vector<double>& table) {
    for (double entry : table) {
        if (!std::isfinite(entry))
            throw Exception(typeid(Color), "ARGUMENT ERROR",
                            "Color::setGammaTable: Calibration table entries must be finite.");
    }
}

// Entry i of a source table stretched (or cut) to `size` entries: a longer source gives its
// first entries, a shorter one is interpolated linearly over the whole range.
double sampleAt(const std::vector<double>& source, int i, int size) {
    const int count = static_cast<int>(source.size());
    if (count >= size) return source[i];
    double whole;
    const double fraction = std::modf(static_cast<double>(i) / (size - 1) * (count - 1), &whole);
    const int k = static_cast<int>(whole);
    if (k == count - 1) return source[count - 1];
    return (1.0 - fraction) * source[k] + fraction * source[k + 1];
}

std::vector<double> resampled(const std::vector<double>& source, int size) {
    std::vector<double> table;
    table.reserve(size);
    for (int i = 0; i < size; ++i) table.push_back(Color::limitvalue(sampleAt(source, i, size)));
    return table;
}

// Device value to intensity: entry i of the forward table answers intensity i / (size - 1).
std::multimap<double, double> reversed(const std::vector<double>& table) {
    std::multimap<double, double> reverse;
    const int size = static_cast<int>(table.size());
    for (int i = 0; i < size; ++i) reverse.insert({table[i], static_cast<double>(i) / (size - 1)});
    return reverse;
}

// The forward-table entry for an intensity already in range; a NaN, which has no integer
// value, takes the first.
int tableIndex(double intensity, int size) {
    if (std::isnan(intensity)) return 0;
    return Math::round((size - 1) * intensity);
}

// The intensity of the key nearest to a device value, so that a colour made under another mode
// or from device values still reads as the closest calibrated level. Among equal keys the first
// inserted, the lowest table index, answers.
double nearestIntensity(const std::multimap<double, double>& reverse, double device) {
    auto at = reverse.lower_bound(device);
    if (at == reverse.end() || (at != reverse.begin() && device - std::prev(at)->first < at->first - device))
        at = reverse.lower_bound(std::prev(at)->first);
    return at->second;
}

}  // namespace

void Color::set_soft_table(Color* target, double r, double g, double b, double a) {
    target->r = table_r_[tableIndex(limitvalue(r), table_size_)];
    target->g = table_g_[tableIndex(limitvalue(g), table_size_)];
    target->b = table_b_[tableIndex(limitvalue(b), table_size_)];
    target->a = limitvalue(a);
}

void Color::get_soft_table(const Color& source, double& r, double& g, double& b, double& a) {
    r = nearestIntensity(restore_table_r_, source.r);
    g = nearestIntensity(restore_table_g_, source.g);
    b = nearestIntensity(restore_table_b_, source.b);
    a = source.a;
}

void Color::setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                          const std::vector<double>& b) {
    if (strict_match && (r.size() != g.size() || g.size() != b.size()))
        throw Exception(typeid(Color), "API ERROR",
                        "Failed to set color calibration table because table sizes were unmatched between R/G/B tables.");
    if (r.empty() || g.empty() || b.empty()) refuseEmptyTable();
    for (const std::vector<double>* table : {&r, &g, &b}) refuseEntriesThatAreNotFinite(*table);
    // All three are resampled before any is stored, so that an entry refused under strict
    // matching leaves the calibration in use whole.
    const std::vector<double> red = resampled(r, calibrationTableSize);
    const std::vector<double> green = resampled(g, calibrationTableSize);
    const std::vector<double> blue = resampled(b, calibrationTableSize);
    calibrateByTable_(red, green, blue, force_software_calibration_);
}

void Color::setGammaTable(const double* r, const double* g, const double* b, int n) {
    if (n < 1) refuseEmptyTable();
    setGammaTable(std::vector<double>(r, r + n), std::vector<double>(g, g + n), std::vector<double>(b, b + n));
}

// Tables already resampled go to the display unless software calibration is asked for; without
// it, and not under strict matching, the colour values are corrected instead. Nothing is stored
// before one of the two has taken the tables.
void Color::calibrateByTable_(const std::vector<double>& r, const std::vector<double>& g,
                              const std::vector<double>& b, bool software) {
    const bool onDisplay = !software && displayTookGammaTable_(r, g, b);
    if (!onDisplay) {
        refuseSoftwareUnderStrictMatch_();
        linearRampBeforeSoftware_();
    }
    force_software_calibration_ = software;
    table_size_ = static_cast<int>(r.size());
    table_r_ = r;
    table_g_ = g;
    table_b_ = b;
    restore_table_r_ = reversed(table_r_);
    restore_table_g_ = reversed(table_g_);
    restore_table_b_ = reversed(table_b_);
    if (onDisplay)
        install_(&set_direct, &get_direct, TABLE);
    else
        install_(&set_soft_table, &get_soft_table, SOFTWARE_TABLE);
}

}  // namespace Stimora
