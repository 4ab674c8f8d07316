#pragma once
// Expected values as the reference tables print them, with a tolerance matched to the
// digits given: half a unit of the last printed digit, which is the relative
// tolerance 0.5 * 10^-(significant digits - 1) / mantissa.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace physics_test {

struct Gedruckt {
    double wert = 0.0;
    double toleranz = 0.0;  // absolute, = half a unit of the last printed digit
};

inline Gedruckt gedruckt(std::string_view text) {
    Gedruckt g;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), g.wert);
    if (ec != std::errc{} || ptr != text.data() + text.size()) {
        g.wert = std::nan("");
        return g;
    }
    const auto punkt = text.find('.');
    const int stellen = punkt == std::string_view::npos ? 0 : static_cast<int>(text.size() - punkt - 1);
    g.toleranz = 0.5 * std::pow(10.0, -stellen);
    return g;
}

}  // namespace physics_test

// EXPECT that `actual` shows as the printed text `expected` (a string literal such as "2336.95").
#define EXPECT_PRINTED(actual, expected)                                                                 \
    do {                                                                                                 \
        const auto physics_test_g = ::physics_test::gedruckt(expected);                                  \
        EXPECT_NEAR((actual), physics_test_g.wert, physics_test_g.toleranz) << "printed " << (expected); \
    } while (0)
