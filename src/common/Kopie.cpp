#include "common/Kopie.h"

#include <algorithm>

#include "common/Zahlen.h"

std::string copyNumber(double value, int decimals, CopyFormat format) {
    std::string s = formatFixed(value, decimals);
    // formatFixed writes at most one point, that of the decimals.
    if (format.decimalComma) std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string copyText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            s += ' ';
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0 &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            // U+0080..U+009F: what the code page's undefined bytes are read as.
            s += ' ';
            ++i;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

void copyDouble(std::string& out, double value, CopyFormat format) {
    const std::size_t from = out.size();
    appendFixed(out, value, 3);
    if (format.decimalComma) std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', ',');
    out += '\t';
}

void copyInt(std::string& out, int value) {
    out += formatInt(value);
    out += '\t';
}

void copyCell(std::string& out, std::string_view text) {
    out += copyText(text);
    out += '\t';
}

std::size_t copyColumns(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}
