#pragma once
// The texts the pages put on the clipboard: copy lines, zone rows and single
// values. A spreadsheet takes them cell by cell, so
// - a number shows a decimal point, or a decimal comma when the user chose
//   it (a spreadsheet with German settings reads "848.760" as 848760): the
//   caller says which with the copy format;
// - a text shows line breaks and the other control characters as blanks:
//   one copy is always one line of cells.
// The project file has its own writer (project/Token.h) and never changes
// with this choice.

#include <string>
#include <string_view>

// How a copy writes its numbers. The main window holds the user's choice
// ("Dezimalkomma beim Kopieren") and hands it to the pages, kavero-cli takes
// it from --komma.
struct CopyFormat {
    bool decimalComma = false;  // a comma instead of the decimal point
};

// "%.Nlf" of `value` with the decimal mark of `format`.
std::string copyNumber(double value, int decimals, CopyFormat format);
// `text` with every control character (below 0x20, DEL and U+0080..U+009F)
// as one blank.
std::string copyText(std::string_view text);

// One cell of a copy line followed by its tab: a number with three decimals,
// an integer, a text.
void copyDouble(std::string& out, double value, CopyFormat format);
void copyInt(std::string& out, int value);
void copyCell(std::string& out, std::string_view text);

// The cells of a copy line or row (tabs + 1).
std::size_t copyColumns(std::string_view line);
