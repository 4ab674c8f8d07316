#include "common/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> leadingDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A number starts with a digit or with a point followed by a digit; this
    // keeps "inf", "nan" and "0x" prefixes (read as 0 then) out.
    if (i >= text.size()) return std::nullopt;
    if (!isDigit(text[i]) && !(text[i] == '.' && i + 1 < text.size() && isDigit(text[i + 1]))) return std::nullopt;
    double v = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero, as the C library does; overflow is no number.
        // Tell them apart by the exponent's sign.
        const char* p = first;
        while (p < last && (isDigit(*p) || *p == '.')) ++p;
        bool underflow = p < last && (*p == 'e' || *p == 'E') && p + 1 < last && p[1] == '-';
        if (!underflow) return std::nullopt;
        v = 0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<int> leadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
    long long v = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (text[i] - '0');
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string formatFixed(double value, int decimals) {
    // Results are kept finite by their calculations; this is the last guard
    // so that no "nan" or "inf" ever reaches a form, a file or the clipboard.
    if (!std::isfinite(value)) value = 0;
    char buf[400];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    // A value that rounds to zero shows no sign: "-0.0" would read as a result.
    if (buf[0] == '-' && std::all_of(buf + 1, ptr, [](char c) { return c == '0' || c == '.'; }))
        return std::string(buf + 1, ptr);
    return std::string(buf, ptr);
}

std::string formatInt(int value) {
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

std::string formatUnsigned(unsigned value) {
    char buf[16];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, ptr);
}

std::string commaToPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}
