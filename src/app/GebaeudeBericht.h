#pragma once
// The building report: the title block, the zone table with its sums, then
// the report of each room with the pages of the criteria that count for it.

#include <ctime>

#include "building/Gebaeude.h"
#include "building/Ordner.h"
#include "platform/Bericht.h"

// Each room of `t` is loaded again, as "Öffnen" loads it, for its pages.
report::Bericht GebaeudeBericht(const gebaeude::Gebaeude& g, const gebaeude::Tabelle& t, std::time_t zeit);
