#pragma once
// How the airing plan is shown: its section of the room report.

#include <optional>

#include "pages/drehkipp/Lueftungsplan.h"
#include "report/Bericht.h"

namespace drehkipp {

inline constexpr char kPlanTitel[] = "Lüftungsplan";

// The report's section for the plan: the verdict and its figures; without a
// plan (a calculation it rests on stopped) a note that there is none.
report::Abschnitt PlanAbschnitt(const std::optional<Lueftungsplan>& plan);

}  // namespace drehkipp
