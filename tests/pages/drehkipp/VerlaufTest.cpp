// The temperature course of the DrehKipp page: the airing walk step by step,
// the minutes after closing, and its chart window.

#include <gtest/gtest.h>

#include <string>

#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/CTabDrehKipp.h"
#include "support/SeitenTest.h"

using namespace drehkipp;

namespace {

enum Spalte { ZEIT, TEMP, STROM };

class DrehKippVerlauf : public SeitenTest<CTabDrehKipp> {
protected:
    void SetUp() override {
        raum.RaumNr = "2.07";
        raum.RaumBez = "Klasse 5a";
        raum.VolRaumluft = 50;
        raum.UmschlFlaeche = 100;
        starte();
    }
    void berechnen() { page.userClick(IDC_BERECHNEN); }
};

TEST_F(DrehKippVerlauf, WalkThenClosedMinutesEndingOnTheResults) {
    struct Fall {
        const char* was;
        const char* lueftDauer;
        const char* zeitNach;
        const char* infiltration;
        const char* oeffHoehe;
        std::size_t schritte;  // steps of the walk
    };
    const Fall faelle[] = {
        {"worked example: two full steps", "5", "5", "0", "1.2", 2},
        {"with infiltration after closing", "5", "10", "20", "1.2", 2},
        {"nothing after closing", "5", "0", "0", "1.2", 2},
        {"a longer airing: about five minutes a step", "30", "15", "0", "1.2", 6},
        {"no airing time: a step of nothing", "0", "5", "0", "1.2", 1},
        {"no opening: one step over the whole airing", "5", "5", "0", "0", 1},
    };
    for (const Fall& f : faelle) {
        page.userType(IDC_LUEFTDAUER, f.lueftDauer);
        page.userType(IDC_ZEITNACHLUEFT, f.zeitNach);
        page.userType(IDC_INFILTRATION, f.infiltration);
        page.userType(IDC_OEFFHOEHE, f.oeffHoehe);
        berechnen();
        ASSERT_TRUE(fake.boxes.empty()) << f.was;
        const DrehKippDaten& d = page.Daten;
        const charts::Course c = page.Verlauf();
        const auto nach = static_cast<std::size_t>(d.ZeitNachLueft);
        ASSERT_EQ(c.size(), 1 + f.schritte + nach) << f.was;
        const auto& t = c.columns[ZEIT].values;
        const auto& temp = c.columns[TEMP].values;
        const auto& strom = c.columns[STROM].values;

        EXPECT_EQ(t.front(), 0) << f.was;
        EXPECT_EQ(temp.front(), d.TempRaum) << f.was;
        EXPECT_EQ(strom.front(), d.VolFenster) << f.was;
        const std::size_t ende = f.schritte;
        EXPECT_GE(t[ende], d.LueftDauer) << f.was;
        EXPECT_EQ(temp[ende], d.TempEnde) << f.was;
        EXPECT_EQ(temp.back(), d.TempNach) << f.was;
        EXPECT_EQ(t.back(), t[ende] + d.ZeitNachLueft) << f.was;
        for (std::size_t i = 1; i < c.size(); ++i) EXPECT_GE(t[i], t[i - 1]) << f.was << " point " << i;
        for (std::size_t i = ende + 1; i < c.size(); ++i) EXPECT_EQ(strom[i], 0) << f.was << " point " << i;
    }
}

TEST_F(DrehKippVerlauf, AWalkThatDoesNotConvergeHasNoCourseAndTheChartSaysSo) {
    raum.VolRaumluft = 4;
    raum.UmschlFlaeche = 20;
    page.userType(IDC_LUEFTDAUER, "60");
    page.userClick(IDC_VERLAUF);
    EXPECT_TRUE(page.Verlauf().empty());
    ASSERT_EQ(fake.charts.size(), 1u);
    const charts::Chart& c = fake.charts[0].chart;
    EXPECT_TRUE(c.series.empty());
    EXPECT_TRUE(c.bands.empty());
    EXPECT_EQ(c.note, "keine Konvergenz");
    EXPECT_EQ(charts::axisTitle(c.y), "Raumlufttemperatur [°C]");
}

TEST_F(DrehKippVerlauf, NoCourseBeforeACalculationOrAfterARoomMessage) {
    EXPECT_TRUE(page.Verlauf().empty());
    raum.UmschlFlaeche = 0;
    page.userClick(IDC_VERLAUF);  // message 108
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_TRUE(page.Verlauf().empty());
    ASSERT_EQ(fake.charts.size(), 1u);
    EXPECT_EQ(fake.charts[0].chart.note, "kein Verlauf: nicht berechnet");
}

TEST_F(DrehKippVerlauf, ChartShadesTheAiringAndMarksBothEnds) {
    page.userClick(IDC_VERLAUF);
    ASSERT_EQ(fake.charts.size(), 1u);
    EXPECT_EQ(fake.charts[0].key, "DrehKipp");
    const charts::Chart& c = fake.charts[0].chart;
    EXPECT_EQ(c.title, "Raumlufttemperatur beim Fensterlüften – Raum 2.07 Klasse 5a");
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].points.size(), 8u);
    EXPECT_EQ(c.series[1].axis, charts::Side::Right);
    ASSERT_TRUE(c.y2);
    EXPECT_EQ(charts::axisTitle(*c.y2), "Fensterluftstrom [m³/h]");
    ASSERT_EQ(c.bands.size(), 1u);
    EXPECT_EQ(c.bands[0].label, "Fenster offen");
    EXPECT_EQ(c.bands[0].from, 0);
    EXPECT_EQ(c.bands[0].to, c.series[0].points[2].x);
    ASSERT_EQ(c.markedPoints.size(), 2u);
    EXPECT_EQ(c.markedPoints[0].label, "Lüftungsende 17.6 °C");
    EXPECT_EQ(c.markedPoints[1].label, "nach 5 min 19.8 °C");
    EXPECT_EQ(c.markedPoints[1].at.x, c.series[0].points.back().x);
}

}  // namespace
