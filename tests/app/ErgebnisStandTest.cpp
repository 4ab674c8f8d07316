// Results belong to their inputs: a change of an input (typed, taken over,
// a new room) greys a page's results and marks "Berechnen" until it is
// calculated again; a calculation that stops leaves nothing of before.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CKavero.h"
#include "pages/Seiten.h"
#include "platform/testing/FakePlatform.h"
#include "project/Projekt.h"
#include "support/TestOrdner.h"

namespace fs = std::filesystem;

namespace {

class ErgebnisStand : public ::testing::Test {
protected:
    void SetUp() override {
        kavero.SeitenErstellen(nullptr);
        alleBerechnen(kavero);
        fake.clear();
    }
    static void alleBerechnen(CKavero& k) {
        for (Seite* seite : k.Seiten()) seite->Berechnen();
    }
    // Every result cell of the page has the colour `farbe`.
    static void ergebnisFarbe(const Seite& seite, platform::Rgb farbe) {
        for (int id : seite.controlIds())
            if (seite.control(id).hasFlag(platform::Result)) {
                EXPECT_EQ(seite.textColor(id), farbe) << id;
            }
    }

    platform::FakePlatform fake;
    CKavero kavero;
};

constexpr platform::Rgb kGrau{128, 128, 128};

// The button of the page with the caption `caption`.
int knopf(const Seite& seite, const std::string& caption) {
    for (int id : seite.controlIds())
        if (seite.control(id).kind() == platform::ControlKind::Button && seite.button(id).caption() == caption)
            return id;
    ADD_FAILURE() << seite.Tabtext() << " has no button " << caption;
    return 0;
}

// The first input of the page the user may change: a field, a list with an
// edit part or a fixed list.
int ersteEingabe(const Seite& seite) {
    using platform::ControlKind;
    for (int id : seite.controlIds()) {
        const platform::Control& c = seite.control(id);
        if ((c.kind() == ControlKind::Edit || c.kind() == ControlKind::Combo ||
             c.kind() == ControlKind::DropList) &&
            c.enabled())
            return id;
    }
    ADD_FAILURE() << seite.Tabtext() << " has no input to change";
    return 0;
}

// What the user enters into the input `id`, and how it is entered.
struct Eingabe {
    Seite& seite;
    int id;
    std::string text =
        seite.control(id).kind() == platform::ControlKind::Edit ? seite.edit(id).text() : seite.combo(id).text();
    int auswahl = seite.control(id).kind() == platform::ControlKind::DropList ? seite.combo(id).curSel() : -1;

    // Types a digit behind the text, or chooses the next entry of a fixed list.
    void aendern() {
        if (auswahl < 0) seite.userType(id, text + "1");
        else seite.userSelect(id, (auswahl + 1) % seite.combo(id).count());
    }
    // Enters what stood there before, as the user would.
    void zurueck() {
        if (auswahl < 0) seite.userType(id, text);
        else seite.userSelect(id, auswahl);
    }
};

TEST_F(ErgebnisStand, ATypedInputOutdatesThePageUntilItIsCalculated) {
    for (Seite* s : kavero.Seiten()) {
        Seite& seite = *s;
        SCOPED_TRACE(seite.Tabtext());
        const int berechnen = knopf(seite, "&Berechnen");
        Eingabe e{seite, ersteEingabe(seite)};
        ASSERT_EQ(seite.ErgebnisStand(), Seite::Stand::Gueltig);
        ergebnisFarbe(seite, platform::kBlue);
        EXPECT_FALSE(seite.backColor(berechnen));

        e.aendern();
        EXPECT_EQ(seite.ErgebnisStand(), Seite::Stand::Veraltet);
        ergebnisFarbe(seite, kGrau);
        EXPECT_TRUE(seite.backColor(berechnen)) << "Berechnen stands out";

        e.zurueck();  // what stood there before: the results still wait for Berechnen
        EXPECT_EQ(seite.ErgebnisStand(), Seite::Stand::Veraltet);
        seite.userClick(berechnen);
        EXPECT_EQ(seite.ErgebnisStand(), Seite::Stand::Gueltig);
        ergebnisFarbe(seite, platform::kBlue);
        EXPECT_FALSE(seite.backColor(berechnen));

        // Copying an outdated page calculates it first.
        e.aendern();
        e.zurueck();
        ASSERT_EQ(seite.ErgebnisStand(), Seite::Stand::Veraltet);
        seite.userClick(seite.AllesKopierenButton());
        EXPECT_EQ(seite.ErgebnisStand(), Seite::Stand::Gueltig);
    }
}

// The red of a total below the minimum belongs to valid results only.
TEST_F(ErgebnisStand, BelowTheMinimumIsNotRedWhileOutdated) {
    CTabRaum& hyg = kavero.Tab<CTabRaum>();
    hyg.userType(hygausl::IDC_PERSLUFTRATEGEW, "1");
    hyg.userClick(hygausl::IDC_BERECHNEN);
    ASSERT_EQ(hyg.textColor(hygausl::IDC_VOLGESAMT), platform::kRed);
    hyg.userType(hygausl::IDC_ANZPERS, "3");
    EXPECT_EQ(hyg.textColor(hygausl::IDC_VOLGESAMT), kGrau);
}

// A new room outdates the pages that take it; the same room again does not.
TEST_F(ErgebnisStand, ANewRoomOutdatesThePagesThatTakeIt) {
    CTabRaum& hyg = kavero.Tab<CTabRaum>();
    hyg.userClick(hygausl::IDC_BERECHNEN);
    for (Seite* seite : kavero.Seiten()) {
        if (seite != &kavero.RaumSeite()) {
            EXPECT_EQ(seite->ErgebnisStand(), Seite::Stand::Gueltig) << seite->Tabtext();
        }
    }

    hyg.userType(hygausl::IDC_FBFLAECHE, "50");
    hyg.userClick(hygausl::IDC_BERECHNEN);
    EXPECT_EQ(hyg.ErgebnisStand(), Seite::Stand::Gueltig);
    for (Seite* seite : kavero.Seiten()) {
        if (seite != &kavero.RaumSeite()) {
            EXPECT_EQ(seite->ErgebnisStand(), Seite::Stand::Veraltet) << seite->Tabtext();
        }
    }
    // AblAusl no longer shows the air change of the old room as valid.
    EXPECT_EQ(kavero.Tab<CTabWetRoom>().textColor(ablausl::IDC_LW), kGrau);

    // Taken over from HygAusl is the user's change too.
    kavero.Tab<CTabDrehKipp>().userClick(drehkipp::IDC_BERECHNEN);
    kavero.Tab<CTabDrehKipp>().userClick(drehkipp::IDC_VON_HYGAUSL);
    EXPECT_EQ(kavero.Tab<CTabDrehKipp>().ErgebnisStand(), Seite::Stand::Veraltet);
}

// Opening a file calculates every page: no result of the project before
// stays, also where the new project's calculation stops.
TEST_F(ErgebnisStand, OpeningAFileLeavesNoResultOfTheProjectBefore) {
    const fs::path ordner = eigenerTestOrdner("kavero-ergebnisstand-");
    fs::create_directories(ordner);
    const fs::path datei = ordner / "ohne-flaeche.INI";
    {
        CKavero ohne;
        ohne.SeitenErstellen(nullptr);
        ohne.Tab<CTabRaum>().userType(hygausl::IDC_FBFLAECHE, "0");
        ASSERT_TRUE(ProjektAblegen(ohne.ProjektSeiten(), datei.string(), "Kavero"));
    }
    ASSERT_EQ(kavero.Tab<CTabRaum>().staticText(hygausl::IDC_CO2KONZ).text(), "1549/1537");
    fake.clear();
    kavero.ProjektLaden(datei.string());
    fs::remove_all(ordner);
    EXPECT_EQ(kavero.Tab<CTabRaum>().staticText(hygausl::IDC_CO2KONZ).text(), "");
    EXPECT_EQ(kavero.Tab<CTabRaum>().ErgebnisStand(), Seite::Stand::Abgebrochen);
    // The other pages miss the room and stop: none shows a result.
    for (const Seite* seite : kavero.Seiten()) {
        EXPECT_NE(seite->ErgebnisStand(), Seite::Stand::Gueltig) << seite->Tabtext();
        if (seite == &kavero.RaumSeite()) continue;  // it shows the volume and the persons, which stand
        for (int id : seite->controlIds()) {
            const platform::Control& c = seite->control(id);
            if (c.hasFlag(platform::Result) && c.kind() == platform::ControlKind::Static) {
                EXPECT_EQ(seite->staticText(id).text(), "") << seite->Tabtext() << " " << id;
            }
        }
    }
}

}  // namespace
