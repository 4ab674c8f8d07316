// Writes the tables of the help document's chapter on the calculation
// basics from the program's own numbers:
//   kavero-helptables PROJECT.INI OUTDIR
// OUTDIR/Referenzvergleich.html: every comparison of the reference tests, the
// program's value beside the independent reference, the deviation and the
// limit the tests hold it to. OUTDIR/Konventionen.html: the conventions of
// the model with their effect on the default project (PROJECT.INI, the
// build's default project) and on typical windows. OUTDIR/Fenstermodelle.html:
// the published window models beside the program's convention, on typical
// windows and on the default project. All are HTML table fragments for
// "<!-- include NAME -->". Any message on the way fails the run.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "common/Zahlen.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/Fenstervergleich.h"
#include "pages/hygausl/Berechnung.h"
#include "physics/Personen.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "reference/Faelle.h"

namespace {

// ---- numbers as the help document writes them ----

// `decimals` digits behind a decimal comma, a true minus sign.
std::string zahl(double v, int decimals) {
    std::string s = formatFixed(v, decimals);  // never "-0.00"
    std::replace(s.begin(), s.end(), '.', ',');
    if (!s.empty() && s[0] == '-') s.replace(0, 1, "\u2212");
    return s;
}

// Five significant digits, at most four decimals.
std::string wert(double v) {
    const double a = std::fabs(v);
    const int stellen = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) : 0;
    return zahl(v, std::clamp(4 - stellen, 0, 4));
}

std::string vorzeichen(double v, int decimals) {
    const std::string s = zahl(v, decimals);
    return s.rfind("\u2212", 0) == 0 || s.find_first_not_of("0,") == std::string::npos ? s : "+" + s;
}

// The shortest of a few decimals that shows the limit exactly.
std::string grenze(double v) {
    for (int d = 0; d < 6; ++d)
        if (std::fabs(std::round(v * std::pow(10, d)) - v * std::pow(10, d)) < 1e-9) return zahl(v, d);
    return zahl(v, 6);
}

std::string html(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// A case name as the table shows it: a true minus sign, the unit kept with its number.
std::string fallText(const std::string& fall) {
    std::string out;
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const char c = fall[i];
        const bool zahlFolgt = i + 1 < fall.size() && std::isdigit(static_cast<unsigned char>(fall[i + 1]));
        if (c == '-' && zahlFolgt) out += "\u2212";
        else if (c == ' ' && (fall.compare(i + 1, 3, "°C") == 0 || fall.compare(i + 1, 1, "%") == 0))
            out += "&nbsp;";
        else out += html(std::string(1, c));
    }
    return out;
}

std::string zeile(const std::vector<std::string>& zellen) {
    std::string out = "<tr>";
    for (const auto& z : zellen) out += "<td>" + z + "</td>";
    return out + "</tr>\n";
}

// The head of a table with the share of the width of each column [%].
std::string kopf(const std::vector<std::pair<const char*, int>>& spalten, const char* klasse = nullptr) {
    std::string out = "<table border=\"1\" cellspacing=\"0\" width=\"100%\"";
    if (klasse) out += std::string(" class=\"") + klasse + "\"";
    out += ">\n<thead><tr>";
    for (const auto& [titel, breite] : spalten)
        out += "<th width=\"" + formatInt(breite) + "%\">" + titel + "</th>";
    return out + "</tr></thead>\n";
}

std::string gruppe(const std::string& titel, int spalten) {
    return "<tr><td colspan=\"" + formatInt(spalten) + "\" class=\"gruppe\"><b>" + titel + "</b></td></tr>\n";
}

// ---- the reference table ----

struct Gruppe {
    const char* titel;
    referenz::Vergleiche vergleiche;
};

std::string referenzTabelle() {
    const Gruppe gruppen[] = {
        {"Feuchte Luft (FeuAusl, Simu) – Referenz: Hyland–Wexler-Gleichung", referenz::saettigungsDruck()},
        {"", referenz::feuchteGehalte()},
        {"Feuchteschutz (FeuAusl) – Referenz: stationäre Feuchtebilanz mit Hyland–Wexler, ideales Gas",
         referenz::feuchteschutz()},
        {"CO2-Bilanz (HygAusl, Simu) – Referenz: analytische Lösung der Bilanz, Mittel nach Simpson",
         referenz::luftrateSchulklasse()},
        {"", referenz::co2Verlauf()},
        {"Verlauf auf Simu – Referenz: analytische Lösung, Feuchtebilanz nach Runge–Kutta in feinen Schritten",
         referenz::simuVerlauf()},
        {"Fensterlüftung (DrehKipp), ohne Wind – Referenz: Q = Cd · A/3 · √(g · H · ΔT / T) mit Cd = 0,61 und "
         "Wärmebilanz der Raumluft nach Runge–Kutta in Sekundenschritten",
         referenz::fensterStrom()},
        {"", referenz::lueftungsEnde()},
        {"Fensterlüftung (DrehKipp), ein Schritt der Lüftung – Referenz: dieselbe Wärmebilanz nach Runge–Kutta, "
         "Wärmekapazität 0,3323 Wh/(m³ K)",
         referenz::einSchritt()},
        {"Freie Fläche (DrehKipp) – Referenz: Geometrie des Flügels, Kippanteil nach EN 16798-7",
         referenz::freieFlaechen()},
        {"Wind (DrehKipp) – Referenz: BS 5925 / CIBSE AM10, Q = 0,025 · A · u, der größere von Wind und Auftrieb; "
         "Kavero / Referenz als Verhältnis",
         referenz::wind()},
    };
    std::string out = kopf({{"Fall", 42},
                            {"Einheit", 8},
                            {"Kavero", 12},
                            {"Referenz", 12},
                            {"Abweichung", 13},
                            {"Grenze im Test", 13}},
                           "klein");
    for (const Gruppe& g : gruppen) {
        if (*g.titel) out += gruppe(g.titel, 6);
        for (const referenz::Vergleich& v : g.vergleiche) {
            const bool relativ = v.art == referenz::Grenze::Relativ;
            const std::string einheit = relativ ? " %" : " K";
            const double faktor = relativ ? 100 : 1;
            // Temperatures to the hundredth of a kelvin, the rest to five digits.
            const auto zeigen = [relativ](double x) { return relativ ? wert(x) : zahl(x, 2); };
            out += zeile({fallText(v.fall), html(v.einheit), zeigen(v.programm), zeigen(v.referenz),
                          vorzeichen(faktor * v.abweichung(), relativ ? 3 : 2) + einheit,
                          "± " + grenze(faktor * v.grenze) + einheit});
        }
    }
    return out + "</table>\n";
}

// ---- the conventions ----

// Free area [m²] of a side-hung sash b × h [m] opened by s [m] at its free
// edge, with the opening angle taken from the sash's width: the same
// geometry as the program's, which takes the angle from the height.
double drehflaecheAusBreite(double b, double h, double s) {
    const double a0 = b * h;
    const double alpha = std::atan2(s, b);
    const double ag = 2 * a0 * std::sin(alpha / 2) + b * b * std::sin(alpha);
    return 1 / std::sqrt(1 / (ag * ag) + 1 / (a0 * a0));
}

std::string konventionenTabelle(const CKavero& kavero) {
    std::string out =
        kopf({{"Festlegung", 26}, {"Beispiel", 24}, {"Kavero", 18}, {"anders gerechnet", 18}, {"Wirkung", 14}});
    // One row per example; the first names the convention for all of them.
    const auto festlegung = [&out](const std::string& text,
                                   const std::vector<std::vector<std::string>>& beispiele) {
        for (std::size_t i = 0; i < beispiele.size(); ++i) {
            out += "<tr>";
            if (i == 0)
                out += "<td rowspan=\"" + formatInt(static_cast<int>(beispiele.size())) + "\">" + text + "</td>";
            for (const auto& z : beispiele[i]) out += "<td>" + z + "</td>";
            out += "</tr>\n";
        }
    };

    // The CO2 emission of the activity levels, on the default office with the
    // rate from the CO2 balance.
    RaumDaten buero = kavero.Tab<CTabRaum>().Daten;
    buero.Merker |= 1;
    const double emission = buero.EmissionJePerson();
    hygausl::Rechnen(buero);
    RaumDaten ueblich = buero;
    ueblich.AktIdx = -1;
    ueblich.AktWert = 20;
    hygausl::Rechnen(ueblich);
    constexpr int kErwachsene = 5;
    festlegung("CO2-Abgabe der Aktivitäten „Leicht“, „Mäßig“, „Intensiv“: " + zahl(CO2Abgabe(1, kErwachsene), 1) +
                   " / " + zahl(CO2Abgabe(2, kErwachsene), 1) + " / " + zahl(CO2Abgabe(3, kErwachsene), 1) +
                   " l/h je Erwachsenen",
               {{"Vorgabe-Büro, Personenluftrate aus der CO2-Bilanz (" + zahl(buero.CO2Ausleg, 0) + " ppm nach " +
                     zahl(buero.BelegZeit, 0) + " min)",
                 zahl(buero.VolGesamt, 1) + " m³/h bei " + zahl(emission, 1) + " l/h",
                 zahl(ueblich.VolGesamt, 1) + " m³/h bei 20 l/h",
                 "Volumenstrom × " + zahl(buero.VolGesamt / ueblich.VolGesamt, 2)}});

    // The opening angle of a side-hung sash.
    struct Fluegel {
        double b, h, s;
    };
    std::vector<std::vector<std::string>> fluegel;
    for (const Fluegel f : {Fluegel{1.1, 1.2, 0.15}, Fluegel{0.6, 1.5, 0.15}}) {
        DrehKippDaten d;
        d.FensterArt = 1;
        d.OeffBreite = f.b;
        d.OeffHoehe = f.h;
        d.OeffWeite = 100 * f.s;
        const double flaeche = drehkipp::FensterStrom(d, d.TempRaum).Flaeche;
        const double ausBreite = drehflaecheAusBreite(f.b, f.h, f.s);
        fluegel.push_back({"Drehflügel " + zahl(f.b, 1) + " × " + zahl(f.h, 1) + " m (Breite × Höhe), " +
                               zahl(100 * f.s, 0) + " cm offen",
                           zahl(flaeche, 3) + " m² frei",
                           zahl(ausBreite, 3) + " m² frei mit dem Winkel aus der Breite",
                           "Fläche und Volumenstrom ÷ " + zahl(ausBreite / flaeche, 2)});
    }
    festlegung("Öffnungswinkel eines Drehflügels aus der Flügelhöhe statt der Flügelbreite", fluegel);

    // The buoyancy taken at the outdoor temperature.
    {
        const referenz::Fenster& f = referenz::kFenster[0];
        const RaumDaten raum = referenz::fensterRaum();
        const DrehKippDaten d = referenz::lueften(f, raum);
        const double mittel = referenz::auftrieb(f.anzahl, f.breite * f.hoehe, f.hoehe, f.tempRaum, f.tempAussen,
                                                 (f.tempRaum + f.tempAussen) / 2);
        festlegung("Auftrieb bezogen auf die Außentemperatur statt der mittleren Temperatur",
                   {{"Fenster " + zahl(f.breite, 1) + " × " + zahl(f.hoehe, 1) + " m ganz offen, " +
                         zahl(f.tempAussen, 0) + " / " + zahl(f.tempRaum, 0) + " °C, ohne Wind",
                     zahl(d.VolFenster, 1) + " m³/h", zahl(mittel, 1) + " m³/h mit der mittleren Temperatur",
                     "Volumenstrom " + vorzeichen(100 * (d.VolFenster / mittel - 1), 1) + " %"}});
    }

    // The heat of the persons in the airing balance, latent part included.
    {
        DrehKippDaten mit = kavero.Tab<CTabDrehKipp>().Daten;
        DrehKippDaten ohne = mit;
        ohne.AnzPers = 0;
        drehkipp::Rechnen(mit, kavero.Raum());
        drehkipp::Rechnen(ohne, kavero.Raum());
        festlegung("Wärme je Person in der Lüftungsbilanz mit latentem Anteil",
                   {{"Vorgabe DrehKipp, " + zahl(mit.AnzPers, 0) + " Personen mit " + zahl(mit.WaermePers, 1) +
                         " W, " + zahl(mit.LueftDauer, 0) + " min lüften",
                     zahl(mit.TempEnde, 2) + " °C am Ende", zahl(ohne.TempEnde, 2) + " °C ganz ohne Personen",
                     "Ende höchstens " + zahl(mit.TempEnde - ohne.TempEnde, 2) + " K zu warm"}});
    }

    // The latent heat in the "feucht" and "gesamt" heating loads.
    const auto heizlast = [](const std::string& beispiel, double trocken, double feucht, double gesamt) {
        return std::vector<std::string>{beispiel,
                                        "gesamt " + zahl(gesamt, 1) + " W = trocken " + zahl(trocken, 1) +
                                            " W + feucht " + zahl(feucht, 1) + " W",
                                        "Heizgerät nach „trocken“: " + zahl(trocken, 1) + " W",
                                        "gesamt = " + zahl(gesamt / trocken, 2) + " × trocken"};
    };
    const FeuAuslDaten& feu = kavero.Tab<CFeuAusl>().Daten;
    const SimuDaten& sim = kavero.Tab<CTabSimu>().Daten;
    festlegung("Lüftungsheizlast „feucht“ und „gesamt“ mit der latenten Wärme der im Raum entstehenden Feuchte",
               {heizlast("Vorgabe FeuAusl, VolFL " + zahl(feu.VolFL, 1) + " m³/h", feu.HeizlastTrocken,
                         feu.HeizlastFeucht, feu.HeizlastGesamt),
                heizlast("Vorgabe Simu, " + zahl(sim.VolZu, 0) + " m³/h Zuluft", sim.HeizlastTrocken,
                         sim.HeizlastFeucht, sim.HeizlastGesamt)});

    // The percentage dissatisfied, capped.
    festlegung("Prozentsatz der Unzufriedenen höchstens 100 %",
               {{"Personenluftrate 1,1 m³/(h Pers.)", zahl(Unzufriedene(1.1), 1) + " %",
                 "Ausgleichskurve: über 100 %", "begrenzt"}});
    return out + "</table>\n";
}

// ---- the published window models ----

// Each published model beside the page's own convention for typical windows,
// at the start of an airing (no cooling yet), then the default project's
// airing with its cooling, against VolFE.
std::string fenstermodelleTabelle(const CKavero& kavero) {
    std::string out = kopf({{"Fenster und Wetter", 30},
                            {"Warren–Parkins", 12},
                            {"de Gids–Phaff", 12},
                            {"EN 16798-7", 12},
                            {"Kavero (Festlegung)", 14},
                            {"höchster ÷ niedrigster Ansatz", 20}},
                           "klein");
    const auto zeileFuer = [&out](const std::string& fall, const drehkipp::Fenstervergleich& v,
                                  const std::string& eigen) {
        std::vector<std::string> z{fall};
        for (int i = 0; i < 3; ++i) z.push_back(zahl(v.Modelle[static_cast<std::size_t>(i)].Strom, 0));
        z.push_back(eigen);
        z.push_back(v.Niedrigster > 0 ? zahl(v.Hoechster / v.Niedrigster, 2) : "–");
        out += zeile(z);
    };

    out += gruppe("Volumenstrom in m³/h zu Beginn der Lüftung, ohne Auskühlung", 6);
    struct Fenster {
        const char* text;
        double breite, hoehe, weite, innen, aussen, wind;
        int art;
    };
    const DrehKippDaten vorgabe = kavero.Tab<CTabDrehKipp>().Daten;
    const std::string vorgabeWetter = ", " + zahl(vorgabe.TempRaum, 0) + " / " + zahl(vorgabe.TempAussen, 0) +
                                      " °C, " + zahl(vorgabe.WindGeschw, 1) + " m/s in " +
                                      zahl(vorgabe.HoeheLZ, 0) + " m Höhe";
    const std::string vorgabeFenster =
        "Vorgabe-Fenster " + zahl(vorgabe.OeffBreite, 2) + " × " + zahl(vorgabe.OeffHoehe, 2) + " m";
    const std::string weite = zahl(vorgabe.OeffWeite, 0) + " cm";
    const Fenster fenster[] = {
        {"Öffnung 1,0 × 1,8 m ganz offen, 30 / 0 °C, ohne Wind", 1.0, 1.8, 0, 30, 0, 0, 0},
        {"dieselbe, innen 15 °C, außen 40 °C", 1.0, 1.8, 0, 15, 40, 0, 0},
        {"", vorgabe.OeffBreite, vorgabe.OeffHoehe, vorgabe.OeffWeite, vorgabe.TempRaum, vorgabe.TempAussen,
         vorgabe.WindGeschw, 0},
        {"", vorgabe.OeffBreite, vorgabe.OeffHoehe, vorgabe.OeffWeite, vorgabe.TempRaum, vorgabe.TempAussen,
         vorgabe.WindGeschw, 1},
        {"", vorgabe.OeffBreite, vorgabe.OeffHoehe, vorgabe.OeffWeite, vorgabe.TempRaum, vorgabe.TempAussen,
         vorgabe.WindGeschw, 2},
    };
    const char* arten[] = {" ganz offen", " als Drehflügel, ", " gekippt, "};
    for (const Fenster& f : fenster) {
        DrehKippDaten d = vorgabe;
        d.Raum = nullptr;
        d.Rauheit = 0.03;
        d.OeffBreite = f.breite;
        d.OeffHoehe = f.hoehe;
        d.OeffWeite = f.weite;
        d.TempRaum = f.innen;
        d.TempAussen = f.aussen;
        d.WindGeschw = f.wind;
        d.FensterArt = f.art;
        d.FensterAnz = 1;
        d.LueftDauer = 0;  // the flows at the start
        const std::string text =
            *f.text ? f.text : vorgabeFenster + arten[f.art] + (f.art ? weite : "") + vorgabeWetter;
        zeileFuer(text, drehkipp::VergleichBerechnen(d), zahl(drehkipp::FensterStrom(d, d.TempRaum).Strom, 0));
    }

    out += gruppe("Vorgabe-Projekt: mittlerer Volumenstrom in m³/h über die Lüftung, mit Auskühlung", 6);
    const drehkipp::Fenstervergleich v = drehkipp::VergleichBerechnen(vorgabe);
    zeileFuer(zahl(vorgabe.LueftDauer, 0) + " min Lüftung, " + zahl(vorgabe.Raum->VolRaumluft, 0) + " m³ Raumluft",
              v, "VolFE " + zahl(v.VolFE, 0) + ", fein integriert " + zahl(v.Modelle[3].Strom, 0));
    std::string verhaeltnisse = "<tr><td>Verhältnis zu VolFE</td>";
    for (std::size_t i = 0; i < 4; ++i) {
        double r = 0;
        verhaeltnisse += "<td>" + (v.Verhaeltnis(v.Modelle[i].Strom, r) ? zahl(r, 2) : std::string("–")) + "</td>";
    }
    out += verhaeltnisse + "<td></td></tr>\n";
    return out + "</table>\n";
}

bool schreibe(const std::string& pfad, const std::string& text) {
    std::ofstream f(pfad, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

// The command-line platform, but a message fails the run.
class Plattform : public platform::HeadlessPlatform {
public:
    using HeadlessPlatform::HeadlessPlatform;
    platform::Answer messageBox(const std::string& text, const std::string& caption, platform::Icon icon,
                                platform::Buttons buttons) override {
        meldungen = true;
        return HeadlessPlatform::messageBox(text, caption, icon, buttons);
    }
    bool meldungen = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: kavero-helptables PROJEKT.INI AUSGABEORDNER\n", stderr);
        return 2;
    }
    Plattform plattform(argv[0]);
    CKavero kavero;
    kavero.SeitenErstellen(nullptr);
    if (!kavero.ProjektLaden(argv[1]) || plattform.meldungen) {
        std::fprintf(stderr, "kavero-helptables: %s nicht ohne Meldung geladen\n", argv[1]);
        return 1;
    }
    const std::string dir = argv[2];
    const std::string konventionen = konventionenTabelle(kavero);
    if (!schreibe(dir + "/Referenzvergleich.html", referenzTabelle()) ||
        !schreibe(dir + "/Konventionen.html", konventionen) ||
        !schreibe(dir + "/Fenstermodelle.html", fenstermodelleTabelle(kavero)) || plattform.meldungen) {
        std::fputs("kavero-helptables: Tabellen nicht geschrieben\n", stderr);
        return 1;
    }
    return 0;
}
