// The CO2 and humidity course of the Simu page: the same closed forms and
// moisture cases as the end values, only after a full calculation with the
// room as it is, and its chart window.

#include <gtest/gtest.h>

#include <string>

#include "SimuSeite.h"
#include "pages/simu/Berechnung.h"
#include "support/Zeitmittel.h"

namespace simu_test {
namespace {

using namespace simu;

enum Spalte { ZEIT, CO2, FEUCHTE, PHI };

TEST_F(SimuSeite, CourseEndsOnTheResultsInEveryMoistureCase) {
    struct Fall {
        const char* was;
        const char* belegZeit;
        const char* volZu;
        const char* faktSpeich;
        const char* feuchteLast;
    };
    const Fall faelle[] = {
        {"defaults", "1440", "60", "10", "100"},
        {"two hours", "120", "60", "10", "100"},
        {"no supply air: the load piles up", "300", "0", "10", "100"},
        {"no supply air and no storing mass: saturated at once", "60", "0", "0", "100"},
        {"no storing mass: the steady state at once", "60", "60", "0", "100"},
        {"a sink that dries the air out", "600", "0", "1", "-400"},
        {"one minute", "1", "60", "10", "100"},
        {"no occupancy time: one point", "0", "60", "10", "100"},
    };
    for (const Fall& f : faelle) {
        tippe(IDC_BELEGZEIT, f.belegZeit);
        tippe(IDC_VOLZU, f.volZu);
        tippe(IDC_FAKTSPEICH, f.faktSpeich);
        tippe(IDC_FEUCHTELAST, f.feuchteLast);
        rechne();
        ASSERT_TRUE(fake.boxes.empty()) << f.was;
        const SimuDaten& d = page.Daten;
        const charts::Course c = page.Verlauf();
        ASSERT_EQ(c.size(), static_cast<std::size_t>(d.BelegZeit) + 1) << f.was;
        EXPECT_EQ(c.columns[ZEIT].values.back(), d.BelegZeit) << f.was;
        EXPECT_EQ(c.columns[CO2].values.back(), d.CO2End) << f.was;
        EXPECT_EQ(c.columns[FEUCHTE].values.back(), d.FeuchteEnd) << f.was;
        EXPECT_EQ(c.columns[PHI].values.back(), d.PhiEnd) << f.was;
        EXPECT_EQ(c.columns[CO2].values.front(), d.CO2Anf) << f.was;
        EXPECT_NEAR(zeitmittel(c, CO2), d.CO2Mittel, 0.005 * d.CO2Mittel) << f.was;
        // Between dry and saturated all along.
        for (std::size_t i = 0; i < c.size(); ++i) {
            EXPECT_GE(c.columns[FEUCHTE].values[i], 0) << f.was;
            EXPECT_LE(c.columns[PHI].values[i], 100 + 1e-9) << f.was;
        }
    }
}

// With a storing mass the moisture starts where the room air starts.
TEST_F(SimuSeite, CourseStartsInTheStartState) {
    tippe(IDC_PHIANF, "40");
    tippe(IDC_CO2ANF, "800 nach Pause");
    rechne();
    const charts::Course c = page.Verlauf();
    EXPECT_EQ(c.columns[CO2].values.front(), 800);
    EXPECT_EQ(c.columns[FEUCHTE].values.front(), page.Daten.FeuchteAnf);
    EXPECT_NEAR(c.columns[PHI].values.front(), 40, 1e-9);
}

TEST_F(SimuSeite, NoCourseBeforeACalculationAfterAMessageOrOnceTheRoomChanged) {
    const auto punkte = [&] { return page.Verlauf().size(); };
    EXPECT_EQ(punkte(), 0u);
    rechne();
    EXPECT_EQ(punkte(), 1441u);

    tippe(IDC_VOLZU, "reichlich");
    rechne();  // message 102
    EXPECT_EQ(punkte(), 0u);
    tippe(IDC_VOLZU, "60");
    rechne();
    EXPECT_EQ(punkte(), 1441u);

    // A new HygAusl calculation hands the room over: this course was of the old one.
    raum.VolRaumluft = 80;
    page.RaumUebernehmen(raum);
    EXPECT_EQ(punkte(), 0u);
    rechne();
    EXPECT_EQ(punkte(), 1441u);

    raum.VolRaumluft = 0;
    rechne();  // message 104
    EXPECT_EQ(punkte(), 0u);
    EXPECT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(charts::courseText(page.Verlauf()),
              "Zeit [min]\tCO2-Konzentration [ppm]\tFeuchtegehalt [g/kg]\tRelative Feuchte [%]\n");
}

TEST_F(SimuSeite, VerlaufShowsCO2AndHumidityOnTwoAxesWithTheDesignConcentration) {
    raum.CO2Ausleg = 1200;
    tippe(IDC_BELEGZEIT, "480");
    page.userClick(IDC_VERLAUF);
    ASSERT_EQ(fake.charts.size(), 1u);
    const charts::Chart& c = fake.charts[0].chart;
    EXPECT_EQ(fake.charts[0].key, "Simu");
    EXPECT_EQ(c.title, "CO2- und Feuchteverlauf – Raum 01-12 Sekreteriat");
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].points.size(), 481u);
    EXPECT_EQ(c.series[1].axis, charts::Side::Right);
    EXPECT_EQ(c.series[1].points.back().y, page.Daten.PhiEnd);
    ASSERT_TRUE(c.y2);
    EXPECT_EQ(charts::axisTitle(*c.y2), "Relative Feuchte [%]");
    EXPECT_EQ(c.y2->min, 0.0);
    EXPECT_EQ(c.y2->max, 100.0);
    ASSERT_EQ(c.markerLines.size(), 2u);
    EXPECT_EQ(c.markerLines[0].label, "Auslegung 1200 ppm");
    EXPECT_EQ(c.markerLines[1].value, page.Daten.CO2Mittel);
    ASSERT_EQ(c.markedPoints.size(), 2u);
    EXPECT_EQ(c.markedPoints[1].label, "Ende " + formatFixed(page.Daten.PhiEnd, 1) + " %");
    EXPECT_EQ(c.markedPoints[1].axis, charts::Side::Right);
}

}  // namespace
}  // namespace simu_test
