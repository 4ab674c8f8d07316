// Tests of the moist-air functions.

#include "physics/FeuchteLuft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Genauigkeit.h"

namespace {

constexpr SaettFormel W = SaettFormel::Weit, P = SaettFormel::Potenz, M = SaettFormel::Magnus;

struct SaettDruckFall {
    SaettFormel formel;
    double temp;
    const char* erwartet;  // printed value [Pa]
    bool exakt;            // a fixed value of the formula: compared bit for bit
};

// Reference values.
constexpr SaettDruckFall kSaettDruck[] = {
    {M, 20.0, "2336.95", false},
    {M, 0.0, "610.5", true},
    {M, -10.0, "259.33", false},
    {M, 30.0, "4240.5", false},
    {P, 20.0, "2338.19", false},
    {P, 0.0, "611.01", false},
    {P, -10.0, "259.88", false},
    {W, 20.0, "2337.58", false},
    {W, 0.0, "610.7", true},
    {W, -10.0, "259.66", false},
    {W, -150.0, "0.0014", true},
    {W, 400.0, "22064000", true},
    {static_cast<SaettFormel>(7), 20.0, "0", true},
};

TEST(SaettDruck, Table) {
    for (const auto& f : kSaettDruck) {
        SCOPED_TRACE("SaettDruck(" + std::to_string(static_cast<int>(f.formel)) + ", " + std::to_string(f.temp) +
                     ")");
        const double ps = SaettDruck(f.formel, f.temp);
        if (f.exakt) EXPECT_EQ(ps, physics_test::gedruckt(f.erwartet).wert);
        else EXPECT_PRINTED(ps, f.erwartet);
    }
}

TEST(SaettDruck, ZeroUsesWaterBranch) {
    // The split is strict: 0 °C is water. Over ice the formulas differ, so
    // the values just below 0 come from the other branch but meet at 0.
    EXPECT_EQ(SaettDruck(M, 0.0), 610.5);
    EXPECT_EQ(SaettDruck(M, -0.0), 610.5);
    EXPECT_DOUBLE_EQ(SaettDruck(P, 0.0), 288.68 * std::pow(1.098, 8.02));
    EXPECT_DOUBLE_EQ(SaettDruck(P, -1e-12), 4.689 * std::pow(-1e-14 + 1.486, 12.3));
    EXPECT_EQ(SaettDruck(W, 0.0), 610.7);
}

TEST(SaettDruck, WideRangeLimits) {
    EXPECT_EQ(SaettDruck(W, -100.000001), 0.0014);
    EXPECT_NE(SaettDruck(W, -100.0), 0.0014);      // -100 itself uses the ice fit
    EXPECT_NE(SaettDruck(W, 374.15), 22064000.0);  // 374.15 itself uses the fit
    EXPECT_EQ(SaettDruck(W, 374.150001), 22064000.0);
    EXPECT_EQ(SaettDruck(W, 1e6), 22064000.0);
}

TEST(SaettDruck, UnknownSelectorGivesZero) {
    for (int formel : {-1, 3, 7, 100})
        for (double temp : {-50.0, 0.0, 20.0}) EXPECT_EQ(SaettDruck(static_cast<SaettFormel>(formel), temp), 0.0);
}

struct EnthalpieFall {
    SaettFormel formel;
    double temp, x, p;
    const char* erwartet;  // [kJ/kg]
};

constexpr EnthalpieFall kEnthalpie[] = {
    {M, 20.0, 7.3, 101325.0, "38.653"},
    {M, 20.0, 0.0, 101325.0, "20.12"},
    {M, 10.0, 20.0, 100000.0, "30.052"},  // above saturation: surplus as liquid water
    {M, 0.0, 5.0, 100000.0, "9.1645"},    // above saturation at exactly 0 °C: surplus as ice
};

TEST(Enthalpie, Table) {
    for (const auto& f : kEnthalpie) {
        SCOPED_TRACE("Enthalpie(" + std::to_string(static_cast<int>(f.formel)) + ", " + std::to_string(f.temp) +
                     ", " + std::to_string(f.x) + ", " + std::to_string(f.p) + ")");
        EXPECT_PRINTED(Enthalpie(f.formel, f.temp, f.x, f.p), f.erwartet);
    }
}

TEST(Enthalpie, SaturationOfTheFogCases) {
    EXPECT_PRINTED(SaettFeuchte(M, 10.0, 100000.0), "7.729");
    EXPECT_PRINTED(SaettFeuchte(M, 0.0, 100000.0), "3.821");
}

TEST(Enthalpie, DryAirAlone) {
    for (double temp : {-30.0, -0.5, 0.0, 12.5, 20.0, 45.0})
        EXPECT_DOUBLE_EQ(Enthalpie(M, temp, 0.0, 101325.0), 1006.0 * temp / 1000.0) << temp;
}

TEST(Enthalpie, IceThresholdIsOneThousandthDegree) {
    // 20 g/kg is far above saturation at these temperatures, so there is a surplus.
    const double p = 100000.0;
    const double x = 20.0;
    auto erwartet = [&](double temp, bool eis) {
        const double xk = x / 1000.0;
        const double xs = 622.0 / (DruckVerh(M, temp, p) - 1.0) / 1000.0;
        const double c = eis ? 2050.0 * temp - 333400.0 : 4190.0 * temp;
        return ((1860.0 * temp + 2501600.0) * xs + 1006.0 * temp + (xk - xs) * c) / 1000.0;
    };
    EXPECT_DOUBLE_EQ(Enthalpie(M, 0.0, x, p), erwartet(0.0, true));
    EXPECT_DOUBLE_EQ(Enthalpie(M, 0.0009, x, p), erwartet(0.0009, true));
    EXPECT_DOUBLE_EQ(Enthalpie(M, 0.001, x, p), erwartet(0.001, false));
    EXPECT_DOUBLE_EQ(Enthalpie(M, 5.0, x, p), erwartet(5.0, false));
    EXPECT_DOUBLE_EQ(Enthalpie(M, -5.0, x, p), erwartet(-5.0, true));
}

TEST(Enthalpie, PassesTheSelectorOn) {
    // Formula 0 and 2 give different saturation contents, so a foggy state differs.
    EXPECT_NE(Enthalpie(W, 10.0, 20.0, 100000.0), Enthalpie(M, 10.0, 20.0, 100000.0));
}

TEST(DruckVerh, RatioAndSubstitute) {
    EXPECT_DOUBLE_EQ(DruckVerh(M, 20.0, 101325.0), 101325.0 / SaettDruck(M, 20.0));
    // 100 °C at 101325 Pa: the ratio 0.992 is below 1.01, the substitute is 1.001 (not 1.01).
    EXPECT_PRINTED(101325.0 / SaettDruck(M, 100.0), "0.992");
    EXPECT_EQ(DruckVerh(M, 100.0, 101325.0), 1.001);
    // Just above and just below the threshold.
    const double ps = SaettDruck(M, 50.0);
    EXPECT_DOUBLE_EQ(DruckVerh(M, 50.0, 1.0101 * ps), 1.0101);
    EXPECT_EQ(DruckVerh(M, 50.0, 1.0099 * ps), 1.001);
}

TEST(SaettFeuchte, SubstituteGives622000) {
    EXPECT_PRINTED(SaettFeuchte(M, 100.0, 101325.0), "622000");
    EXPECT_DOUBLE_EQ(SaettFeuchte(M, 20.0, 101325.0), 622.0 / (DruckVerh(M, 20.0, 101325.0) - 1.0));
}

struct FeuchteFall {
    double temp, phi, p;
    const char* erwartet;  // [g/kg]
};

constexpr FeuchteFall kFeuchteGehalt[] = {
    {20.0, 50.0, 101325.0, "7.2566"},
};

TEST(FeuchteGehalt, Table) {
    for (const auto& f : kFeuchteGehalt) EXPECT_PRINTED(FeuchteGehalt(M, f.temp, f.phi, f.p), f.erwartet);
}

TEST(FeuchteGehalt, NeverAboveSaturation) {
    for (SaettFormel formel : {W, P, M}) {
        for (double temp = -40.0; temp <= 110.0; temp += 2.5) {
            SCOPED_TRACE("formula " + std::to_string(static_cast<int>(formel)) + ", " + std::to_string(temp) +
                         " °C");
            const double xs = SaettFeuchte(formel, temp, 101325.0);
            for (double phi : {0.0, 30.0, 80.0, 99.9, 100.0, 150.0}) {
                EXPECT_LE(FeuchteGehalt(formel, temp, phi, 101325.0), xs) << phi;
            }
            // phi = 100 gives the saturation content. The two quotients of the
            // algorithm (622 phi / (100 r - phi) and 622 / (r - 1)) are equal only
            // up to rounding and the smaller one is taken, so "exactly" holds to
            // about 1e-13 relative (cancellation in 100 r - 100 when r = 1.001).
            EXPECT_NEAR(FeuchteGehalt(formel, temp, 100.0, 101325.0), xs, 1e-12 * xs);
        }
    }
}

TEST(FeuchteGehalt, AboveHundredPercentGivesSaturation) {
    // phi above 100 (while 100 r > phi): x1 exceeds x2, the result is x2 exactly.
    for (double temp : {-10.0, 0.0, 20.0, 40.0}) {
        EXPECT_EQ(FeuchteGehalt(M, temp, 120.0, 101325.0), SaettFeuchte(M, temp, 101325.0)) << temp;
    }
}

TEST(RelFeuchte, GivesBackFiftyPercent) {
    EXPECT_PRINTED(RelFeuchte(M, 20.0, 7.2566, 101325.0), "50.00");
    EXPECT_DOUBLE_EQ(RelFeuchte(M, 20.0, FeuchteGehalt(M, 20.0, 50.0, 101325.0), 101325.0), 50.0);
}

TEST(RelFeuchte, CappedAtHundred) {
    const double xs = SaettFeuchte(M, 20.0, 101325.0);
    EXPECT_EQ(RelFeuchte(M, 20.0, 2.0 * xs, 101325.0), 100.0);
    EXPECT_EQ(RelFeuchte(M, 20.0, 50.0, 101325.0), 100.0);
    EXPECT_LE(RelFeuchte(M, 20.0, xs, 101325.0), 100.0);
    EXPECT_EQ(RelFeuchte(M, 20.0, 0.0, 101325.0), 0.0);
}

TEST(DichteTrocken, Table) { EXPECT_PRINTED(DichteTrocken(20.0, 7.3, 101325.0), "1.18945"); }

TEST(DichteTrocken, SameAsGasConstantForm) {
    for (double temp : {-20.0, 0.0, 20.0, 40.0})
        for (double x : {0.0, 5.0, 15.0})
            EXPECT_NEAR(DichteTrocken(temp, x, 101325.0),
                        101325.0 / ((287.22 + 461.519 * x / 1000.0) * (temp + 273.15)),
                        1e-12 * DichteTrocken(temp, x, 101325.0));
}

}  // namespace
