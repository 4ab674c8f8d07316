#include "building/Export.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "building/Mappe.h"
#include "common/Zahlen.h"
#include "project/Datei.h"

namespace gebaeude {

namespace {

namespace fs = std::filesystem;

// "M3" for row 2, column 12 (both from 0).
std::string zelle(int zeile, int spalte) {
    std::string name;
    for (int c = spalte + 1; c > 0; c = (c - 1) / 26) name.insert(name.begin(), char('A' + (c - 1) % 26));
    return name + formatInt(zeile + 1);
}

using Format = MappenZelle::Format;

MappenZelle text(std::string t, Format f = Format::Keins) { return {MappenZelle::Art::Text, std::move(t), 0, f}; }
MappenZelle formel(std::string f, double wert) {
    return {MappenZelle::Art::Formel, std::move(f), wert, Format::SummeZahl};
}

// The table on the first sheet (sums as formulas), the title block on the second.
Mappe mappeDerTabelle(const Tabelle& t, const Titelblock& titel) {
    MappenBlatt zonen;
    zonen.name = "Lüftungszonen";
    zonen.fixierteZeilen = 1;
    zonen.breiten = {{SpZone, SpZone, 18},         {SpDatei, SpDatei, 22},         {SpRaum, SpRaum, 22},
                     {SpVolumen, SpDifferenz, 12}, {SpKriterien, SpKriterien, 22}, {SpMeldung, SpMeldung, 50}};
    auto& kopf = zonen.zeilen.emplace_back();
    for (const std::string& s : Spaltentitel()) kopf.push_back(text(s, Format::Kopf));

    int zeile = 1;
    int zonenAnfang = 1;
    std::vector<int> zonenSummen;
    // "=A+B+..." over the zone sums of column `c`, "=0" without zones.
    const auto ueberZonen = [&](int c) {
        std::string f;
        for (int s : zonenSummen) f += (f.empty() ? "=" : "+") + zelle(s, c);
        return f.empty() ? std::string("=0") : f;
    };
    for (const auto& z : Ausgabezeilen(t)) {
        const bool summe = z.art != Ausgabezeile::Art::Raum;
        const bool zone = z.art == Ausgabezeile::Art::Zone;
        auto& reihe = zonen.zeilen.emplace_back(std::size_t(kSpalten));
        for (int c = 0; c < kSpalten; ++c) {
            const Zelle& v = z.zellen[std::size_t(c)];
            MappenZelle& m = reihe[std::size_t(c)];
            const double wert = v.zahl.value_or(0);
            // The sums as formulas, so that the spreadsheet follows an edited value.
            if (summe && (c == SpZuluft || c == SpAbluft)) {
                m = formel(
                    zone ? (zonenAnfang < zeile ? "=SUM(" + zelle(zonenAnfang, c) + ":" + zelle(zeile - 1, c) + ")"
                                                : std::string("=0"))
                         : ueberZonen(c),
                    wert);
            } else if (summe && c == SpAuslegung) {
                m = formel(
                    zone ? "=MAX(" + zelle(zeile, SpZuluft) + "," + zelle(zeile, SpAbluft) + ")" : ueberZonen(c),
                    wert);
            } else if (summe && c == SpDifferenz) {
                m = formel("=" + zelle(zeile, SpZuluft) + "-" + zelle(zeile, SpAbluft), wert);
            } else if (v.zahl) {
                m = {MappenZelle::Art::Zahl, {}, *v.zahl, summe ? Format::SummeZahl : Format::Zahl};
            } else if (!v.text.empty()) {
                m = text(v.text, summe ? Format::SummeText : Format::Keins);
            }
        }
        if (zone) {
            zonenSummen.push_back(zeile);
            zonenAnfang = zeile + 1;
        }
        ++zeile;
    }

    MappenBlatt projekt;
    projekt.name = "Projekt";
    projekt.breiten = {{0, 0, 14}, {1, 1, 60}};
    const std::pair<const char*, const std::string*> felder[] = {{"Projekt", &titel.Projekt},
                                                                 {"Bauherr", &titel.Bauherr},
                                                                 {"Planer", &titel.Planer},
                                                                 {"Anschrift", &titel.Anschrift},
                                                                 {"Datum", &titel.Datum}};
    for (const auto& [name, wert] : felder)
        projekt.zeilen.push_back({text(name, Format::Kopf), wert->empty() ? MappenZelle{} : text(*wert)});
    return {{std::move(zonen), std::move(projekt)}};
}

// Where the writer comes from, and the writer once it has been got.
struct Quelle {
    MappenSchreiberHolen holen = nullptr;
    bool geholt = false;
    MappenSchreiber schreiber = nullptr;
};
Quelle& quelle() {
    static Quelle q;
    return q;
}

MappenSchreiber schreiber() {
    Quelle& q = quelle();
    if (!q.geholt && q.holen) {
        q.schreiber = q.holen();
        q.geholt = true;
    }
    return q.schreiber;
}

}  // namespace

void XlsxSchreiberHolen(MappenSchreiberHolen holen) { quelle() = {holen, false, nullptr}; }

bool XlsxEingebaut() { return schreiber() != nullptr; }

std::string XlsxSchreiben(const std::string& pfad, const Tabelle& t, const Titelblock& titel) {
    const MappenSchreiber schreiben = schreiber();
    if (!schreiben) return "XLSX ist in dieses Programm nicht eingebaut.";
    // The library writes to a file of its own; the target is then replaced
    // by it as a whole, like every file the program writes.
    std::random_device zufall;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec) / ("kavero-" + formatUnsigned(zufall()) + ".xlsx");
    if (ec) return "Kein Ordner für temporäre Dateien.";
    const std::u8string tmp8 = tmp.u8string();
    const std::string tmpPfad(tmp8.begin(), tmp8.end());
    std::string grund = schreiben(mappeDerTabelle(t, titel), tmpPfad);
    if (grund.empty()) {
        std::ifstream in(tmp, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        grund =
            in.bad() || bytes.empty() ? "Die Arbeitsmappe kann nicht gelesen werden." : DateiErsetzen(pfad, bytes);
    }
    fs::remove(tmp, ec);
    return grund;
}

}  // namespace gebaeude
