#pragma once
// Independent references for the physics tests: published formulas written
// out here, a fine integrator, and the comparison that records each case.
//
// Nothing here is taken from the program's code. Every comparison is kept in
// the test report (gtest XML/JSON output, one property per case: program
// value, reference value, deviation), so the figures can be listed as they are.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace referenz {

constexpr double kKelvin = 273.15;      // K at 0 °C
constexpr double kG = 9.80665;          // m/s², standard gravity
constexpr double kRLuft = 287.055;      // J/(kg K), dry air
constexpr double kRDampf = 461.52;      // J/(kg K), water vapour
constexpr double kMolVerh = 1000.0 * kRLuft / kRDampf;  // x [g/kg] = kMolVerh * pv / (p - pv)

// Saturation vapour pressure [Pa] after Hyland and Wexler (1983), as tabulated
// in the ASHRAE Handbook of Fundamentals: over ice below 0 °C, over liquid
// water from 0 °C. T in kelvin inside.
inline double saettigungHylandWexler(double t) {
    const double T = t + kKelvin;
    if (t < 0) {
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
    }
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// Moisture content [g/kg] of air at t [°C] and relative humidity phi [%] at pressure p [Pa].
inline double feuchteGehalt(double t, double phi, double p) {
    const double pv = phi / 100 * saettigungHylandWexler(t);
    return kMolVerh * pv / (p - pv);
}

// Dry-air density [kg dry air per m³ of moist air] from the partial pressure
// of the dry air, ideal gas.
inline double dichteTrockeneLuft(double t, double x, double p) {
    const double pv = p * x / (kMolVerh + x);
    return (p - pv) / (kRLuft * (t + kKelvin));
}

// Classical fourth-order Runge–Kutta for dy/dt = f(t, y) from t0 to t1 in n steps.
template <class F>
double rungeKutta(F f, double y, double t0, double t1, int n) {
    const double h = (t1 - t0) / n;
    double t = t0;
    for (int i = 0; i < n; ++i) {
        const double k1 = f(t, y);
        const double k2 = f(t + h / 2, y + h / 2 * k1);
        const double k3 = f(t + h / 2, y + h / 2 * k2);
        const double k4 = f(t + h, y + h * k3);
        y += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        t += h;
    }
    return y;
}

// Integral of f over [a, b] by Simpson's rule on n (even) intervals.
template <class F>
double simpson(F f, double a, double b, int n) {
    const double h = (b - a) / n;
    double s = f(a) + f(b);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(a + i * h);
    return s * h / 3;
}

// A number as a case name shows it.
inline std::string zahl(double v, int nachkomma = 0) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", nachkomma, v);
    return text;
}

enum class Grenze { Relativ, Absolut };

// Expects the program's value within `grenze` of the reference (a fraction of
// the reference, or in the value's unit) and records the case.
inline void vergleiche(const std::string& fall, double programm, double referenzWert, double grenze,
                       Grenze art = Grenze::Relativ) {
    const double abweichung =
        art == Grenze::Relativ ? (programm - referenzWert) / referenzWert : programm - referenzWert;
    char text[160];
    std::snprintf(text, sizeof text, "programm=%.6g referenz=%.6g abweichung=%+.3g%s", programm, referenzWert,
                  art == Grenze::Relativ ? 100 * abweichung : abweichung, art == Grenze::Relativ ? " %" : "");
    ::testing::Test::RecordProperty(fall, text);
    EXPECT_LE(std::fabs(abweichung), grenze) << fall << ": " << text;
}

}  // namespace referenz
