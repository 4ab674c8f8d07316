/*
 * Checks the window airing calculation from the inside out: heat per person, the flow through the
 * opening at one room temperature, the course of an airing, and Rechnen, which runs the whole
 * calculation and stores the results in the page's data. The inner functions are called directly
 * on a prepared example, so values that Rechnen would set, such as the roughness of a preset, have
 * to be filled in first. Many expectations compare formatted text, that is, the value at the
 * precision given there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"

using namespace drehkipp;

namespace {

// The worked example: all defaults of the page, preset 0, "Akt. I" at 20 °C,
// a room of 50 m³ with 100 m² of enclosing surface.
struct Beispiel {
    RaumDaten raum;
    DrehKippDaten d;
    Beispiel() {
        raum.VolRaumluft = 50;
        raum.UmschlFlaeche = 100;
        // Points at the member beside it, so a copied Beispiel would still refer to the room of
        // the original; the tests build a new one for each case.
        d.Raum = &raum;
        // Filled in by hand for the tests that skip Rechnen: 0.03 is the roughness of preset 0,
        // and 67.5 is WaermeProPerson(1, 20.0).
        d.Rauheit = 0.03;
        d.WaermePers = 67.5;
    }
};

TEST(WaermeProPerson, ActivityEntriesAt20Degrees) {
    const double expected[] = {0, 67.5, 80.0, 119.5, 144.5};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(WaermeProPerson(i, 20.0), expected[i]) << "entry " << i;
    // Both branches of the max: warm rooms give more latent heat.
    EXPECT_DOUBLE_EQ(WaermeProPerson(1, 26.0), 0.5 * (161 - 3.8 * 26) + (3.8 * 26 - 61));
}

TEST(FensterStrom, KindsOfOpening) {
    struct Fall {
        int art;
        const char* flaeche;
        const char* strom;
    };
    // The sash angles come from the opening depth and the height: the tilt is 7.125°.
    for (const Fall& f :
         {Fall{0, "1.32", "644"}, Fall{1, "0.31", "149"}, Fall{2, "0.17", "82"}, Fall{-1, "1.32", "644"}}) {
        Beispiel b;
        // Kind 0 uses the clear opening, 1.1 * 1.2 = 1.32 m², and -1 (no selection) counts as kind
        // 0.
        b.d.FensterArt = f.art;
        const FensterWerte w = FensterStrom(b.d, 20.0);
        EXPECT_EQ(formatFixed(w.Flaeche, 2), f.flaeche) << "kind " << f.art;
        EXPECT_EQ(formatFixed(w.Strom, 0), f.strom) << "kind " << f.art;
    }
    Beispiel kipp;
    kipp.d.FensterArt = 2;
    const double alpha = 7.125016348901798;
    // The depth is in cm and the height in m: atan(0.15 / 1.2) is 7.125°. The polynomial then
    // gives about 0.127, which leaves 0.167 m² of the 1.32 m².
    EXPECT_NEAR(FensterStrom(kipp.d, 20.0).Flaeche,
                1.32 * (2.6e-7 * alpha * alpha * alpha - 1.19e-4 * alpha * alpha + 0.0186 * alpha), 1e-12);
}

TEST(FensterStrom, ScalesWithTheNumberOfWindows) {
    Beispiel eins, drei;
    drei.d.FensterAnz = 3;
    EXPECT_NEAR(FensterStrom(drei.d, 20.0).Strom, 3 * FensterStrom(eins.d, 20.0).Strom, 1e-9);
    // Flaeche is the sum over the windows, 3.96 m² here, not the area of one.
    EXPECT_NEAR(FensterStrom(drei.d, 20.0).Flaeche, 3 * 1.32, 1e-12);
}

TEST(FensterStrom, NoOpeningNoFlow) {
    struct Fall {
        double breite, hoehe, weite;
        int art;
    };
    // Width and height are set to zero for the full opening, the sash depth for the two sash
    // kinds. The results must be exactly zero, so a NaN from a degenerate angle would fail too.
    for (const Fall& f : {Fall{0, 1.2, 15, 0}, Fall{1.1, 0, 15, 0}, Fall{1.1, 1.2, 0, 1}, Fall{1.1, 1.2, 0, 2}}) {
        Beispiel b;
        b.d.OeffBreite = f.breite;
        b.d.OeffHoehe = f.hoehe;
        b.d.OeffWeite = f.weite;
        b.d.FensterArt = f.art;
        const FensterWerte w = FensterStrom(b.d, 20.0);
        EXPECT_EQ(w.Strom, 0) << f.breite << " " << f.hoehe << " " << f.weite << " " << f.art;
        EXPECT_EQ(w.Flaeche, 0);
    }
    Beispiel still;
    still.d.WindGeschw = 0;
    // The second argument is the room temperature; equal to the outdoor one and without wind,
    // nothing drives a flow.
    EXPECT_EQ(FensterStrom(still.d, still.d.TempAussen).Strom, 0);
}

TEST(FensterStrom, WithoutAWindProfileOnlyBuoyancyActs) {
    Beispiel windstill;
    windstill.d.WindGeschw = 0;
    const double auftrieb = FensterStrom(windstill.d, 20.0).Strom;
    // Must be positive, or the comparisons below could hold with zero on both sides.
    ASSERT_GT(auftrieb, 0);

    struct Fall {
        double hoehe, rauheit, wind;
    };
    // Below the roughness the profile turns negative; roughness 0 and height 0
    // leave the logarithms undefined, also together with no wind at all.
    for (const Fall& f :
         {Fall{0.02, 0.03, 1.5}, Fall{15, 0, 1.5}, Fall{0, 0.03, 1.5}, Fall{0, 0.03, 0}, Fall{0, 0, 0}}) {
        Beispiel b;
        b.d.HoeheLZ = f.hoehe;
        b.d.Rauheit = f.rauheit;
        b.d.WindGeschw = f.wind;
        EXPECT_DOUBLE_EQ(FensterStrom(b.d, 20.0).Strom, auftrieb) << f.hoehe << " " << f.rauheit << " " << f.wind;
    }
}

TEST(LueftungsVerlauf, WorkedExampleTakesTwoFullSteps) {
    // A last step cut to the remaining time would give 639 m³/h.
    Beispiel b;
    const VerlaufWerte v = LueftungsVerlauf(b.d);
    // The air cools from 20 °C towards 13 °C, so the flow falls on the way: the mean of 604 m³/h
    // lies below the 644 m³/h at the start.
    EXPECT_EQ(formatFixed(v.TempEnde, 1), "17.6");
    EXPECT_EQ(formatFixed(v.VolMittel, 0), "604");
}

TEST(LueftungsVerlauf, SmallRoomLongAiringDoesNotConverge) {
    Beispiel b;
    b.raum.VolRaumluft = 4;
    b.raum.UmschlFlaeche = 20;
    b.d.LueftDauer = 60;
    const VerlaufWerte v = LueftungsVerlauf(b.d);
    // TempEnde carries the marker instead of a temperature, so callers have to compare with
    // kNichtKonvergiert before they use it as one.
    EXPECT_EQ(v.TempEnde, kNichtKonvergiert);
    EXPECT_EQ(v.VolMittel, 0);
}

TEST(LueftungsVerlauf, ZeroDurationAndClosedWindows) {
    Beispiel null;
    null.d.LueftDauer = 0;
    VerlaufWerte v = LueftungsVerlauf(null.d);
    EXPECT_DOUBLE_EQ(v.TempEnde, 20.0);
    // A mean over zero minutes is set to 0 and not divided.
    EXPECT_EQ(v.VolMittel, 0);

    // No opening: one step over the whole airing, warming towards 20 + 135 / 300 °C.
    Beispiel zu;
    zu.d.OeffBreite = 0;
    v = LueftungsVerlauf(zu.d);
    // The exponent is 1500 / 996.9 = 1.505, so e is about 0.222 and the room reaches 20.35 °C
    // after five minutes.
    const double e = std::exp(-300.0 * 5 / (0.3323 * 50 * 60));
    EXPECT_NEAR(v.TempEnde, (1 - e) * 20.45 + e * 20.0, 1e-12);
    EXPECT_EQ(v.VolMittel, 0);
}

TEST(LueftungsVerlauf, OverflowingHeatSourceGivesNoResult) {
    Beispiel b;
    // 1e308 * 1000 exceeds the range of a double and becomes infinite; this has to end in the
    // marker and not in an infinite or NaN temperature.
    b.d.WaermePers = 1e308;
    b.d.AnzPers = 1000;
    const VerlaufWerte v = LueftungsVerlauf(b.d);
    EXPECT_EQ(v.TempEnde, kNichtKonvergiert);
    EXPECT_EQ(v.VolMittel, 0);
}

TEST(FensterLueftung, WorkedExampleWithAndWithoutInfiltration) {
    Beispiel b;
    Rechnen(b.d, b.raum);
    EXPECT_EQ(formatFixed(b.d.TempNach, 1), "19.8");
    // VolSoll and Infiltration are both 0 by default, so no opening time is needed.
    EXPECT_EQ(b.d.OeffZeitTag, 0);
    EXPECT_EQ(b.d.OeffZeitStd, 0);
    EXPECT_EQ(formatFixed(b.d.Minderung(), 1), "6.1");
    EXPECT_NEAR(b.d.LW, b.d.VolFenster / 50, 1e-12);
    EXPECT_NEAR(b.d.LWMittel, b.d.VolFE / 50, 1e-12);

    Beispiel i;
    i.d.Infiltration = 20;
    i.d.VolSoll = 100;
    Rechnen(i.d, i.raum);
    EXPECT_EQ(formatFixed(i.d.TempNach, 1), "19.7");
    // 197 min agrees with 1440 * (100 - 20) / (604 - 20): infiltration lowers both the demand and
    // what the open window adds. Per hour the same ratio gives 8 min.
    EXPECT_EQ(formatFixed(i.d.OeffZeitTag, 0), "197");
    EXPECT_EQ(formatFixed(i.d.OeffZeitStd, 0), "8");
}

TEST(FensterLueftung, OpeningTimesAreLimited) {
    struct Fall {
        double soll, infiltration;
        double tag, std;
    };
    // A demand beyond the window's flow stops at the full day and the full hour; one that
    // infiltration already covers gives 0 instead of a negative time.
    for (const Fall& f : {Fall{4000, 20, 1440, 60}, Fall{10, 20, 0, 0}}) {
        Beispiel b;
        b.d.VolSoll = f.soll;
        b.d.Infiltration = f.infiltration;
        Rechnen(b.d, b.raum);
        EXPECT_EQ(b.d.OeffZeitTag, f.tag) << f.soll;
        EXPECT_EQ(b.d.OeffZeitStd, f.std) << f.soll;
    }
}

TEST(FensterLueftung, SheltersDoNotCountAbove80Metres) {
    struct Fall {
        int idx;
        double hoehe;
        int idxDanach;
        double rauheit;
    };
    for (const Fall& f : {Fall{2, 100, 0, 0.03}, Fall{1, 80.5, 0, 0.03}, Fall{1, 80, 1, 0.25},
                          Fall{2, 15, 2, 0.50}, Fall{-1, 100, -1, 0.7}}) {
        Beispiel b;
        b.d.RauhIdx = f.idx;
        b.d.Rauheit = 0.7;  // a typed value survives only without a preset
        b.d.HoeheLZ = f.hoehe;
        Rechnen(b.d, b.raum);
        // Rechnen changes the selection itself, not just the roughness. The limit is strict: 80 m
        // keeps preset 1, while 80.5 m falls back to preset 0.
        EXPECT_EQ(b.d.RauhIdx, f.idxDanach) << f.idx << " at " << f.hoehe;
        EXPECT_DOUBLE_EQ(b.d.Rauheit, f.rauheit) << f.idx << " at " << f.hoehe;
    }
}

TEST(FensterLueftung, NonConvergenceMarksBothTemperatures) {
    Beispiel b;
    b.raum.VolRaumluft = 4;
    b.raum.UmschlFlaeche = 20;
    b.d.LueftDauer = 60;
    Rechnen(b.d, b.raum);
    EXPECT_EQ(b.d.TempEnde, kNichtKonvergiert);
    EXPECT_EQ(b.d.TempNach, kNichtKonvergiert);
    EXPECT_EQ(b.d.VolFE, 0);
    // The flow at the start needs no step of the walk, so it stays available when the mean does
    // not.
    EXPECT_GT(b.d.VolFenster, 0);
}

}  // namespace
