// The Simu block of the project file.

#include <gtest/gtest.h>

#include <string>

#include "SimuSeite.h"

namespace simu_test {
namespace {

TEST_F(SimuSeite, BlockWithDefaultsIsAppended) {
    std::string text = "DrehKipp\t";
    page.Serialize(text, Ausgabe::Projektblock);
    EXPECT_EQ(text,
              "DrehKipp\t2.000\t5\t1\t\t1440\t0\t\t0\t\t60.000\t1013.000\t-5.000\t2.000\t10.000\t20.000\t"
              "100.000\t50.000\t");
}

TEST_F(SimuSeite, BlockRoundTrip) {
    tippe(simu::IDC_ANZPERS, "2,3456");
    waehle(simu::IDC_ALTER, 3);
    tippe(simu::IDC_AKTIVITAET, "30 Werkstatt");
    tippe(simu::IDC_BELEGZEIT, "480");
    tippe(simu::IDC_CO2ZU, "520 Stadt");
    waehle(simu::IDC_CO2ANF, 0);
    tippe(simu::IDC_VOLZU, "123.4567");
    tippe(simu::IDC_LUFTDRUCK, "987.6");
    tippe(simu::IDC_TEMPZU, "-12.5");
    tippe(simu::IDC_FEUCHTEZU, "1.25");
    tippe(simu::IDC_FAKTSPEICH, "4");
    tippe(simu::IDC_TEMPRAUM, "22");
    tippe(simu::IDC_FEUCHTELAST, "-40");
    tippe(simu::IDC_PHIANF, "45.5");
    std::string text;
    page.Serialize(text, Ausgabe::Projektblock);
    ASSERT_TRUE(fake.boxes.empty());

    CTabSimu back;
    EXPECT_EQ(back.Parse(text + "Rest", 0), text.size());
    const SimuDaten& d = back.Daten;
    EXPECT_EQ(d.AnzPers, 2.346);
    EXPECT_EQ(d.AlterIdx, 3);
    EXPECT_EQ(d.AktIdx, -1);
    EXPECT_EQ(d.AktText, "30 Werkstatt");
    EXPECT_EQ(d.BelegZeit, 480);
    EXPECT_EQ(d.CO2ZuIdx, -1);
    EXPECT_EQ(d.CO2ZuText, "520 Stadt");
    EXPECT_EQ(d.CO2AnfIdx, 0);
    EXPECT_EQ(d.CO2AnfText, "");  // a chosen entry keeps no text
    EXPECT_EQ(d.VolZu, 123.457);
    EXPECT_EQ(d.Luftdruck, 987.6);
    EXPECT_EQ(d.TempZu, -12.5);
    EXPECT_EQ(d.FeuchteZu, 1.25);
    EXPECT_EQ(d.FaktSpeich, 4.0);
    EXPECT_EQ(d.TempRaum, 22.0);
    EXPECT_EQ(d.FeuchteLast, -40.0);
    EXPECT_EQ(d.PhiAnf, 45.5);

    std::string again;
    back.Daten.BlockSchreiben(again);
    EXPECT_EQ(again, text);
}

TEST(SimuBlock, CutAfterTheNinthToken) {
    SimuDaten d;
    d.VolZu = 11;
    d.Luftdruck = 12;
    d.TempZu = 13;
    d.FeuchteZu = 14;
    d.FaktSpeich = 15;
    d.TempRaum = 16;
    d.FeuchteLast = 17;
    d.PhiAnf = 18;
    const std::string text = "3.000\t2\t-1\t22\t60\t1\t\t-1\t600 Flur";
    EXPECT_EQ(d.BlockLesen(text, 0), text.size());
    EXPECT_EQ(d.AnzPers, 3.0);
    EXPECT_EQ(d.AlterIdx, 2);
    EXPECT_EQ(d.AktIdx, -1);
    EXPECT_EQ(d.AktText, "22");
    EXPECT_EQ(d.BelegZeit, 60);
    EXPECT_EQ(d.CO2ZuIdx, 1);
    EXPECT_EQ(d.CO2ZuText, "");
    EXPECT_EQ(d.CO2AnfIdx, -1);
    EXPECT_EQ(d.CO2AnfText, "600 Flur");
    const double danach[] = {d.VolZu,      d.Luftdruck, d.TempZu,      d.FeuchteZu,
                             d.FaktSpeich, d.TempRaum,  d.FeuchteLast, d.PhiAnf};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(danach[i], 11 + i);
}

TEST(SimuBlock, UnreadableNumbersLeaveTheFieldAsItIs) {
    SimuDaten d;
    d.BlockLesen("abc\tx\t\t\t\t\t\t\t\tkeine\t\t\t\t\t\t\t\t", 0);
    EXPECT_EQ(d.AnzPers, 2.0);
    EXPECT_EQ(d.AlterIdx, 5);
    EXPECT_EQ(d.AktIdx, 1);
    EXPECT_EQ(d.BelegZeit, 1440);
    EXPECT_EQ(d.VolZu, 60.0);
    EXPECT_EQ(d.CO2ZuText, "");  // an empty text token empties the text
}

}  // namespace
}  // namespace simu_test
