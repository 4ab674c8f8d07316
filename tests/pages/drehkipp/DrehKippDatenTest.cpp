/*
 * Checks the tab-separated text forms of DrehKippDaten: the project-file block, the copy line and
 * the zone line. BlockSchreiben appends its tokens to a string, each ended by a tab. BlockLesen
 * starts at a given position and returns the one behind what it read, so that blocks can follow
 * one another in one text. The meaning of a token is its place in the order, which is why empty
 * texts keep their tab.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/RaumDaten.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "support/Felder.h"

namespace {

TEST(DrehKippBlock, DefaultsAsNineteenTokens) {
    DrehKippDaten d;
    std::string text = "davor\t";
    // The text already there must survive. RauhText and AktText are empty here but still write a
    // tab; without it the values behind them would move up one place.
    d.BlockSchreiben(text);
    EXPECT_EQ(text,
              "davor\t13.000\t20.000\t1.500\t15.000\t0\t\t1.100\t1.200\t15.000\t1\t0\t5\t2\t1\t\t"
              "0.000\t0.000\t0.000\t5\t");
}

TEST(DrehKippBlock, RoundTripRoundsDoublesToThreeDecimals) {
    DrehKippDaten a;
    a.TempAussen = -12.34567;
    a.TempRaum = 22.5;
    a.WindGeschw = 3.25;
    a.HoeheLZ = 101.0;
    a.RauhIdx = -1;
    a.RauhText = "0.1 Stadtrand";
    a.OeffBreite = 2.3456;
    a.OeffHoehe = 0.8;
    a.OeffWeite = 7.5;
    a.FensterAnz = 4;
    a.FensterArt = 2;
    a.LueftDauer = 30;
    a.AnzPers = 12;
    a.AktIdx = 0;
    a.AktText = "95 Wärme";
    a.KonvWQ = 250;
    a.Infiltration = 15.5;
    a.VolSoll = 120;
    a.ZeitNachLueft = 10;
    std::string text;
    a.BlockSchreiben(text);
    text += "naechster Block\t";

    DrehKippDaten b;
    // The reader has to stop after token nineteen, or the start of the next block would be lost.
    const std::size_t pos = b.BlockLesen(text, 0);
    EXPECT_EQ(text.substr(pos), "naechster Block\t");
    EXPECT_DOUBLE_EQ(b.TempAussen, -12.346);
    EXPECT_DOUBLE_EQ(b.TempRaum, 22.5);
    EXPECT_DOUBLE_EQ(b.WindGeschw, 3.25);
    EXPECT_DOUBLE_EQ(b.HoeheLZ, 101.0);
    EXPECT_EQ(b.RauhIdx, -1);
    EXPECT_EQ(b.RauhText, "0.1 Stadtrand");
    EXPECT_DOUBLE_EQ(b.OeffBreite, 2.346);
    EXPECT_DOUBLE_EQ(b.OeffHoehe, 0.8);
    EXPECT_DOUBLE_EQ(b.OeffWeite, 7.5);
    EXPECT_EQ(b.FensterAnz, 4);
    EXPECT_EQ(b.FensterArt, 2);
    EXPECT_EQ(b.LueftDauer, 30);
    EXPECT_EQ(b.AnzPers, 12);
    EXPECT_EQ(b.AktIdx, 0);
    EXPECT_EQ(b.AktText, "95 Wärme");
    EXPECT_DOUBLE_EQ(b.KonvWQ, 250);
    EXPECT_DOUBLE_EQ(b.Infiltration, 15.5);
    EXPECT_DOUBLE_EQ(b.VolSoll, 120);
    EXPECT_EQ(b.ZeitNachLueft, 10);
    // Writing the rounded values again must give the same text: -12.34567 was stored as -12.346
    // and stays so, however often a project is saved.
    std::string again;
    b.BlockSchreiben(again);
    EXPECT_EQ(again + "naechster Block\t", text);
}

TEST(DrehKippBlock, CutAfterElevenTokensKeepsNumbersAndEmptiesTexts) {
    DrehKippDaten d;
    d.LueftDauer = 17;
    d.AnzPers = 9;
    d.AktIdx = -1;
    d.AktText = "alt";
    d.KonvWQ = 11;
    d.Infiltration = 12;
    d.VolSoll = 13;
    d.ZeitNachLueft = 14;
    // Eleven tokens end with FensterArt. The numbers behind it keep what the object held before,
    // but AktText becomes empty instead of staying "alt".
    const std::string text = "1.000\t2.000\t3.000\t4.000\t2\t\t5.000\t6.000\t7.000\t8\t1\t";
    EXPECT_EQ(d.BlockLesen(text, 0), text.size());
    EXPECT_DOUBLE_EQ(d.TempAussen, 1);
    EXPECT_EQ(d.RauhIdx, 2);
    EXPECT_EQ(d.FensterAnz, 8);
    EXPECT_EQ(d.FensterArt, 1);
    EXPECT_EQ(d.LueftDauer, 17);
    EXPECT_EQ(d.AnzPers, 9);
    EXPECT_EQ(d.AktIdx, -1);
    EXPECT_EQ(d.AktText, "");
    EXPECT_DOUBLE_EQ(d.KonvWQ, 11);
    EXPECT_DOUBLE_EQ(d.Infiltration, 12);
    EXPECT_DOUBLE_EQ(d.VolSoll, 13);
    EXPECT_EQ(d.ZeitNachLueft, 14);
}

TEST(DrehKippBlock, UnconvertibleNumbersKeepTheirValues) {
    DrehKippDaten d;
    // Token one (TempAussen) and token five (RauhIdx) cannot be converted, so the defaults 13.0
    // and 0 remain.
    const std::string text =
        "x\t20.000\t1.500\t15.000\tnan\t\t1.100\t1.200\t15.000\t1\t0\t5\t2\t1\t\t0\t0\t0\t5\t";
    d.BlockLesen(text, 0);
    EXPECT_DOUBLE_EQ(d.TempAussen, 13.0);
    EXPECT_EQ(d.RauhIdx, 0);
}

TEST(DrehKippKopie, LineOfAnEmptyRoomOrUnknownKindStillHas33Fields) {
    // Only an edited project file gives a kind outside 0..2; a room without
    // number, name, areas or volume gives empty texts and zeros.
    DrehKippDaten d;
    d.FensterArt = 7;
    RaumDaten leer;
    leer.RaumNr.clear();
    leer.RaumBez.clear();
    leer.UmschlFlaeche = leer.FBFlaeche = leer.VolRaumluft = 0;
    const auto f = felder(d.Kopierzeile(leer, {}));
    // Asserted, because the checks below index up to f[32]; 33 fields mean 32 tabs.
    ASSERT_EQ(f.size(), 33u);
    EXPECT_EQ(f[0], "");
    EXPECT_EQ(f[2], "0.000");
    EXPECT_EQ(f[13], "");
    EXPECT_EQ(f[22], "0.000");  // no air change: no time for one
    EXPECT_EQ(f[32], "0.000000");
    const std::string zone = d.Zonenzeile(leer, {});
    EXPECT_EQ(std::count(zone.begin(), zone.end(), '\t'), 15);
}

}  // namespace
