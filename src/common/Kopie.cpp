#include "common/Kopie.h"

#include <algorithm>

#include "common/Zahlen.h"

std::string copyNumber(double value, int decimals, CopyFormat format) {
    std::string s;
    appendFixed(s, value, decimals, format.decimalComma ? ',' : '.');
    return s;
}

namespace {

// `text` with its control characters as blanks, appended to `out`: the runs
// between them go over as they are.
void appendCopyText(std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+0080..U+009F (0xC2 0x80..0x9F) is what the code page's undefined bytes are read as.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (c >= 0x20 && c != 0x7F && !c1) continue;
        out.append(text.data() + run, i - run);
        out += ' ';
        if (c1) ++i;
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

}  // namespace

std::string copyText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    appendCopyText(s, text);
    return s;
}

void copyDouble(std::string& out, double value, CopyFormat format) {
    appendFixed(out, value, 3, format.decimalComma ? ',' : '.');
    out += '\t';
}

void copyInt(std::string& out, int value) {
    out += formatInt(value);
    out += '\t';
}

void copyCell(std::string& out, std::string_view text) {
    // A line starts with a cell: room for a usual line saves its growing steps.
    if (out.capacity() < 320) out.reserve(320);
    appendCopyText(out, text);
    out += '\t';
}

std::size_t copyColumns(std::string_view line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}
