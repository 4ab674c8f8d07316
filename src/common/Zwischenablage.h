#pragma once
// Clipboard routine of the pages and the ventilation-zone row.

#include <array>
#include <string>

namespace platform {
class Dialog;
}

// Puts `text` on the clipboard as plain text; false when another program
// holds the clipboard (it keeps what it had then).
bool InZwischenablage(const platform::Dialog& page, const std::string& text);

// The 16 columns of a row for a ventilation-zone table, 1-based as the
// columns are numbered: [1] room number ... [16] Simu mark. Column 0 is unused.
struct ZonenZeile {
    std::array<std::string, 17> spalte;
    std::string& operator[](int col) { return spalte.at(static_cast<std::size_t>(col)); }
    // The columns joined by tabs, control characters of the texts as blanks
    // (see copyText); no line break at the end.
    std::string text() const;
};
