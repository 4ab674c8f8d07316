#pragma once
// The input-read convention of the pages: how a form field becomes a record
// value, and how preset lists (editable combos with leading numbers) keep
// their index and typed text.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace platform {
class Dialog;
}

// Window text of an edit, or of the edit part of a combo (a selected entry's
// text), or of a static.
std::string fieldText(const platform::Dialog& dlg, int id);

// Reads a numeric field: commas become points (unless `replaceComma` is
// false), the record field is set to 0, the number at the start of the text
// is read. When nothing converts, message 102 with `name` is shown and false
// returned; the field stays 0.
bool readDouble(const platform::Dialog& dlg, int id, double& field, std::string_view name,
                bool replaceComma = true);
bool readInt(const platform::Dialog& dlg, int id, int& field, std::string_view name, bool replaceComma = true);

// The same on a given text (for preset lists whose text was taken already).
bool readDoubleText(const std::string& text, double& field, std::string_view name);
bool readIntText(const std::string& text, int& field, std::string_view name);

// Preset list, read side: `index` := the selection (-1 when typed); `text` :=
// the field text (commas replaced unless `replaceComma` is false) when the
// index is negative, else empty. Returns the field text, commas replaced as
// above, for reading the number from.
std::string readPreset(const platform::Dialog& dlg, int id, int& index, std::string& text,
                       bool replaceComma = true);

// What a preset number that does not read leaves in its record field: 0, or
// the value it held before.
enum class FailedValue { Zero, Kept };

// Preset list with a leading number: `index` := the selection (-1 when
// typed), `value` := the number at the start of the field text (commas
// replaced unless `replaceComma` is false), `text` := that field text when
// typed, else empty. When no number reads: message 102 with `name` and
// false; `text` stays, `value` is set as `failed` says.
bool readPresetNumber(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                      std::string_view name, FailedValue failed, bool replaceComma = true);

// Preset list whose number would not read: a typed text that names one of
// its entries by the words behind the entry's number ("Keine",
// "klassenraum", blanks around ignored) selects that entry, as if it had
// been chosen. A text that starts with a number stays typed. True when an
// entry was selected.
bool selectNamedPreset(platform::Dialog& dlg, int id);

// Preset list, display side: select `index`; when it is negative, show `text`
// in the edit part. An index the list does not have leaves no selection and
// an empty edit part.
void showPreset(platform::Dialog& dlg, int id, int index, const std::string& text);

// Limits applied after a read.
inline double clampValue(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clampValue(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Text of a label table entry, empty for an index outside the table.
template <class Table>
std::string labelAt(const Table& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(table)) return {};
    return std::string(table[static_cast<std::size_t>(index)]);
}
