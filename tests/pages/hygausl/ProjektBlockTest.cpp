// The HygAusl block of the project file: written by Serialize in mode 1,
// read by Parse.

#include <gtest/gtest.h>

#include <string>

#include "pages/hygausl/CTabRaum.h"
#include "support/SeitenTest.h"

namespace {

const std::string kDefaultBlock =
    "01-12\tSekreteriat\t86.000\t17.500\t3.000\t20.000\t2.000\t-1\t9.0 Büro\t5\t1\t\t0\t\t-1\t"
    "1400 vereinbart\t0\t\t1440\t-1\t39.4 gewählt\t0\t1\t0\t\t0\t\t0\t";

// The page after start; the record tests leave it unused.
class HygAuslBlock : public SeitenTest<CTabRaum> {
protected:
    void SetUp() override { starte(); }
};

TEST_F(HygAuslBlock, DefaultsWriteTheirBlockAndReplaceTheText) {
    std::string text = "alt";
    page.Serialize(text, Ausgabe::Projektblock);
    EXPECT_EQ(text, kDefaultBlock);
    EXPECT_TRUE(fake.boxes.empty());
    // Serialize calculates first.
    EXPECT_EQ(page.staticText(hygausl::IDC_VOLGESAMT).text(), "155.4");
}

TEST_F(HygAuslBlock, RoundTripThroughAnotherPage) {
    page.userType(hygausl::IDC_RAUMNR, "A 1.04");
    page.userType(hygausl::IDC_RAUMBEZ, "Büro Süd");
    page.userType(hygausl::IDC_HOEHE, "2,75");
    page.userType(hygausl::IDC_AKTIVITAET, "30,5 Sport");
    page.userType(hygausl::IDC_CO2ZU, "500 Stadt");
    page.userSelect(hygausl::IDC_CO2AUSLEG, 1);
    page.userType(hygausl::IDC_CO2ANF, "480,5");
    page.userClick(hygausl::IDC_ERRECHNET);
    page.userSelect(hygausl::IDC_EMISSKLASSE, 2);
    page.userSelect(hygausl::IDC_GEBLUFTRATE, 2);
    page.userType(hygausl::IDC_RAUCHEN, "1.5 eigen");
    page.userSelect(hygausl::IDC_ADDITION, 1);
    std::string block;
    page.Serialize(block, Ausgabe::Projektblock);
    ASSERT_TRUE(fake.boxes.empty());
    EXPECT_EQ(block,
              "A 1.04\tBüro Süd\t86.000\t17.500\t2.750\t20.000\t2.000\t-1\t9.0 Büro\t5\t-1\t30.5 Sport\t"
              "-1\t500 Stadt\t1\t\t-1\t480,5\t1440\t-1\t\t1\t2\t2\t\t-1\t1.5 eigen\t1\t");

    // Another file block follows; Parse stops behind ours.
    const std::string file = block + "FeuAusl\t";
    CTabRaum other;
    starte(other);
    EXPECT_EQ(other.Parse(file, 0), block.size());
    other.UpdateDisplay();
    EXPECT_TRUE(other.checkBox(hygausl::IDC_ERRECHNET).checked());
    EXPECT_FALSE(other.control(hygausl::IDC_PERSLUFTRATEGEW).enabled());
    EXPECT_EQ(other.combo(hygausl::IDC_GEBLUFTRATE).text(), "5.04 Kat II");
    EXPECT_EQ(other.combo(hygausl::IDC_RAUCHEN).text(), "1.5 eigen");
    std::string again;
    other.Serialize(again, Ausgabe::Projektblock);
    EXPECT_EQ(again, block);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(HygAuslBlock, CutBlockKeepsNumbersAndEmptiesTextsBehindTheCut) {
    RaumDaten d;
    d.CO2AuslegIdx = 3;
    d.BelegZeit = 600;
    d.AdditionArt = 2;
    d.Merker = 1;
    const std::string cut = "B2\tLager\t10\t11\t2.5\t0\t1\t4\t\t3\t";  // tokens 1 to 10
    EXPECT_EQ(d.BlockLesen(cut, 0), cut.size());
    EXPECT_EQ(d.RaumNr, "B2");
    EXPECT_EQ(d.FBFlaeche, 11.0);
    EXPECT_EQ(d.BelegFlaecheIdx, 4);
    EXPECT_EQ(d.BelegFlaecheText, "");
    EXPECT_EQ(d.AlterIdx, 3);
    // behind the cut
    EXPECT_EQ(d.AktIdx, 1);
    EXPECT_EQ(d.CO2AuslegIdx, 3);
    EXPECT_EQ(d.BelegZeit, 600);
    EXPECT_EQ(d.Merker, 1);
    EXPECT_EQ(d.AdditionArt, 2);
    EXPECT_EQ(d.CO2AuslegText, "");
    EXPECT_EQ(d.PersLuftrateText, "");
}

TEST_F(HygAuslBlock, OutOfRangeIndicesReachTheFormUnchanged) {
    std::string block = kDefaultBlock;
    // AlterIdx 5 -> 9, AdditionArt 0 -> 7
    block.replace(block.find("\t5\t1\t"), 5, "\t9\t1\t");
    block.replace(block.size() - 2, 2, "7\t");
    page.Parse(block, 0);
    page.UpdateDisplay();
    EXPECT_EQ(page.combo(hygausl::IDC_ALTER).curSel(), -1);
    EXPECT_EQ(page.combo(hygausl::IDC_ADDITION).curSel(), -1);
    EXPECT_EQ(page.combo(hygausl::IDC_ADDITION).text(), "");
    EXPECT_EQ(page.Daten.AlterIdx, 9);
}

}  // namespace
