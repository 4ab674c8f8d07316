#pragma once
// Building the room report from the pages as they stand: each page is
// calculated first, as "Alles kopieren" does, with its message boxes taken
// into the report instead of shown; then its form is read row by row, with
// the labels, units and texts the form shows, so that the report can never
// disagree with the screen.

#include <functional>
#include <string>
#include <vector>

#include "platform/Bericht.h"

class Seite;

namespace platform {
class Dialog;
}

namespace report {

struct SeiteImBericht {
    std::string titel;  // the tab caption
    Seite* seite = nullptr;
    bool zeigen = true;  // false: calculated only (for the pages behind it), no section, no main result
};

// What other parts of the program add to the report.
struct Ergaenzungen {
    // After the tables of a page whose calculation ran, e.g. its course chart.
    std::function<void(const Seite& seite, Abschnitt& abschnitt)> seite;
    // Further sections behind the pages, e.g. a plan computed from several pages.
    std::function<void(Bericht& bericht)> schluss;
};

// Calculates the pages in the given order and appends one section per page
// that is to be shown to `bericht`, then what `ergaenzungen` adds. A page whose calculation
// stopped with a message keeps its inputs in the report, says that it has no
// results and shows the message; the screen shows what the calculation left.
void SeitenAufnehmen(Bericht& bericht, const std::vector<SeiteImBericht>& seiten,
                     const Ergaenzungen& ergaenzungen = {});

// Calculates the page as its "Berechnen" does; returns whether its results
// stand (a calculation that stops with a message leaves none that count).
bool SeiteBerechnen(Seite& seite);

// The form of `dlg` as it stands, one table per group (inner groups follow
// their group), without calculating. `mitErgebnissen` false leaves out the
// result rows.
std::vector<Tabelle> FormularTabellen(const platform::Dialog& dlg, bool mitErgebnissen = true);

// The standards and guidelines that the form of `dlg` names (in its labels,
// lists, captions and tooltips), each once, in the order they first appear.
std::vector<std::string> GenannteNormen(const platform::Dialog& dlg);

// The most characters of one text that the report prints.
inline constexpr std::size_t kBerichtTextMax = 300;

// Every text of the report cut to `maxZeichen` characters (whole UTF-8
// characters), with "…" where it was longer: a room name of megabytes
// still gives a report of a few pages, laid out at once.
void LangeTexteKuerzen(Bericht& bericht, std::size_t maxZeichen = kBerichtTextMax);

// `text` cut so, as LangeTexteKuerzen cuts each text.
std::string Gekuerzt(std::string text, std::size_t maxZeichen = kBerichtTextMax);

// The mark of a result shown red.
inline constexpr char kUnterMindestwert[] = "unter Mindestwert";

}  // namespace report
