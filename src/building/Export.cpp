#include "building/Export.h"

#include "common/Kopie.h"
#include "common/Zahlen.h"

namespace gebaeude {

std::vector<std::string> Spaltentitel() {
    std::vector<std::string> t = {"Zone", "Datei", "Nr.", "Raum", "Volumen [m³]", "Fläche [m²]"};
    for (const std::string& k : KriteriumNamen()) t.push_back(k + " [m³/h]");
    for (const char* s :
         {"zählt", "Zuluft [m³/h]", "Abluft [m³/h]", "Auslegung [m³/h]", "Differenz [m³/h]", "Meldung"})
        t.push_back(s);
    return t;
}

namespace {

Zelle text(std::string s) { return Zelle{std::move(s), std::nullopt}; }
Zelle zahl(std::optional<double> v) { return Zelle{{}, v}; }

std::string raeumeText(int n) { return formatInt(n) + (n == 1 ? " Raum" : " Räume"); }

Ausgabezeile summenZeile(Ausgabezeile::Art art, const Summe& s, const std::string& zone) {
    Ausgabezeile z{art, std::vector<Zelle>(kSpalten)};
    z.zellen[SpZone] = text(zone);
    z.zellen[SpDatei] = text("Summe");
    z.zellen[SpRaum] = text(raeumeText(s.raeume));
    z.zellen[SpZuluft] = zahl(s.zuluft);
    z.zellen[SpAbluft] = zahl(s.abluft);
    z.zellen[SpAuslegung] = zahl(s.auslegung);
    z.zellen[SpDifferenz] = zahl(s.differenz);
    if (s.nichtGezaehlt) z.zellen[SpMeldung] = text(raeumeText(s.nichtGezaehlt) + " nicht gezählt");
    return z;
}

}  // namespace

std::vector<Ausgabezeile> Ausgabezeilen(const Tabelle& t) {
    std::vector<Ausgabezeile> out;
    for (const auto& g : t.zonen) {
        for (const auto& r : g.raeume) {
            Ausgabezeile z{Ausgabezeile::Art::Raum, std::vector<Zelle>(kSpalten)};
            z.zellen[SpZone] = text(g.summe.name);
            z.zellen[SpDatei] = text(r.eintrag.datei);
            z.zellen[SpNr] = text(r.werte.nr);
            z.zellen[SpRaum] = text(r.werte.bez);
            if (r.werte.fehler.empty()) {
                z.zellen[SpVolumen] = zahl(r.werte.volumen);
                z.zellen[SpFlaeche] = zahl(r.werte.flaeche);
                for (int i = 0; i < kKriterien; ++i)
                    z.zellen[SpKriterium0 + i] = zahl(r.werte.wert[std::size_t(i)]);
            }
            std::string zaehlt;
            for (int i = 0; i < kKriterien; ++i)
                if (r.eintrag.kriterien[std::size_t(i)])
                    zaehlt += (zaehlt.empty() ? "" : " ") + std::string(KriteriumNamen()[std::size_t(i)]);
            z.zellen[SpKriterien] = text(zaehlt);
            if (r.gezaehlt()) {
                z.zellen[SpZuluft] = zahl(r.zuluft);
                z.zellen[SpAbluft] = zahl(r.abluft);
            } else {
                z.zellen[SpMeldung] = text("nicht gezählt: " + r.fehler);
            }
            out.push_back(std::move(z));
        }
        out.push_back(summenZeile(Ausgabezeile::Art::Zone, g.summe, g.summe.name));
    }
    out.push_back(summenZeile(Ausgabezeile::Art::Gebaeude, t.gebaeude, t.gebaeude.name));
    return out;
}

std::vector<std::string> NichtGezaehlt(const Tabelle& t) {
    std::vector<std::string> out;
    for (const auto& z : t.zonen)
        for (const auto& r : z.raeume)
            if (!r.gezaehlt()) out.push_back(r.eintrag.datei + " nicht gezählt: " + r.fehler);
    return out;
}

namespace {

// The header and the rows, each cell through `zelle` (a text, or a number
// with `zahl`), joined by `trenner`, each line ended by `ende`.
std::string zeilenText(const Tabelle& t, const std::string& anfang, char trenner, const char* ende,
                       std::string (*text)(const std::string&), std::string (*zahl)(double, bool), bool komma) {
    std::string out = anfang;
    const auto zeile = [&](const std::vector<std::string>& zellen) {
        for (std::size_t i = 0; i < zellen.size(); ++i) {
            if (i) out += trenner;
            out += zellen[i];
        }
        out += ende;
    };
    std::vector<std::string> kopf;
    for (const auto& k : Spaltentitel()) kopf.push_back(text(k));
    zeile(kopf);
    for (const auto& z : Ausgabezeilen(t)) {
        std::vector<std::string> zellen;
        for (const auto& c : z.zellen) zellen.push_back(c.zahl ? zahl(*c.zahl, komma) : text(c.text));
        zeile(zellen);
    }
    return out;
}

std::string tsvText(const std::string& s) { return copyText(s); }
std::string tsvZahl(double v, bool komma) { return copyNumber(v, 3, CopyFormat{komma}); }

// A cell quoted when it holds the separator or a quote; one line per row.
std::string csvText(const std::string& s) {
    std::string t = copyText(s);
    if (t.find_first_of(";\"") == std::string::npos) return t;
    std::string out = "\"";
    for (char c : t) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}
std::string csvZahl(double v, bool komma) {
    std::string n = formatFixed(v, 3);
    if (komma)
        for (char& ch : n)
            if (ch == '.') ch = ',';
    return n;
}

}  // namespace

std::string TabellenText(const Tabelle& t, CopyFormat format) {
    return zeilenText(t, {}, '\t', "\n", tsvText, tsvZahl, format.decimalComma);
}

std::string CsvText(const Tabelle& t, bool dezimalkomma) {
    return zeilenText(t, "\xEF\xBB\xBF", ';', "\r\n", csvText, csvZahl, dezimalkomma);
}

}  // namespace gebaeude
