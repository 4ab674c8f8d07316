// The report's content: read from the pages' forms after calculating them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/CKavero.h"
#include "app/RaumBericht.h"
#include "common/Zahlen.h"
#include "platform/testing/FakePlatform.h"
#include "report/BerichtErstellen.h"

using namespace platform;
using report::Abschnitt;
using report::Stand;
using report::Tabelle;
using report::Zeile;

namespace {

// Tables from all blocks are joined in block order, while notes and charts are skipped because
// get_if yields null for them. The lines are copied, so the result does not depend on the section
// staying alive.
std::vector<Zeile> alleZeilen(const Abschnitt& a) {
    std::vector<Zeile> out;
    for (const auto& b : a.bloecke)
        if (const auto* t = std::get_if<Tabelle>(&b)) out.insert(out.end(), t->zeilen.begin(), t->zeilen.end());
    return out;
}

// The line with the label, the `n`th of that label.
const Zeile* zeile(const Abschnitt& a, const std::string& beschriftung, int n = 0) {
    // `n` counts from 0 and runs on across the tables of the section. It is decremented only when
    // the label matches, because && stops before it otherwise: with n = 1 the first match sees 1
    // and leaves 0, and the second match is returned. The pointer leads into `a`, so it must not
    // be used once the report is replaced or destroyed.
    for (const auto& b : a.bloecke)
        if (const auto* t = std::get_if<Tabelle>(&b))
            for (const Zeile& z : t->zeilen)
                if (z.beschriftung == beschriftung && n-- == 0) return &z;
    // Null also when the label exists but has fewer than n + 1 lines; callers check this before
    // they dereference.
    return nullptr;
}

// The texts of the notes of one kind, in block order. Comparing the whole vector in a test
// therefore also proves that there is no further note of that kind.
std::vector<std::string> notizen(const Abschnitt& a, report::Notiz::Art art) {
    std::vector<std::string> out;
    for (const auto& b : a.bloecke)
        if (const auto* n = std::get_if<report::Notiz>(&b); n && n->art == art) out.push_back(n->text);
    return out;
}

// The section titled `titel`: a page by its tab text, or a further part.
const Abschnitt& abschnitt(const report::Bericht& b, const std::string& titel) {
    for (const Abschnitt& a : b.abschnitte)
        if (a.titel == titel) return a;
    // ADD_FAILURE marks the test as failed but lets it run on, so something must still be
    // returned. The static empty section keeps that reference valid after the function ends.
    ADD_FAILURE() << "no section " << titel;
    static const Abschnitt keiner;
    return keiner;
}

// The fixture has the same name as the report type, so the type is written report::Bericht
// throughout. GoogleTest builds a new fixture for each test, so changed inputs do not carry over
// to the next one.
class Bericht : public ::testing::Test {
protected:
    // The pages have to exist before a test reaches for one with Tab<...>(). Both members are
    // already constructed when this body runs.
    Bericht() { kavero.SeitenErstellen(nullptr); }
    // Building the report calculates the pages as a side effect. Tests set inputs before this call
    // and read the form's results after it; a second call calculates again with the inputs of that
    // moment.
    report::Bericht erstellen() { return RaumBericht(kavero, "/projekte/schule/Raum 12.INI", 0); }

    // Declared before `kavero`, so it is constructed first and destroyed last, and covers the
    // whole life of the pages.
    FakePlatform fake;
    CKavero kavero;
};

// Every field of every page appears with its label, unit and text as the
// form shows them after the calculation; results carry their flags.
TEST_F(Bericht, DefaultProjectShowsEachPageAsOnTheForm) {
    const report::Bericht b = erstellen();
    EXPECT_TRUE(fake.boxes.empty());
    // Fatal on purpose: the loop below indexes the sections by tab number and would run past the
    // end if one were missing.
    ASSERT_EQ(b.abschnitte.size(), std::size(kSeiten) + 1) << "the pages and the airing plan";
    EXPECT_EQ(b.kopf.raumNr, "01-12");
    EXPECT_EQ(b.kopf.raumBez, "Sekreteriat");
    EXPECT_EQ(b.kopf.projektName, "Raum 12.INI");
    // The folder as the system writes it ("Z:\\projekte\\schule" under Wine).
    EXPECT_EQ(std::filesystem::path(b.kopf.projektOrdner), std::filesystem::absolute("/projekte/schule"));
    EXPECT_EQ(b.kopf.programm, "Kavero");
    // The number itself is left open, so that a new program version does not break the test.
    EXPECT_FALSE(b.kopf.version.empty());

    for (int tab = 0; tab < kavero.Anzahl(); ++tab) {
        const Seite& seite = kavero.Seite_(tab);
        const Abschnitt& a = b.abschnitte[static_cast<std::size_t>(tab)];
        SCOPED_TRACE(a.titel);
        EXPECT_EQ(a.titel, kSeiten[static_cast<std::size_t>(tab)].tabtext());
        EXPECT_EQ(a.stand, Stand::Berechnet);
        // Each plain row "label, field, unit" of the template is one line of the report.
        std::map<std::string, int> gesehen;  // a label may stand in several groups
        // A std::function, since the lambda calls itself for nested groups and a lambda held in
        // `auto` could not name itself. It is rebuilt for each page together with `gesehen`, so
        // label counts start at zero there.
        std::function<void(const Group&)> pruefe = [&](const Group& g) {
            for (const Row& r : g.rows) {
                // Lets through rows of a non-empty label, one control and at most one plain text
                // as the unit. Other row shapes become report lines by rules of their own, which
                // the FormularTabellen test covers.
                if (r.cells.size() < 2 || r.cells[0].isControl || !r.cells[1].isControl ||
                    r.cells[0].text.empty() || (r.cells.size() == 3 && r.cells[2].isControl) || r.cells.size() > 3)
                    continue;
                // The expected text is read from the live form after the report was built, so both
                // sides come from the same calculation.
                const ControlSpec& c = r.cells[1].control;
                std::string text;
                if (c.kind == ControlKind::Edit) text = seite.edit(c.id).text();
                else if (c.kind == ControlKind::Static) text = seite.staticText(c.id).text();
                else if (c.kind == ControlKind::Combo || c.kind == ControlKind::DropList)
                    text = seite.combo(c.id).text();
                else continue;
                // The map yields 0 for a label not met before and the old count after that: the
                // second "x:" on a page asks for n = 1. This works only while the report lists
                // rows in the order of this walk, a group's own rows before its inner groups.
                const Zeile* z = zeile(a, r.cells[0].text, gesehen[r.cells[0].text]++);
                // Inside a lambda a failed ASSERT leaves only the lambda. The rest of this group
                // is skipped, but the test goes on with the next one.
                ASSERT_NE(z, nullptr) << r.cells[0].text;
                EXPECT_EQ(z->wert, text) << r.cells[0].text;
                EXPECT_EQ(z->einheit, r.cells.size() == 3 ? r.cells[2].text : "") << r.cells[0].text;
                // Result counts for static fields alone; an input is not reported as a result
                // whatever its flags are.
                EXPECT_EQ(z->ergebnis, c.kind == ControlKind::Static && (c.flags & Result));
                EXPECT_EQ(z->hauptergebnis, (c.flags & Bold) != 0);
                // With the default project no field is below its minimum, so no line may carry a
                // mark.
                EXPECT_TRUE(z->markierung.empty());
            }
            for (const Group& inner : g.groups) pruefe(inner);
        };
        for (const Group& g : seite.dialogTemplate().groups) pruefe(g);
    }

    const Zeile* gesamt = zeile(abschnitt(b, "HygAusl"), "Volumenstrom gesamt:");
    ASSERT_NE(gesamt, nullptr);
    EXPECT_EQ(gesamt->wert, "155.4");
    EXPECT_TRUE(gesamt->hauptergebnis);
    // One main result per page that has one (shown bold), in tab order.
    std::vector<std::string> mitHaupt;
    // The expectation is derived from the controls' Bold flag instead of a fixed list. The break
    // takes a page once, even if it had several bold fields.
    for (const Seite* seite : kavero.Seiten())
        for (int id : seite->controlIds())
            if (seite->control(id).kind() == ControlKind::Static && seite->control(id).hasFlag(Bold)) {
                mitHaupt.push_back(seite->Tabtext());
                break;
            }
    ASSERT_EQ(b.hauptergebnisse.size(), mitHaupt.size());
    for (std::size_t i = 0; i < mitHaupt.size(); ++i)
        EXPECT_TRUE(b.hauptergebnisse[i].beschriftung.starts_with(mitHaupt[i] + ": "))
            << b.hauptergebnisse[i].beschriftung;
    // Guards the fixed indices 0 to 2 below.
    ASSERT_GE(b.hauptergebnisse.size(), 3u);
    EXPECT_EQ(b.hauptergebnisse[0].beschriftung, "HygAusl: Volumenstrom gesamt:");
    EXPECT_EQ(b.hauptergebnisse[0].wert, "155.4");
    EXPECT_EQ(b.hauptergebnisse[1].beschriftung, "FeuAusl: notwendiger Volumenstrom VolFL:");
    EXPECT_EQ(b.hauptergebnisse[2].beschriftung, "DrehKipp: mittlerer Volumenstrom VolFE:");

    EXPECT_EQ(abschnitt(b, "HygAusl").normen,
              (std::vector<std::string>{"VDI 6040-2", "DIN 1946-2", "EN 16798-1"}));
    EXPECT_EQ(abschnitt(b, "AblAusl").normen, (std::vector<std::string>{"EN 16798-1", "ASR A4.1"}));

    // Behind the pages the airing plan from HygAusl and DrehKipp.
    const Abschnitt& plan = b.abschnitte.back();
    EXPECT_EQ(plan.titel, "Lüftungsplan");
    EXPECT_EQ(plan.stand, Stand::Berechnet);
    // The figures belong together: 5 min open and 6.8 min closed make the cycle of 11.8 min.
    EXPECT_EQ(notizen(plan, report::Notiz::Art::Text),
              (std::vector<std::string>{"121 × 5 min lüften, dazwischen 6.8 min geschlossen (alle 11.8 min).",
                                        "In der Pause 7.4 min öffnen, um von 1400 auf 850 ppm zu kommen."}));
    // The hint appears because 17.4 °C lies below the limit of 18 °C that it names.
    EXPECT_EQ(notizen(plan, report::Notiz::Art::Hinweis),
              (std::vector<std::string>{"Die Raumluft kühlt beim Lüften bis auf 17.4 °C ab (unter 18 °C)."}));
    ASSERT_NE(zeile(plan, "CO2 Mittel:"), nullptr);
    EXPECT_EQ(zeile(plan, "CO2 Mittel:")->wert, "1147");
}

// The mark follows the page's own colour: exactly the fields shown red.
TEST_F(Bericht, ResultsShownRedAreMarked) {
    kavero.Tab<CTabRaum>().combo(hygausl::IDC_PERSLUFTRATEGEW).setCurSel(0);  // "Keine": no flow for persons
    const report::Bericht b = erstellen();
    // Collects the texts shown, not the control ids, so two red fields with the same text would
    // count once. The colours are read after the report was built, since its calculation decides
    // them.
    std::set<std::string> rot;
    for (int id : kavero.Tab<CTabRaum>().controlIds())
        if (kavero.Tab<CTabRaum>().textColor(id) == kRed) rot.insert(kavero.Tab<CTabRaum>().staticText(id).text());
    EXPECT_EQ(rot.size(), 2u);

    std::set<std::string> markiert;
    for (const Zeile& z : alleZeilen(abschnitt(b, "HygAusl")))
        if (!z.markierung.empty()) {
            EXPECT_EQ(z.markierung, report::kUnterMindestwert);
            markiert.insert(z.beschriftung);
        }
    // Labels are compared as a set, so the mark must be on these two lines and on no other of the
    // page.
    EXPECT_EQ(markiert, (std::set<std::string>{"Volumenstrom gesamt:", "Raumluftwechsel n:"}));
    EXPECT_EQ(zeile(abschnitt(b, "HygAusl"), "Volumenstrom gesamt:")->wert, "0.0");
}

// A page stopped by a message: its inputs, the message, no results; the
// screen shows no results either, and no box opens.
TEST_F(Bericht, PageStoppedByAMessageSaysSoInsteadOfStaleResults) {
    // HygAusl runs first because it supplies the room. Both runs exist to put a real result on the
    // FeuAusl form, which could then wrongly survive the failed calculation.
    kavero.Tab<CTabRaum>().Berechnen();
    kavero.Tab<CFeuAusl>().Berechnen();
    const std::string vorher = kavero.Tab<CFeuAusl>().staticText(feuausl::IDC_VOLFL).text();
    // Without an earlier result, the check further down that the field is empty would prove
    // nothing.
    ASSERT_FALSE(vorher.empty());
    kavero.Tab<CFeuAusl>().edit(feuausl::IDC_LUFTDRUCK).setText("0");  // no positive pressure
    // Drops what the two calculations above recorded, so the check for boxes sees the report's own
    // run alone.
    fake.clear();

    const report::Bericht b = erstellen();
    EXPECT_TRUE(fake.boxes.empty());
    const Abschnitt& feu = abschnitt(b, "FeuAusl");
    EXPECT_EQ(feu.stand, Stand::Abgebrochen);
    // The message that would open a box on the screen arrives here as a note, with its wording
    // unchanged.
    EXPECT_EQ(notizen(feu, report::Notiz::Art::Meldung),
              (std::vector<std::string>{"Ungültige Zahleneingabe in Luftdruck"}));
    EXPECT_EQ(notizen(feu, report::Notiz::Art::Hinweis).size(), 1u);
    for (const Zeile& z : alleZeilen(feu)) EXPECT_FALSE(z.ergebnis) << z.beschriftung;
    // The inputs stay in the report, so a reader can see which values led to the stop.
    ASSERT_NE(zeile(feu, "außenseitige Temperatur:"), nullptr);
    EXPECT_EQ(kavero.Tab<CFeuAusl>().staticText(feuausl::IDC_VOLFL).text(), "");
    // The other pages ran; the summary leaves the stopped page out.
    for (const Abschnitt& a : b.abschnitte) {
        if (a.titel != "FeuAusl") {
            EXPECT_EQ(a.stand, Stand::Berechnet) << a.titel;
        }
    }
    // Summary labels start with the page's tab text, as in "FeuAusl: ...", so searching for that
    // name finds a leftover entry.
    for (const Zeile& z : b.hauptergebnisse) EXPECT_EQ(z.beschriftung.find("FeuAusl"), std::string::npos);
}

// HygAusl stopped: the other pages have no room and stop with their own message.
TEST_F(Bericht, WithoutTheRoomThePagesThatNeedItStop) {
    kavero.Tab<CTabRaum>().edit(hygausl::IDC_HOEHE).setText("hoch");
    const report::Bericht b = erstellen();
    EXPECT_EQ(abschnitt(b, "HygAusl").stand, Stand::Abgebrochen);
    EXPECT_EQ(notizen(abschnitt(b, "HygAusl"), report::Notiz::Art::Meldung),
              (std::vector<std::string>{"Ungültige Zahleneingabe in Raumhöhe"}));
    EXPECT_EQ(notizen(abschnitt(b, "Simu"), report::Notiz::Art::Meldung),
              (std::vector<std::string>{"Erst Berechnung in HygAusl durchführen"}));
    // Nor is there an airing plan, whose room would be that of an earlier calculation.
    EXPECT_EQ(b.abschnitte.back().titel, "Lüftungsplan");
    EXPECT_EQ(b.abschnitte.back().stand, Stand::Abgebrochen);
    // With HygAusl stopped, no page is left that could supply a main result.
    EXPECT_TRUE(b.hauptergebnisse.empty());
    // The room number comes through although the calculation stopped, so the head of the report
    // does not depend on its success.
    EXPECT_EQ(b.kopf.raumNr, "01-12");
}

// A message need not stop a page. Here the calculation corrects an input, reports that and runs to
// its end: the section counts as calculated, the message stays as a note, and no result is lost.
TEST_F(Bericht, HintsOfARunningCalculationAreNotesBesideTheResults) {
    kavero.Tab<CTabRaum>().combo(hygausl::IDC_AKTIVITAET).setCurSel(4);  // adults only: the age is corrected
    kavero.Tab<CTabRaum>().combo(hygausl::IDC_ALTER).setCurSel(0);
    const report::Bericht b = erstellen();
    EXPECT_EQ(abschnitt(b, "HygAusl").stand, Stand::Berechnet);
    EXPECT_EQ(notizen(abschnitt(b, "HygAusl"), report::Notiz::Art::Meldung),
              (std::vector<std::string>{"Alter für EN 16798-1 korrigiert. Nur Erwachsene zulässig!"}));
    // The line shows the corrected age and not the entry selected above, because the form is read
    // after the calculation.
    EXPECT_EQ(zeile(abschnitt(b, "HygAusl"), "Alter der Personen:")->wert, ">= 15");
}

// Additions passed by the caller have two hooks: `seite` runs after a page that was calculated and
// may append blocks to its section, `schluss` runs on the report as a whole. A page that stopped
// gets no call of `seite`.
TEST_F(Bericht, AdditionsComeAfterCalculatedPagesAndAtTheEnd) {
    std::vector<std::string> seiten;
    report::Ergaenzungen e;
    e.seite = [&](const Seite&, Abschnitt& a) {
        seiten.push_back(a.titel);
        a.bloecke.push_back(report::Notiz{report::Notiz::Art::Text, "Verlauf"});
    };
    e.schluss = [](report::Bericht& b) {
        b.abschnitte.push_back(Abschnitt{"Lüftungsplan", Stand::Berechnet, {}, {}});
    };
    // Stops FeuAusl alone, so exactly one tab text must be missing from the recorded calls.
    kavero.Tab<CFeuAusl>().edit(feuausl::IDC_LUFTDRUCK).setText("0");
    const report::Bericht b = RaumBericht(kavero, "", 0, e);
    std::vector<std::string> gelaufen = kavero.Tabtexte();
    // Takes the stopped page out of the full tab list; what remains is in tab order, so the
    // comparison also checks the order of the calls.
    std::erase(gelaufen, "FeuAusl");
    EXPECT_EQ(seiten, gelaufen) << "every page but the one that stopped, in tab order";
    // One section beyond the pages: the plan added by `schluss` is the only one, with no second
    // plan beside it.
    ASSERT_EQ(b.abschnitte.size(), std::size(kSeiten) + 1) << "the pages and the airing plan";
    EXPECT_EQ(b.abschnitte.back().titel, "Lüftungsplan");
    // An empty project path gives an empty project name.
    EXPECT_TRUE(b.kopf.projektName.empty());
}

// The section's course chart (`hx` false) or its h,x diagram; at most one of each.
const charts::Chart* diagramm(const Abschnitt& a, bool hx = false) {
    // `hx` selects the kind: a chart whose hx pointer is set is an h,x diagram, one without it a
    // course chart. The result points into `a` and is null if the section has no chart of that
    // kind.
    const charts::Chart* out = nullptr;
    for (const auto& b : a.bloecke)
        if (const auto* c = std::get_if<charts::Chart>(&b); c && (c->hx != nullptr) == hx) {
            EXPECT_EQ(out, nullptr) << a.titel << ": more than one chart";
            out = c;
        }
    return out;
}

// The pages with a course show the chart of their chart window behind their
// tables, from the report's own calculation; a page that stops shows none,
// not the course of an earlier calculation.
TEST_F(Bericht, CourseChartsOfThePagesThatHaveOne) {
    // Not const, because the report is built a second time below with a broken input.
    report::Bericht b = erstellen();
    for (int tab = 0; tab < kavero.Anzahl(); ++tab) {
        const Abschnitt& a = b.abschnitte[static_cast<std::size_t>(tab)];
        SCOPED_TRACE(a.titel);
        const charts::Chart* c = diagramm(a);
        const Seite& seite = kavero.Seite_(tab);
        if (!seite.HatVerlauf()) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        // Checks only that the last block is some chart: on a page with an h,x diagram as well,
        // that diagram follows the course chart.
        EXPECT_TRUE(std::holds_alternative<charts::Chart>(a.bloecke.back()));
        // Built from the page as the report's calculation left it. Equal point counts and an equal
        // last value show that the report's chart comes from the same run.
        const charts::Chart window = seite.Verlaufsdiagramm();
        EXPECT_EQ(c->title, window.title);
        EXPECT_NE(c->title.find("Raum 01-12 Sekreteriat"), std::string::npos);
        EXPECT_TRUE(c->note.empty());
        ASSERT_EQ(c->series.size(), window.series.size());
        ASSERT_FALSE(c->series.empty());
        EXPECT_EQ(c->series[0].points.size(), window.series[0].points.size());
        EXPECT_EQ(c->series[0].points.back().y, window.series[0].points.back().y);
        EXPECT_EQ(c->markerLines.size(), window.markerLines.size());
        EXPECT_EQ(c->markedPoints.size(), window.markedPoints.size());
    }
    // The HygAusl chart ends on the value the form shows.
    const charts::Chart* hyg = diagramm(abschnitt(b, "HygAusl"));
    ASSERT_NE(hyg, nullptr);
    const std::string gezeigt = zeile(abschnitt(b, "HygAusl"), "Max/Mittel CO2-Konzentration:")->wert;
    // The field shows two values as "max/mean". The "/" belongs to the prefix, since otherwise a
    // chart ending on 140 would also match a field that begins with 1400.
    EXPECT_TRUE(gezeigt.starts_with(formatFixed(hyg->series[0].points.back().y, 0) + "/")) << gezeigt;

    kavero.Tab<CTabSimu>().edit(simu::IDC_BELEGZEIT).setText("lang");
    // Assigning the new report destroys the old sections, so `hyg` must not be used from here on.
    b = erstellen();
    const Abschnitt& simu = abschnitt(b, "Simu");
    // If the section were missing, abschnitt() would return an empty one, and the check for no
    // chart would pass for the wrong reason.
    ASSERT_EQ(simu.titel, "Simu");
    EXPECT_EQ(simu.stand, Stand::Abgebrochen);
    EXPECT_EQ(diagramm(simu), nullptr);
    EXPECT_NE(diagramm(abschnitt(b, "HygAusl")), nullptr);
    EXPECT_NE(diagramm(abschnitt(b, "DrehKipp")), nullptr);
}

// FeuAusl and Simu show their states on the h,x diagram as the page's
// window does, last; a page that stops shows none.
TEST_F(Bericht, HxDiagramsOfThePagesWithAirStates) {
    report::Bericht b = erstellen();
    // Ties section titles to the pages with air states. A section not listed here, the airing plan
    // included, must have no h,x diagram.
    const std::map<std::string, const Seite*> mitZustaenden = {{"FeuAusl", &kavero.Tab<CFeuAusl>()},
                                                               {"Simu", &kavero.Tab<CTabSimu>()}};
    for (const Abschnitt& a : b.abschnitte) {
        SCOPED_TRACE(a.titel);
        const charts::Chart* c = diagramm(a, true);
        const auto seite = mitZustaenden.find(a.titel);
        if (seite == mitZustaenden.end()) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        // Compares addresses, not contents: the diagram found must be the very last block of the
        // section.
        EXPECT_EQ(std::get_if<charts::Chart>(&a.bloecke.back()), c);
        const charts::Chart window = seite->second->Zustandsdiagramm();
        EXPECT_EQ(c->title, window.title);
        ASSERT_FALSE(c->hx->zustaende.empty());
        ASSERT_EQ(c->hx->zustaende.size(), window.hx->zustaende.size());
        EXPECT_EQ(c->hx->zustaende.back().werte, window.hx->zustaende.back().werte);
    }
    kavero.Tab<CFeuAusl>().edit(feuausl::IDC_TEMPAUSSEN).setText("kalt");
    b = erstellen();
    EXPECT_EQ(abschnitt(b, "FeuAusl").stand, Stand::Abgebrochen);
    EXPECT_EQ(diagramm(abschnitt(b, "FeuAusl"), true), nullptr);
}

// A text of megabytes (loaded from a damaged file, say) is printed as its
// first few hundred characters and "…"; so is every other text.
TEST_F(Bericht, LongTextsAreCutWithAnEllipsis) {
    // The three R's show that the beginning is kept, and "Ende" must vanish with the cut.
    const std::string lang = std::string(3, 'R') + std::string(1 << 20, 'a') + "Ende";
    kavero.Tab<CTabRaum>().Daten.RaumBez = lang;
    kavero.Tab<CTabRaum>().Daten.RaumNr = std::string(2 << 20, '\x7F');
    // The data were set directly, past the form, so the fields must be refreshed before the report
    // reads them.
    kavero.Tab<CTabRaum>().UpdateDisplay();
    const report::Bericht b = erstellen();
    // Three R's and kBerichtTextMax - 3 times "a" fill the limit exactly; the ellipsis comes on
    // top of it.
    EXPECT_EQ(b.kopf.raumBez, "RRR" + std::string(report::kBerichtTextMax - 3, 'a') + "…");
    std::size_t laengste = 0;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx). "ä" is
    // C3 A4: C3 masked with C0 gives C0 and counts, A4 gives 80 and does not. So "äö…" has 7 bytes
    // but 3 characters.
    const auto miss = [&](const std::string& s) {
        const auto zeichen = static_cast<std::size_t>(std::count_if(
            s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        laengste = std::max(laengste, zeichen);
    };
    for (const auto& a : b.abschnitte)
        for (const auto& block : a.bloecke) {
            if (const auto* t = std::get_if<Tabelle>(&block))
                for (const Zeile& z : t->zeilen) miss(z.wert);
            if (const auto* c = std::get_if<charts::Chart>(&block)) miss(c->title);
        }
    // The extra character is the ellipsis, which the limit does not include.
    EXPECT_LE(laengste, report::kBerichtTextMax + 1);
    // Cut at whole characters.
    EXPECT_EQ(report::Gekuerzt("äöü", 2), "äö…");
    // A text of exactly the limit stays whole: it has 3 characters, though 6 bytes.
    EXPECT_EQ(report::Gekuerzt("äöü", 3), "äöü");
}

// Row shapes of the form as report lines.
TEST(FormularTabellen, RowShapes) {
    DialogTemplate t;
    // Nine rows give nine lines: the row with the two radio buttons becomes two, and the heading
    // "Leer" at the end becomes none.
    t.groups = {group(
        "G",
        {row("Breite:", editDef(1), "[m]"), cellRow({label("Zwischen")}),
         cellRow({label("gewählt:"), cell(checkBoxDef(2)), cell(comboDef(3, {"A", "B"})), label("[-]")}),
         cellRow({cell(radioGroupDef(4, {{4, "&Höhe:"}, {5, "&Druck:"}})), cell(editDef(6)), label("[m]"),
                  cell(editDef(7)), label("[hPa]")}),
         cellRow({label("Temperatur"), cell(editDef(8)), label("min danach:"), cell(resultDef(9, Bold)),
                  label("[°C]")}),
         controlRow(checkBoxDef(10, "Fenster&los")),
         controlRow(radioGroupDef(11, {{11, "&Wohnen"}, {12, "&Arbeiten"}})),
         cellRow({label("individuell:"), cell(buttonDef(13, "Bei&spiele")), cell(editDef(14)), label("[g/h]")}),
         cellRow({label("Leer")})})};
    Dialog dlg(t);
    dlg.edit(1).setText("1.10");
    // The tick and the second entry of the list share a row, so they are joined into the single
    // value "☑ B".
    dlg.checkBox(2).setChecked(true);
    dlg.combo(3).setCurSel(1);
    // Radio values count from 0, so 1 selects "Druck". Its line gets the filled circle and "Höhe"
    // the empty one.
    dlg.radio(4).setValue(1);
    dlg.edit(6).setText("30");
    // A disabled field keeps its text in the report; its line is only flagged as `gesperrt`.
    dlg.control(6).enable(false);
    dlg.edit(7).setText("1013");
    dlg.edit(8).setText("5");
    dlg.staticText(9).setText("19.8");
    dlg.radio(11).setValue(0);
    dlg.edit(14).setText("0.0");

    const auto tabellen = report::FormularTabellen(dlg);
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0].titel, "G");
    struct Erwartet {
        std::string beschriftung, wert, einheit;
        bool zwischentitel = false, gesperrt = false, haupt = false;
    };
    // The "&" of the mnemonics is gone from the labels, the unticked box "Fensterlos" reads
    // "nein", and the button in the row "individuell:" leaves no trace. The input 5 moves into the
    // label of the result it belongs to.
    const std::vector<Erwartet> erwartet = {
        {"Breite:", "1.10", "[m]"},       {"Zwischen", "", "", true},
        {"gewählt:", "☑ B", "[-]"},       {"○ Höhe:", "30", "[m]", false, true},
        {"● Druck:", "1013", "[hPa]"},    {"Temperatur 5 min danach:", "19.8", "[°C]", false, false, true},
        {"Fensterlos", "nein", ""},       {"Wohnen / Arbeiten:", "Wohnen", ""},
        {"individuell:", "0.0", "[g/h]"},
    };
    ASSERT_EQ(tabellen[0].zeilen.size(), erwartet.size());  // a heading at the end is left out
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const Zeile& z = tabellen[0].zeilen[i];
        SCOPED_TRACE(erwartet[i].beschriftung);
        EXPECT_EQ(z.beschriftung, erwartet[i].beschriftung);
        EXPECT_EQ(z.wert, erwartet[i].wert);
        EXPECT_EQ(z.einheit, erwartet[i].einheit);
        EXPECT_EQ(z.art == Zeile::Art::Zwischentitel, erwartet[i].zwischentitel);
        EXPECT_EQ(z.gesperrt, erwartet[i].gesperrt);
        EXPECT_EQ(z.hauptergebnis, erwartet[i].haupt);
    }
    // Without results the result row goes; its input stays out with it.
    const auto ohne = report::FormularTabellen(dlg, false);
    // Of the nine lines, eight remain.
    EXPECT_EQ(ohne[0].zeilen.size(), erwartet.size() - 1);
}

// Standards are collected from group titles, row labels, list entries and tooltips, in the order
// of the form with inner groups last. Spelling is evened out, so "VDI2078" becomes "VDI 2078", and
// the full stop after "ASR A4.1." is dropped.
TEST(GenannteNormen, EachOnceWrittenAlike) {
    DialogTemplate t;
    t.groups = {group("Nach EN 16798-1",
                      {row("a:", comboDef(1, {"Akt. I VDI2078 sitzend", "11,11 Klassenraum DIN EN 16798-1"})),
                       row("b:", editDef(2), "[m]"), row("c:", dropListDef(3, {"Sanitärraum nach ASR A4.1."}))},
                      0, {group("innen", {row("DIN/TS 4108-8:", editDef(4))})})};
    Dialog dlg(t);
    // The tooltip names one standard already found in the group title and one new one, so it adds
    // only DIN 1946-6.
    dlg.control(2).setTooltip("Rot nach EN 16798-1 und DIN 1946-6");
    // "EN 16798-1" and "DIN EN 16798-1" remain separate entries, because duplicates are judged by
    // the full name with its prefix.
    EXPECT_EQ(report::GenannteNormen(dlg), (std::vector<std::string>{"EN 16798-1", "VDI 2078", "DIN EN 16798-1",
                                                                     "DIN 1946-6", "ASR A4.1", "DIN/TS 4108-8"}));
}

}  // namespace
