// The main window's logic: closing, help, opening, tabs, start-up file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CAboutDlg.h"
#include "app/CKaveroDlg.h"
#include "app/Pfad.h"
#include "common/Kopie.h"
#include "platform/testing/FakePlatform.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kavero-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        fake.exePath = (dir / "Kavero").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    FakePlatform fake;
    fs::path dir;
};

TEST_F(Hauptfenster, StartWithoutProjectFileShows109AndKeepsDefaults) {
    CKaveroDlg dlg;
    dlg.initDialog();
    ASSERT_FALSE(fake.boxes.empty());
    EXPECT_EQ(fake.boxes[0].text, "Datei " + (dir / "Kavero.INI").string() + " nicht gefunden");
    EXPECT_EQ(dlg.Tabs.HygAusl.edit(1042).text(), "01-12");
    EXPECT_EQ(dlg.caption(), "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen");
    const auto& tab = dlg.tabControl(IDC_TAB);
    EXPECT_EQ(tab.tabs(), (std::vector<std::string>{"HygAusl", "FeuAusl", "DrehKipp", "Simu", "AblAusl"}));
    EXPECT_EQ(tab.visibleTab(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(tab.page(i)->initialised());
    EXPECT_EQ(dlg.staticText(IDC_HERAUSGEBER).text(), kHerausgeber);
}

// "Dezimalkomma beim Kopieren" is off by default, remembered between runs and
// decides the decimal mark of every copy.
TEST_F(Hauptfenster, DecimalCommaIsRememberedAndUsedByTheCopies) {
    {
        CKaveroDlg dlg;
        dlg.initDialog();
        EXPECT_FALSE(dlg.checkBox(IDC_DEZIMALKOMMA).checked());
        dlg.Tabs.HygAusl.userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3.70");
        dlg.userClick(IDC_DEZIMALKOMMA);
        EXPECT_EQ(fake.settings[kDezimalkommaSetting], "1");
        dlg.Tabs.HygAusl.userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3,70");
    }
    setDecimalCommaInCopies(false);  // a new run starts from the setting alone
    {
        CKaveroDlg dlg;
        dlg.initDialog();
        EXPECT_TRUE(dlg.checkBox(IDC_DEZIMALKOMMA).checked());
        EXPECT_TRUE(decimalCommaInCopies());
        dlg.userClick(IDC_DEZIMALKOMMA);
        EXPECT_EQ(fake.settings[kDezimalkommaSetting], "0");
        EXPECT_FALSE(decimalCommaInCopies());
    }
}

TEST_F(Hauptfenster, OkAsksWhetherToSave) {
    CKaveroDlg dlg;
    dlg.initDialog();
    fake.clear();

    fake.answers = {Answer::Yes};
    dlg.userClick(IDOK);
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[0].text, "Soll noch gespeichert werden?");
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(fake.boxes[0].caption, "Kavero");
    EXPECT_EQ(fake.boxes[1].text, "Gehe zu HygAusl und <Speichern>");
    EXPECT_FALSE(dlg.ended());

    fake.answers = {Answer::Cancel};
    dlg.userClick(IDOK);
    EXPECT_FALSE(dlg.ended());

    fake.answers = {Answer::No};
    dlg.userKey(Key::Enter);
    EXPECT_TRUE(dlg.ended());
    EXPECT_EQ(dlg.result(), IDOK);
}

TEST_F(Hauptfenster, AbbrechenAndEscEndAtOnce) {
    for (bool byKey : {false, true}) {
        CKaveroDlg dlg;
        dlg.initDialog();
        fake.clear();
        if (byKey) dlg.userKey(Key::Escape);
        else dlg.userClick(IDCANCEL);
        EXPECT_TRUE(dlg.ended());
        EXPECT_EQ(dlg.result(), IDCANCEL);
        EXPECT_TRUE(fake.boxes.empty());
    }
}

TEST_F(Hauptfenster, HelpOpensThePdfBesideTheProgramOrTheBuiltInGuideOrSaysItCannot) {
    const std::string pdf = (dir / "Kavero.pdf").string();
    struct Case {
        bool pdfThere;
        bool viewerOpens;
        bool guideThere;
        std::vector<std::string> opened;
        int guides;
        bool box;
    };
    const Case cases[] = {
        {true, true, true, {pdf}, 0, false},
        {true, false, true, {pdf}, 1, false},
        // A missing file is not handed to the desktop.
        {false, true, true, {}, 1, false},
        {false, true, false, {}, 1, true},
        {true, false, false, {pdf}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pdf " << c.pdfThere << ", viewer " << c.viewerOpens << ", guide "
                                        << c.guideThere);
        fs::remove(pdf);
        if (c.pdfThere) std::ofstream(pdf) << "%PDF";
        CKaveroDlg dlg;
        dlg.initDialog();
        fake.clear();
        fake.shellOpenResult = c.viewerOpens;
        fake.showGuideResult = c.guideThere;
        dlg.userClick(IDC_HILFE);
        EXPECT_EQ(fake.opened, c.opened);
        EXPECT_EQ(fake.guidesShown, c.guides);
        if (c.box) {
            EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{pdf + " \nkann nicht geöffnet werden"});
        } else {
            EXPECT_TRUE(fake.boxes.empty());
        }
    }
}

TEST_F(Hauptfenster, TabClicksSwitchPages) {
    CKaveroDlg dlg;
    dlg.initDialog();
    auto& tab = dlg.tabControl(IDC_TAB);
    dlg.userClickTab(IDC_TAB, 3);
    EXPECT_EQ(tab.visibleTab(), 3);
    EXPECT_EQ(dlg.Tabs.Sichtbar(), 3);
    dlg.userClickTab(IDC_TAB, 3);
    EXPECT_EQ(tab.visibleTab(), 3);
    dlg.userClickTab(IDC_TAB, 0);
    EXPECT_EQ(tab.visibleTab(), 0);
}

TEST_F(Hauptfenster, OpenLoadsTheChosenFileCancelChangesNothing) {
    CKaveroDlg dlg;
    dlg.initDialog();
    fake.clear();
    dlg.userClick(IDC_OEFFNEN);
    EXPECT_EQ(fake.fileFilters, std::vector<std::string>{"Kavero(*.INI)|*.INI||"});
    EXPECT_TRUE(fake.boxes.empty());

    // Save with a new room name, then open it in a fresh window.
    dlg.Tabs.HygAusl.userType(1043, "Labor");
    fake.files = {(dir / "labor").string()};
    dlg.userClick(IDC_SPEICHERN);
    EXPECT_EQ(fake.boxes.back().text, "Vorlage abgelegt in: " + (dir / "labor.INI").string());

    CKaveroDlg other;
    other.initDialog();
    fake.files = {(dir / "labor.INI").string()};
    other.userClick(IDC_OEFFNEN);
    EXPECT_EQ(other.Tabs.HygAusl.edit(1043).text(), "Labor");
}

TEST_F(Hauptfenster, AFileNamedAtStartIsLoadedAfterTheDefaultOne) {
    CKaveroDlg saver;
    saver.initDialog();
    saver.Tabs.HygAusl.userType(1043, "Labor");
    fake.files = {(dir / "Kavero.INI").string()};
    saver.userClick(IDC_SPEICHERN);
    saver.Tabs.HygAusl.userType(1043, "Werkstatt");
    fake.files = {(dir / "werkstatt.INI").string()};
    saver.userClick(IDC_SPEICHERN);
    fake.clear();

    CKaveroDlg dlg;
    dlg.StartDatei = (dir / "werkstatt.INI").string();
    dlg.initDialog();
    EXPECT_EQ(dlg.Tabs.HygAusl.edit(1043).text(), "Werkstatt");
    EXPECT_TRUE(fake.boxes.empty());

    // A file that is not there is reported like one chosen with "Öffnen".
    CKaveroDlg missing;
    missing.StartDatei = (dir / "fehlt.INI").string();
    missing.initDialog();
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Datei " + (dir / "fehlt.INI").string() + " nicht gefunden");
    EXPECT_EQ(missing.Tabs.HygAusl.edit(1043).text(), "Labor");
}

TEST_F(Hauptfenster, AboutBoxIsModalAndClosesWithOk) {
    CKaveroDlg dlg;
    dlg.initDialog();
    std::string caption, version;
    fake.modalScript = [&](Dialog& d) {
        caption = d.caption();
        version = d.staticText(IDC_ABOUT_VERSION).text();
        d.userClick(IDOK);
    };
    dlg.userClick(IDC_INFO);
    EXPECT_EQ(caption, "Info über Kavero");
    EXPECT_EQ(version, "Mindestluftwechsel für die Lüftung berechnen Version 8.1");
    caption.clear();
    dlg.OnSysCommand(IDM_ABOUTBOX);
    EXPECT_EQ(caption, "Info über Kavero");
    EXPECT_EQ(CKaveroDlg::SystemMenuText(), "&Informationen zu Kavero...");
}

TEST(Pfad, ReplacesTheExtensionOfTheFileName) {
    EXPECT_EQ(PfadMitEndung("/opt/kavero/Kavero", ".INI"), "/opt/kavero/Kavero.INI");
    EXPECT_EQ(PfadMitEndung("/opt/kavero/Kavero.exe", ".pdf"), "/opt/kavero/Kavero.pdf");
    EXPECT_EQ(PfadMitEndung("/opt/k.v/Kavero", ".INI"), "/opt/k.v/Kavero.INI");
    EXPECT_EQ(BasisName("/opt/kavero/Kavero.exe"), "Kavero");
}

}  // namespace
