// "Bericht…" in the main window and the calls of Kavero --bericht.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/BerichtKommando.h"
#include "app/CKaveroDlg.h"
#include "app/RaumBericht.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/simu/CTabSimu.h"
#include "platform/testing/FakePlatform.h"
#include "support/TestOrdner.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What the last report printed, previewed or written shows.
std::vector<std::string> abschnitte(const FakePlatform& fake) {
    std::vector<std::string> out;
    if (fake.lastReport)
        for (const auto& a : fake.lastReport->abschnitte) out.push_back(a.titel);
    return out;
}
// Its summary's labels.
std::vector<std::string> haupt(const FakePlatform& fake) {
    std::vector<std::string> out;
    if (fake.lastReport)
        for (const auto& z : fake.lastReport->hauptergebnisse)
            out.push_back(z.beschriftung.substr(0, z.beschriftung.find(':')));
    return out;
}

class BerichtKnopf : public ::testing::Test {
protected:
    void SetUp() override {
        fake.exePath = "/opt/kavero/Kavero";
        dlg.initDialog();
        fake.clear();
    }
    // The choice answers with the button `id`.
    void waehle(int id) {
        fake.modalScript = [id](Dialog& d) { d.userClick(id); };
        dlg.userClick(IDC_BERICHT);
    }

    FakePlatform fake;
    CKaveroDlg dlg;
};

TEST_F(BerichtKnopf, EachChoiceReachesTheOutput) {
    EXPECT_EQ(dlg.button(IDC_BERICHT).caption(), "Be&richt…");
    waehle(IDC_BERICHT_DRUCKEN);
    waehle(IDC_BERICHT_VORSCHAU);
    waehle(IDCANCEL);
    EXPECT_EQ(fake.reportCalls, (std::vector<std::string>{"print", "preview"}));
    ASSERT_TRUE(fake.lastReport);
    EXPECT_EQ(fake.lastReport->kopf.raumNr, "01-12");
    EXPECT_TRUE(fake.boxes.empty());
}

// The PDF is suggested beside the project file (here the default one, which
// does not exist); a write that fails says so.
TEST_F(BerichtKnopf, PdfIsSuggestedBesideTheProjectFile) {
    fake.pdfFiles = {"/home/planer/anders.pdf"};
    waehle(IDC_BERICHT_PDF);
    EXPECT_EQ(fake.pdfSuggestions, (std::vector<std::string>{"/opt/kavero/Kavero Bericht.pdf"}))
        << "Kavero.pdf is the help document";
    EXPECT_EQ(fake.reportCalls, (std::vector<std::string>{"pdf dialog", "write /home/planer/anders.pdf"}));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.statusTexts, (std::vector<std::string>{"Bericht gespeichert: anders.pdf"}));

    fake.reportCalls.clear();
    fake.pdfFiles = {"/home/planer/anders.pdf"};
    fake.writeReportFailure = "Der Datenträger ist voll.";
    waehle(IDC_BERICHT_PDF);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text,
              "/home/planer/anders.pdf \nkann nicht geschrieben werden\nDer Datenträger ist voll.");

    fake.reportCalls.clear();
    waehle(IDC_BERICHT_PDF);  // cancelled: nothing is written
    EXPECT_EQ(fake.reportCalls, (std::vector<std::string>{"pdf dialog"}));
}

TEST_F(BerichtKnopf, AnOpenedProjectNamesThePdf) {
    const fs::path dir = eigenerTestOrdner("kavero-bericht-knopf-");
    fs::create_directories(dir);
    fake.files = {(dir / "Schule").string()};
    dlg.Tabs.ProjektSpeichern("Kavero");
    ASSERT_TRUE(dlg.Tabs.ProjektLaden((dir / "Schule.INI").string()));
    fake.pdfSuggestions.clear();
    waehle(IDC_BERICHT_PDF);
    EXPECT_EQ(fake.pdfSuggestions, std::vector<std::string>{(dir / "Schule.pdf").string()});
    fs::remove_all(dir);
}

// The choice offers HygAusl and the pages the user has changed and then
// calculated since the project was loaded; the report shows the pages ticked,
// and its summary only theirs. The plan goes with DrehKipp.
TEST_F(BerichtKnopf, TheUserChoosesThePagesAndTheWorkedOnesAreOffered) {
    std::vector<bool> angeboten;
    // Ticked: the pages `tabs` (tab order), none else.
    const auto nur = [](std::vector<int> tabs) {
        std::vector<bool> wahl(kAnzahlSeiten, false);
        for (int t : tabs) wahl[static_cast<std::size_t>(t)] = true;
        return wahl;
    };
    const auto mitWahl = [&](std::vector<int> umschalten, int knopf) {
        fake.modalScript = [&angeboten, umschalten, knopf](Dialog& d) {
            angeboten.clear();
            for (int tab = 0; tab < kAnzahlSeiten; ++tab)
                angeboten.push_back(d.checkBox(IDC_BERICHT_SEITE + tab).checked());
            for (int id : umschalten) d.userClick(id);
            d.userClick(knopf);
        };
        dlg.userClick(IDC_BERICHT);
    };

    mitWahl({}, IDC_BERICHT_VORSCHAU);
    EXPECT_EQ(angeboten, nur({0}));
    EXPECT_EQ(abschnitte(fake), (std::vector<std::string>{"HygAusl"}));
    EXPECT_EQ(haupt(fake), (std::vector<std::string>{"HygAusl"}));

    // Simu changed and calculated; FeuAusl changed only.
    dlg.Tabs.Tab<CTabSimu>().userType(simu::IDC_VOLZU, "800");
    dlg.Tabs.Tab<CTabSimu>().userClick(simu::IDC_BERECHNEN);
    dlg.Tabs.Tab<CFeuAusl>().userType(feuausl::IDC_TEMPAUSSEN, "-5");
    mitWahl({IDC_BERICHT_SEITE + 2}, IDC_BERICHT_VORSCHAU);  // and DrehKipp ticked
    EXPECT_EQ(angeboten, nur({0, 3}));
    EXPECT_EQ(abschnitte(fake), (std::vector<std::string>{"HygAusl", "DrehKipp", "Simu", "Lüftungsplan"}));
    EXPECT_EQ(haupt(fake), (std::vector<std::string>{"HygAusl", "DrehKipp"}));  // Simu has no main result

    // HygAusl left out: it is calculated for the others all the same.
    mitWahl({IDC_BERICHT_SEITE}, IDC_BERICHT_DRUCKEN);
    EXPECT_EQ(abschnitte(fake), (std::vector<std::string>{"Simu"}));
    EXPECT_TRUE(fake.boxes.empty());

    // Nothing ticked: nothing to print.
    fake.modalScript = [](Dialog& d) {
        for (int tab = 0; tab < kAnzahlSeiten; ++tab)
            if (d.checkBox(IDC_BERICHT_SEITE + tab).checked()) d.userClick(IDC_BERICHT_SEITE + tab);
        for (int id : {int(IDC_BERICHT_DRUCKEN), int(IDC_BERICHT_VORSCHAU), int(IDC_BERICHT_PDF)})
            EXPECT_FALSE(d.control(id).enabled()) << id;
        d.userClick(IDCANCEL);
    };
    dlg.userClick(IDC_BERICHT);

    // A project loaded: nothing is worked on yet.
    dlg.Tabs.ProjektLaden(fake.exePath + ".INI");
    mitWahl({}, IDCANCEL);
    EXPECT_EQ(angeboten, nur({0}));
}

// Printing and the preview offer a PDF under the name "Als PDF speichern…" suggests.
TEST_F(BerichtKnopf, EveryWayToAPdfOffersOneName) {
    waehle(IDC_BERICHT_VORSCHAU);
    ASSERT_TRUE(fake.lastReport);
    EXPECT_EQ(fake.lastReport->pdfName, "Kavero Bericht.pdf");
    waehle(IDC_BERICHT_PDF);
    ASSERT_EQ(fake.pdfSuggestions.size(), 1u);
    EXPECT_EQ(fs::path(fake.pdfSuggestions[0]).filename().string(), fake.lastReport->pdfName);
}

TEST(BerichtAufruf, FilesAndTheirOutputs) {
    using V = std::vector<std::string>;
    const auto a = BerichtAuftraege(V{"a.INI", "b.INI", "-o", "x/b.pdf", "c.ini"});
    ASSERT_TRUE(a);
    ASSERT_EQ(a->size(), 3u);
    EXPECT_EQ((*a)[0].pdf, "a.pdf");
    EXPECT_EQ((*a)[1].pdf, "x/b.pdf");
    EXPECT_EQ((*a)[2].pdf, "c.pdf");
    EXPECT_EQ(BerichtAuftraege(V{"--", "-komisch.INI"})->front().pdf, "-komisch.pdf");
    // The default project beside the program would name its help document.
    EXPECT_EQ(BerichtAuftraege(V{"/opt/kavero/Kavero.INI"}, "/opt/kavero/Kavero.pdf")->front().pdf,
              "/opt/kavero/Kavero Bericht.pdf");
    EXPECT_EQ(
        BerichtAuftraege(V{"/opt/kavero/./Kavero.INI", "-o", "/opt/kavero/Kavero.pdf"}, "/opt/kavero/Kavero.pdf")
            ->front()
            .pdf,
        "/opt/kavero/Kavero.pdf")
        << "a name the user gives is taken as given";
    for (const V& falsch : {V{}, V{"-o", "x.pdf"}, V{"a.INI", "-o"}, V{"a.INI", "-o", "x.pdf", "-o", "y.pdf"},
                            V{"a.INI", "--zone"}, V{""}, V{"--", ""}, V{"a.INI", "-o", ""}})
        EXPECT_FALSE(BerichtAuftraege(falsch)) << ::testing::PrintToString(falsch);
}

}  // namespace

// Alt and a letter must press one button: the main window's bottom row and the
// buttons of the visible page share one window.
TEST_F(BerichtKnopf, NoMnemonicOfTheBottomRowIsTakenByAPage) {
    auto letters = [](const Dialog& d) {
        std::vector<char> out;
        for (int id : d.controlIds()) {
            if (d.control(id).kind() != ControlKind::Button) continue;
            const std::string& c = d.button(id).caption();
            const auto amp = c.find('&');
            if (amp != std::string::npos && amp + 1 < c.size())
                out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c[amp + 1]))));
        }
        return out;
    };
    const auto bottom = letters(dlg);
    for (const auto* page : dlg.Tabs.Seiten()) {
        for (char l : letters(*page))
            EXPECT_EQ(std::count(bottom.begin(), bottom.end(), l), 0) << page->caption() << ": Alt+" << l;
    }
}
