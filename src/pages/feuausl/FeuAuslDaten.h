#pragma once
// Record of the FeuAusl page: inputs, derived loads and results of the
// moisture-protection ventilation, its project-file block and its copy texts.

#include <cstddef>
#include <string>

#include "common/Kopie.h"

struct RaumDaten;

struct FeuAuslDaten {
    // The room of the HygAusl page; set once the HygAusl page is initialised.
    const RaumDaten* Raum = nullptr;

    double TempAussen = 13.0;      // °C
    double PhiAussen = 80.0;       // %
    double Hoehenlage = 30.0;      // m
    double Luftdruck = 1000.0;     // hPa; computed from Hoehenlage when DruckModus is 0
    double fRsi = 0.7;             // temperature factor of the inner surface
    double TempRaum = 20.0;        // °C
    double PhiKritBauteil = 80.0;  // %
    double AnzPers = 2.0;
    double FBFlaecheNE = 77.1;      // m², usage unit
    double IndivLast = 0.0;         // g/h
    double VolNachbar = 0.0;        // m³/h
    double TempNachbar = 20.0;      // °C
    double PhiNachbar = 50.0;       // %
    double Rueckwaermezahl = 0.0;   // %
    double Rueckfeuchtezahl = 0.0;  // %
    double TempAbluft = 20.0;       // °C, at the recovery unit
    double PhiAbluft = 50.0;        // %
    double LuftdruckPa = 0;         // Pa, used by the last calculation
    double FlaechLast = 0;          // g/(h m²), from the input read
    double PersLast = 0;            // g/(h P), from the input read
    double FeuchteLastTag = 0;      // g/h
    double TempZu = 0;              // °C
    double FeuchteZu = 0;           // g/kg
    double TempOberfl = 0;          // °C
    double FeuchteKrit = 0;         // g/kg
    double PhiKritRaum = 0;         // %
    double VolFL = 0;               // m³/h
    double HeizlastTrocken = 0;     // W
    double HeizlastFeucht = 0;      // W
    double HeizlastGesamt = 0;      // W
    // Derived, not stored: the supply air is too moist for any flow to keep the
    // surfaces below the critical humidity; VolFL and the heat loads have no value.
    bool OhneFeuchteschutz = false;
    int DruckModus = 1;     // 0 pressure from the height, 1 typed (-1 none checked)
    int PersLastIdx = -1;   // -1: typed
    int FlaechLastIdx = 1;  // -1: typed
    int Andauer = 1440;     // min/d
    // Kept while the load comes from the text; entry 0 leaves it alone.
    std::string PersLastText = "50 DIN/TS 4108-8";
    std::string FlaechLastText;

    // Project-file block: 23 tokens, each followed by a tab, appended to `out`.
    void BlockSchreiben(std::string& out) const;
    // Reads the block at `pos`; returns the position behind it.
    std::size_t BlockLesen(const std::string& text, std::size_t pos);

    // "Alles kopieren" of the room `raum`: 32 fields, 31 tabs, no line break.
    // Without moisture protection the flow and the three heat loads are empty
    // cells.
    std::string Kopierzeile(const RaumDaten& raum, CopyFormat f) const;
    // "Zur Lüftungszone": 16 columns, "x" in column 10, ends with a tab; the
    // flow column is empty without moisture protection.
    std::string Zonenzeile(const RaumDaten& raum, CopyFormat f) const;
    // "&VolFL kopieren"; empty without moisture protection.
    std::string volFLText(CopyFormat f) const;
};
