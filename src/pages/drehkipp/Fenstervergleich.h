#pragma once
// The page's window beside the published models of window airing: each
// model's mean flow over the airing, through the same heat balance of the
// room air as VolFE, and the spread of the published ones against VolFE.

#include <optional>
#include <string>
#include <vector>

#include "charts/Chart.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "pages/drehkipp/Lueftungsplan.h"
#include "platform/Bericht.h"

namespace drehkipp {

struct ModellStrom {
    std::string Name;
    double Strom = 0;             // m³/h, mean over the airing, all windows
    double TempEnde = 0;          // °C at the end of the airing
    bool Veroeffentlicht = true;  // false: the program's own balance, finely integrated
    // The window flow [m³/h] over the airing time [min]; only when asked for.
    std::vector<charts::Point> Verlauf;
    std::string Kurzname;  // for a chart's legend
};

struct Fenstervergleich {
    std::vector<ModellStrom> Modelle;  // the published ones first
    // Over the published models [m³/h].
    double Niedrigster = 0;
    double Median = 0;
    double Hoechster = 0;
    double VolFE = 0;  // m³/h; not valid when the airing walk did not converge
    bool VolFEGueltig = false;

    // strom / VolFE; false when there is no VolFE to compare with.
    bool Verhaeltnis(double strom, double& verhaeltnis) const;
    // The published model with the lowest flow; one without a name or flow
    // when there are none.
    const ModellStrom& Vorsichtigster() const;
};

// For the record as Rechnen left it (its room set): every model with the
// page's free area per window, opening height, temperatures and local wind;
// with `mitVerlauf` each model's flow over the airing too.
Fenstervergleich VergleichBerechnen(const DrehKippDaten& d, bool mitVerlauf = false);

inline constexpr char kVergleichTitel[] = "Vergleich mit veröffentlichten Ansätzen";

// The comparison as a table: per model its mean flow and its ratio to VolFE,
// then the lowest, median and highest published flow.
charts::Table VergleichTabelle(const Fenstervergleich& v);
// The window of the button "Vergleich": each model's flow over the airing,
// VolFE as a level, the spread in a sentence and the table. Without a
// comparison (the page's calculation stopped) a note that there is none.
charts::Chart VergleichDiagramm(const std::optional<Fenstervergleich>& v);
// The report's table of the DrehKipp section.
report::Tabelle VergleichBericht(const Fenstervergleich& v);

// The airing plan's inputs `e` with the lowest published flow in place of
// VolFE, and the end temperature of that model's airing ("vorsichtig").
PlanEingaben VorsichtigeEingaben(PlanEingaben e, const Fenstervergleich& v);

// The cautious plan's verdict and figures for the plan window, after the
// verdict with VolFE.
std::string VorsichtigerPlanText(const Lueftungsplan& vorsichtig, const Fenstervergleich& v);

// The names of the models in the order VergleichBerechnen lists them.
std::vector<std::string> ModellNamen();

}  // namespace drehkipp
