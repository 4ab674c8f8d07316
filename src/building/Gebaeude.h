#pragma once
// A building: a folder of classic room files (*.INI) and one building file
// (NAME.kavero) that says which zone each room belongs to and which criteria
// count for it. The model loads every room as the command-line tool does and
// sums the rooms per zone and for the building. Toolkit-free.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pages/Seiten.h"

namespace gebaeude {

// The criteria: the pages of the main window (pages/Seiten.h), in tab
// order, each named by its tab text. AblAusl gives an extract flow, every
// other page an outdoor-air (supply) flow.
inline constexpr int kKriterien = kAnzahlSeiten;
const std::array<std::string, kKriterien>& KriteriumNamen();
inline constexpr int kAblAusl = [] {
    int i = 0;
    while (kSeiten[i].ordner != "ablausl") ++i;
    return i;
}();
using Kriterien = std::array<bool, kKriterien>;

// The zone of a room that the building file does not list.
inline constexpr char kNichtZugeordnet[] = "nicht zugeordnet";

// The project's title block.
struct Titelblock {
    std::string Projekt, Bauherr, Planer, Anschrift, Datum;
    bool operator==(const Titelblock&) const = default;
};

// One room as the building file lists it.
struct RaumEintrag {
    std::string datei;  // relative to the building's folder, '/' as separator
    std::string zone;
    Kriterien kriterien{};
    bool operator==(const RaumEintrag&) const = default;
};

// What the building file holds.
struct GebaeudeDaten {
    Titelblock titel;
    std::vector<std::string> zonen;  // in their order
    std::vector<RaumEintrag> raeume;
    bool operator==(const GebaeudeDaten&) const = default;
};

// What one room file gives: the room and each page's flow, with the display
// rounding of its zone row (three decimals).
struct RaumWerte {
    // Empty when the file was read; otherwise the message that says why not.
    std::string fehler;
    std::string nr, bez;
    double volumen = 0, flaeche = 0;
    // Per criterion: the flow (column 5 or 6 of the page's zone row), nothing
    // when the page stopped with a message; then `meldung` holds it.
    std::array<std::optional<double>, kKriterien> wert{};
    std::array<std::string, kKriterien> meldung{};
    // The AblAusl page holds other inputs than the program's defaults.
    bool ablAuslGeaendert = false;
};

// The criteria that count for a room that the building file does not list:
// HygAusl and FeuAusl for the supply, AblAusl when its page differs from
// the defaults.
Kriterien StandardKriterien(const RaumWerte& werte);

// One row of the table.
struct RaumZeile {
    RaumEintrag eintrag;
    bool zugeordnet = false;  // listed in the building file
    RaumWerte werte;
    // The largest flow of the supply criteria that count (nothing when none counts).
    std::optional<double> zuluft;
    // The AblAusl flow when it counts.
    std::optional<double> abluft;
    // Why the room is counted nowhere; empty when it is counted.
    std::string fehler;
    bool gezaehlt() const { return fehler.empty(); }
};

// The sums of a zone or of the building. The design flow is the larger of
// the two sums (for the building: the sum of its zones' design flows); the
// difference (supply minus extract) must overflow between the rooms.
struct Summe {
    std::string name;
    double zuluft = 0, abluft = 0, auslegung = 0, differenz = 0;
    int raeume = 0;         // rooms counted
    int nichtGezaehlt = 0;  // rooms shown with a message
};

struct ZonenGruppe {
    Summe summe;
    std::vector<RaumZeile> raeume;
};

struct Tabelle {
    std::vector<ZonenGruppe> zonen;  // the building file's order, then any other zones, "nicht zugeordnet" last
    Summe gebaeude;
    int nichtGezaehlt() const { return gebaeude.nichtGezaehlt; }
};

// Zone `alt` is called `neu` from now on, in the zone list and for every
// room in it. Refused (false, nothing changed) when `neu` is empty, is the
// name of the unassigned rooms, or names another zone already; `alt` may be
// a zone that only rooms name.
bool ZoneUmbenennen(GebaeudeDaten& d, const std::string& alt, const std::string& neu);
// Zone `name` is no more: out of the zone list, and its rooms stay in the
// building without a zone. The number of rooms it held.
int ZoneEntfernen(GebaeudeDaten& d, const std::string& name);

// The row of one room from its values and its entry.
RaumZeile ZeileBilden(const RaumEintrag& eintrag, bool zugeordnet, RaumWerte werte);

// Groups the rows by zone and sums them.
Tabelle Zusammenfassen(const std::vector<std::string>& zonen, std::vector<RaumZeile> zeilen);

}  // namespace gebaeude
