// The CO2 course of the HygAusl page: from the same balance as the results,
// only after a calculation that ran to its end, and its chart window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pages/hygausl/Berechnung.h"
#include "pages/hygausl/CTabRaum.h"
#include "support/SeitenTest.h"
#include "support/Zeitmittel.h"

namespace {

using hygausl::IDC_BELEGZEIT;
using hygausl::IDC_BERECHNEN;
using hygausl::IDC_FBFLAECHE;
using hygausl::IDC_VERLAUF;

// The course of a record against its results, for occupancy times, flows and starts.
TEST(HygAuslVerlauf, EndsOnTheResultStartsAtTheStartAndAveragesToTheMean) {
    struct Fall {
        const char* was;
        int belegZeit;
        int addition;     // 3: no addition, no total flow
        double co2Anf;
        double anzPers;
    };
    const Fall faelle[] = {
        {"defaults, a day", 1440, 0, 450, 2},
        {"one hour", 60, 0, 450, 2},
        {"one minute", 1, 0, 450, 2},
        {"no total flow: the CO2 rises in a straight line", 480, 3, 450, 2},
        {"start above the steady state: the CO2 falls", 240, 0, 3000, 2},
        {"nobody in the room", 120, 0, 800, 0},
    };
    for (const Fall& f : faelle) {
        RaumDaten d;
        d.CO2Zu = 450;
        d.CO2Ausleg = 1400;
        d.CO2Anf = f.co2Anf;
        d.BelegZeit = f.belegZeit;
        d.AdditionArt = f.addition;
        d.AnzPers = f.anzPers;
        d.PersLuftrateGew = 39.4;
        if (f.anzPers == 0) d.BelegFlaeche = 0;
        hygausl::Rechnen(d);

        const charts::Course c = hygausl::CO2Verlauf(d);
        ASSERT_EQ(c.size(), static_cast<std::size_t>(f.belegZeit) + 1) << f.was;
        EXPECT_EQ(c.columns[0].values.back(), f.belegZeit) << f.was;
        EXPECT_EQ(c.columns[1].values.front(), f.co2Anf) << f.was;
        EXPECT_EQ(c.columns[1].values.back(), d.CO2End) << f.was;
        EXPECT_NEAR(zeitmittel(c, 1), d.CO2Mittel, 0.005 * d.CO2Mittel) << f.was;
    }
}

TEST(HygAuslVerlauf, ZeroOccupancyIsOnePointAndNoVolumeNoPoints) {
    RaumDaten d;
    d.CO2Anf = 450;
    d.BelegZeit = 0;
    hygausl::Rechnen(d);
    const charts::Course c = hygausl::CO2Verlauf(d);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c.columns[1].values[0], 450);
    EXPECT_EQ(c.columns[1].values[0], d.CO2End);

    d.FBFlaeche = 0;
    hygausl::Rechnen(d);
    const charts::Course leer = hygausl::CO2Verlauf(d);
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(charts::courseText(leer), "Zeit [min]\tCO2-Konzentration [ppm]\n");
}

class HygAuslVerlaufSeite : public SeitenTest<CTabRaum> {
protected:
    void SetUp() override { starte(); }
};

TEST_F(HygAuslVerlaufSeite, OnlyAfterACalculationThatRanToItsEnd) {
    EXPECT_TRUE(page.Verlauf().empty());
    page.userClick(IDC_BERECHNEN);
    EXPECT_EQ(page.Verlauf().size(), 1441u);

    page.userType(IDC_FBFLAECHE, "viel");
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(fake.boxes.size(), 1u);  // message 102
    EXPECT_TRUE(page.Verlauf().empty());

    page.userType(IDC_FBFLAECHE, "20");
    page.userType(IDC_BELEGZEIT, "90");
    page.userClick(IDC_BERECHNEN);
    EXPECT_EQ(page.Verlauf().size(), 91u);
}

TEST_F(HygAuslVerlaufSeite, VerlaufCalculatesOpensTheChartAndBerechnenRedrawsItWhileOpen) {
    page.userType(IDC_BELEGZEIT, "120");
    page.userClick(IDC_VERLAUF);
    ASSERT_EQ(fake.charts.size(), 1u);
    EXPECT_TRUE(fake.charts[0].raised);
    const charts::Chart& c = fake.charts[0].chart;
    EXPECT_EQ(c.title, "CO2-Verlauf – Raum 01-12 Sekreteriat");
    EXPECT_EQ(charts::axisTitle(c.x), "Zeit [min]");
    EXPECT_EQ(charts::axisTitle(c.y), "CO2-Konzentration [ppm]");
    ASSERT_EQ(c.series.size(), 1u);
    EXPECT_EQ(c.series[0].points.size(), 121u);
    ASSERT_EQ(c.markerLines.size(), 2u);
    EXPECT_EQ(c.markerLines[0].label, "Auslegung 1400 ppm");
    EXPECT_EQ(c.markerLines[0].value, 1400);
    EXPECT_EQ(c.markerLines[0].kind, charts::LineKind::Limit);
    EXPECT_EQ(c.markerLines[1].value, page.Daten.CO2Mittel);
    EXPECT_EQ(c.markerLines[1].kind, charts::LineKind::Level);
    ASSERT_EQ(c.markedPoints.size(), 1u);
    EXPECT_EQ(c.markedPoints[0].at.x, 120);
    EXPECT_EQ(c.markedPoints[0].at.y, page.Daten.CO2End);
    EXPECT_EQ(c.markedPoints[0].label, "Ende " + std::to_string(std::lround(page.Daten.CO2End)) + " ppm");
    EXPECT_TRUE(c.note.empty());

    // While open, every calculation redraws it without raising it; a failed one says so.
    page.userType(IDC_BELEGZEIT, "60");
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(fake.charts.size(), 2u);
    EXPECT_FALSE(fake.charts[1].raised);
    EXPECT_EQ(fake.charts[1].chart.series.at(0).points.size(), 61u);
    page.userType(IDC_BELEGZEIT, "x");
    page.userClick(IDC_BERECHNEN);
    ASSERT_EQ(fake.charts.size(), 3u);
    EXPECT_TRUE(fake.charts[2].chart.series.empty());
    EXPECT_EQ(fake.charts[2].chart.note, "kein Verlauf: nicht berechnet");
    EXPECT_EQ(charts::axisTitle(fake.charts[2].chart.y), "CO2-Konzentration [ppm]");

    // Closed by the user: calculating leaves it closed.
    fake.openCharts.clear();
    page.userType(IDC_BELEGZEIT, "60");
    page.userClick(IDC_BERECHNEN);
    EXPECT_EQ(fake.charts.size(), 3u);
}

}  // namespace
