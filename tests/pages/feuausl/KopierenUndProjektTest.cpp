// The page's project-file block and its three copy commands.

#include <algorithm>

#include "Hilfen.h"
#include "common/Zahlen.h"

namespace feuausl_test {
namespace {

using Kopieren = SeiteTest;

std::size_t tabs(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\t')); }

TEST_F(Kopieren, FormAtStart) {
    EXPECT_EQ(page.radio(IDC_LUFTDRUCK_RADIO).value(), 1);
    const std::pair<int, const char*> felder[] = {
        {IDC_TEMPAUSSEN, "13.0"},   {IDC_PHIAUSSEN, "80.0"},  {IDC_HOEHENLAGE, "30"},
        {IDC_LUFTDRUCK, "1000"},    {IDC_FRSI, "0.70"},       {IDC_TEMPRAUM, "20.0"},
        {IDC_PHIKRITBAUTEIL, "80"}, {IDC_ANDAUER, "1440"},    {IDC_ANZPERS, "2.0"},
        {IDC_FBFLAECHENE, "77.10"}, {IDC_INDIVLAST, "0.0"},   {IDC_VOLNACHBAR, "0.0"},
        {IDC_TEMPNACHBAR, "20.0"},  {IDC_PHINACHBAR, "50.0"}, {IDC_RUECKWAERME, "0.0"},
        {IDC_RUECKFEUCHTE, "0.0"},  {IDC_TEMPABLUFT, "20.0"}, {IDC_PHIABLUFT, "50.0"},
    };
    for (const auto& [id, t] : felder) EXPECT_EQ(feld(id), t) << id;
    EXPECT_EQ(page.combo(IDC_PERSLAST).curSel(), -1);
    EXPECT_EQ(page.combo(IDC_PERSLAST).text(), "50 DIN/TS 4108-8");
    EXPECT_EQ(page.combo(IDC_FLAECHLAST).text(), "Pflanzen+Sonstiges DIN/TS 4108-8");
    EXPECT_EQ(page.edit(IDC_FRSI).tooltip(),
              "0,70 Mindestwert nach DIN 4108-2, Wärmeschutz nach DIN 1946-6: 0,59 gering, 0,72 hoch");
    for (int id : {IDC_RAUMNR, IDC_RAUMBEZ, IDC_RAUMVOLUMEN, IDC_RAUMFLAECHE}) EXPECT_EQ(text(id), "") << id;
}

TEST_F(Kopieren, BlockWithTheDefaults) {
    std::string block = "davor\t";
    page.Serialize(block, Ausgabe::Projektblock);
    EXPECT_EQ(block,
              "davor\t13.000\t80.000\t1\t30.000\t1000.000\t0.700\t20.000\t80.000\t1440\t2.000\t-1\t"
              "50 DIN/TS 4108-8\t77.100\t1\t\t0.000\t0.000\t20.000\t50.000\t0.000\t0.000\t20.000\t50.000\t");
    EXPECT_EQ(text(IDC_VOLFL), "32.8");  // it calculated first
}

TEST_F(Kopieren, BlockRoundTrip) {
    page.userType(IDC_TEMPAUSSEN, "-5,1234");
    page.userClick(IDC_HOEHENLAGE_RADIO);
    page.userType(IDC_HOEHENLAGE, "420");
    page.userSelect(IDC_PERSLAST, 6);
    page.userType(IDC_FLAECHLAST, "4,5 Sonstiges");
    page.userType(IDC_ANDAUER, "600");
    page.userType(IDC_RUECKWAERME, "75");
    page.userType(IDC_PHIABLUFT, "35");
    std::string text = "HygAusl\t";
    page.Serialize(text, Ausgabe::Projektblock);

    CFeuAusl neu;
    neu.initDialog();
    EXPECT_EQ(neu.Parse(text, 8), text.size());
    std::string wieder;
    neu.Daten.BlockSchreiben(wieder);
    EXPECT_EQ("HygAusl\t" + wieder, text);
    EXPECT_EQ(neu.Daten.TempAussen, -5.123);
    EXPECT_EQ(neu.Daten.PersLastIdx, 6);
    EXPECT_EQ(neu.Daten.PersLastText, "2.9 Abtrocknen im Bad");
    EXPECT_EQ(neu.Daten.FlaechLastText, "4.5 Sonstiges");

    neu.UpdateDisplay();
    EXPECT_EQ(neu.combo(IDC_PERSLAST).text(), "2,9 Abtrocknen im Bad");
    EXPECT_EQ(neu.combo(IDC_FLAECHLAST).text(), "4.5 Sonstiges");
    EXPECT_EQ(neu.radio(IDC_HOEHENLAGE_RADIO).value(), 0);
}

TEST_F(Kopieren, CutBlock) {
    page.Daten.PersLastIdx = 3;
    page.Daten.FBFlaecheNE = 12;
    page.Daten.FlaechLastText = "alt";
    page.Daten.PhiAbluft = 44;
    const std::string text = "1\t2\t0\t4\t5\t0.5\t7\t8\t9\t10";
    EXPECT_EQ(page.Parse(text, 0), text.size());
    EXPECT_EQ(page.Daten.TempAussen, 1);
    EXPECT_EQ(page.Daten.DruckModus, 0);
    EXPECT_EQ(page.Daten.Andauer, 9);
    EXPECT_EQ(page.Daten.AnzPers, 10);
    EXPECT_EQ(page.Daten.PersLastIdx, 3);
    EXPECT_EQ(page.Daten.FBFlaecheNE, 12);
    EXPECT_EQ(page.Daten.PhiAbluft, 44);
    EXPECT_EQ(page.Daten.PersLastText, "");
    EXPECT_EQ(page.Daten.FlaechLastText, "");
}

TEST_F(Kopieren, CopyAll) {
    raum.RaumNr = "2.07";
    raum.RaumBez = "Bad";
    page.userClick(IDC_HOEHENLAGE_RADIO);
    page.userType(IDC_HOEHENLAGE, "500");
    page.userClick(IDC_ALLES_KOPIEREN);
    ASSERT_TRUE(fake.clipboard);
    const std::string& zeile = *fake.clipboard;
    EXPECT_EQ(tabs(zeile), 31u);
    const auto f = felder(zeile);
    EXPECT_EQ(f[0], "2.07");
    EXPECT_EQ(f[1], "Bad");
    EXPECT_EQ(f[2], "20.000");
    EXPECT_EQ(f[5], formatFixed(page.Daten.Luftdruck, 3));  // the pressure used, not the typed one
    EXPECT_EQ(f[5].substr(0, 5), "954.6");
    EXPECT_EQ(f[9], "1440");
    EXPECT_EQ(f[11], "50.000");  // PersLast
    EXPECT_EQ(f[13], formatFixed(page.Daten.FlaechLast, 3));
    EXPECT_EQ(f[28], formatFixed(page.Daten.VolFL, 3));
    EXPECT_EQ(f[31], formatFixed(page.Daten.HeizlastGesamt, 1));  // no tab, no line break
}

TEST_F(Kopieren, VolFLAndZoneRow) {
    page.userClick(IDC_VOLFL_KOPIEREN);
    EXPECT_EQ(fake.clipboard, "32.8");

    page.userClick(IDC_ZUR_ZONE);
    EXPECT_EQ(fake.clipboard, "01-12\tSekreteriat\t50.000\t20.000\t" + formatFixed(page.Daten.VolFL, 3) +
                                  "\t\t\t\t\tx\t\t\t\t\t\t");
    EXPECT_EQ(formatFixed(page.Daten.VolFL, 1), "32.8");
}

// Copies run the calculation and copy what the record holds, also after a message.
TEST_F(Kopieren, CopiesAfterAStoppedCalculation) {
    rechne();
    page.userType(IDC_ANZPERS, "viele");
    page.userClick(IDC_VOLFL_KOPIEREN);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Ungültige Zahleneingabe in Anzahl der Personen"});
    EXPECT_EQ(fake.clipboard, "32.8");
    std::string block;
    page.Serialize(block, Ausgabe::Projektblock);
    EXPECT_EQ(felder(block)[9], "0.000");  // the failed field holds 0
}

TEST_F(Kopieren, WithoutRoom) {
    CFeuAusl p;
    p.initDialog();
    p.userClick(IDC_ZUR_ZONE);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"Erst Berechnung in HygAusl durchführen"});
    p.userClick(IDC_ALLES_KOPIEREN);
    EXPECT_FALSE(fake.clipboard) << "without the room the copies copy nothing";
}

}  // namespace
}  // namespace feuausl_test
