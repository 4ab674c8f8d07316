#pragma once
// The FeuAusl calculation, apart from the form: outdoor air for moisture
// protection, from the air pressure to the ventilation heating loads.

#include "pages/feuausl/FeuAuslDaten.h"

namespace feuausl {

// Outdoor air of a calculation: shown on the page, not kept in the record.
struct AussenLuft {
    double Feuchte = 0;       // g/kg
    double SaettFeuchte = 0;  // g/kg
};

// Fills every result of the record for a room of floor area `fbFlaeche` [m²]
// and room-air volume `volRaumluft` [m³], with `Luftdruck` as it stands (the
// page puts the pressure from the height there first when DruckModus is 0).
AussenLuft Rechnen(FeuAuslDaten& d, double fbFlaeche, double volRaumluft);

// Pressure of the standard atmosphere at `hoehe` [m], in hPa; 0 from the
// height on where the formula reaches zero pressure.
double LuftdruckAusHoehe(double hoehe);
// Person-related load of list entries 1 to 4 (activity levels).
double PersLastAktivitaet(int index, double tempRaum);
// Area-related load of list entries 1 and 2 for the usage-unit area.
double FlaechLastFormel(int index, double flaecheNE);

}  // namespace feuausl
