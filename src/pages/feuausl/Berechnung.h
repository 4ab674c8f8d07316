#pragma once
// The FeuAusl calculation, apart from the form: outdoor air for moisture
// protection, from the air pressure to the ventilation heating loads.

#include "charts/HxDiagramm.h"
#include "pages/RaumDaten.h"
#include "pages/feuausl/FeuAuslDaten.h"

namespace feuausl {

// What a calculation shows beyond the record: the outdoor air.
struct Anzeige {
    double Feuchte = 0;       // g/kg
    double SaettFeuchte = 0;  // g/kg
    // The flow the moisture balance asks for before the cap at ten times the
    // room-air volume; above VolFL when the cap acted.
    double VolFLNoetig = 0;     // m³/h
    double SaettFeuchteZu = 0;  // g/kg, of the supply air at TempZu
};

// Fills every result of the record for the room `raum` (its floor area and
// room-air volume), with `Luftdruck` as it stands (the
// page puts the pressure from the height there first when DruckModus is 0).
// When the supply air is not at least 0.1 g/kg drier than the critical
// moisture content no flow protects: OhneFeuchteschutz, VolFL and the heat
// loads 0.
Anzeige Rechnen(FeuAuslDaten& d, const RaumDaten& raum);

// The air states of the calculation that Rechnen left in the record, for
// the h,x diagram: outdoor air, supply air after the recovery, room air at
// the critical moisture content, the coldest surface at its critical
// humidity (the mould criterion) and saturation at the surface temperature;
// the supply air's way to the room, the room air cooled at the surface.
charts::HxZustaende HxZustaende(const FeuAuslDaten& d);
// Flow kept at most this many times the room-air volume per hour.
inline constexpr double kVolFLGrenzeLW = 10;

// Pressure of the standard atmosphere at `hoehe` [m], in hPa; 0 from the
// height on where the formula reaches zero pressure.
double LuftdruckAusHoehe(double hoehe);
// Person-related load of list entries 1 to 4 (activity levels).
double PersLastAktivitaet(int index, double tempRaum);
// Area-related load of list entries 1 and 2 for the usage-unit area.
double FlaechLastFormel(int index, double flaecheNE);

}  // namespace feuausl
