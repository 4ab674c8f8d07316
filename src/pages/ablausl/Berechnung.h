#pragma once
// The four sizing rules of the AblAusl page, apart from the form.

#include "pages/RaumDaten.h"
#include "pages/ablausl/AblAuslDaten.h"

namespace ablausl {

// Fills the design extract-air flow VolAusl [m³/h] of the record by the rule
// that building kind and options choose, for the room `raum` (its floor area
// and room-air volume). An index outside its table gives 0. The page shows
// nothing beyond the record.
void Rechnen(AblAuslDaten& d, const RaumDaten& raum);

}  // namespace ablausl
