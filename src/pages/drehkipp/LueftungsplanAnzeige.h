#pragma once
// How the airing plan is shown: the figures beside its verdict, its table in
// the plan window and its section of the room report.

#include <optional>
#include <string>

#include "charts/Chart.h"
#include "pages/drehkipp/Lueftungsplan.h"
#include "platform/Bericht.h"

namespace drehkipp {

inline constexpr char kPlanTitel[] = "Lüftungsplan";

// Mean and maximum of the CO2 (where the plan has them), the open time and
// the lowest temperature of the airings, as one line.
std::string PlanKennwerte(const Lueftungsplan& plan);
// What the plan window says: the verdict, the figures, the hint on the
// cooling and the break airing, one a line.
std::string PlanText(const Lueftungsplan& plan);

// The airings as the window's table shows them ("%.1lf"); "Kopieren" takes
// the plan's Tabelle(format).
charts::Table PlanTabelle(const Lueftungsplan& plan, CopyFormat format);

// The report's section for the plan: the verdict and its figures; without a
// plan (a calculation it rests on stopped) a note that there is none.
report::Abschnitt PlanAbschnitt(const std::optional<Lueftungsplan>& plan);

}  // namespace drehkipp
