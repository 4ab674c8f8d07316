// Tests of the occupant functions.

#include "physics/Personen.h"

#include <gtest/gtest.h>

#include <string>

#include "Genauigkeit.h"
#include "platform/testing/FakePlatform.h"

namespace {

using platform::FakePlatform;

// Every test runs with the recording platform, so that a message that should
// not come shows up as a recorded box instead of aborting.
class Personen : public ::testing::Test {
protected:
    FakePlatform fake;
};

// ---------------------------------------------------------------- CO2Abgabe

struct AbgabeFall {
    int akt, alter;
    const char* erwartet;  // [l/(h Pers.)]
};

// The age-band table, the two adult activities and the school-grade table, cell by cell.
constexpr AbgabeFall kAbgabeTabellen[] = {
    {0, 0, "2.3"},  {0, 1, "4.8"},  {0, 2, "9.7"},  {0, 3, "14.3"},  {0, 4, "20.0"},  {0, 5, "21.7"},
    {1, 0, "4.8"},  {1, 1, "9.7"},  {1, 2, "20.0"}, {1, 3, "28.3"},  {1, 4, "38.3"},  {1, 5, "43.3"},
    {2, 0, "9.7"},  {2, 1, "20.0"}, {2, 2, "38.3"}, {2, 3, "58.3"},  {2, 4, "76.7"},  {2, 5, "85.0"},
    {3, 0, "16.7"}, {3, 1, "33.3"}, {3, 2, "66.7"}, {3, 3, "101.7"}, {3, 4, "135.0"}, {3, 5, "151.7"},
    {4, 0, "20.0"}, {4, 3, "20.0"}, {4, 5, "20.0"}, {5, 1, "13.6"},  {5, 5, "13.6"},  {6, 6, "15.6"},
    {6, 7, "18.9"}, {7, 6, "19.4"}, {7, 7, "22.0"}, {8, 6, "33.6"},  {8, 7, "43.5"},
};

// Reference values (all without a message).
constexpr AbgabeFall kAbgabeRand[] = {
    {1, 5, "43.3"},
    {4, 2, "20.0"},
    {4, 5, "20.0"},
    {5, 0, "13.6"},
    {6, 7, "18.9"},
    {8, 6, "33.6"},
    {6, 3, "0"},
    {2, -1, "0"},
    {4, -1, "20.0"},
    {0, 8, "0"},
    // further combinations outside the tables
    {-1, 2, "0"},
    {7, 0, "0"},
    {8, 5, "0"},
    {5, -3, "13.6"},
    {9, 3, "0"},
    {6, 8, "0"},
    {0, 100, "0"},
};

TEST_F(Personen, CO2AbgabeTables) {
    for (const auto& f : kAbgabeTabellen) {
        SCOPED_TRACE("CO2Abgabe(" + std::to_string(f.akt) + ", " + std::to_string(f.alter) + ")");
        EXPECT_PRINTED(CO2Abgabe(f.akt, f.alter), f.erwartet);
    }
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(Personen, CO2AbgabeEdgeCasesWithoutMessage) {
    for (const auto& f : kAbgabeRand) {
        SCOPED_TRACE("CO2Abgabe(" + std::to_string(f.akt) + ", " + std::to_string(f.alter) + ")");
        EXPECT_PRINTED(CO2Abgabe(f.akt, f.alter), f.erwartet);
        EXPECT_TRUE(fake.boxes.empty());
    }
}

// The function shows nothing itself: it says why it gave 0, and the page
// turns that into message 110.
TEST_F(Personen, CO2AbgabeSchoolGradeWithoutRoomKindSaysSo) {
    for (int akt : {0, 1, 2, 3, 4, 5, -1, 9}) {
        for (int alter : {6, 7}) {
            SCOPED_TRACE("CO2Abgabe(" + std::to_string(akt) + ", " + std::to_string(alter) + ")");
            PersonenHinweise hinweise;
            EXPECT_EQ(CO2Abgabe(akt, alter, &hinweise), 0.0);
            EXPECT_EQ(hinweise, PersonenHinweise{PersonenHinweis::RaumartWaehlen});
            EXPECT_EQ(CO2Abgabe(akt, alter), 0.0);  // without a list to add to
        }
    }
    EXPECT_TRUE(fake.boxes.empty());
}

// -------------------------------------------------------------- CO2KonzEnde

struct KonzFall {
    double V, Q, cZu, cAnf, E;
    int t;
    const char* erwartet;  // [ppm]
};

constexpr KonzFall kKonzEnde[] = {
    {42.0, 0.0, 400.0, 400.0, 20.0, 60, "876.19"},    // linear rise
    {42.0, 100.0, 400.0, 400.0, 20.0, 60, "581.51"},  // exponential approach
    {42.0, 0.0, 400.0, 400.0, 20.0, 120, "1352.38"},
    {42.0, 100.0, 400.0, 400.0, 20.0, 0, "400"},  // t = 0: the start value
};

TEST_F(Personen, CO2KonzEndeTable) {
    for (const auto& f : kKonzEnde) {
        SCOPED_TRACE("Q = " + std::to_string(f.Q) + ", t = " + std::to_string(f.t));
        EXPECT_PRINTED(CO2KonzEnde({.V = f.V, .Q = f.Q, .cZu = f.cZu, .cAnf = f.cAnf, .E = f.E}, f.t), f.erwartet);
    }
}

TEST_F(Personen, CO2KonzEndeApproachesSteadyState) {
    // After many air changes: c_zu + 1000 E / Q.
    EXPECT_DOUBLE_EQ(CO2KonzEnde({.V = 42.0, .Q = 100.0, .cZu = 400.0, .cAnf = 900.0, .E = 20.0}, 100000),
                     400.0 + 1000.0 * 20.0 / 100.0);
    // Start above the steady state: the concentration falls.
    EXPECT_LT(CO2KonzEnde({.V = 42.0, .Q = 100.0, .cZu = 400.0, .cAnf = 2000.0, .E = 20.0}, 30), 2000.0);
}

// ------------------------------------------------------------ CO2KonzMittel

constexpr KonzFall kKonzMittel[] = {
    {42.0, 0.0, 400.0, 400.0, 20.0, 60, "638.10"},
    {42.0, 100.0, 400.0, 400.0, 20.0, 60, "523.77"},
    {42.0, 0.0, 400.0, 400.0, 20.0, 120, "876.19"},
};

TEST_F(Personen, CO2KonzMittelTable) {
    for (const auto& f : kKonzMittel) {
        SCOPED_TRACE("Q = " + std::to_string(f.Q) + ", t = " + std::to_string(f.t));
        EXPECT_PRINTED(CO2KonzMittel({.V = f.V, .Q = f.Q, .cZu = f.cZu, .cAnf = f.cAnf, .E = f.E}, f.t),
                       f.erwartet);
    }
}

TEST_F(Personen, CO2KonzMittelAtTimeZeroIsStart) {
    EXPECT_EQ(CO2KonzMittel({.V = 42.0, .Q = 100.0, .cZu = 400.0, .cAnf = 523.0, .E = 20.0}, 0), 523.0);
    EXPECT_EQ(CO2KonzMittel({.V = 42.0, .Q = 0.0, .cZu = 400.0, .cAnf = 611.0, .E = 20.0}, 0), 611.0);
}

TEST_F(Personen, ArgumentOrdersDiffer) {
    // Start 600, emission 20: the two functions read them from different positions.
    const double ende = CO2KonzEnde({.V = 42.0, .Q = 0.0, .cZu = 400.0, .cAnf = 600.0, .E = 20.0}, 60);
    const double mittel = CO2KonzMittel({.V = 42.0, .Q = 0.0, .cZu = 400.0, .cAnf = 600.0, .E = 20.0}, 60);
    EXPECT_PRINTED(ende, "1076.19");
    EXPECT_PRINTED(mittel, "838.10");
}

// --------------------------------------------------------- LuftrateBelegung

struct BelegungFall {
    double V, E, cZu, cAusleg, cAnf;
    int t;
    const char* erwartet;  // [m³/h]
    int durchlaeufe;       // passes until convergence
};

constexpr BelegungFall kBelegung[] = {
    // Many air changes during the occupancy: steady state in the first pass.
    {42.0, 170.8, 450.0, 1400.0, 450.0, 1440, "179.8", 1},
    {42.0, 170.8, 450.0, 1400.0, 450.0, 30, "149.49", 6},
    // The room volume alone keeps the concentration below the design value.
    {200.0, 40.0, 400.0, 1000.0, 400.0, 5, "0.00", 3},
    // Design equals supply: start at 0, which is a fixed point.
    {42.0, 170.8, 450.0, 450.0, 450.0, 30, "0", 1},
    // No occupancy time: the first pass jumps to the fixed point 0.
    {42.0, 170.8, 450.0, 1400.0, 450.0, 0, "0", 2},
};

TEST_F(Personen, LuftrateBelegungTable) {
    for (const auto& f : kBelegung) {
        SCOPED_TRACE("V = " + std::to_string(f.V) + ", E = " + std::to_string(f.E) +
                     ", t = " + std::to_string(f.t));
        EXPECT_PRINTED(LuftrateBelegung(f.V, f.E, f.cZu, f.cAusleg, f.cAnf, f.t), f.erwartet);
        const OccupancyIteration it = iterateOccupancyFlow(f.V, f.E, f.cZu, f.cAusleg, f.cAnf, f.t);
        EXPECT_TRUE(it.converged);
        EXPECT_EQ(it.passes, f.durchlaeufe);
        EXPECT_EQ(it.flow, LuftrateBelegung(f.V, f.E, f.cZu, f.cAusleg, f.cAnf, f.t));
    }
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(Personen, LuftrateBelegungNearZeroAfterThreePasses) {
    const double q = LuftrateBelegung(200.0, 40.0, 400.0, 1000.0, 400.0, 5);
    EXPECT_GE(q, 0.0);
    EXPECT_LT(q, 0.01);
}

TEST_F(Personen, LuftrateBelegungDesignEqualsSupplyIsExactlyZero) {
    EXPECT_EQ(LuftrateBelegung(42.0, 170.8, 450.0, 450.0, 450.0, 30), 0.0);
    EXPECT_EQ(LuftrateBelegung(42.0, 170.8, 450.0, 450.0, 450.0, 1440), 0.0);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(Personen, LuftrateBelegungMeetsDesignAtTheEnd) {
    // At the fixed point the end concentration equals the design value.
    const double q = LuftrateBelegung(42.0, 170.8, 450.0, 1400.0, 450.0, 30);
    EXPECT_NEAR(CO2KonzEnde({.V = 42.0, .Q = q, .cZu = 450.0, .cAnf = 450.0, .E = 170.8}, 30), 1400.0, 0.5);
    const double q2 = LuftrateBelegung(42.0, 170.8, 450.0, 1400.0, 450.0, 1440);
    EXPECT_NEAR(CO2KonzEnde({.V = 42.0, .Q = q2, .cZu = 450.0, .cAnf = 450.0, .E = 170.8}, 1440), 1400.0, 0.5);
}

// Inputs that do not converge within 100 passes.
struct KeineKonvergenzFall {
    const char* warum;
    double V, E, cZu, cAusleg, cAnf;
    int t;
};

constexpr KeineKonvergenzFall kKeineKonvergenz[] = {
    // Creeping: 30 persons' worth of CO2 (600 l/h) in 1000 m³ for 60 min raise
    // the concentration exactly from 400 to the design value 1000 without any
    // air. The passes creep towards the fixed point 0 with steps of about
    // 2 V / (T n²), still 0.19 m³/h in pass 100 (Q about 19.4 m³/h).
    {"creeping towards 0", 1000.0, 600.0, 400.0, 1000.0, 400.0, 60},
    // Oscillation: a design value below the supply concentration cannot be
    // reached. The start value is negative, the passes jump between
    // g / D = -400 and 5.47e6 m³/h.
    {"oscillating", 42.0, 20.0, 450.0, 400.0, 450.0, 60},
    // The same with a start above the supply: the passes settle into a
    // two-cycle between about 49.0 and -86.6 m³/h.
    {"two-cycle", 42.0, 20.0, 450.0, 400.0, 800.0, 60},
};

TEST_F(Personen, LuftrateBelegungNotConvergedSaysSo) {
    for (const auto& f : kKeineKonvergenz) {
        SCOPED_TRACE(f.warum);
        const OccupancyIteration it = iterateOccupancyFlow(f.V, f.E, f.cZu, f.cAusleg, f.cAnf, f.t);
        EXPECT_FALSE(it.converged);
        EXPECT_EQ(it.passes, 100);

        PersonenHinweise hinweise;
        EXPECT_EQ(LuftrateBelegung(f.V, f.E, f.cZu, f.cAusleg, f.cAnf, f.t, &hinweise), 0.0);
        EXPECT_EQ(hinweise, PersonenHinweise{PersonenHinweis::KeineKonvergenz});
    }
    EXPECT_TRUE(fake.boxes.empty());  // the page shows message 103
}

TEST_F(Personen, LuftrateBelegungCreepingCaseConvergesWithMorePasses) {
    // The creeping case is a genuine slow convergence, not a fault of the
    // inputs: with a shorter occupancy (45 min) the fixed point 0 attracts
    // geometrically and the iteration converges (in 25 passes).
    const OccupancyIteration it = iterateOccupancyFlow(1000.0, 600.0, 400.0, 1000.0, 400.0, 45);
    EXPECT_TRUE(it.converged);
    EXPECT_LT(it.passes, 100);
}

// --------------------------------------------------------- LuftrateGebaeude

struct RateFall {
    int kat, spalte;
    const char* erwartet;  // [m³/(h m²)]
};

constexpr RateFall kGebaeude[] = {
    // the whole table, l/(s m²) x 3.6
    {1, 0, "1.80"},
    {1, 1, "3.6"},
    {1, 2, "7.2"},
    {2, 0, "1.260"},
    {2, 1, "2.52"},
    {2, 2, "5.04"},
    {3, 0, "0.72"},
    {3, 1, "1.44"},
    {3, 2, "2.88"},
    {4, 0, "0.540"},
    {4, 1, "1.08"},
    {4, 2, "2.16"},
    // outside the table
    {0, 1, "0"},
    {1, -1, "0"},
    {5, 0, "0"},
    {1, 3, "0"},
    {-2, -2, "0"},
};

TEST_F(Personen, LuftrateGebaeudeTable) {
    for (const auto& f : kGebaeude) {
        SCOPED_TRACE("LuftrateGebaeude(" + std::to_string(f.kat) + ", " + std::to_string(f.spalte) + ")");
        const double q = LuftrateGebaeude(f.kat, f.spalte);
        if (std::string(f.erwartet) == "0") EXPECT_EQ(q, 0.0);
        else EXPECT_PRINTED(q, f.erwartet);
    }
}

// ---------------------------------------------------------- LuftrateRauchen

constexpr RateFall kRauchen[] = {
    {1, 1, "2.52"},
    {1, 2, "2.52"},
    {1, 3, "18.0"},
    {1, 4, "0"},
    {2, 1, "1.8"},
    {2, 2, "1.80"},
    {2, 3, "12.96"},
    {2, 4, "18.0"},
    {3, 1, "1.08"},
    {3, 2, "1.08"},
    {3, 3, "7.20"},
    {3, 4, "10.08"},
    // outside the table (no category 4)
    {4, 1, "0"},
    {0, 2, "0"},
    {1, 0, "0"},
    {2, 5, "0"},
    {-1, 1, "0"},
};

TEST_F(Personen, LuftrateRauchenTable) {
    for (const auto& f : kRauchen) {
        SCOPED_TRACE("LuftrateRauchen(" + std::to_string(f.kat) + ", " + std::to_string(f.spalte) + ")");
        const double q = LuftrateRauchen(f.kat, f.spalte);
        if (std::string(f.erwartet) == "0") EXPECT_EQ(q, 0.0);
        else EXPECT_PRINTED(q, f.erwartet);
    }
}

// -------------------------------------------------------------- Unzufriedene

struct UnzufriedeneFall {
    double q;
    const char* erwartet;  // [%]
};

constexpr UnzufriedeneFall kUnzufriedene[] = {
    {0.5, "100"},     {0.0, "100"},       {-3.0, "100"},
    {1.0, "100.000"},                      // strict threshold: the formula applies at 1 but is capped at 100
    {1.1, "100.000"}, {1.143, "100.000"},  // the fit gives 100.003 here
    {1.15, "99.79"},  {3.6, "63.36"},     {36.0, "15.25"},
};

TEST_F(Personen, UnzufriedeneTable) {
    for (const auto& f : kUnzufriedene) {
        SCOPED_TRACE("Unzufriedene(" + std::to_string(f.q) + ")");
        const double p = Unzufriedene(f.q);
        if (f.q < 1.0) EXPECT_EQ(p, 100.0);
        else EXPECT_PRINTED(p, f.erwartet);
    }
}

}  // namespace
