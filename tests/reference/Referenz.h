#pragma once
// Independent references for the physics checks: published formulas written
// out here, fine integrators, and what one comparison holds. Nothing here is
// taken from the program's code. The reference tests check the comparisons;
// the help document lists the same comparisons in its table.

#include <cmath>
#include <cstdio>
#include <string>

namespace referenz {

constexpr double kKelvin = 273.15;                      // K at 0 °C
constexpr double kG = 9.80665;                          // m/s², standard gravity
constexpr double kRLuft = 287.055;                      // J/(kg K), dry air
constexpr double kRDampf = 461.52;                      // J/(kg K), water vapour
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

constexpr double kCd = 0.61;  // discharge coefficient of a sharp-edged opening

// Single-sided buoyancy flow [m³/h] through `anzahl` openings of free area A
// [m²] and height H [m]: Q = Cd A / 3 sqrt(g H dT / T), T in kelvin at
// `tempBezug` [°C]. The model takes T at the outdoor temperature; textbooks
// often take the mean of both.
inline double auftrieb(int anzahl, double A, double H, double tempInnen, double tempAussen, double tempBezug) {
    return anzahl * 3600 * kCd * A / 3 *
           std::sqrt(kG * H * std::fabs(tempInnen - tempAussen) / (tempBezug + kKelvin));
}
inline double auftrieb(int anzahl, double A, double H, double tempInnen, double tempAussen) {
    return auftrieb(anzahl, A, H, tempInnen, tempAussen, tempAussen);
}

// V dc/dt = Q (cZu - c) + 1000 E with c [ppm], V [m³], Q [m³/h], E [l/h], t [h]:
// c(t) = cInf + (c0 - cInf) e^(-Q t / V), cInf = cZu + 1000 E / Q.
struct CO2Raum {
    double V, Q, cZu, c0, E;
    double c(double stunden) const {
        if (Q == 0) return c0 + 1000 * E * stunden / V;
        const double cInf = cZu + 1000 * E / Q;
        return cInf + (c0 - cInf) * std::exp(-Q * stunden / V);
    }
    // Time mean over the first `stunden` hours, integrated numerically.
    double mittel(double stunden) const {
        return simpson([this](double t) { return c(t); }, 0, stunden, 2000) / stunden;
    }
};

// The flow for which the room reaches `cZiel` at the end of `stunden`, by bisection.
inline double flowFuer(CO2Raum r, double cZiel, double stunden) {
    double lo = 1e-3, hi = 1e6;  // the end concentration falls as the flow rises
    for (int i = 0; i < 200; ++i) {
        r.Q = std::sqrt(lo * hi);
        (r.c(stunden) > cZiel ? lo : hi) = r.Q;
    }
    return r.Q;
}

// A number as a case name shows it.
inline std::string zahl(double v, int nachkomma = 0) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", nachkomma, v);
    return text;
}

enum class Grenze { Relativ, Absolut };

// One comparison: the program's value against the reference, and how far
// apart the two may be (a fraction of the reference, or in the value's unit).
struct Vergleich {
    std::string fall;
    double programm = 0;
    double referenz = 0;
    double grenze = 0;
    Grenze art = Grenze::Relativ;
    std::string einheit;  // of both values

    double abweichung() const {
        return art == Grenze::Relativ ? (programm - referenz) / referenz : programm - referenz;
    }
};

}  // namespace referenz
