/*
 * Assembles the report of a whole building from already computed zone sums and from the reports of
 * its rooms. The title block and main results come first, then one section with a table per zone
 * and the building's total, and after it the sections of each room in zone order. For a room's
 * pages its file is loaded into a temporary CKavero, whose RaumBericht sections are moved into the
 * building report. A room that cannot be loaded, or has no criterion selected, still gets a head
 * section.
 */
#include "app/GebaeudeBericht.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "KaveroVersion.h"
#include "app/CKavero.h"
#include "app/Pfad.h"
#include "app/RaumBericht.h"
#include "common/Zahlen.h"
#include "platform/MeldungenErfassen.h"

namespace {

using report::Abschnitt;
using report::Notiz;
using report::Tabelle;
using report::Zeile;

// Empty text is shown as a dash, so a title field left blank still has a visible value.
Zeile zeile(std::string beschriftung, std::string wert, std::string einheit = {}, std::string markierung = {}) {
    Zeile z;
    z.beschriftung = std::move(beschriftung);
    z.wert = wert.empty() ? "–" : std::move(wert);
    z.einheit = std::move(einheit);
    z.markierung = std::move(markierung);
    return z;
}

// A missing value gives a dash, which keeps it distinct from a calculated zero.
std::string zahl(std::optional<double> v) { return v ? formatFixed(*v, 3) : std::string("–"); }

// Number "1.02" and name "Bad" give "1.02  Bad"; with only one of them there is no separator, and
// with neither the file name stands in.
std::string raumName(const gebaeude::RaumZeile& r) {
    std::string s = r.werte.nr;
    if (!r.werte.bez.empty()) s += (s.empty() ? "" : "  ") + r.werte.bez;
    return s.empty() ? r.eintrag.datei : s;
}

std::string kriterienText(const gebaeude::Kriterien& k) {
    std::string s;
    for (int i = 0; i < gebaeude::kKriterien; ++i)
        if (k[std::size_t(i)])
            s += (s.empty() ? "" : ", ") + std::string(gebaeude::KriteriumNamen()[std::size_t(i)]);
    return s.empty() ? "keines" : s;
}

// Used for each zone and for the building alike, so both show the same rows. The note on rooms not
// counted appears only when their number is above zero.
void summenZeilen(Tabelle& t, const gebaeude::Summe& s) {
    t.zeilen.push_back(zeile("Summe Zuluft:", formatFixed(s.zuluft, 3), "[m³/h]"));
    t.zeilen.push_back(zeile("Summe Abluft:", formatFixed(s.abluft, 3), "[m³/h]"));
    Zeile a = zeile("Auslegungsvolumenstrom:", formatFixed(s.auslegung, 3), "[m³/h]");
    a.hauptergebnis = true;
    a.ergebnis = true;
    t.zeilen.push_back(a);
    t.zeilen.push_back(zeile("Differenz Zuluft – Abluft:", formatFixed(s.differenz, 3), "[m³/h]", "überströmen"));
    t.zeilen.push_back(zeile("Räume gezählt:", formatInt(s.raeume), {},
                             s.nichtGezaehlt ? formatInt(s.nichtGezaehlt) + " nicht gezählt" : std::string()));
}

// The room's own report, with the pages of its counted criteria behind a
// section of its row in the table.
void raumAufnehmen(report::Bericht& b, const gebaeude::Gebaeude& g, const gebaeude::RaumZeile& r,
                   const std::string& zone, std::time_t zeit) {
    // The head section is built before anything is loaded, so each early return below can still
    // add it to the report.
    Abschnitt kopf;
    kopf.titel = "Raum " + raumName(r) + " (" + r.eintrag.datei + ")";
    Tabelle t;
    t.zeilen.push_back(zeile("Raumdatei:", r.eintrag.datei));
    t.zeilen.push_back(zeile("Zone:", zone));
    t.zeilen.push_back(zeile("Zählende Kriterien:", kriterienText(r.eintrag.kriterien)));
    t.zeilen.push_back(zeile("Zuluft:", zahl(r.zuluft), "[m³/h]"));
    t.zeilen.push_back(zeile("Abluft:", zahl(r.abluft), "[m³/h]"));
    kopf.bloecke.push_back(t);
    const auto pfad = gebaeude::RaumPfad(g, r.eintrag.datei);
    // Being not counted only adds the reason here and does not end the function; a room whose file
    // could be read goes on to its pages.
    if (!r.gezaehlt()) {
        kopf.stand = report::Stand::Abgebrochen;
        kopf.bloecke.push_back(Notiz{Notiz::Art::Meldung, "nicht gezählt: " + r.fehler});
    }
    if (!r.werte.fehler.empty() || !pfad) {
        b.abschnitte.push_back(std::move(kopf));
        return;
    }
    // The flags are copied by position, so criterion i selects page i. Changing the order of
    // either would print the wrong pages.
    const Seitenwahl seiten(r.eintrag.kriterien.begin(), r.eintrag.kriterien.end());
    // With no criterion selected there are no pages to print, which spares loading the room.
    if (std::find(seiten.begin(), seiten.end(), true) == seiten.end()) {
        b.abschnitte.push_back(std::move(kopf));
        return;
    }
    // Both guards are declared before kavero. Locals are destroyed in reverse order, so they stay
    // in force from its construction until after its destruction.
    platform::OhneFenster ohneFenster;  // the room is none of the window's
    platform::MeldungenErfassen erfassen;
    auto kavero = std::make_unique<CKavero>();
    // The pages have to exist before the file is loaded into them; null creates them without a tab
    // control.
    kavero->SeitenErstellen(nullptr);
    kavero->ProjektLaden(*pfad);
    report::Ergaenzungen e = ProgrammErgaenzungen(*kavero);
    // The airing plan belongs to DrehKipp.
    if (!r.eintrag.kriterien[2]) e.schluss = nullptr;
    report::Bericht rb = RaumBericht(*kavero, *pfad, zeit, e, seiten);
    if (!rb.hauptergebnisse.empty()) {
        Tabelle haupt;
        haupt.titel = "Ergebnisse auf einen Blick";
        haupt.zeilen = rb.hauptergebnisse;
        kopf.bloecke.push_back(haupt);
    }
    // The head goes in ahead of the room's pages and is moved from, so additions to it belong
    // above this line.
    b.abschnitte.push_back(std::move(kopf));
    for (Abschnitt& a : rb.abschnitte) {
        // The sections of all rooms end up in one flat list, and the prefix tells equal page
        // titles apart.
        a.titel = raumName(r) + " – " + a.titel;
        a.imInhalt = false;
        b.abschnitte.push_back(std::move(a));
    }
}

}  // namespace

report::Bericht GebaeudeBericht(const gebaeude::Gebaeude& g, const gebaeude::Tabelle& t, std::time_t zeit) {
    report::Bericht b;
    b.titel = "Gebäudebericht";
    const auto datei = PfadAusUtf8(g.datei).filename();
    // Without a project name in the title block, the building file's base name serves as subtitle.
    b.untertitel = g.daten.titel.Projekt.empty() ? BasisName(g.datei) : g.daten.titel.Projekt;
    b.kopf.projektName = Utf8AusPfad(datei);
    b.kopf.projektOrdner = g.ordner;
    b.kopf.datumZeit = DatumZeit(zeit);
    b.kopf.programm = "Kavero";
    b.kopf.version = KAVERO_VERSION;
    const gebaeude::Titelblock& tb = g.daten.titel;
    // Reads projektName and datumZeit from b.kopf, which therefore has to be filled first.
    b.kopfzeilen = {zeile("Projekt:", tb.Projekt),
                    zeile("Bauherr:", tb.Bauherr),
                    zeile("Planer:", tb.Planer),
                    zeile("Anschrift:", tb.Anschrift),
                    zeile("Datum:", tb.Datum),
                    zeile("Gebäudedatei:", b.kopf.projektName),
                    zeile("Ordner:", g.ordner),
                    zeile("Erstellt am:", b.kopf.datumZeit),
                    zeile("Programm:", "Kavero " + std::string(KAVERO_VERSION))};
    b.hauptergebnisse = {zeile("Gebäude: Zuluft", formatFixed(t.gebaeude.zuluft, 3), "[m³/h]"),
                         zeile("Gebäude: Abluft", formatFixed(t.gebaeude.abluft, 3), "[m³/h]"),
                         zeile("Gebäude: Auslegung", formatFixed(t.gebaeude.auslegung, 3), "[m³/h]")};

    Abschnitt tabelle;
    tabelle.titel = "Lüftungszonen";
    for (const auto& z : t.zonen) {
        Tabelle zt;
        zt.titel = "Zone " + z.summe.name;
        Zeile kopf;
        kopf.art = Zeile::Art::Zwischentitel;
        kopf.beschriftung = "Raum: Zuluft / Abluft [m³/h], zählende Kriterien";
        zt.zeilen.push_back(kopf);
        for (const auto& r : z.raeume) {
            // A counted room shows "supply / extract" with its criteria as the note; one not
            // counted shows the reason in the same place and is not flagged as a result.
            Zeile rz = r.gezaehlt() ? zeile(raumName(r) + ":", zahl(r.zuluft) + " / " + zahl(r.abluft), "[m³/h]",
                                            kriterienText(r.eintrag.kriterien))
                                    : zeile(raumName(r) + ":", "nicht gezählt", {}, r.fehler);
            rz.ergebnis = r.gezaehlt();
            zt.zeilen.push_back(rz);
        }
        summenZeilen(zt, z.summe);
        tabelle.bloecke.push_back(zt);
    }
    Tabelle gesamt;
    gesamt.titel = "Gebäude";
    summenZeilen(gesamt, t.gebaeude);
    tabelle.bloecke.push_back(gesamt);
    b.abschnitte.push_back(std::move(tabelle));

    // A second pass over the zones, so that all tables stand before the first room. Every room
    // gets the same zeit and so carries one common time.
    for (const auto& z : t.zonen)
        for (const auto& r : z.raeume) raumAufnehmen(b, g, r, z.summe.name, zeit);
    return b;
}
