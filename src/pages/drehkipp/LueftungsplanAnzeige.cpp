/*
 * Renders a finished Lueftungsplan for the plan window and for the room report, and recalculates
 * nothing. The window text joins the verdict, one line of figures and the break airing, while the
 * report section builds its own rows from the same plan. Both leave out mean and maximum unless
 * MitKennwerten allows them, and both take the lowest temperature through one helper.
 */
#include "pages/drehkipp/LueftungsplanAnzeige.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/Zahlen.h"

namespace drehkipp {

namespace {

// Empty without convergence: TempMin then merely repeats the room temperature and would pass for a
// result of airing. The report keeps its row with a blank value, PlanKennwerte drops the phrase.
std::string tiefsteTemperatur(const Lueftungsplan& p) {
    return p.Konvergiert ? formatFixed(p.TempMin, 1) : std::string();
}

}  // namespace

// Ends without a full stop, which PlanText appends.
std::string PlanKennwerte(const Lueftungsplan& p) {
    std::string s;
    if (p.MitKennwerten())
        s = "CO2 Mittel " + formatFixed(p.CO2Mittel, 0) + " ppm, Max " + formatFixed(p.CO2Max, 0) + " ppm; ";
    s += "Öffnungszeit gesamt " + formatFixed(p.OffenZeit, 1) + " min";
    if (p.Konvergiert) s += "; tiefste Raumlufttemperatur beim Lüften " + tiefsteTemperatur(p) + " °C";
    return s;
}

std::string PlanText(const Lueftungsplan& p) {
    std::string s = p.Urteilstext() + "\n" + PlanKennwerte(p) + ".";
    if (const std::string h = p.Temperaturhinweis(); !h.empty()) s += "\n" + h;
    return s + "\n" + p.Pause.Text();
}

// `format` reaches only the copied text; the visible cells go through formatFixed whatever it is.
// Header and copied text share kPlanSpalten, so the cells must keep that column order.
charts::Table PlanTabelle(const Lueftungsplan& p, CopyFormat format) {
    charts::Table t;
    t.header.assign(std::begin(kPlanSpalten), std::end(kPlanSpalten));
    t.rows.reserve(p.Lueftungen.size());
    for (const Lueftung& l : p.Lueftungen)
        t.rows.push_back({formatFixed(l.Beginn, 1), formatFixed(l.Ende, 1), formatFixed(l.CO2Beginn, 1),
                          formatFixed(l.CO2Ende, 1)});
    t.copy = p.Tabelle(format);
    return t;
}

report::Abschnitt PlanAbschnitt(const std::optional<Lueftungsplan>& plan) {
    report::Abschnitt a;
    a.titel = kPlanTitel;
    if (!plan) {
        a.stand = report::Stand::Abgebrochen;
        a.bloecke.push_back(report::Notiz{report::Notiz::Art::Hinweis,
                                          "Die Berechnung von HygAusl oder DrehKipp wurde mit einer Meldung "
                                          "abgebrochen; es gibt keinen Lüftungsplan."});
        return a;
    }
    const Lueftungsplan& p = *plan;
    a.bloecke.push_back(report::Notiz{report::Notiz::Art::Text, p.Urteilstext()});

    report::Tabelle t;
    t.titel = "Ergebnisse";
    // Holds `t` by reference, so every row has to be added before `t` is moved into the section.
    const auto ergebnis = [&t](std::string beschriftung, std::string wert, std::string einheit) {
        report::Zeile z;
        z.beschriftung = std::move(beschriftung);
        z.wert = std::move(wert);
        z.einheit = std::move(einheit);
        z.ergebnis = true;
        t.zeilen.push_back(std::move(z));
    };
    ergebnis("Anzahl der Lüftungen:", formatInt(static_cast<int>(p.Lueftungen.size())), "[-]");
    if (!p.Lueftungen.empty()) {
        ergebnis("erste Lüftung ab:", formatFixed(p.Lueftungen.front().Beginn, 1), "[min]");
        // With a single airing Intervall is the closed time before it: one that starts at minute
        // 30 shows 30.0 in this row and in the one above.
        ergebnis("geschlossen zwischen zwei Lüftungen:", formatFixed(p.Intervall, 1), "[min]");
    }
    ergebnis("Öffnungszeit gesamt:", formatFixed(p.OffenZeit, 1), "[min]");
    if (p.MitKennwerten()) {
        ergebnis("CO2 Mittel:", formatFixed(p.CO2Mittel, 0), "[ppm]");
        ergebnis("CO2 Max:", formatFixed(p.CO2Max, 0), "[ppm]");
    }
    ergebnis("tiefste Raumlufttemperatur beim Lüften:", tiefsteTemperatur(p), "[°C]");
    ergebnis("Pausenlüftung von " + formatFixed(p.Pause.Von, 0) + " auf " + formatFixed(p.Pause.Auf, 0) + " ppm:",
             p.Pause.Erreichbar ? formatFixed(p.Pause.Minuten, 1) : "nicht erreichbar", "[min]");
    a.bloecke.push_back(std::move(t));
    if (const std::string h = p.Temperaturhinweis(); !h.empty())
        a.bloecke.push_back(report::Notiz{report::Notiz::Art::Hinweis, h});
    a.bloecke.push_back(report::Notiz{report::Notiz::Art::Text, p.Pause.Text()});
    return a;
}

}  // namespace drehkipp
