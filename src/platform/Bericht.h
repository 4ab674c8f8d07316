#pragma once
// A report as plain data: what is printed, not how it looks. The framework
// prints it, previews it and writes it as a PDF (Platform::printReport and
// the services beside it) as it draws a dialog from its template. The room
// report is built from the pages' forms after calculating them
// (report/BerichtErstellen.h), the building report from its rooms.
//
// Header data only (the charts' pure functions aside), so that the report
// module of the Qt skin (loaded on first use) can share it without linking
// the core.

#include <string>
#include <variant>
#include <vector>

#include "charts/Chart.h"

namespace report {

// One line of a table: what a row of the form shows.
struct Zeile {
    enum class Art {
        Wert,          // label / value / unit
        Zwischentitel  // a text row of the form without a field (a heading inside a group)
    };
    Art art = Art::Wert;
    std::string beschriftung;    // "Volumenstrom gesamt:"
    std::string wert;            // the field's text as on screen
    std::string einheit;         // "[m³/h]"
    bool ergebnis = false;       // a calculated result (blue on screen)
    bool hauptergebnis = false;  // the page's main result (bold on screen)
    bool gesperrt = false;       // the field is disabled on screen
    // A mark beside the value, e.g. "unter Mindestwert" for a result shown red.
    std::string markierung;
};

// A group of the form.
struct Tabelle {
    std::string titel;  // the group's title; empty for an untitled group
    std::vector<Zeile> zeilen;
};

// A paragraph of text.
struct Notiz {
    enum class Art { Hinweis, Meldung, Text };
    Art art = Art::Text;
    std::string text;
};

// A block of a section: a table, a paragraph, or a chart (a page's course,
// as its chart window shows it).
using Block = std::variant<Tabelle, Notiz, charts::Chart>;

// How far a page's calculation came when the report calculated it.
enum class Stand {
    Berechnet,    // the results are those of this calculation
    Abgebrochen,  // the calculation stopped with a message: no results
};

// One page of the program, or a further part (e.g. a plan).
struct Abschnitt {
    std::string titel;  // the page's tab caption
    Stand stand = Stand::Berechnet;
    std::vector<std::string> normen;  // the standards the page names
    std::vector<Block> bloecke;
    bool imInhalt = true;  // listed in the contents
};

struct Kopf {
    std::string raumNr;
    std::string raumBez;
    std::string projektName;    // file name of the project file
    std::string projektOrdner;  // its folder
    std::string datumZeit;      // "21.03.2025 14:05"
    std::string programm;       // "Kavero"
    std::string version;        // "8.1"
};

// A page the report calculated, and how far it came.
struct Berechnung {
    std::string titel;
    Stand stand = Stand::Berechnet;
};

struct Bericht {
    std::string titel = "Raumbericht";
    Kopf kopf;
    // What the title page and the foot of each page name instead of the
    // room ("Raum 01-12  Sekreteriat"), and the rows of the title page
    // instead of the room's; empty: the room's.
    std::string untertitel;
    std::vector<Zeile> kopfzeilen;
    // The name a PDF of the report is offered under ("Kavero Bericht.pdf");
    // empty: none decided.
    std::string pdfName;
    // Every page calculated for the report, also one it does not show (the
    // pages behind it take the room from it).
    std::vector<Berechnung> berechnet;
    // The main result of each calculated page, labelled with the page's caption.
    std::vector<Zeile> hauptergebnisse;
    std::vector<Abschnitt> abschnitte;
};

}  // namespace report
