#include "cli/Gebaeude.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/RaumLaden.h"
#include "building/Export.h"
#include "building/GebaeudeDatei.h"
#include "building/Ordner.h"
#include "common/Kopie.h"
#include "platform/headless/HeadlessPlatform.h"
#include "project/Datei.h"

namespace {

constexpr char kUsage[] =
    "Aufruf: kavero-cli --gebaeude ORDNER|DATEI.kavero [--csv AUSGABE.csv] [--xlsx AUSGABE.xlsx] [--komma]\n"
    "Lädt jeden Raum des Gebäudes und gibt die Lüftungszonentabelle tabulatorgetrennt aus:\n"
    "eine Zeile je Raum, eine Summenzeile je Zone und für das Gebäude.\n";

bool schreiben(const std::string& ziel, const gebaeude::Gebaeude& g, const std::string& art,
               const std::function<std::string()>& tun) {
    if (gebaeude::GehoertZumGebaeude(g, ziel)) {
        std::fprintf(stderr, "kavero-cli: %s nicht geschrieben: die Datei gehört zum Gebäude\n", ziel.c_str());
        return false;
    }
    const std::string grund = tun();
    if (grund.empty()) return true;
    std::fprintf(stderr, "kavero-cli: %s %s nicht geschrieben: %s\n", art.c_str(), ziel.c_str(), grund.c_str());
    return false;
}

}  // namespace

int GebaeudeKommando(int argc, char** argv, int at, CopyFormat format) {
    std::string quelle, csv, xlsx;
    bool komma = format.decimalComma;  // also when given before --gebaeude
    for (int i = at + 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--csv" || a == "--xlsx") && i + 1 < argc && argv[i + 1][0] != '\0') {
            (a == "--csv" ? csv : xlsx) = argv[++i];
        } else if (a == "--komma") {
            komma = true;
        } else if (quelle.empty() && !a.empty() && a[0] != '-') {
            quelle = a;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (quelle.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    platform::HeadlessPlatform headless("kavero-cli");
    const gebaeude::Geoeffnet offen = gebaeude::GebaeudeOeffnen(quelle);
    if (!offen.gebaeude) {
        std::fprintf(stderr, "kavero-cli: %s\n", offen.fehler.c_str());
        return 1;
    }
    const gebaeude::Gebaeude& g = *offen.gebaeude;
    const gebaeude::Tabelle t = gebaeude::TabelleBerechnen(g, gebaeude::RaumLaden);
    const std::string text = gebaeude::TabellenText(t, CopyFormat{komma});
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    int status = 0;
    for (const auto& z : gebaeude::NichtGezaehlt(t)) {
        std::fprintf(stderr, "kavero-cli: %s\n", z.c_str());
        status = 1;
    }
    if (!csv.empty() && !schreiben(csv, g, "CSV", [&] { return DateiErsetzen(csv, gebaeude::CsvText(t, komma)); }))
        status = 1;
    if (!xlsx.empty()) {
        if (!gebaeude::XlsxEingebaut()) {
            std::fputs("kavero-cli: XLSX ist in dieses Programm nicht eingebaut; --csv schreibt CSV\n", stderr);
            status = 1;
        } else if (!schreiben(xlsx, g, "XLSX", [&] { return gebaeude::XlsxSchreiben(xlsx, t, g.daten.titel); })) {
            status = 1;
        }
    }
    return status;
}
