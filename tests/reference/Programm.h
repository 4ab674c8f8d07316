#pragma once
// The program's calculations as these tests reach them: the records' public
// fields and one call per page, all in this one place.

#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "pages/feuausl/Berechnung.h"
#include "pages/feuausl/FeuAuslDaten.h"
#include "pages/simu/Berechnung.h"
#include "pages/simu/SimuDaten.h"

namespace referenz {

// Window airing of `d` for its room; fills the results of the record.
inline void rechneDrehKipp(DrehKippDaten& d) { drehkipp::Rechnen(d, *d.Raum); }

// Moisture protection of `d` for a room of floor area `fbFlaeche` [m²] and
// room-air volume `V` [m³], at the air pressure of the record.
inline void rechneFeuAusl(FeuAuslDaten& d, double fbFlaeche, double V) {
    RaumDaten raum;
    raum.FBFlaeche = fbFlaeche;
    raum.VolRaumluft = V;
    feuausl::Rechnen(d, raum);
}

// CO2 and moisture course of `d` for a room-air volume V [m³].
inline void rechneSimu(SimuDaten& d, double V) {
    RaumDaten raum;
    raum.VolRaumluft = V;
    simu::Rechnen(d, raum);
}

}  // namespace referenz
