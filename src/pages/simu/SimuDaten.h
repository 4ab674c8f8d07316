#pragma once
// Record of the Simu page: CO2 and humidity course of one room over its
// occupancy time for an installed supply-air flow. The room itself is read
// through `Raum`, never copied.

#include <cstddef>
#include <string>

#include "common/Kopie.h"

struct RaumDaten;

struct SimuDaten {
    // Set by every HygAusl calculation; empty until the first one.
    const RaumDaten* Raum = nullptr;

    // inputs
    double AnzPers = 2.0;
    double AktWert = 0;    // l/(h Pers.), number of the activity field
    double CO2Zu = 0;      // ppm
    double CO2Anf = 0;     // ppm
    double VolZu = 60.0;   // m³/h, installed supply-air flow
    int BelegZeit = 1440;  // min
    int AlterIdx = 5;
    int AktIdx = 1;  // -1: typed
    int CO2ZuIdx = 0;
    int CO2AnfIdx = 0;
    std::string AktText;
    std::string CO2ZuText = "450 normal";
    std::string CO2AnfText = "450 normal";
    double Luftdruck = 1013.0;   // hPa
    double TempZu = -5.0;        // °C
    double PhiZu = 0;            // %, result
    double FeuchteZu = 2.0;      // g/kg
    double FaktSpeich = 10.0;    // 0 none, 1 room air, 10 room air and building parts
    double TempRaum = 20.0;      // °C
    double FeuchteLast = 100.0;  // g/h
    double PhiAnf = 50.0;        // %

    // results
    double FeuchteAnf = 0;       // g/kg
    double CO2End = 0;           // ppm
    double CO2Mittel = 0;        // ppm
    double ProzUnzuf = 0;        // %; no share without persons (OhnePersonen)
    double PhiEnd = 0;           // %
    double FeuchteEnd = 0;       // g/kg
    double HeizlastTrocken = 0;  // W
    double HeizlastFeucht = 0;   // W
    double HeizlastGesamt = 0;   // W

    // Project-file block: 17 tokens, each followed by a tab, appended to `out`.
    void BlockSchreiben(std::string& out) const;
    // Reads the block at `pos`; returns the position behind it.
    std::size_t BlockLesen(const std::string& text, std::size_t pos);

    bool OhnePersonen() const { return !(AnzPers > 0); }

    // "Alles kopieren": 29 tab-separated fields, no tab or line break at the end.
    std::string Kopierzeile(const RaumDaten& raum, CopyFormat f) const;
    // "Zur Lüftungszone": the 16-column row with VolZu in column 5 and the Simu mark.
    std::string Zonenzeile(const RaumDaten& raum, CopyFormat f) const;
    // "&VolZu kopieren".
    std::string volZuText(CopyFormat f) const;
};
