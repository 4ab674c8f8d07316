#pragma once
// Record of the DrehKipp page: window airing inputs and results, its block of
// the project file and its clipboard texts. The room is not copied: `Raum`
// points to the HygAusl page's room description.

#include <cstddef>
#include <string>

#include "common/Kopie.h"

struct RaumDaten;

struct DrehKippDaten {
    const RaumDaten* Raum = nullptr;  // set by the HygAusl page, never cleared

    double TempAussen = 13.0;  // °C
    double TempRaum = 20.0;    // °C, also the mean surface temperature
    double WindGeschw = 1.5;   // m/s
    double HoeheLZ = 15.0;     // m, height of the ventilation zone
    double OeffBreite = 1.1;   // m
    double OeffHoehe = 1.2;    // m
    double OeffWeite = 15.0;   // cm, opening depth at the top of the sash
    double Rauheit = 0;        // m, derived: from the preset or the typed text
    double KonvWQ = 0;         // W
    double Infiltration = 0;   // m³/h
    double VolSoll = 0;        // m³/h
    // Target of the break airing [ppm]; 0: the outdoor air + 400. A setting
    // of the page, not kept in the project file.
    double CO2Pause = 0;

    // results
    double OeffFlaeche = 0;  // m²
    double VolFenster = 0;   // m³/h, at the start temperature
    double LW = 0;           // 1/h
    double TempEnde = 0;     // °C; kNichtKonvergiert when the walk did not converge
    double VolFE = 0;        // m³/h, mean over the airing
    double LWMittel = 0;     // 1/h
    double WaermePers = 0;   // W/Pers, derived: from the activity entry or the typed text
    double TempNach = 0;     // °C, ZeitNachLueft minutes after closing
    double OeffZeitTag = 0;  // min/d
    double OeffZeitStd = 0;  // min/h
    // min over which the walk ran: its last step is not cut to LueftDauer. Not copied.
    double DauerGerechnet = 0;

    int FensterAnz = 1;
    int LueftDauer = 5;  // min
    int AnzPers = 2;
    int RauhIdx = 0;        // preset 0..2, -1 typed
    int FensterArt = 0;     // 0 ganz geöffnet, 1 Drehfenster, 2 Kippfenster
    int AktIdx = 1;         // activity 0..4, -1 typed
    int ZeitNachLueft = 5;  // min

    std::string RauhText;  // only while RauhIdx is -1
    std::string AktText;   // typed activity; entry 0 leaves it, entries 1..4 empty it

    // Reduction of the flow by the cooling during the airing, in %.
    double Minderung() const;
    // The airing walk of the last calculation reached the airing's end.
    bool Konvergiert() const;

    // Project-file block: 19 tokens, each followed by a tab, appended to `out`.
    void BlockSchreiben(std::string& out) const;
    // Reads the 19 tokens at `pos`; returns the position behind them.
    std::size_t BlockLesen(const std::string& text, std::size_t pos);

    // "Alles kopieren" of the room `raum`: 33 tab-separated fields, no line
    // break. After a walk that did not converge the fields of the temperature
    // change (25, 27 to 33) are empty.
    std::string Kopierzeile(const RaumDaten& raum, CopyFormat f) const;
    // "Zur Lüftungszone": 16 columns, the "x" in column 11; no flow in column 5
    // after a walk that did not converge.
    std::string Zonenzeile(const RaumDaten& raum, CopyFormat f) const;
    // "VolFE kopieren"; empty after a walk that did not converge.
    std::string volFEText(CopyFormat f) const;
};

// End temperature (and temperature after closing) of a walk that did not converge.
inline constexpr double kNichtKonvergiert = -100.0;

// Minutes for one air change at air change rate `lw` [1/h]; 0 when there is no air change.
double ZeitEinLW(double lw);

// Copy-line text of the kind of opening; empty for a value outside 0..2.
std::string FensterArtText(int art);
