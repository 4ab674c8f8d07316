#pragma once
// The Simu calculation, apart from the form.

#include "charts/Course.h"
#include "charts/HxDiagramm.h"
#include "pages/RaumDaten.h"
#include "pages/simu/SimuDaten.h"
#include "physics/Personen.h"

namespace simu {

// What a calculation shows beyond the record; the copy texts recompute it.
struct Anzeige {
    double LW = 0;              // 1/h, air change
    double PersLuftrate = 0;    // m³/(h Pers.)
    PersonenHinweise Hinweise;  // of the emission lookup; nothing is shown
    double SaettFeuchteZu = 0;  // g/kg, saturation of the supply air at TempZu
};

// Fills every result of the record from its inputs, for the room `raum`
// with a room-air volume above 0.
Anzeige Rechnen(SimuDaten& d, const RaumDaten& raum);

// The course over the occupancy time for the record as Rechnen left it with
// the same V: time [min], CO2 [ppm], moisture content [g/kg] and relative
// humidity [%], one point a minute from 0 to BelegZeit. Each point comes from
// the same closed forms, case table and limits as the end values with the
// elapsed time in place of BelegZeit, so the last point is CO2End,
// FeuchteEnd and PhiEnd. No points unless V > 0.
charts::Course Verlauf(const SimuDaten& d, double V);
// Its columns, without points.
charts::Course VerlaufSpalten();

// The air states of the record as Rechnen left it with the same V, for the
// h,x diagram: supply air, room air at the start and at the end of the
// occupancy time, the supply air's way to the end state and the room air's
// course from the moisture contents of Verlauf. No course unless V > 0.
charts::HxZustaende HxZustaende(const SimuDaten& d, double V);

}  // namespace simu
