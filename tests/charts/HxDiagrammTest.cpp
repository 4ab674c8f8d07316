// The h,x diagram as data: its lines against the moist-air functions and the
// textbook enthalpy, its ranges and how it joins states that coincide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "charts/HxDiagramm.h"
#include "physics/FeuchteLuft.h"

using namespace charts;

namespace {

constexpr SaettFormel F = SaettFormel::Magnus;

const HxLinie* linie(const HxDiagramm& d, HxLinie::Art art, double wert) {
    for (const HxLinie& l : d.linien)
        if (l.art == art && std::abs(l.wert - wert) < 1e-9) return &l;
    return nullptr;
}

// y of a line at x, between its points; NaN where it does not reach.
double yBei(const HxLinie& l, double x) {
    for (std::size_t i = 1; i < l.punkte.size(); ++i) {
        const Point a = l.punkte[i - 1], b = l.punkte[i];
        if (x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && a.x != b.x)
            return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    }
    return std::nan("");
}

HxDiagramm diagramm(double p, Range x, Range y) {
    HxDiagramm d;
    d.druck = p;
    d.x = x;
    d.y = y;
    hxLinienErstellen(d);
    return d;
}

// The saturation line passes through the program's saturation moisture
// content at each temperature, below 0 °C over ice.
TEST(HxDiagramm, SaturationLineMeetsTheSaturationMoisture) {
    for (double p : {101325.0, 95000.0}) {
        const HxDiagramm d = diagramm(p, {0, 30}, {-20, 40});
        const HxLinie* s = linie(d, HxLinie::Art::Saettigung, 100);
        ASSERT_TRUE(s);
        for (double t : {-10.0, 0.0, 10.0, 20.0, 30.0}) {
            const double xs = SaettFeuchte(F, t, p);
            EXPECT_NEAR(yBei(*s, xs), hxOrdinate(Enthalpie(F, t, xs, p), xs), 0.01) << t << " °C at " << p;
            EXPECT_NEAR(hxTemperatur(yBei(*s, xs), xs), t, 0.01) << t << " °C at " << p;
        }
        // Over ice, not over water: Magnus' ice constants at -10 °C.
        const double eis = 610.5 * std::exp(21.875 * -10 / (-10 + 265.5));
        EXPECT_NEAR(SaettFeuchte(F, -10, p), 622 * eis / (p - eis), 1e-9);
    }
}

// Along a line of constant enthalpy, the textbook enthalpy
// h = 1.006 t + x (2501 + 1.86 t) stays what the line says, and the line
// falls as steeply as that formula makes it: dt/dx = -(2501 + 1.86 t) / (1.006 + 1.86 x).
TEST(HxDiagramm, EnthalpyLinesFollowTheTextbookEnthalpy) {
    const HxDiagramm d = diagramm(101325, {0, 20}, {-20, 40});
    const HxLinie* s = linie(d, HxLinie::Art::Saettigung, 100);
    int geprueft = 0;
    for (const HxLinie& l : d.linien) {
        if (l.art != HxLinie::Art::Enthalpie) continue;
        const Point a = l.punkte.front(), b = l.punkte.back();
        for (int i = 0; i <= 10; ++i) {
            const double x = a.x + (b.x - a.x) * i / 10;
            const double y = a.y + (b.y - a.y) * i / 10;
            if (y < yBei(*s, x) + 0.05 || std::isnan(yBei(*s, x))) continue;  // fog: no unsaturated temperature
            const double t = hxTemperatur(y, x), xk = x / 1000;
            EXPECT_NEAR(1.006 * t + xk * (2501 + 1.86 * t), l.wert, 0.02) << l.wert << " kJ/kg at x " << x;
            // The slope over a small step from here.
            const double dx = 0.01;
            const double t2 = hxTemperatur(y + (b.y - a.y) / (b.x - a.x) * dx, x + dx);
            const double steigung = (t2 - t) / (dx / 1000);
            EXPECT_NEAR(steigung / (-(2501 + 1.86 * t) / (1.006 + 1.86 * xk)), 1, 0.001) << l.wert;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 50);
}

// Every line keeps to the diagram; the other humidity lines and the
// isotherms agree with the moist-air functions; the fog region is closed
// below the saturation line.
TEST(HxDiagramm, LinesAgreeWithTheMoistAirFunctions) {
    const double p = 100000;
    const HxDiagramm d = diagramm(p, {0, 20}, {-20, 40});
    for (const HxLinie& l : d.linien)
        for (const Point& q : l.punkte) {
            EXPECT_TRUE(q.x >= d.x.min - 1e-9 && q.x <= d.x.max + 1e-9 && q.y >= d.y.min - 1e-9 &&
                        q.y <= d.y.max + 1e-9)
                << l.wert << ": " << q.x << ", " << q.y;
        }
    for (double phi : {10.0, 50.0, 90.0}) {
        const HxLinie* l = linie(d, HxLinie::Art::Feuchte, phi);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->text, "φ = " + std::to_string(static_cast<int>(phi)) + " %");
        for (const Point& q : l->punkte)
            EXPECT_NEAR(RelFeuchte(F, hxTemperatur(q.y, q.x), q.x, p), phi, 0.05) << q.x;
    }
    // 0 °C has two lines over the fog region: water fog and ice fog.
    int null = 0;
    for (const HxLinie& l : d.linien) null += l.art == HxLinie::Art::Temperatur && l.wert == 0;
    EXPECT_EQ(null, 2);
    const HxLinie* t20 = linie(d, HxLinie::Art::Temperatur, 20);
    ASSERT_TRUE(t20);
    EXPECT_NEAR(t20->punkte.front().y, 20, 1e-9) << "at x = 0 the ordinate is the temperature";
    EXPECT_NEAR(hxTemperatur(yBei(*t20, 10), 10), 20, 1e-9);
    ASSERT_GE(d.nebel.size(), 4u);
    EXPECT_DOUBLE_EQ(d.nebel[d.nebel.size() - 2].x, d.x.max);
}

// The ranges take in what is shown; coinciding states become one point, and
// a step between them goes.
TEST(HxDiagramm, RangesAndJoinedStates) {
    const double p = 101325;
    HxZustaende z;
    z.druck = p;
    z.zustaende = {hxZustand("Außenluft", -10, FeuchteGehalt(F, -10, 80, p), p),
                   hxZustand("Zuluft", -10, FeuchteGehalt(F, -10, 80, p), p), hxZustand("Raumluft", 20, 8, p)};
    z.schritte = {{0, 1}, {1, 2}};
    HxDiagramm d = HxDiagrammErstellen(z);
    EXPECT_EQ(d.x.min, 0);
    EXPECT_EQ(d.x.max, 20);
    EXPECT_EQ(d.y.min, -20);
    EXPECT_EQ(d.y.max, 40);
    ASSERT_EQ(d.zustaende.size(), 2u);
    EXPECT_EQ(d.zustaende[0].name, "Außenluft = Zuluft");
    EXPECT_EQ(d.zustaende[0].werte, "-10.0 °C   1.3 g/kg   80.0 %   -6.9 kJ/kg");
    ASSERT_EQ(d.schritte.size(), 1u);
    EXPECT_EQ(d.schritte[0].von, 0u);
    EXPECT_EQ(d.schritte[0].nach, 1u);

    // Far outside the usual section: the ranges grow in round steps.
    z.zustaende = {hxZustand("kalt", -33, 0.1, p), hxZustand("warm", 45, 27, p)};
    z.schritte = {};
    d = HxDiagrammErstellen(z);
    EXPECT_EQ(d.y.min, -40);
    EXPECT_EQ(d.x.max, 30);
    EXPECT_GE(d.y.max, d.zustaende[1].at().y);
    // No pressure at all (a field typed as 0): still a diagram, nothing infinite.
    z.druck = 0;
    d = HxDiagrammErstellen(z);
    for (const HxLinie& l : d.linien)
        for (const Point& q : l.punkte) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

}  // namespace
