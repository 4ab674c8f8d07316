#pragma once
// The check of the comparisons. Every comparison is kept in the test report
// (gtest XML/JSON output, one property per case: program value, reference
// value, deviation), so the figures can be listed as they are.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "Referenz.h"

namespace referenz {

// Expects the program's value within the limit of the comparison and records the case.
inline void pruefe(const Vergleich& v) {
    const double abweichung = v.abweichung();
    const bool relativ = v.art == Grenze::Relativ;
    char text[160];
    std::snprintf(text, sizeof text, "programm=%.6g referenz=%.6g abweichung=%+.3g%s", v.programm, v.referenz,
                  relativ ? 100 * abweichung : abweichung, relativ ? " %" : "");
    ::testing::Test::RecordProperty(v.fall, text);
    EXPECT_LE(std::fabs(abweichung), v.grenze) << v.fall << ": " << text;
}

template <class Liste>
void pruefe(const Liste& vergleiche) {
    for (const Vergleich& v : vergleiche) pruefe(v);
}

}  // namespace referenz
