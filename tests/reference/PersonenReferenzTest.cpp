// CO2 and moisture of a well-mixed room against the analytic solution of its
// balance and a fine numerical integration.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Programm.h"
#include "Referenz.h"
#include "physics/Personen.h"
#include "platform/testing/FakePlatform.h"

namespace {

using namespace referenz;

// V dc/dt = Q (cZu - c) + 1000 E with c [ppm], V [m³], Q [m³/h], E [l/h], t [h]:
// c(t) = cInf + (c0 - cInf) e^(-Q t / V), cInf = cZu + 1000 E / Q.
struct CO2Raum {
    double V, Q, cZu, c0, E;
    double c(double stunden) const {
        if (Q == 0) return c0 + 1000 * E * stunden / V;
        const double cInf = cZu + 1000 * E / Q;
        return cInf + (c0 - cInf) * std::exp(-Q * stunden / V);
    }
    // Time mean over the first `stunden` hours, integrated numerically.
    double mittel(double stunden) const {
        return simpson([this](double t) { return c(t); }, 0, stunden, 2000) / stunden;
    }
};

// The flow for which the room reaches `cZiel` at the end of `stunden`, by bisection.
double flowFuer(CO2Raum r, double cZiel, double stunden) {
    double lo = 1e-3, hi = 1e6;  // the end concentration falls as the flow rises
    for (int i = 0; i < 200; ++i) {
        r.Q = std::sqrt(lo * hi);
        (r.c(stunden) > cZiel ? lo : hi) = r.Q;
    }
    return r.Q;
}

class PersonenReferenz : public ::testing::Test {
protected:
    platform::FakePlatform fake;
    void TearDown() override { EXPECT_TRUE(fake.boxes.empty()); }
};

// A classroom: 171 m³, 26 pupils at 18.9 l/h, 45 minutes from 450 to 1000 ppm.
TEST_F(PersonenReferenz, LuftrateEinerSchulklasse) {
    const CO2Raum klasse{171, 0, 450, 450, 26 * 18.9};
    const double Q = flowFuer(klasse, 1000, 0.75);
    vergleiche("LuftrateBelegung Schulklasse", LuftrateBelegung(171, 26 * 18.9, 450, 1000, 450, 45), Q, 5e-4);
}

TEST_F(PersonenReferenz, CO2VerlaufEndeUndMittel) {
    struct Fall {
        const char* name;
        CO2Raum raum;
        int minuten;
    };
    const Fall faelle[] = {
        {"Schulklasse", {171, 874.1, 450, 450, 26 * 18.9}, 45},
        {"Büro einen Tag", {42, 155.4, 450, 450, 3.944 * 43.3}, 1440},
        {"Büro nach der Pause", {42, 90, 450, 800, 3 * 43.3}, 120},
        {"leerer Raum klingt ab", {60, 30, 400, 1500, 0}, 90},
        {"ohne Zuluft", {42, 0, 450, 450, 2 * 20}, 60},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const CO2Raum& r = f.raum;
        const double T = f.minuten / 60.0;
        vergleiche(std::string("CO2KonzEnde ") + f.name, CO2KonzEnde(r.V, r.Q, r.cZu, r.c0, r.E, f.minuten), r.c(T),
                   1e-6);
        vergleiche(std::string("CO2KonzMittel ") + f.name, CO2KonzMittel(r.V, r.Q, r.cZu, r.E, r.c0, f.minuten),
                   r.mittel(T), 1e-6);
    }
}

// The Simu page: CO2 as above, the moisture by M dx/dt = W + m (xZu - x) with
// the storing mass M = f V rho(20 °C) [kg] and the dry-air flow m [kg/h],
// integrated in fine steps from the start state the page computes.
TEST_F(PersonenReferenz, SimuCO2UndFeuchteAmEnde) {
    struct Fall {
        const char* name;
        double V, personen, emission, volZu;
        int minuten;
        double co2Anf, tempZu, feuchteZu, faktSpeich, tempRaum, feuchteLast, phiAnf;
    };
    const Fall faelle[] = {
        {"Schulklasse", 171, 26, 18.9, 874.1, 45, 450, -5, 1.8, 10, 20, 1300, 40},
        {"Büro", 42, 3, 43.3, 90, 120, 800, -5, 1.8, 10, 20, 150, 40},
        {"Büro im Sommer, nur die Raumluft speichert", 42, 2, 20, 60, 240, 450, 26, 11, 1, 24, 200, 55},
    };
    const double dichte20 = 101325 / (kRLuft * (20 + kKelvin));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SimuDaten d;
        d.AnzPers = f.personen;
        d.AktIdx = -1;  // a typed emission
        d.AktWert = f.emission;
        d.VolZu = f.volZu;
        d.BelegZeit = f.minuten;
        d.CO2Zu = 450;
        d.CO2Anf = f.co2Anf;
        d.Luftdruck = 1013;
        d.TempZu = f.tempZu;
        d.FeuchteZu = f.feuchteZu;
        d.FaktSpeich = f.faktSpeich;
        d.TempRaum = f.tempRaum;
        d.FeuchteLast = f.feuchteLast;
        d.PhiAnf = f.phiAnf;
        rechneSimu(d, f.V);

        const double T = f.minuten / 60.0;
        const CO2Raum co2{f.V, f.volZu, 450, f.co2Anf, f.personen * f.emission};
        vergleiche(std::string("Simu CO2 Ende ") + f.name, d.CO2End, co2.c(T), 1e-6);
        vergleiche(std::string("Simu CO2 Mittel ") + f.name, d.CO2Mittel, co2.mittel(T), 1e-6);

        const double p = 101300;
        vergleiche(std::string("Simu Anfangsfeuchte ") + f.name, d.FeuchteAnf, feuchteGehalt(f.tempRaum, f.phiAnf, p),
                   0.006);
        const double M = f.faktSpeich * dichte20 * f.V;
        const double m = f.volZu * dichteTrockeneLuft(f.tempZu, f.feuchteZu, p);
        const double xEnde = rungeKutta([&](double, double x) { return (f.feuchteLast + m * (f.feuchteZu - x)) / M; },
                                        d.FeuchteAnf, 0, T, 20000);
        vergleiche(std::string("Simu Feuchte Ende ") + f.name, d.FeuchteEnd, xEnde, 5e-4);
    }
}

}  // namespace
