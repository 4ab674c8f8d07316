#pragma once
// Kavero --bericht FILE.INI [-o AUSGABE.pdf] ...: the reports of project files
// written without a window.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bericht.h"

struct BerichtAuftrag {
    std::string projekt;
    std::string pdf;  // the project file's path with ".pdf" unless named with -o
};

// A building (a folder or a building file), whose report is the building's.
bool IstGebaeude(const std::string& pfad);

// The files behind "--bericht" (`args` without it), each optionally followed
// by "-o PDF"; nothing for a wrong call (no file, -o without a file or name,
// an unknown option). `hilfePfad`: the program's help document, which a
// default output name never names.
std::optional<std::vector<BerichtAuftrag>> BerichtAuftraege(const std::vector<std::string>& args,
                                                            const std::string& hilfePfad = {});

// Writes the report to `pdf`, never over `projekt`; an empty text on
// success, otherwise the reason in German.
using BerichtSchreiber =
    std::function<std::string(const report::Bericht&, const std::string& pdf, const std::string& projekt)>;

// Loads each project file into a fresh program, as "Öffnen" does, and writes
// its report with `schreiben`. Messages go to the installed platform, errors
// to standard error. Returns 0 when every report was written, 1 when a file
// could not be read or a PDF not written (the other files are still done).
int BerichteSchreiben(const std::vector<BerichtAuftrag>& auftraege, const BerichtSchreiber& schreiben,
                      std::time_t zeit);
