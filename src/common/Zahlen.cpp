#include "common/Zahlen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that a double holds exactly.
constexpr double kPow10Exakt[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The number at the start of `t` (a digit first) when it is digits with at
// most one point between digits, below 2^53 units of its last decimal, with
// at most 22 decimals and no exponent: then units / 10^decimals is one
// correctly rounded division of two exact doubles, which is what reading
// the text exactly gives. Nothing for any other text.
std::optional<double> dezimalSchnell(std::string_view t) {
    constexpr std::uint64_t kGrenze = std::uint64_t{1} << 53;
    const char* p = t.data();
    const char* const end = p + t.size();
    std::uint64_t units = 0;
    auto ziffern = [&] {
        for (; p < end && isDigit(*p); ++p) {
            if (units > (kGrenze - 10) / 10) return false;
            units = units * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        return true;
    };
    if (!ziffern()) return std::nullopt;
    std::ptrdiff_t decimals = 0;
    if (end - p >= 2 && *p == '.' && isDigit(p[1])) {
        const char* const first = ++p;
        if (!ziffern()) return std::nullopt;
        decimals = p - first;
    }
    if (p < end && (*p == 'e' || *p == 'E' || *p == '.')) return std::nullopt;
    if (decimals > 22) return std::nullopt;
    const double v = static_cast<double>(units);
    return decimals > 0 ? v / kPow10Exakt[decimals] : v;
}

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
    if (isDigit(text[i]))
        if (const std::optional<double> v = dezimalSchnell(text.substr(i))) return negative ? -*v : *v;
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

namespace {

constexpr std::uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// "00" to "99".
constexpr char kZiffernpaare[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// `count` digits of `value` (leading zeros included) before `end`; returns where they start.
char* digitsBefore(char* end, std::uint64_t value, int count) {
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, kZiffernpaare + 2 * (value % 100), 2);
        value /= 100;
    }
    if (count) *--end = static_cast<char>('0' + value % 10);
    return end;
}

// All digits of `value` before `end`.
char* digitsBefore(char* end, std::uint64_t value) {
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, kZiffernpaare + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, kZiffernpaare + 2 * value, 2);
        return end;
    }
    *--end = static_cast<char>('0' + value);
    return end;
}

// "%.*f" for the values the program shows: up to nine decimals and a result
// of less than 2^64 units of the last decimal. The value is m * 2^e exactly;
// m * 10^decimals * 2^e is rounded to the nearest integer, ties to even, in
// exact integer arithmetic, as the C library rounds the exact binary value.
// Writes backwards, ending at `end` (at least 32 chars after the buffer's
// start), and returns where the text starts, or nullptr when the value is
// outside that range. Sets `readsAs` to the number the text reads as, where
// that follows from its digits.
char* fixedFast(char* end, double value, int decimals, std::optional<double>* readsAs) {
    if (decimals < 0 || decimals > 9) return nullptr;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const std::uint64_t scale = kPow10[decimals];
    std::uint64_t units;
    if (m == 0 || e <= -84) {
        // Zero, or m * 10^decimals < 2^83 shifted 84 times or more: below one half.
        units = 0;
    } else if (e >= 0) {
        // An integer: m < 2^53, so m * 2^e fits while e <= 10.
        if (e > 10) return nullptr;
        const unsigned __int128 p = static_cast<unsigned __int128>(m << e) * scale;
        if (p >> 64) return nullptr;
        units = static_cast<std::uint64_t>(p);
    } else if (e > -64) {
        // The usual case, values from about 2^-11 on: the product's two
        // 64-bit halves shifted right by 1 to 63.
        const int shift = -e;
        const unsigned __int128 p = static_cast<unsigned __int128>(m) * scale;
        const auto lo = static_cast<std::uint64_t>(p);
        const auto hi = static_cast<std::uint64_t>(p >> 64);
        if (hi >> shift) return nullptr;
        units = (lo >> shift) | (hi << (64 - shift));
        const std::uint64_t rest = lo & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (units & 1))) {
            if (units == UINT64_MAX) return nullptr;
            ++units;
        }
    } else {
        const int shift = -e;
        const unsigned __int128 p = static_cast<unsigned __int128>(m) * scale;
        const unsigned __int128 q = p >> shift;
        if (q >> 64) return nullptr;
        units = static_cast<std::uint64_t>(q);
        const unsigned __int128 rest = p - (q << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (units & 1))) {
            if (units == UINT64_MAX) return nullptr;
            ++units;
        }
    }
    char* p = end;
    std::uint64_t whole = units;
    if (decimals > 0) {
        whole = units / scale;
        p = digitsBefore(p, units - whole * scale, decimals);
        *--p = '.';
    }
    p = digitsBefore(p, whole);
    // A value that rounds to zero shows no sign: "-0.0" would read as a result.
    if (negative && units != 0) *--p = '-';
    // The text reads as units / 10^decimals, one correctly rounded division
    // of two exact doubles while units stays below 2^53.
    if (readsAs && units < (std::uint64_t{1} << 53)) {
        const double v = static_cast<double>(units) / kPow10Exakt[decimals];
        *readsAs = negative && units != 0 ? -v : v;
    }
    return p;
}

// The text of a value outside fixedFast's range, through the library.
[[gnu::noinline]] void appendFixedSlow(std::string& out, double value, int decimals, char point) {
    char buf[400];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    // No sign on a value that rounds to zero, as above.
    const char* first = buf;
    if (buf[0] == '-' && std::all_of(buf + 1, ptr, [](char c) { return c == '0' || c == '.'; })) ++first;
    const std::size_t from = out.size();
    out.append(first, static_cast<std::size_t>(ptr - first));
    if (point != '.') std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', point);
}

// The texts of numbers written last, by their bits and decimals. A
// project's pages, a building's rooms and their copy lines write the same
// values again and again (defaults, equal rooms, a value shown and copied);
// looking one up costs a fraction of writing it.
class Geschrieben {
public:
    struct Eintrag {
        std::uint64_t bits = 0;
        int decimals = -1;  // -1: empty
        int punkt = -1;     // where the point stands, -1 for none
        std::size_t laenge = 0;
        std::optional<double> readsAs;
        char text[32];
    };
    Eintrag& fuer(std::uint64_t bits, int decimals) {
        const auto slot = ((bits ^ static_cast<std::uint64_t>(decimals)) * 0x9E3779B97F4A7C15ull) >> (64 - kBits);
        return eintraege_[slot];
    }
    // The table of this thread, or none yet: a thread gets one at its 256th
    // number. The window writes about 160 at its start and need not keep
    // 72 KB for them; a worker of kavero-cli has its table within its first
    // file.
    static Geschrieben* dieses() {
        thread_local std::unique_ptr<Geschrieben> g;
        thread_local unsigned bisher = 0;
        if (!g && ++bisher >= kAb) g = std::make_unique<Geschrieben>();
        return g.get();
    }

private:
    static constexpr unsigned kAb = 256;
    static constexpr int kBits = 10;
    std::array<Eintrag, std::size_t{1} << kBits> eintraege_;
};

void fixedAnhaengen(std::string& out, double value, int decimals, char point, std::optional<double>* readsAs) {
    // Results are kept finite by their calculations; this is the last guard
    // so that no "nan" or "inf" ever reaches a form, a file or the clipboard.
    if (!std::isfinite(value)) value = 0;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Geschrieben* const tabelle = Geschrieben::dieses();
    Geschrieben::Eintrag ohneTabelle;
    Geschrieben::Eintrag& e = tabelle ? tabelle->fuer(bits, decimals) : ohneTabelle;
    if (e.decimals != decimals || e.bits != bits) {
        char buf[sizeof e.text];
        char* const end = buf + sizeof buf;
        std::optional<double> liest;
        const char* text = fixedFast(end, value, decimals, &liest);
        if (!text) {
            appendFixedSlow(out, value, decimals, point);
            return;
        }
        e.laenge = static_cast<std::size_t>(end - text);
        std::memcpy(e.text, text, e.laenge);
        const void* p = std::memchr(e.text, '.', e.laenge);
        e.punkt = p ? static_cast<int>(static_cast<const char*>(p) - e.text) : -1;
        e.readsAs = liest;
        e.bits = bits;
        e.decimals = decimals;
    }
    const std::size_t from = out.size();
    out.append(e.text, e.laenge);
    if (point != '.' && e.punkt >= 0) out[from + static_cast<std::size_t>(e.punkt)] = point;
    if (readsAs) *readsAs = e.readsAs;
}

}  // namespace

void appendFixed(std::string& out, double value, int decimals, char point) {
    fixedAnhaengen(out, value, decimals, point, nullptr);
}

std::string formatFixed(double value, int decimals) {
    std::string out;
    fixedAnhaengen(out, value, decimals, '.', nullptr);
    return out;
}

std::string formatFixed(double value, int decimals, std::optional<double>& readsAs) {
    readsAs.reset();
    std::string out;
    fixedAnhaengen(out, value, decimals, '.', &readsAs);
    return out;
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
