// What the copy commands of the five pages give: one line each, the decimal
// mark the user chose on the numbers only, and a status text that says what
// went to the clipboard.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "common/Kopie.h"
#include "platform/testing/FakePlatform.h"
#include "support/Felder.h"

namespace {

class Kopieren : public ::testing::Test {
protected:
    void SetUp() override {
        kavero.SeitenErstellen(nullptr);
        kavero.Tab<CTabRaum>().userType(hygausl::IDC_RAUMNR, "1.5 OG");
        kavero.Tab<CTabRaum>().userType(hygausl::IDC_RAUMBEZ, "Raum 2.17");
        kavero.Tab<CTabRaum>().userClick(hygausl::IDC_BERECHNEN);
        fake.clear();
    }

    // The clipboard texts of "Alles kopieren", "Zur Lüftungszone" and the value button of every page.
    std::vector<std::string> alleKopien() {
        std::vector<std::string> out;
        for (Seite* s : kavero.Seiten()) {
            for (int id : {s->AllesKopierenButton(), s->ZonenButton(), s->WertButton()}) {
                fake.clipboard.reset();
                s->userClick(id);
                out.push_back(fake.clipboard.value_or("<nichts>"));
            }
        }
        return out;
    }

    platform::FakePlatform fake;
    CKavero kavero;
};

TEST_F(Kopieren, DecimalCommaChangesTheNumbersOnly) {
    const std::vector<std::string> punkt = alleKopien();
    kavero.KopierformatSetzen(CopyFormat{true});
    const std::vector<std::string> komma = alleKopien();
    {
        // The choice is the window's: another one keeps the point.
        CKavero andere;
        andere.SeitenErstellen(nullptr);
        andere.Tab<CTabRaum>().userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3.70");
    }
    kavero.KopierformatSetzen(CopyFormat{false});
    EXPECT_EQ(alleKopien(), punkt) << "switched off again, the texts are as before";
    ASSERT_EQ(komma.size(), punkt.size());

    const std::regex zahl(R"(-?\d+\.\d+)");
    int zahlen = 0;
    for (std::size_t k = 0; k < punkt.size(); ++k) {
        const auto p = felder(punkt[k]);
        const auto c = felder(komma[k]);
        ASSERT_EQ(c.size(), p.size()) << punkt[k];
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::string erwartet = p[i];
            if (std::regex_match(p[i], zahl)) {
                erwartet[erwartet.find('.')] = ',';
                ++zahlen;
            }
            EXPECT_EQ(c[i], erwartet) << "copy " << k << ", field " << i;
        }
    }
    EXPECT_GT(zahlen, 100);
    // The texts keep their points.
    EXPECT_EQ(felder(komma[0])[0], "1.5 OG");
    EXPECT_EQ(felder(komma[0])[1], "Raum 2.17");
    EXPECT_EQ(komma[2], "3,70");  // HygAusl's n
}

// Every page's zone row begins with the room's four columns, written alike.
TEST_F(Kopieren, EveryZoneRowBeginsWithTheRoomsFourColumns) {
    const std::vector<std::string> raum = {"1.5 OG", "Raum 2.17", "42.000", "17.500"};
    for (Seite* s : kavero.Seiten()) {
        fake.clipboard.reset();
        s->userClick(s->ZonenButton());
        ASSERT_TRUE(fake.clipboard) << s->Tabtext();
        const auto f = felder(*fake.clipboard);
        ASSERT_EQ(f.size(), 16u) << s->Tabtext();
        EXPECT_EQ(std::vector<std::string>(f.begin(), f.begin() + 4), raum) << s->Tabtext();
    }
}

TEST_F(Kopieren, ALoadedLineBreakShowsAsABlankAndTheFileKeepsIt) {
    // A file may hold any byte in a text; loading shows the record as it is.
    kavero.Tab<CTabRaum>().Daten.RaumNr = "01\n12";
    // DEL and the code page's undefined bytes (read as U+0081, U+008D, ...) too.
    kavero.Tab<CTabRaum>().Daten.RaumBez =
        "Bad\r\x01WC\x7F\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D-\xC2\xA0\xC3\xA4";
    kavero.Tab<CTabRaum>().UpdateDisplay();
    kavero.Tab<CTabRaum>().userClick(hygausl::IDC_BERECHNEN);
    for (const std::string& kopie : alleKopien()) {
        EXPECT_EQ(kopie.find_first_of("\r\n\x01\x7F"), std::string::npos) << kopie;
        EXPECT_EQ(kopie.find("\xC2\x81"), std::string::npos) << kopie;
        if (kopie.rfind("01", 0) == 0) {
            EXPECT_EQ(kopie.rfind("01 12\tBad  WC      -\xC2\xA0\xC3\xA4\t", 0), 0u) << kopie;
        }
    }
    std::string block;
    kavero.Tab<CTabRaum>().Daten.BlockSchreiben(block);
    EXPECT_EQ(block.rfind("01\n12\tBad\r\x01WC\x7F\xC2\x81", 0), 0u);
}

TEST_F(Kopieren, StatusLineSaysWhatWentToTheClipboard) {
    kavero.KopierformatSetzen(CopyFormat{true});
    kavero.Tab<CFeuAusl>().userClick(feuausl::IDC_VOLFL_KOPIEREN);
    kavero.Tab<CTabRaum>().userClick(hygausl::IDC_ZUR_ZONE);
    kavero.Tab<CTabRaum>().userClick(hygausl::IDC_ALLES_KOPIEREN);
    kavero.Tab<CTabSimu>().userClick(simu::IDC_VOLZU_KOPIEREN);
    kavero.Tab<CTabRaum>().userClick(hygausl::IDC_N_KOPIEREN);
    fake.clipboardBusy = true;
    kavero.Tab<CTabDrehKipp>().userClick(drehkipp::IDC_ALLES_KOPIEREN);
    ASSERT_EQ(fake.statusTexts.size(), 6u);
    EXPECT_EQ(fake.statusTexts[0].rfind("VolFL kopiert: ", 0), 0u) << fake.statusTexts[0];
    EXPECT_NE(fake.statusTexts[0].find(','), std::string::npos) << "the value as copied";
    EXPECT_EQ(fake.statusTexts[1], "Zeile für die Lüftungszone kopiert (16 Spalten)");
    EXPECT_EQ(fake.statusTexts[2], "Alle Werte kopiert (31 Spalten)");
    EXPECT_EQ(fake.statusTexts[3], "VolZu kopiert: 60,0");
    EXPECT_EQ(fake.statusTexts[4], "n kopiert: 3,70");
    EXPECT_EQ(fake.statusTexts[5], "Nichts kopiert: Die Zwischenablage ist belegt");
    EXPECT_TRUE(fake.boxes.empty()) << "a quiet text, no box";
}

TEST(KopierenOhneRaum, APageWithoutTheRoomSaysWhyNothingWasCopied) {
    platform::FakePlatform fake;
    CKavero kavero;
    kavero.SeitenErstellen(nullptr);
    fake.clear();
    kavero.Tab<CTabWetRoom>().userClick(ablausl::IDC_ZUR_ZONE);
    EXPECT_FALSE(fake.clipboard);
    ASSERT_EQ(fake.statusTexts.size(), 1u);
    EXPECT_EQ(fake.statusTexts[0], "Nichts kopiert: Erst Berechnung in HygAusl durchführen");
}

// The command line copies what the load calculated, as long as nothing it
// read has changed; the buttons calculate again and copy the same.
TEST(KopieOhneRechnen, IsWhatTheButtonsCopyUntilAnInputOrTheRoomChanges) {
    platform::FakePlatform fake;
    CKavero kavero;
    kavero.SeitenErstellen(nullptr);
    for (Seite* s : kavero.Seiten()) EXPECT_FALSE(s->KopieOhneRechnen(false)) << "never calculated";
    kavero.Vorgaben();
    // A number that cannot be read stops the calculation with a message; the copy takes the record as it is.
    // Every page calculated in tab order, as loading does.
    kavero.Tab<CTabRaum>().userType(hygausl::IDC_HOEHE, "hoch");
    for (Seite* s : kavero.Seiten()) s->Berechnen();
    fake.clear();
    std::vector<std::string> ohne;
    for (Seite* s : kavero.Seiten())
        for (bool zone : {false, true}) {
            const std::optional<std::string> k = s->KopieOhneRechnen(zone);
            ASSERT_TRUE(k) << s->Tabtext();
            ohne.push_back(*k);
        }
    EXPECT_TRUE(fake.boxes.empty()) << "no calculation, no message";
    std::size_t i = 0;
    for (Seite* s : kavero.Seiten())
        for (int id : {s->AllesKopierenButton(), s->ZonenButton()}) {
            fake.clipboard.reset();
            s->userClick(id);
            EXPECT_EQ(fake.clipboard.value_or(""), ohne[i++]) << s->Tabtext();
        }
    EXPECT_FALSE(fake.boxes.empty()) << "the buttons calculate again";

    // The user's input, a calculation that writes one of the page's inputs
    // (a room temperature beyond its range comes back clamped) and a new
    // room each call for a new calculation.
    kavero.Tab<CTabSimu>().userType(simu::IDC_TEMPRAUM, "21");
    EXPECT_FALSE(kavero.Tab<CTabSimu>().KopieOhneRechnen(false));
    kavero.Tab<CTabDrehKipp>().userType(drehkipp::IDC_TEMPRAUM, "99");
    kavero.Tab<CTabDrehKipp>().Berechnen();
    EXPECT_EQ(kavero.Tab<CTabDrehKipp>().edit(drehkipp::IDC_TEMPRAUM).text(), "60.0");
    EXPECT_FALSE(kavero.Tab<CTabDrehKipp>().KopieOhneRechnen(false));
    kavero.Tab<CTabDrehKipp>().Berechnen();
    EXPECT_TRUE(kavero.Tab<CTabDrehKipp>().KopieOhneRechnen(false));
    kavero.Tab<CTabRaum>().userType(hygausl::IDC_HOEHE, "3");
    kavero.Tab<CTabRaum>().Berechnen();
    EXPECT_TRUE(kavero.Tab<CTabRaum>().KopieOhneRechnen(true));
    EXPECT_FALSE(kavero.Tab<CTabDrehKipp>().KopieOhneRechnen(false));
}

}  // namespace
