#include "physics/Personen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Emission per person [l/(h Pers.)]: rows activity 0..3 ("Ruhe", "Leicht",
// "Mäßig", "Intensiv"), columns age 0..5 ("< 1" ... ">= 15").
constexpr double AbgabeAlter[4][6] = {
    {2.3, 4.8, 9.7, 14.3, 20.0, 21.7},
    {4.8, 9.7, 20.0, 28.3, 38.3, 43.3},
    {9.7, 20.0, 38.3, 58.3, 76.7, 85.0},
    {16.7, 33.3, 66.7, 101.7, 135.0, 151.7},
};

// Adults after EN 16798-1, independent of the age column.
constexpr int AktNWG = 4;  // "CO2 20 l/(h Pers.) NWG u. WZ"
constexpr int AktSZ = 5;   // "CO2 13,6 l/(h Pers.) SZ"
constexpr double AbgabeNWG = 20.0;
constexpr double AbgabeSZ = 13.6;

// School grades after VDI 6040-2: rows room kind 6..8 ("Unterrichtsraum",
// "Aufenthaltsraum", "Bewegungsraum"), columns age 6 "Jahrgangsstufe 1-4" and
// age 7 "Jahrgangsstufe 5-13".
constexpr double AbgabeSchule[3][2] = {
    {15.6, 18.9},
    {19.4, 22.0},
    {33.6, 43.5},
};

// EN 16798-1 building emissions [l/(s m²)]: rows category 1..4, columns class 0..2.
constexpr double RateGebaeude[4][3] = {
    {0.5, 1.0, 2.0},
    {0.35, 0.7, 1.4},
    {0.2, 0.4, 0.8},
    {0.15, 0.3, 0.6},
};

// Smoking [l/(s m²)]: rows category 1..3, columns room kind 1..4.
constexpr double RateRauchen[3][4] = {
    {0.7, 0.7, 5.0, 0.0},
    {0.5, 0.5, 3.6, 5.0},
    {0.3, 0.3, 2.0, 2.8},
};

constexpr double LsZuM3h = 3.6;  // l/s -> m³/h

void melde(PersonenHinweise* hinweise, PersonenHinweis h) {
    if (hinweise) hinweise->push_back(h);
}

}  // namespace

double CO2Abgabe(int akt, int alter, PersonenHinweise* hinweise) {
    if (alter <= 5) {  // includes a negative age index (no age chosen)
        if (akt == AktNWG) return AbgabeNWG;
        if (akt == AktSZ) return AbgabeSZ;
        if (akt >= 0 && akt <= 3 && alter >= 0) return AbgabeAlter[akt][alter];
        return 0.0;
    }
    if (alter <= 7) {  // school grade
        if (akt >= 6 && akt <= 8) return AbgabeSchule[akt - 6][alter - 6];
        melde(hinweise, PersonenHinweis::RaumartWaehlen);
        return 0.0;
    }
    return 0.0;
}

double FeuchteAbgabe(int stufe, double tempRaum) noexcept {
    // A straight line over the room temperature per level.
    struct Gerade {
        double a, b;
    };
    static constexpr Gerade kStufen[] = {{5.4, 86}, {5.4, 58}, {5.8, 18}, {9.4, 75}};
    if (stufe < 1 || stufe > 4) return 0;
    const Gerade& g = kStufen[stufe - 1];
    const double last = g.a * tempRaum - g.b;
    return last < 35 ? 35 : last;
}

int FeuchteStufe(int akt) noexcept {
    // Ruhe, Leicht, Mäßig, Intensiv; the fixed emissions of offices and
    // living rooms (sitting) and of bedrooms (resting); classroom and common
    // room (sitting), gym (heavier).
    static constexpr int kStufe[] = {1, 2, 3, 4, 2, 1, 2, 2, 4};
    if (akt < 0 || akt >= static_cast<int>(std::size(kStufe))) return 0;
    return kStufe[akt];
}

double CO2KonzEnde(const CO2Bilanz& b, int t) noexcept {
    const auto [V, Q, cZu, cAnf, E] = b;
    const double g = Q * cZu + 1000.0 * E;
    if (Q == 0.0) return cAnf + g * t / (60.0 * V);
    const double h = std::exp(-Q * t / (60.0 * V));
    return (g / Q) * (1.0 - h) + h * cAnf;
}

double CO2KonzMittel(const CO2Bilanz& b, int t) noexcept {
    const auto [V, Q, cZu, cAnf, E] = b;
    if (t == 0) return cAnf;
    const double g = 1000.0 * E;
    if (Q == 0.0) return cAnf + g * t / (120.0 * V);
    const double m = Q * t / (60.0 * V);  // air changes during t
    const double cInf = (Q * cZu + g) / Q;
    return cInf - (1.0 - std::exp(-m)) * (cInf - cAnf) / m;
}

OccupancyIteration iterateOccupancyFlow(double V, double E, double cZu, double cAusleg, double cAnf,
                                        int t) noexcept {
    const double g = 1000.0 * E;
    const double T = t / 60.0;  // hours, in floating point
    const double D = cAusleg - cZu;
    const double d0 = cZu - cAnf;

    double Q = D != 0.0 ? g / D : 0.0;  // steady-state start value
    for (int pass = 1; pass <= OccupancyMaxPasses; ++pass) {
        const double u = std::exp(-Q * T / V);
        double QNeu = (1.0 - u) * g;
        const double nenner = d0 * u + D;
        if (nenner != 0.0) QNeu = QNeu / nenner;
        if (std::fabs(QNeu - Q) < OccupancyTolerance) return {QNeu, pass, true};
        Q = QNeu;
    }
    return {0.0, OccupancyMaxPasses, false};
}

double LuftrateBelegung(double V, double E, double cZu, double cAusleg, double cAnf, int t,
                        PersonenHinweise* hinweise) {
    const OccupancyIteration it = iterateOccupancyFlow(V, E, cZu, cAusleg, cAnf, t);
    if (!it.converged) {
        melde(hinweise, PersonenHinweis::KeineKonvergenz);
        return 0.0;
    }
    return it.flow;
}

double LuftrateGebaeude(int kat, int klasse) noexcept {
    if (kat < 1 || klasse < 0 || kat > 4 || klasse > 2) return 0.0;
    return RateGebaeude[kat - 1][klasse] * LsZuM3h;
}

double LuftrateRauchen(int kat, int raumart) noexcept {
    if (kat < 1 || raumart < 1 || kat > 3 || raumart > 4) return 0.0;
    return RateRauchen[kat - 1][raumart - 1] * LsZuM3h;
}

double Unzufriedene(double q) noexcept {
    if (q < 1.0) return 100.0;
    // The fit rises above 100 % for rates just above 1 m³/(h Pers.).
    return std::min(100.0, 395.0 * std::exp(-1.83 * std::pow(q / 3.6, 0.25)));
}
