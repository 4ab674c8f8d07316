#pragma once
// The four sizing rules of the AblAusl page, apart from the form.

#include "pages/ablausl/AblAuslDaten.h"

namespace ablausl {

// Design extract-air flow VolAusl [m³/h] by the rule that building kind and
// options choose, for floor area `a` [m²] and room-air volume `v` [m³]. An
// index outside its table gives 0.
double Rechnen(const AblAuslDaten& d, double a, double v);

}  // namespace ablausl
