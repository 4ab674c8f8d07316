// The limits of the field tables: where the two kinds of range part ways
// (a typed -0, the order of the bounds) and whole numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pages/Feld.h"

namespace {

TEST(Feld, LimitsKeepOrDropTheSignOfZeroAsTheirFieldsDid) {
    struct Fall {
        FeldGrenze grenze;
        double ein, aus;
        bool negativ;  // the result carries a minus sign
    };
    const Fall faelle[] = {
        {{}, -0.0, 0.0, true},
        {klemmen(0, 60), -0.0, 0.0, true},  // clamped fields have always kept a typed -0
        {begrenzen(0, 60), -0.0, 0.0, false},
        {klemmen(-30, 60), -31, -30, true},
        {begrenzen(-60, 60), 61, 60, false},
        {begrenzen(0, 100), -5, 0, false},
        // Down to hi first: a range whose hi lies below lo ends at lo.
        {begrenzen(10, 5), 7, 10, false},
        {klemmen(10, 5), 7, 10, false},
    };
    for (const Fall& f : faelle) {
        const double v = f.grenze.anwenden(f.ein);
        EXPECT_EQ(v, f.aus) << f.ein;
        EXPECT_EQ(std::signbit(v), f.negativ) << f.ein;
    }
}

TEST(Feld, WholeNumbersTakeTheSameLimits) {
    EXPECT_EQ(begrenzen(0, 1440).anwenden(0), 0);
    EXPECT_EQ(begrenzen(0, 1440).anwenden(-3), 0);
    EXPECT_EQ(begrenzen(0, 1440).anwenden(1441), 1440);
    EXPECT_EQ(klemmen(0, 50).anwenden(-1), 0);
    EXPECT_EQ(FeldGrenze{}.anwenden(-7), -7);
    // An open end is the type's own.
    constexpr double offen = std::numeric_limits<double>::infinity();
    EXPECT_EQ(begrenzen(0, offen).anwenden(2000000000), 2000000000);
    EXPECT_EQ(klemmen(-offen, 0).anwenden(-2000000000), -2000000000);
}

struct Satz {
    double a = 0, b = 0;
    int c = 0;
};

TEST(Feld, AStretchRunsFromOneRowToAnotherBothIncluded) {
    constexpr Feld<Satz> tabelle[] = {
        {1, &Satz::a, 1, "a"},
        {2, &Satz::b, 2, "b"},
        {3, &Satz::c, 0, "c"},
    };
    const auto mitte = Felder(tabelle, 2, 3);
    ASSERT_EQ(mitte.size(), 2u);
    EXPECT_EQ(mitte.front().name, "b");
    EXPECT_EQ(Felder(tabelle, 1, 1).size(), 1u);
    EXPECT_DEATH(Felder(tabelle, 3, 1), "");
    EXPECT_DEATH(Felder(tabelle, 1, 9), "");
}

}  // namespace
