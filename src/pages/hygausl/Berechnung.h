#pragma once
// The HygAusl calculation, apart from the form.

#include "charts/Course.h"
#include "pages/hygausl/HygAuslDaten.h"
#include "physics/Personen.h"

namespace hygausl {

// What a calculation shows beyond the room's results: the hints of the
// occupant functions, in the order they arose.
struct Anzeige {
    PersonenHinweise Hinweise;
};

// Fills every result of the room from its inputs; the room is the page's
// record, so it takes no other. Nothing is shown.
Anzeige Rechnen(RaumDaten& d);

// The CO2 of the room over the occupancy time at the total flow, for the
// record as Rechnen left it: time [min] and CO2 [ppm], one point a minute
// from 0 to BelegZeit, each the same closed form of the balance as CO2End,
// which the last point is. No points without a room-air volume.
charts::Course CO2Verlauf(const RaumDaten& d);
// Its columns, without points.
charts::Course CO2VerlaufSpalten();

}  // namespace hygausl
