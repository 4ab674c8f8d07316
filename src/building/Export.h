#pragma once
// The building's table as cells, and the texts made of them: tab-separated
// for the command line, CSV for spreadsheets, XLSX where the library is
// built in.

#include <optional>
#include <string>
#include <vector>

#include "building/Gebaeude.h"
#include "building/Mappe.h"
#include "common/Kopie.h"

namespace gebaeude {

// The columns of every table the building writes.
enum Spalte : int {
    SpZone,
    SpDatei,
    SpNr,
    SpRaum,
    SpVolumen,
    SpFlaeche,
    SpKriterium0,  // HygAusl .. AblAusl follow in criterion order
    SpKriterien = SpKriterium0 + kKriterien,
    SpZuluft,
    SpAbluft,
    SpAuslegung,
    SpDifferenz,
    SpMeldung,
    kSpalten
};
// The column titles, with their units.
std::vector<std::string> Spaltentitel();

struct Zelle {
    std::string text;            // a text cell
    std::optional<double> zahl;  // a number cell, shown with three decimals
};

struct Ausgabezeile {
    enum class Art { Raum, Zone, Gebaeude };
    Art art = Art::Raum;
    std::vector<Zelle> zellen;  // kSpalten cells
};

// The header row is not among them: the rooms of each zone, the zone's sum
// row after them, the building's sum row last.
std::vector<Ausgabezeile> Ausgabezeilen(const Tabelle& t);

// "<file> nicht gezählt: <reason>" for each room that is counted nowhere.
std::vector<std::string> NichtGezaehlt(const Tabelle& t);

// Tab-separated, header first, one line per row, numbers with the decimal
// mark of `format`, as the copies write them.
std::string TabellenText(const Tabelle& t, CopyFormat format);
// CSV for spreadsheets: UTF-8 with a byte-order mark, ';' between cells,
// numbers with a decimal comma when `dezimalkomma`, CR LF line ends.
std::string CsvText(const Tabelle& t, bool dezimalkomma);

// XLSX with the table (sums as formulas) on the first sheet and the title
// block on the second. Returns an empty text on success, otherwise the
// reason in German; XlsxEingebaut() false: this program cannot write XLSX.
// The program says where the writer comes from (XlsxSchreiberHolen, once
// at its start): linked in, or a module loaded when first asked for.
void XlsxSchreiberHolen(MappenSchreiberHolen holen);
bool XlsxEingebaut();
std::string XlsxSchreiben(const std::string& pfad, const Tabelle& t, const Titelblock& titel);

}  // namespace gebaeude
