#pragma once
// The Simu calculation, apart from the form.

#include "pages/simu/SimuDaten.h"
#include "physics/Personen.h"

namespace simu {

// Shown by every calculation but not kept in the record; the copy texts
// recompute them.
struct SimuAnzeige {
    double LW = 0;            // 1/h, air change
    double PersLuftrate = 0;  // m³/(h Pers.)
    PersonenHinweise Hinweise;  // of the emission lookup; nothing is shown
};

// Fills every result of the record from its inputs, for a room-air volume
// V > 0 [m³].
SimuAnzeige Rechnen(SimuDaten& d, double V);

}  // namespace simu
