// Moist air of the program against the Hyland–Wexler equation, and the
// moisture-protection flow against a steady moisture balance.

#include <gtest/gtest.h>

#include "Faelle.h"
#include "Pruefung.h"
#include "physics/FeuchteLuft.h"
#include "platform/testing/FakePlatform.h"

namespace {

using namespace referenz;

// The reference equation first checked against published table values, so a
// slip in its coefficients cannot pass for agreement.
TEST(SaettigungReferenz, HylandWexlerGivesTheTableValues) {
    struct Wert {
        double t;    // °C
        double pws;  // Pa
    };
    for (const Wert w : {Wert{-20, 103.3}, Wert{-10, 259.9}, Wert{0, 611.2}, Wert{10, 1228.0}, Wert{20, 2339.0},
                         Wert{30, 4246.0}, Wert{40, 7384.0}, Wert{50, 12350.0}}) {
        EXPECT_NEAR(saettigungHylandWexler(w.t), w.pws, 5e-4 * w.pws) << w.t << " °C";
    }
}

// The formula the program uses everywhere, every half kelvin from -20 to 50 °C;
// every tenth kelvin is kept in the report.
TEST(SaettigungReferenz, ProgramWithin0Point6PercentOfHylandWexler) {
    pruefe(saettigungsDruck());
    for (int i = -40; i <= 100; ++i) {
        const double t = i / 2.0;
        const double ref = saettigungHylandWexler(t);
        EXPECT_NEAR(SaettDruck(SaettFormel::Magnus, t), ref, 0.006 * ref) << t << " °C";
    }
}

// The moisture content follows from the saturation pressure.
TEST(SaettigungReferenz, MoistureContentFromTheSaturationPressure) { pruefe(feuchteGehalte()); }

TEST(FeuchteschutzReferenz, FlowAndDryHeatingLoadFromTheMoistureBalance) {
    platform::FakePlatform fake;
    pruefe(feuchteschutz());
    EXPECT_TRUE(fake.boxes.empty());
}

}  // namespace
