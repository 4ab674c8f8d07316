#pragma once
// The room: record of the HygAusl page and the room description of the whole
// program. The other pages read number, name, areas and volume through their
// link `Raum` to it. The HygAusl page calculates it (hygausl/Berechnung.h);
// its block, copy line and zone row are the HygAusl page's and are defined
// with it (hygausl/HygAuslDaten.cpp).

#include <cstddef>
#include <string>

#include "common/Kopie.h"
#include "physics/Personen.h"

struct ZonenZeile;

struct RaumDaten {
    // geometry
    double UmschlFlaeche = 86.0;  // m², enclosing surface
    double FBFlaeche = 17.5;      // m², floor area
    double Hoehe = 3.0;           // m, clear height
    double Moeblierung = 20.0;    // %, furniture share of the volume
    double VolRaumluft = 0;       // m³, result

    // occupancy and CO2
    double AnzPers = 2.0;
    double BelegFlaeche = 0;     // m²/Pers
    double AktWert = 0;          // l/(h Pers.), number of the activity field
    double PersGesamt = 0;       // result
    double CO2Zu = 0;            // ppm
    double CO2Ausleg = 0;        // ppm
    double CO2Anf = 0;           // ppm
    double PersLuftrateErr = 0;  // m³/(h Pers), result
    double PersLuftrateGew = 0;  // m³/(h Pers), chosen; after a calculation the rate used
    double ProzUnzuf = 0;        // %, result

    // building and smoking
    double GebLuftrate = 0;    // m³/(h m²)
    double RauchLuftrate = 0;  // m³/(h m²)

    // results
    double VolPers = 0;    // m³/h
    double VolGeb = 0;     // m³/h
    double VolGesamt = 0;  // m³/h
    double LW = 0;         // 1/h
    double CO2Mittel = 0;  // ppm
    double CO2End = 0;     // ppm

    int Merker = 0;        // bit 0: rate from the CO2 balance; bit 2: last project file unreadable
    int BelegZeit = 1440;  // min
    int AlterIdx = 5;
    int AktIdx = 1;
    int CO2ZuIdx = 0;
    int CO2AuslegIdx = -1;
    int CO2AnfIdx = 0;
    int EmissKlasse = 1;
    int KatIdx = 0;
    int RauchIdx = 0;
    int BelegFlaecheIdx = -1;
    int PersLuftrateIdx = -1;
    int AdditionArt = 0;

    std::string RaumNr = "01-12";
    std::string RaumBez = "Sekreteriat";
    std::string BelegFlaecheText = "9.0 Büro";
    std::string AktText;
    std::string CO2ZuText;
    std::string CO2AuslegText = "1400 vereinbart";
    std::string CO2AnfText;
    std::string PersLuftrateText = "39.4 gewählt";
    std::string GebLuftrateText;
    std::string RauchText;

    // No room-air volume: the calculation has no flows and no balance.
    bool OhneVolumen() const { return !(VolRaumluft > 0); }
    // Nobody in the room (or no balance): no share of dissatisfied.
    bool OhnePersonen() const { return OhneVolumen() || PersGesamt == 0; }

    // Minimum outdoor-air flow after EN 16798-1 [m³/h]: 4 l/s per person,
    // 0.15 l/(s m²) floor area, the larger one. Not stored.
    double VolMin() const;
    // CO2 emission per person [l/(h Pers.)] as the CO2 balance takes it, of
    // the room's activity and age; and of all occupants [l/h].
    double EmissionJePerson(PersonenHinweise* hinweise = nullptr) const;
    double Emission(PersonenHinweise* hinweise = nullptr) const;
    // The choice behind it, for every page with an activity and an age list:
    // a typed activity (`akt` < 0) is its number `getippt` itself, a list
    // entry comes from the table (its hint, if any, into `hinweise`).
    static double EmissionJePerson(int akt, int alter, double getippt, PersonenHinweise* hinweise = nullptr);
    // The total flow falls short of one of the two minima.
    bool BelowMinimum() const;

    // Project-file block: 28 tokens, each followed by a tab; inputs and list
    // states only.
    void BlockSchreiben(std::string& out) const;
    // Reads the block at `pos`; returns the position behind it. Missing
    // tokens leave numbers as they are and empty texts; nothing is checked.
    std::size_t BlockLesen(const std::string& text, std::size_t pos);

    // Full line of values for "Alles kopieren": 31 fields (field 26 empty
    // when AdditionArt names no addition); no line break.
    std::string Kopierzeile(CopyFormat f) const;
    // Row for a ventilation-zone table (16 columns).
    std::string Zonenzeile(CopyFormat f) const;
};

// Columns 1 to 4 of the zone row of every page: the room's number, name,
// room-air volume and floor area.
void RaumSpalten(ZonenZeile& z, const RaumDaten& raum, CopyFormat f);

// Short labels of the age and activity lists in the copy lines (HygAusl and
// Simu); empty for an index outside the table.
std::string AlterLabel(int alterIdx);
std::string AktLabel(int aktIdx);
