#pragma once
// Reading and formatting numbers, independent of the process locale.
//
// Reading follows the program's rule for form fields and file tokens: leading
// blanks are skipped, an optional sign, then the number at the start of the
// text; whatever stands behind it is ignored. "inf", "nan", hexadecimal
// floats and values outside the range of double are no numbers.

#include <optional>
#include <string>
#include <string_view>

// The double at the start of `text` ("%lf" semantics), or nothing.
std::optional<double> leadingDouble(std::string_view text);
// The integer at the start of `text` ("%d" semantics), saturated to 32 bits, or nothing.
std::optional<int> leadingInt(std::string_view text);

// "%.Nlf": fixed notation with `decimals` digits behind the point; a value
// that rounds to zero has no sign, and one that is no number shows as 0.
std::string formatFixed(double value, int decimals);
// The same, and in `readsAs` what leadingDouble reads from the text, where
// that is known without reading it (nothing otherwise).
std::string formatFixed(double value, int decimals, std::optional<double>& readsAs);
// The same, appended to `out`, with `point` as the decimal mark.
void appendFixed(std::string& out, double value, int decimals, char point = '.');
// "%lf": six decimals.
inline std::string formatLf(double value) { return formatFixed(value, 6); }
// "%d"
std::string formatInt(int value);
std::string formatUnsigned(unsigned value);

// Every comma of `text` replaced by a point.
std::string commaToPoint(std::string text);
