#pragma once
#include <map>
#include <vector>

namespace Stimora {

// A colour as it goes to the video hardware: the device values r, g, b and the opacity a, each
// in [0, 1]. Programs state linear intensities; the process-wide calibration mode turns them into
// device values when a colour is set and back into intensities when it is read. The mode is
// resolved when it changes, into the conversion pair set_ and get_, so that setting a colour
// costs one indirect call and never tests the mode.
class Color {
public:
    enum CALIBRATION_MODE {
        NOTHING = 0,
        GAMMA_VALUE = 1,             // the display's gamma ramp corrects; colours are stored as given
        TABLE = 2,
        SOFTWARE_GAMMA_VALUE = 101,  // the device values themselves are corrected
        SOFTWARE_TABLE = 102,
        BITS_MONO = -100,            // one 16-bit luminance: high byte in red, low byte in green
    };

    typedef void (*SETTER)(Color* target, double r, double g, double b, double a);
    typedef void (*GETTER)(const Color& source, double& r, double& g, double& b, double& a);

    double r;
    double g;
    double b;
    double a;

    // Refuse an out-of-range component (a pointer to a new Exception) instead of clamping it.
    static bool strict_match;

    static Color white;
    static Color black;
    static Color gray;  // mid-grey intensity, re-set through every newly installed mode
    static Color red;
    static Color green;
    static Color blue;
    static Color cyan;
    static Color magenta;
    static Color yellow;
    static Color null_color;  // fully transparent

    // Intensities, converted by the current mode.
    Color();
    Color(double r, double g, double b, double a);
    Color(double gray);
    // Device values, stored without calibration (each still passes the range rule).
    Color(double r, double g, double b, double a, bool);

    Color& set(double r, double g, double b, double a);
    Color& set(double gray);
    Color& set(double r, double g, double b, double a, bool);

    // Intensities, converted back by the current mode; getA() is the stored opacity.
    void get(double& r, double& g, double& b, double& a) const;
    double getR() const;
    double getG() const;
    double getB() const;
    double getA() const;

    // On device values, whatever the mode.
    bool operator==(const Color& other) const;
    Color& operator+=(const Color& other);
    Color& operator-=(const Color& other);
    Color operator+(const Color& other) const;
    Color operator-(const Color& other) const;

    static int getCalibrationMode();
    // The range rule: below 0 gives 0 and above 1 gives 1, or a refusal under strict_match.
    static double limitvalue(double v);

    static void set_direct(Color* target, double r, double g, double b, double a);
    static void get_direct(const Color& source, double& r, double& g, double& b, double& a);
    static void set_soft_gamma(Color* target, double r, double g, double b, double a);
    static void get_soft_gamma(const Color& source, double& r, double& g, double& b, double& a);
    static void set_soft_table(Color* target, double r, double g, double b, double a);
    static void get_soft_table(const Color& source, double& r, double& g, double& b, double& a);
    static void set_bitspp(Color* target, double r, double g, double b, double a);
    static void get_bitspp(const Color& source, double& r, double& g, double& b, double& a);

    // Calibration: the display's gamma ramp is tried first (GAMMA_VALUE, TABLE) unless software
    // calibration is forced; when the display refuses, the colours are corrected in software.
    // A request that is refused changes nothing.
    static void setGammaValue(double gamma_r, double gamma_g, double gamma_b, CALIBRATION_MODE mode);
    static void setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                              const std::vector<double>& b);
    static void setGammaTable(const double* r, const double* g, const double* b, int n);
    static void forceSoftwareCalibration(bool on);
    // The default canvas, which carried any hardware calibration to its display, has given the
    // display its ramp back: the calibration goes on in software, as for a request that no
    // display takes, or ends under strict matching, which allows no software calibration.
    static void displayReleased();

private:
    struct DEVICE_VALUES {};
    // The named constants are fixed at compile time, so that they hold their values before any
    // other static object (a stroke preset, a program's own constant) copies them.
    constexpr Color(DEVICE_VALUES, double r, double g, double b, double a) : r(r), g(g), b(b), a(a) {}

    static SETTER set_;
    static GETTER get_;
    static int calibration_mode_;
    static bool force_software_calibration_;

    static double gamma_r_;
    static double gamma_g_;
    static double gamma_b_;
    static double inverse_gamma_r_;
    static double inverse_gamma_g_;
    static double inverse_gamma_b_;

    static int table_size_;
    static std::vector<double> table_r_;
    static std::vector<double> table_g_;
    static std::vector<double> table_b_;
    static std::multimap<double, double> restore_table_r_;
    static std::multimap<double, double> restore_table_g_;
    static std::multimap<double, double> restore_table_b_;

    static void install_(SETTER setter, GETTER getter, int mode);
    static void installSoftGamma_();
    static void calibrateByGammaValue_(double gamma_r, double gamma_g, double gamma_b, bool software);
    static void calibrateByTable_(const std::vector<double>& r, const std::vector<double>& g,
                                  const std::vector<double>& b, bool software);
    static bool displayTookGammaValue_(double gamma_r, double gamma_g, double gamma_b);
    static bool displayTookGammaTable_(const std::vector<double>& r, const std::vector<double>& g,
                                       const std::vector<double>& b);
    static void refuseSoftwareUnderStrictMatch_();
    static void linearRampBeforeSoftware_();
};

}  // namespace Stimora
