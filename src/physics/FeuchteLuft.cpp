#include "physics/FeuchteLuft.h"

#include <cmath>

// The formulas are written in the evaluation order given for them (nested
// polynomials, left-to-right products and quotients), so that results agree to
// the last bit with the reference values.

namespace {

// Physical constants, exactly these values.
constexpr double CpLuft = 1006.0;                    // specific heat of dry air [J/(kg K)]
constexpr double CpDampf = 1860.0;                   // specific heat of water vapour [J/(kg K)]
constexpr double RVerdampf = 2501600.0;              // latent heat of evaporation at 0 °C [J/kg]
constexpr double CWasser = 4190.0;                   // specific heat of liquid water [J/(kg K)]
constexpr double CEis = 2050.0;                      // specific heat of ice [J/(kg K)]
constexpr double RSchmelz = 333400.0;                // latent heat of fusion [J/kg]
constexpr double MolVerh = 622.0;                    // molar masses water / air, x 1000
constexpr double RDampf = 461.519;                   // gas constant of water vapour [J/(kg K)]
constexpr double RLuftZuDampf = 0.6223362418448645;  // 287.22 / 461.519
constexpr double T0 = 273.15;                        // offset to absolute temperature [K]

// DruckVerh: below this ratio the substitute is used.
constexpr double DruckVerhGrenze = 1.01;
constexpr double DruckVerhErsatz = 1.001;

}  // namespace

double SaettDruck(SaettFormel formel, double Temp) noexcept {
    switch (formel) {
        case SaettFormel::Magnus:
            if (Temp < 0.0) return 610.5 * std::exp(21.875 * Temp / (Temp + 265.5));
            return 610.5 * std::exp(17.269 * Temp / (Temp + 237.3));
        case SaettFormel::Potenz:
            if (Temp < 0.0) return 4.689 * std::pow(Temp / 100.0 + 1.486, 12.3);
            return 288.68 * std::pow(Temp / 100.0 + 1.098, 8.02);
        case SaettFormel::Weit:
            if (Temp < -100.0) return 0.0014;
            if (Temp < 0.0)
                return 610.7 * std::exp(Temp / (((4.040771404403424e-06 * Temp + 0.04479356715786747) * Temp) +
                                                12.1403113765403));
            if (Temp <= 374.15)
                return 610.7 * std::exp(Temp * Temp /
                                        (((0.05873224855451629 * Temp + 13.722663321350705) * Temp) +
                                         0.057225680996797805));
            return 22064000.0;  // critical pressure of water
    }
    return 0.0;
}

double DruckVerh(SaettFormel formel, double Temp, double P) noexcept {
    double r = P / SaettDruck(formel, Temp);
    if (r < DruckVerhGrenze) r = DruckVerhErsatz;
    return r;
}

double SaettFeuchte(SaettFormel formel, double Temp, double P) noexcept {
    const double r = DruckVerh(formel, Temp, P);
    return MolVerh / (r - 1.0);
}

double FeuchteGehalt(SaettFormel formel, double Temp, double Phi, double P) noexcept {
    const double r = DruckVerh(formel, Temp, P);
    const double x1 = MolVerh * Phi / (100.0 * r - Phi);
    const double x2 = MolVerh / (r - 1.0);
    return x2 > x1 ? x1 : x2;  // the smaller one; a tie gives x2
}

double RelFeuchte(SaettFormel formel, double Temp, double X, double P) noexcept {
    const double r = DruckVerh(formel, Temp, P);
    const double phi = 100.0 * X * r / (X + MolVerh);
    return phi >= 100.0 ? 100.0 : phi;
}

double DichteTrocken(double Temp, double X, double P) noexcept {
    return P / ((X / 1000.0 + RLuftZuDampf) * RDampf * (Temp + T0));
}

double Enthalpie(SaettFormel formel, double Temp, double X, double P) noexcept {
    const double xk = X / 1000.0;
    const double r = DruckVerh(formel, Temp, P);
    const double xs = MolVerh / (r - 1.0) / 1000.0;
    double h = (CpDampf * Temp + RVerdampf) * (xk < xs ? xk : xs) + CpLuft * Temp;
    if (xk > xs) {
        // Fog or ice fog: the surplus water counts as condensate.
        const double c = Temp < 0.001 ? CEis * Temp - RSchmelz : CWasser * Temp;
        h = h + (xk - xs) * c;
    }
    return h / 1000.0;
}
