#pragma once
// Airing plan: how often and how long the windows must open so that the CO2
// concentration of the room stays below its limit over the occupancy time.
//
// The room is the well-mixed zone of the CO2 balance (physics/Personen.h): the
// windows closed, only the infiltration enters; during an airing the mean
// window flow adds to it. The plan starts at minute 0 with the start
// concentration and closed windows; whenever the concentration reaches the
// limit an airing of `LueftDauer` minutes follows (cut at the end of the
// occupancy), then the windows close again. Times are in minutes and may be
// fractions of a minute.
//
// The break airing answers the other question: how long the windows must be
// open, with the occupants still in the room, to bring the concentration
// from the limit down to a target.
//
// Toolkit-free: plain numbers in, plain data out.

#include <string>
#include <vector>

#include "charts/Course.h"
#include "common/Kopie.h"

struct RaumDaten;
struct DrehKippDaten;

namespace drehkipp {

struct PlanEingaben {
    double VolRaumluft = 0;   // m³
    double Emission = 0;      // l/h, all occupants
    double CO2Zu = 0;         // ppm, outdoor air
    double CO2Anf = 0;        // ppm, at minute 0
    double CO2Ausleg = 0;     // ppm, the limit
    int BelegZeit = 0;        // min, occupancy time
    int LueftDauer = 0;       // min, one airing
    double VolOffen = 0;      // m³/h while aired: window flow plus infiltration
    double VolZu = 0;         // m³/h while closed: the infiltration
    double TempEnde = 0;      // °C, room air at the end of one airing
    double TempRaum = 0;      // °C, room air at the start of an airing
    bool Konvergiert = true;  // false: the airing walk gave no window flow
    // Target of the break airing [ppm]; 0 or less: the outdoor air + kPauseUeberAussen.
    double CO2Pause = 0;
};

// The break airing's default target above the outdoor air [ppm].
inline constexpr double kPauseUeberAussen = 400;
// Below this the room air of an airing is too cold to sit in [°C].
inline constexpr double kTempBehaglich = 18;

// The inputs from the room and the DrehKipp record, both calculated.
PlanEingaben PlanEingabenAus(const RaumDaten& raum, const DrehKippDaten& d);

struct Lueftung {
    double Beginn = 0;     // min
    double Ende = 0;       // min
    double CO2Beginn = 0;  // ppm
    double CO2Ende = 0;    // ppm
};

enum class PlanUrteil {
    KeinRaum,          // no room-air volume: no plan
    KeineLueftung,     // the limit is not reached with the windows closed
    Plan,              // the airings keep the limit
    NichtAusreichend,  // an airing cannot bring the concentration below the limit
    DauerndOffen,      // the windows would be closed for less time than they are open
};

// The break airing: from Von down to Auf with the window flow.
struct PausenLueftung {
    double Von = 0;  // ppm
    double Auf = 0;  // ppm
    // Minutes open; 0 when Von is not above Auf. Without Erreichbar the
    // window flow never gets the room down to Auf: it heads for Grenze.
    double Minuten = 0;
    bool Erreichbar = true;
    double Grenze = 0;  // ppm, the steady state with the windows open

    // "In der Pause 4.2 min öffnen, um von 1400 auf 850 ppm zu kommen."
    std::string Text() const;
};

// The columns of the table of airings.
inline constexpr const char* kPlanSpalten[] = {"Beginn [min]", "Ende [min]", "CO2 Beginn [ppm]", "CO2 Ende [ppm]"};

// The most airings a plan lists; a plan that would need more ends there.
inline constexpr int kMaxLueftungen = 1000;

struct Lueftungsplan {
    PlanUrteil Urteil = PlanUrteil::KeinRaum;
    std::vector<Lueftung> Lueftungen;
    // Closed interval of the last full cycle, between the last two airings; with
    // a single airing the time before it. 0 without airings.
    double Intervall = 0;  // min
    double CO2Mittel = 0;  // ppm, time mean over the occupancy
    double CO2Max = 0;     // ppm
    double OffenZeit = 0;  // min, all airings together
    // For NichtAusreichend: the outdoor-air flow whose steady state is the
    // limit, or no flow can hold it (the limit not above the outdoor air).
    double VolNoetig = 0;  // m³/h
    bool KeinStromReicht = false;
    bool Begrenzt = false;  // stopped after kMaxLueftungen airings
    // The mean and the maximum are those of the plan: not after
    // NichtAusreichend, where they would be those of a room left closed.
    bool MitKennwerten() const { return Urteil != PlanUrteil::NichtAusreichend && Urteil != PlanUrteil::KeinRaum; }
    // The steady state with the windows open [ppm].
    double CO2Offen = 0;
    // The lowest room-air temperature of the airings [°C]; below kTempBehaglich a hint.
    double TempMin = 0;
    PausenLueftung Pause;
    // Carried over from the inputs for the texts.
    int LueftDauer = 0;
    double CO2Ausleg = 0;
    double TempEnde = 0;
    bool Konvergiert = true;

    // The verdict in one sentence; empty for KeinRaum.
    std::string Urteilstext() const;
    // The hint on the room air's cooling; empty when it stays at kTempBehaglich or above.
    std::string Temperaturhinweis() const;
    // The airings as tab-separated lines, a header first, numbers "%.1lf"
    // with the decimal mark of `format`; every line ends with a line break.
    std::string Tabelle(CopyFormat format) const;
};

Lueftungsplan BerechneLueftungsplan(const PlanEingaben& e);

// The break airing of the inputs from `von` [ppm] to their target.
PausenLueftung BerechnePause(const PlanEingaben& e, double von);

// Course of the CO2 concentration under the plan, columns "Zeit" [min] and
// "CO2-Konzentration" [ppm]: a point at every whole minute of the occupancy
// and at both edges of every airing, in time order. Empty when there is no room.
charts::Course PlanVerlauf(const PlanEingaben& e);

}  // namespace drehkipp
