#include "pages/drehkipp/LueftungsplanAnzeige.h"

#include <string>
#include <utility>

#include "common/Zahlen.h"

namespace drehkipp {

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
        ergebnis("geschlossen zwischen zwei Lüftungen:", formatFixed(p.Intervall, 1), "[min]");
    }
    ergebnis("Öffnungszeit gesamt:", formatFixed(p.OffenZeit, 1), "[min]");
    ergebnis("CO2 Mittel:", formatFixed(p.CO2Mittel, 0), "[ppm]");
    ergebnis("CO2 Max:", formatFixed(p.CO2Max, 0), "[ppm]");
    ergebnis("Raumlufttemperatur am Lüftungsende:",
             p.Konvergiert ? formatFixed(p.TempEnde, 1) : std::string("Konvergenz"), "[°C]");
    a.bloecke.push_back(std::move(t));
    return a;
}

}  // namespace drehkipp
