#pragma once
// A workbook as plain data: sheets of cells with their values, formulas and
// formats. The building's table becomes one (Xlsx.cpp); the writer in
// building/xlsx/ turns it into a file with libxlsxwriter. The window loads
// that writer as a module when it first exports, so that no start pays for
// the library and what it draws in.

#include <optional>
#include <string>
#include <vector>

namespace gebaeude {

struct MappenZelle {
    enum class Art { Leer, Text, Zahl, Formel };
    enum class Format { Keins, Kopf, Zahl, SummeText, SummeZahl };
    Art art = Art::Leer;
    std::string text;  // Text: the text; Formel: the formula ("=SUM(M2:M5)")
    double zahl = 0;   // Zahl: the number; Formel: its value until the spreadsheet calculates
    Format format = Format::Keins;
};

struct MappenBlatt {
    struct Breite {
        int von, bis;    // columns, from 0
        double zeichen;  // width in characters
    };
    std::string name;
    std::vector<Breite> breiten;
    int fixierteZeilen = 0;  // rows that stay in view when scrolling
    std::vector<std::vector<MappenZelle>> zeilen;
};

struct Mappe {
    std::vector<MappenBlatt> blaetter;
};

// Writes `mappe` to `pfad`: empty on success, otherwise the reason in German.
using MappenSchreiber = std::string (*)(const Mappe& mappe, const std::string& pfad);

// The writer of libxlsxwriter (building/xlsx/, where the library is).
std::string MappeSchreiben(const Mappe& mappe, const std::string& pfad);

// The symbol of the module's entry, which returns its writer.
inline constexpr char kMappenSchreiberSymbol[] = "kaveroMappenSchreiber";
using MappenSchreiberHolen = MappenSchreiber (*)();

}  // namespace gebaeude
