// Saturation pressure of the program against the Hyland–Wexler equation.

#include <gtest/gtest.h>

#include <string>

#include "Referenz.h"
#include "physics/FeuchteLuft.h"

namespace {

using namespace referenz;

// The reference equation first checked against published table values, so a
// slip in its coefficients cannot pass for agreement.
TEST(SaettigungReferenz, HylandWexlerGibtDieTabellenwerte) {
    struct Wert {
        double t;    // °C
        double pws;  // Pa
    };
    for (const Wert w : {Wert{-20, 103.3}, Wert{-10, 259.9}, Wert{0, 611.2}, Wert{10, 1228.0},
                         Wert{20, 2339.0}, Wert{30, 4246.0}, Wert{40, 7384.0}, Wert{50, 12350.0}}) {
        EXPECT_NEAR(saettigungHylandWexler(w.t), w.pws, 5e-4 * w.pws) << w.t << " °C";
    }
}

// The formula the program uses everywhere, every half kelvin from -20 to 50 °C;
// the table's temperatures are kept in the report.
TEST(SaettigungReferenz, ProgrammHoechstens0Komma6ProzentVonHylandWexler) {
    for (int i = -40; i <= 100; ++i) {
        const double t = i / 2.0;
        const double ref = saettigungHylandWexler(t);
        if (i % 20 == 0) vergleiche("SaettDruck " + zahl(t) + " °C", SaettDruck(SaettFormelMagnus, t), ref, 0.006);
        else EXPECT_NEAR(SaettDruck(SaettFormelMagnus, t), ref, 0.006 * ref) << t << " °C";
    }
}

// The moisture content follows from the saturation pressure; checked at a few
// states from winter outdoor air to a warm room.
TEST(SaettigungReferenz, FeuchteGehaltAusDemSaettigungsdruck) {
    struct Zustand {
        double t, phi;
    };
    const double p = 101325;
    for (const Zustand z : {Zustand{-10, 80}, Zustand{0, 100}, Zustand{20, 50}, Zustand{26, 60}, Zustand{35, 40}}) {
        vergleiche("FeuchteGehalt " + zahl(z.t) + " °C " + zahl(z.phi) + " %",
                   FeuchteGehalt(SaettFormelMagnus, z.t, z.phi, p), feuchteGehalt(z.t, z.phi, p), 0.006);
    }
}

}  // namespace
