#pragma once
// Record of the AblAusl page: extract air of one wet room. The room itself
// (number, name, floor area, volume) is read through the link `Raum`.

#include <cstddef>
#include <string>

#include "common/Kopie.h"

struct RaumDaten;

struct AblAuslDaten {
    // Bits of `Optionen`.
    static constexpr int Fensterlos = 1 << 0;  // "Nassraum ist fensterlos"
    static constexpr int Dunstabzug = 1 << 1;  // "Küche hat Dunstabzugshaube ohne Umluft"

    const RaumDaten* Raum = nullptr;  // set by every HygAusl calculation, never cleared

    int GebArt = 0;     // 0 dwelling, otherwise non-residential
    int HauptIdx = 1;   // main rooms: "1" .. "5 und mehr"
    int NassArtEN = 1;  // wet room for the EN rates
    int KatIdx = 0;     // "Kat I hoch" .. "Kat IV niedrig"
    int NassArtRL = 0;  // windowless wet room after the guideline
    int BetrFall = 0;   // operating mode A / B
    int SanRaum = 1;    // sorted list: 0 none, 1 toilet, 2 changing room, 3 washroom
    int Optionen = 0;
    double LWRate = 0.0;   // 1/h, other extract rooms
    double VolAusl = 0.0;  // m³/h, result

    bool fensterlos() const { return (Optionen & Fensterlos) != 0; }
    bool dunstabzug() const { return (Optionen & Dunstabzug) != 0; }

    // Air change [1/h] and time for one air change [min] of `VolAusl` in the
    // room's volume; both 0 where the division has no value.
    double Luftwechsel() const;
    double ZeitLuftwechsel() const;

    // The nine tokens of the project-file block, appended to `out`.
    void BlockSchreiben(std::string& out) const;
    // Reads the nine tokens at `pos`; returns the position behind them.
    std::size_t BlockLesen(const std::string& text, std::size_t pos);

    // "Alles kopieren" of the room `raum`: 16 columns, 15 tabs.
    std::string Kopierzeile(const RaumDaten& raum, CopyFormat f) const;
    // "Zur Lüftungszone": the 16-column zone row with the mark of the rule applied.
    std::string Zonenzeile(const RaumDaten& raum, CopyFormat f) const;
    // "VolAusl kopieren".
    std::string volAuslText(CopyFormat f) const;
};
