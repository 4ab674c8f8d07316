// Window airing against the single-sided buoyancy flow and a fine
// integration of the room air's heat balance.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Programm.h"
#include "Referenz.h"
#include "platform/testing/FakePlatform.h"

namespace {

using namespace referenz;

constexpr double kCd = 0.61;  // discharge coefficient of a sharp-edged opening

// Single-sided buoyancy flow [m³/h] through `anzahl` openings of free area A
// [m²] and height H [m]: Q = Cd A / 3 sqrt(g H dT / T). The model takes T at the
// outdoor temperature; textbooks often take the mean of both.
double auftrieb(int anzahl, double A, double H, double tempInnen, double tempAussen, double tempBezug) {
    return anzahl * 3600 * kCd * A / 3 *
           std::sqrt(kG * H * std::fabs(tempInnen - tempAussen) / (tempBezug + kKelvin));
}
double auftrieb(int anzahl, double A, double H, double tempInnen, double tempAussen) {
    return auftrieb(anzahl, A, H, tempInnen, tempAussen, tempAussen);
}

struct Fenster {
    const char* name;
    int art;  // 0 fully opened, 1 side-hung sash, 2 tilted
    double breite, hoehe, weite;
    int anzahl;
    double tempAussen, tempRaum;
    int minuten;
    int personen;
    double waermeProPerson, konvWQ;
};

const Fenster kFenster[] = {
    {"Fenster ganz offen, Winter", 0, 1.1, 1.2, 15, 1, -5, 21, 5, 2, 70, 0},
    {"schmales Fenster ganz offen", 0, 0.6, 1.5, 15, 1, 0, 22, 10, 1, 100, 0},
    {"zwei Fenster ganz offen, Übergang", 0, 1.0, 2.0, 15, 2, 10, 20, 10, 0, 0, 300},
    {"Kippfenster, Winter", 2, 1.1, 1.2, 15, 1, -5, 21, 15, 2, 70, 0},
    {"Drehfenster halb offen", 1, 1.1, 1.2, 50, 1, 0, 20, 5, 2, 70, 0},
};

class FensterReferenz : public ::testing::Test {
protected:
    platform::FakePlatform fake;
    RaumDaten raum;

    FensterReferenz() {
        raum.VolRaumluft = 42;
        raum.UmschlFlaeche = 86;
    }
    void TearDown() override { EXPECT_TRUE(fake.boxes.empty()); }

    DrehKippDaten lueften(const Fenster& f) const {
        DrehKippDaten d;
        d.Raum = &raum;
        d.FensterArt = f.art;
        d.OeffBreite = f.breite;
        d.OeffHoehe = f.hoehe;
        d.OeffWeite = f.weite;
        d.FensterAnz = f.anzahl;
        d.TempAussen = f.tempAussen;
        d.TempRaum = f.tempRaum;
        d.WindGeschw = 0;  // buoyancy alone
        d.LueftDauer = f.minuten;
        d.AnzPers = f.personen;
        d.AktIdx = -1;  // a typed heat per person
        d.WaermePers = f.waermeProPerson;
        d.KonvWQ = f.konvWQ;
        rechneDrehKipp(d);
        return d;
    }
};

TEST_F(FensterReferenz, AuftriebDurchGanzGeoeffneteFenster) {
    for (const auto& f : kFenster) {
        if (f.art != 0) continue;
        SCOPED_TRACE(f.name);
        const DrehKippDaten d = lueften(f);
        const double A = f.breite * f.hoehe;
        vergleiche(std::string("Fensterstrom ") + f.name, d.VolFenster,
                   auftrieb(f.anzahl, A, f.hoehe, f.tempRaum, f.tempAussen), 0.002);
        EXPECT_NEAR(d.OeffFlaeche, f.anzahl * A, 1e-12);
        // Taken at the mean temperature the reference is a few per cent lower.
        vergleiche(std::string("Fensterstrom bei Mitteltemperatur ") + f.name, d.VolFenster,
                   auftrieb(f.anzahl, A, f.hoehe, f.tempRaum, f.tempAussen, (f.tempRaum + f.tempAussen) / 2), 0.035);
    }
}

// C V dT/dt = Phi + h A (tRaum - T) + C Q(T) (tAussen - T): the room air with the
// model's heat capacity C = 0.3323 Wh/(m³ K), the enclosing surfaces held at
// the start temperature with 3 W/(m² K), the persons' and convective heat Phi,
// and the buoyancy flow at the air's own temperature through the free area
// the page computes for the opening.
TEST_F(FensterReferenz, EndtemperaturDerLueftung) {
    constexpr double C = 0.3323, h = 3.0;
    for (const auto& f : kFenster) {
        SCOPED_TRACE(f.name);
        const DrehKippDaten d = lueften(f);
        const double V = raum.VolRaumluft, hA = h * raum.UmschlFlaeche;
        const double phi = f.personen * f.waermeProPerson + f.konvWQ;
        const double flaeche = d.OeffFlaeche / f.anzahl;
        const auto dTdt = [&](double, double T) {  // K/h
            const double Q = auftrieb(f.anzahl, flaeche, f.hoehe, T, f.tempAussen);
            return (phi + hA * (f.tempRaum - T) + C * Q * (f.tempAussen - T)) / (C * V);
        };
        const double ende = rungeKutta(dTdt, f.tempRaum, 0, f.minuten / 60.0, 60 * 60 * f.minuten);
        vergleiche(std::string("Endtemperatur ") + f.name, d.TempEnde, ende, 0.5, Grenze::Absolut);
    }
}

}  // namespace
