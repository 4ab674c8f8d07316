#pragma once
// Occupant CO2 emission, CO2 balance and per-area air rates.
//
// Units: room-air volume V [m³], air flow Q [m³/h], CO2 concentrations [ppm],
// emission E of all occupants [l/h], emission per person [l/(h Pers.)],
// time t [min], air rate per person q [m³/(h Pers.)], per-area rates [m³/(h m²)].
//
// All functions are stateless and show nothing. CO2Abgabe and LuftrateBelegung
// may fail; they then return 0 and, when asked, say why: the caller tells
// the user.

#include <vector>

// Why an occupant function gave 0.
enum class PersonenHinweis {
    RaumartWaehlen,   // a school grade needs a room kind as the activity
    KeineKonvergenz,  // the occupancy iteration did not converge
};
// The hints of one calculation, in the order they arose.
using PersonenHinweise = std::vector<PersonenHinweis>;

// CO2 emission of one person [l/(h Pers.)] for the activity index `akt` and
// age index `alter` of the HygAusl / Simu forms. An age 6 or 7 (school grade)
// with an activity that is not a room kind (6..8) gives 0 and adds
// RaumartWaehlen to `hinweise` (when given).
double CO2Abgabe(int akt, int alter, PersonenHinweise* hinweise = nullptr);

// Moisture one person gives off [g/h] after VDI 2078, for the activity
// level `stufe` 1..4 (I relaxed sitting, II sitting, III standing light,
// IV standing heavier) at the room temperature `tempRaum` [°C]; at least
// 35 g/h. Outside 1..4: 0.
double FeuchteAbgabe(int stufe, double tempRaum) noexcept;

// The activity level (1..4) of VDI 2078 that an activity entry of the
// HygAusl / Simu lists stands for; 0 for a typed activity (index < 0).
int FeuchteStufe(int akt) noexcept;

// The CO2 balance of a well-mixed room over a stretch of time with constant
// supply flow, supply concentration and source. Written with the member
// names ({.V = ..., .Q = ...}), so that no two of the numbers can trade places.
struct CO2Bilanz {
    double V = 0;     // m³, room-air volume
    double Q = 0;     // m³/h, supply flow
    double cZu = 0;   // ppm, supply air
    double cAnf = 0;  // ppm, room air at the start
    double E = 0;     // l/h, CO2 given off in the room
};

// CO2 concentration [ppm] at the end of `t` minutes.
double CO2KonzEnde(const CO2Bilanz& b, int t) noexcept;

// Time mean of the CO2 concentration [ppm] over `t` minutes.
double CO2KonzMittel(const CO2Bilanz& b, int t) noexcept;

// Air flow [m³/h] for which the concentration at the end of `t` minutes equals
// cAusleg. Not converged within 100 passes: result 0, and KeineKonvergenz
// added to `hinweise` (when given).
double LuftrateBelegung(double V, double E, double cZu, double cAusleg, double cAnf, int t,
                        PersonenHinweise* hinweise = nullptr);

// Air rate for building emissions after EN 16798-1 [m³/(h m²)]; category 1..4,
// emission class 0..2; outside the table 0.
double LuftrateGebaeude(int kat, int klasse) noexcept;

// Additional air rate where smoking is allowed [m³/(h m²)]; category 1..3,
// room kind 1..4; outside the table 0.
double LuftrateRauchen(int kat, int raumart) noexcept;

// Percentage of dissatisfied occupants [%] for the air rate q [m³/(h Pers.)].
double Unzufriedene(double q) noexcept;

// The iteration of LuftrateBelegung, for the tests and for callers that want
// to know how it went.
struct OccupancyIteration {
    double flow;     // the converged flow [m³/h]; 0 when not converged
    int passes;      // passes run (1..100)
    bool converged;  // |Q_neu - Q| < 0.1 reached within 100 passes
};
OccupancyIteration iterateOccupancyFlow(double V, double E, double cZu, double cAusleg, double cAnf,
                                        int t) noexcept;

// Limits of the iteration.
constexpr int OccupancyMaxPasses = 100;
constexpr double OccupancyTolerance = 0.1;  // m³/h, absolute
