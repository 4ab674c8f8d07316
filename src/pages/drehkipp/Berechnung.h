#pragma once
// The DrehKipp calculation, apart from the form. Window airing: flow through
// the opened windows from wind and buoyancy, the cooling of the room air
// during one airing, and the opening times.
//
// Rechnen takes the room (volume, enclosing area) as its argument, the other
// functions through `Raum` of the record; Rechnen expects the page's room
// checks to have passed.

#include "charts/Course.h"
#include "pages/RaumDaten.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "physics/FensterModelle.h"

namespace drehkipp {

// Heat output per person [W] of activity entry 0..4 at room temperature
// `tempRaum` [°C]; 0 for any other entry.
double WaermeProPerson(int aktIdx, double tempRaum);

// Wind speed [m/s] at the zone height from the roughness profile; 0 without
// a roughness or a height. Rechnen sets the roughness of a preset.
double LokalerWind(const DrehKippDaten& d);

// The room air of the record's heat balance during an airing.
Raumluftbilanz RaumluftBilanz(const DrehKippDaten& d);

struct FensterWerte {
    double Strom = 0;    // m³/h through all windows
    double Flaeche = 0;  // m², free area of all windows
};

// Flow through the windows at room-air temperature `temp` [°C].
FensterWerte FensterStrom(const DrehKippDaten& d, double temp);

struct VerlaufWerte {
    double TempEnde = kNichtKonvergiert;  // °C
    double VolMittel = 0;                 // m³/h
    double Dauer = 0;                     // min walked: whole steps, up to one more than LueftDauer
};

// The airing walked in steps of one air change each; kNichtKonvergiert and a
// mean flow of 0 when 100 steps do not cover `LueftDauer`.
VerlaufWerte LueftungsVerlauf(const DrehKippDaten& d);

// Fills every result of the record from its inputs and the room `raum`, the
// one `Raum` links. The page shows nothing beyond the record.
void Rechnen(DrehKippDaten& d, const RaumDaten& raum);

// The room air during one airing and after it, for the record as Rechnen
// left it: time [min], room-air temperature [°C] and window flow [m³/h] at
// the start and at the end of every step of the airing walk (the last one
// is TempEnde), then one point a minute with the windows closed up to
// ZeitNachLueft (the last one is TempNach). No points when the walk does
// not converge.
charts::Course TemperaturVerlauf(const DrehKippDaten& d);
// Its columns, without points.
charts::Course TemperaturVerlaufSpalten();

}  // namespace drehkipp
