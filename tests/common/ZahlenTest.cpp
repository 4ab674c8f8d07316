// Reading and formatting numbers, also under a locale with decimal commas.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <locale>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "common/Zahlen.h"

namespace {

struct DoubleCase {
    const char* text;
    std::optional<double> expected;
};

TEST(LeadingDouble, ReadsTheNumberAtTheStart) {
    // Reading takes the longest number at the start. "0x1A" gives 0 because the x ends it, and
    // "13.6e" leaves out an e without digits. The ends of the range differ: "1e-400" underflows to
    // 0, while "1e400" gives no value.
    const DoubleCase cases[] = {
        {"2.5", 2.5},
        {"  2.5 m", 2.5},
        {"-3", -3.0},
        {"+4.25", 4.25},
        {".5", 0.5},
        {"450 normale Außenluft", 450.0},
        {"1e3x", 1000.0},
        {"13.6e", 13.6},
        {"0x1A", 0.0},
        {"1e-400", 0.0},
        {"7.", 7.0},
        {"", std::nullopt},
        {"m 2.5", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e400", std::nullopt},
        {"Keine", std::nullopt},
        {"2,5", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingDouble(c.text), c.expected);
    }
}

// Short decimals are read without the library; every text must still read
// to the double the library reads, the nearest one: here digits of every
// length around 2^53 units, points, exponents and trailing text.
TEST(LeadingDouble, SameAsTheLibraryForEveryDecimal) {
    std::mt19937_64 zufall(7);
    // Some endings change the value and some only end it: "12" with "e5" is 1200000, with "e" it
    // stays 12. After a number that already has a point, ".5" is trailing text.
    const char* const enden[] = {"", " m", "e5", "E-3", "e", ",5", ".", ".5", "x", "\t1"};
    auto ziffern = [&](int n) {
        std::string z;
        for (int i = 0; i < n; ++i) z += static_cast<char>('0' + zufall() % 10);
        return z;
    };
    // 2^53 is 9007199254740992, from where on doubles are two apart: 9007199254740993 lies halfway
    // and reads as its even neighbour 9007199254740992. The text with 22 zeros is 1e-23, one
    // decimal past 10^22, the largest power of ten a double holds exactly.
    std::vector<std::string> texte = {"9007199254740991",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "0.1",
                                      "0.30000000000000004",
                                      "2.675",
                                      "1.0005",
                                      "4503599627370495.5",
                                      "0." + std::string(22, '0') + "1",
                                      "1." + std::string(22, '9'),
                                      "123456789012345678901234567890"};
    for (int n = 0; n < 200000; ++n) {
        std::string t = zufall() % 4 == 0 ? "-" : "";
        t += ziffern(1 + static_cast<int>(zufall() % 18));
        if (zufall() % 3) t += "." + ziffern(1 + static_cast<int>(zufall() % 24));
        t += enden[zufall() % std::size(enden)];
        texte.push_back(t);
    }
    for (const std::string& t : texte) {
        const bool minus = t[0] == '-';
        double erwartet = 0;
        // The reference reads the digits without the sign and negates afterwards, so that "-0"
        // expects -0.0.
        const char* anfang = t.data() + (minus ? 1 : 0);
        const auto [ende, fehler] = std::from_chars(anfang, t.data() + t.size(), erwartet);
        ASSERT_EQ(fehler, std::errc()) << t;
        const std::optional<double> gelesen = leadingDouble(t);
        ASSERT_TRUE(gelesen) << t;
        const double soll = minus ? -erwartet : erwartet;
        // Comparing bytes also tells -0.0 from 0.0, which == takes as equal.
        ASSERT_EQ(std::memcmp(&*gelesen, &soll, sizeof soll), 0) << t << ": " << *gelesen << " != " << soll;
    }
}

TEST(LeadingInt, ReadsAndSaturates) {
    // Numbers that are too large stop at the limits of int. The lowest is written as -2147483647 -
    // 1 because 2147483648 does not fit an int literal. A leading point is no integer, although
    // leadingDouble accepts ".5".
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1440", 1440},
        {" -3 min", -3},
        {"5.7", 5},
        {"+12", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {"18446744073709551616", 2147483647},  // 2^64: no wrap-around to 0
        {"", std::nullopt},
        {"x1", std::nullopt},
        {"-", std::nullopt},
        {".5", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(leadingInt(text), expected);
    }
}

TEST(FormatFixed, RoundsLikeTheCLibrary) {
    EXPECT_EQ(formatFixed(155.4109, 1), "155.4");
    EXPECT_EQ(formatFixed(3.7, 2), "3.70");
    EXPECT_EQ(formatFixed(0.125, 2), "0.12");  // 0.125 is exact: ties to even
    EXPECT_EQ(formatFixed(2.675, 2), "2.67");  // binary value lies below the tie
    EXPECT_EQ(formatFixed(1537.4, 0), "1537");
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0") << "no sign on a value that rounds to zero";
    EXPECT_EQ(formatFixed(-0.0, 3), "0.000");
    // The double nearest to 0.05 lies slightly above it, so this is no tie: it rounds away from
    // zero and keeps its sign.
    EXPECT_EQ(formatFixed(-0.05, 1), "-0.1");
    EXPECT_EQ(formatLf(1549.0), "1549.000000");
    EXPECT_EQ(formatFixed(1e20, 3), "100000000000000000000.000");
    EXPECT_EQ(formatInt(-1), "-1");
}

// "%.*f" of the C library, without the sign of a value that rounds to zero.
std::string printfFixed(double value, int decimals) {
    // The longest text here has 328 characters: a sign, 309 digits, a point and 17 decimals. The
    // buffer therefore holds it whole, and n is its true length. Many more decimals would need a
    // larger buffer.
    std::vector<char> buf(420);
    const int n = std::snprintf(buf.data(), buf.size(), "%.*f", decimals, value);
    std::string s(buf.data(), static_cast<std::size_t>(n));
    // Only zeros and a point after the minus mean a value rounded to zero: "-0.0" loses its sign,
    // "-0.1" keeps it.
    if (s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

TEST(FormatFixed, SameAsTheCLibraryForEveryDouble) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  5e-324,
                                  -5e-324,
                                  2.2250738585072009e-308,  // the largest subnormal
                                  2.2250738585072014e-308,
                                  1e308,
                                  -1e308,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::epsilon(),
                                  0.5,
                                  1.5,
                                  2.5,
                                  -2.5,
                                  0.125,
                                  0.375,
                                  2.675,
                                  1.0005,
                                  999999.9999995,
                                  9.9999999995,
                                  4503599627370495.5,  // 2^52 - 0.5: the last tie below the integers
                                  4503599627370497.0,
                                  9007199254740993.0,
                                  18446744073709551615.0,
                                  1844674407370955.1615,
                                  1e19,
                                  1e20,
                                  123456789012.345678};
    std::mt19937_64 random(20261219);
    // Any bit pattern, values as a form shows them, and exact ties at every number of decimals.
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // NaN and infinity are left out because formatFixed shows them as zero and snprintf does
        // not.
        if (std::isfinite(d)) values.push_back(d);
        // Whole numbers from -10000000 to 10000000 over 10^0 to 10^6, for example 1234567 / 10^3 =
        // 1234.567. The cast to a signed type comes before the subtraction, which would otherwise
        // wrap below zero.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() % 20000001) - 10000000) /
                         std::pow(10.0, static_cast<double>(random() % 7)));
        // Half a unit over 2^k is an exact binary value whose last decimal is a 5 in place k + 1.
        // With 0 and k = 2 it is 0.5 / 4 = 0.125, a tie at two decimals.
        values.push_back((static_cast<double>(random() % 100000) + 0.5) /
                         static_cast<double>(1u << (random() % 12)));
        // Every binary exponent around the one where the product needs more than 64 bits.
        const auto mantissa = static_cast<double>((random() >> 11) | (std::uint64_t{1} << 52));
        // mantissa has its top bit set and lies in [2^52, 2^53), so the result lies in [2^-k,
        // 2^(1-k)) for k from 0 to 39.
        values.push_back(std::ldexp(mantissa, -52 - static_cast<int>(i % 40)));
    }
    for (const double v : values) {
        for (const int decimals : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 17}) {
            const std::string expected = printfFixed(v, decimals);
            ASSERT_EQ(formatFixed(v, decimals), expected) << std::hexfloat << v << " with " << decimals;
            std::string appended = "x";
            appendFixed(appended, v, decimals);
            ASSERT_EQ(appended, "x" + expected);
            std::string withComma;
            appendFixed(withComma, v, decimals, ',');
            std::string expectedComma = expected;
            std::replace(expectedComma.begin(), expectedComma.end(), '.', ',');
            ASSERT_EQ(withComma, expectedComma) << std::hexfloat << v << " with " << decimals;
            // What the text reads as, where the writer knows it, is what reading it gives.
            std::optional<double> readsAs;
            // readsAs may stay empty. Where it is set, it must match the parsed text bit for bit,
            // including the sign of a zero.
            formatFixed(v, decimals, readsAs);
            if (readsAs) {
                const std::optional<double> read = leadingDouble(expected);
                ASSERT_TRUE(read);
                ASSERT_EQ(std::memcmp(&*readsAs, &*read, sizeof(double)), 0) << expected;
            }
        }
    }
}

TEST(FormatFixed, NeverShowsNanOrInf) {
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "0.0");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::infinity(), 2), "0.00");
}

// A numpunct with a decimal comma, so the test does not depend on installed locales.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(Zahlen, SameResultsUnderADecimalCommaLocale) {
    // std::locale takes ownership of the facet, so nothing deletes it here.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    // The C library keeps a locale of its own. Where no German one is installed, setlocale returns
    // null and changes nothing, and the test still covers the C++ side.
    const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!cLocale) cLocale = std::setlocale(LC_NUMERIC, "de_DE");
    EXPECT_EQ(leadingDouble("2.5"), 2.5);
    EXPECT_EQ(leadingDouble("2,5"), 2.0);
    EXPECT_EQ(formatFixed(2.5, 3), "2.500");
    EXPECT_EQ(formatLf(-0.5), "-0.500000");
    // Both locales belong to the whole process. EXPECT lets the test reach these lines even after
    // a failure; otherwise printfFixed could write commas in later tests.
    std::locale::global(before);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(CommaToPoint, ReplacesEveryComma) { EXPECT_EQ(commaToPoint("1,5,2 m"), "1.5.2 m"); }

}  // namespace
