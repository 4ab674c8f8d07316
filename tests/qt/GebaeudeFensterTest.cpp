// The building window beside the main window: criteria and zones changed in
// the table, a room opened, changed and saved in the main window, its row
// following the file; closing asks while the building file is changed; the
// export writes XLSX through the module it loads then.

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "app/RaumLaden.h"
#include "building/qt/GebaeudeFenster.h"
#include "building/qt/XlsxModul.h"
#include "common/Zahlen.h"
#include "pages/hygausl/CTabRaum.h"
#include "support/TestGebaeude.h"

namespace {

using gebaeude::qt::GebaeudeFenster;
namespace gq = gebaeude::qt;
namespace fs = std::filesystem;

std::string slurpDatei(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GebaeudeFensterQt : public kavero::test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ordner = fs::path(dir.path().toStdString()) / "Schule";
        testgebaeude::schreiben(ordner);
        gq::FensterDienste d;
        d.laden = gebaeude::RaumLaden;
        d.raumOeffnen = [this](const std::string& p) {
            geoeffnet.push_back(p);
            dlg.RaumOeffnen(p);
        };
        fenster = gq::GebaeudeFensterOeffnen(ordner.string(), std::move(d), window.get());
        ASSERT_NE(fenster.data(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.data()));
    }
    void TearDown() override {
        if (fenster) {
            platform_.answers.push_back(platform::Answer::No);
            fenster->close();
        }
        MainWindowTest::TearDown();
    }

    QTreeWidgetItem* zeile(const char* datei) const { return fenster->zeileVon(datei); }
    QString zelle(const char* datei, int spalte) const {
        auto* z = zeile(datei);
        return z ? z->text(spalte) : QStringLiteral("(keine Zeile)");
    }
    const gebaeude::Summe& zone(const std::string& name) const {
        for (const auto& g : fenster->tabelle().zonen)
            if (g.summe.name == name) return g.summe;
        ADD_FAILURE() << name;
        return fenster->tabelle().gebaeude;
    }
    // Waits for what the window does after a signal or a change on disk.
    template <class F>
    static bool warte(F bedingung) {
        for (int i = 0; i < 300 && !bedingung(); ++i) QTest::qWait(10);
        return bedingung();
    }

    fs::path ordner;
    QPointer<GebaeudeFenster> fenster;
    std::vector<std::string> geoeffnet;
};

TEST_F(GebaeudeFensterQt, CriteriaAndZonesChangeTheRowsAndSums) {
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Gebäude – Schule.kavero");
    // HygAusl and DrehKipp count for the staff room; HygAusl no more.
    const double dreh = zeile("Lehrer.INI")->data(gq::FsKriterium0 + 2, Qt::UserRole + 1).toDouble();
    zeile("Lehrer.INI")->setCheckState(gq::FsKriterium0 + 0, Qt::Unchecked);
    EXPECT_TRUE(warte([&] { return zelle("Lehrer.INI", gq::FsZuluft).toStdString() == formatFixed(dreh, 3); }))
        << zelle("Lehrer.INI", gq::FsZuluft).toStdString();
    EXPECT_EQ(zeile("Lehrer.INI")->checkState(gq::FsKriterium0), Qt::Unchecked);
    EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral("*")));

    // The corridor into the staff-room zone, chosen from the list.
    const double flur = zeile("Flur.INI")->data(gq::FsZuluft, Qt::UserRole + 1).toDouble();
    const double klassen = zone("Klassentrakt").zuluft;
    fenster->baum()->clearSelection();
    zeile("Flur.INI")->setSelected(true);
    const int i = fenster->zonenWahl()->findText(QStringLiteral("Lehrerzimmer"));
    ASSERT_GE(i, 0);
    fenster->zonenWahl()->setCurrentIndex(i);
    emit fenster->zonenWahl()->activated(i);
    EXPECT_EQ(zelle("Flur.INI", gq::FsZone), QStringLiteral("Lehrerzimmer"));
    EXPECT_NEAR(zone("Klassentrakt").zuluft, klassen - flur, 1e-9);
    EXPECT_NEAR(zone("Lehrerzimmer").zuluft, dreh + flur, 1e-6);
    EXPECT_EQ(zeile("Flur.INI")->parent()->text(gq::FsRaum), QStringLiteral("Summe Lehrerzimmer"));

    // Saved, the building file holds both changes.
    ASSERT_TRUE(fenster->speichern());
    EXPECT_FALSE(fenster->windowTitle().endsWith(QStringLiteral("*")));
    const auto g = gebaeude::GebaeudeLesen((ordner / "Schule.kavero").string());
    ASSERT_EQ(g.stand, gebaeude::DateiStand::Ok);
    for (const auto& e : g.daten.raeume) {
        if (e.datei == "Flur.INI") {
            EXPECT_EQ(e.zone, "Lehrerzimmer");
        }
        if (e.datei == "Lehrer.INI") {
            EXPECT_FALSE(e.kriterien[0]);
        }
    }
}

// A zone renamed keeps its rooms and sums under the new name; one removed
// leaves its rooms in the building without a zone, after asking.
TEST_F(GebaeudeFensterQt, ZonesAreRenamedAndRemoved) {
    const double lehrer = zone("Lehrerzimmer").zuluft;
    EXPECT_TRUE(fenster->zoneUmbenennen("Klassentrakt", "Klassen"));
    EXPECT_EQ(zelle("Flur.INI", gq::FsZone), QStringLiteral("Klassen"));
    EXPECT_EQ(zeile("Flur.INI")->parent()->text(gq::FsRaum), QStringLiteral("Summe Klassen"));
    EXPECT_EQ(fenster->zonenWahl()->currentText(), QStringLiteral("Klassen"));
    EXPECT_LT(fenster->zonenWahl()->findText(QStringLiteral("Klassentrakt")), 0);
    EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral("*")));

    // A name another zone has is refused, and said.
    platform_.boxes.clear();
    EXPECT_FALSE(fenster->zoneUmbenennen("Klassen", "Lehrerzimmer"));
    ASSERT_EQ(platform_.boxes.size(), 1u);
    EXPECT_NE(platform_.boxes[0].text.find("gibt es schon"), std::string::npos) << platform_.boxes[0].text;
    EXPECT_EQ(zelle("Flur.INI", gq::FsZone), QStringLiteral("Klassen"));

    // Removing asks first; "Nein" keeps it.
    platform_.answers.push_back(platform::Answer::No);
    EXPECT_FALSE(fenster->zoneEntfernen("Lehrerzimmer"));
    EXPECT_EQ(zelle("Lehrer.INI", gq::FsZone), QStringLiteral("Lehrerzimmer"));
    platform_.answers.push_back(platform::Answer::Yes);
    EXPECT_TRUE(fenster->zoneEntfernen("Lehrerzimmer"));
    EXPECT_LT(fenster->zonenWahl()->findText(QStringLiteral("Lehrerzimmer")), 0);
    EXPECT_EQ(zeile("Lehrer.INI")->parent()->text(gq::FsRaum),
              QStringLiteral("Summe ") + QString::fromUtf8(gebaeude::kNichtZugeordnet));
    EXPECT_NEAR(zone(gebaeude::kNichtZugeordnet).zuluft, lehrer, 1e-6);
    // The unassigned rooms are no zone to rename or remove.
    fenster->zonenWahl()->setCurrentIndex(
        fenster->zonenWahl()->findText(QString::fromUtf8(gebaeude::kNichtZugeordnet)));
    for (auto* b : fenster->findChildren<QPushButton*>()) {
        if (b->text().startsWith(QStringLiteral("Zone "))) {
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        }
    }

    ASSERT_TRUE(fenster->speichern());
    const auto g = gebaeude::GebaeudeLesen((ordner / "Schule.kavero").string());
    ASSERT_EQ(g.stand, gebaeude::DateiStand::Ok);
    EXPECT_EQ(std::count(g.daten.zonen.begin(), g.daten.zonen.end(), "Lehrerzimmer"), 0);
    EXPECT_EQ(std::count(g.daten.zonen.begin(), g.daten.zonen.end(), "Klassen"), 1);
    for (const auto& e : g.daten.raeume) {
        if (e.datei == "Flur.INI") {
            EXPECT_EQ(e.zone, "Klassen");
        }
        if (e.datei == "Lehrer.INI") {
            EXPECT_EQ(e.zone, "");
        }
    }
}

// Enter opens the room in the main window; saved there with a larger floor
// area, its row follows the file.
TEST_F(GebaeudeFensterQt, ARoomOpenedChangedAndSavedInTheMainWindowUpdatesItsRow) {
    fenster->baum()->setCurrentItem(zeile("Wohnen.INI"));
    QTest::keyClick(fenster->baum(), Qt::Key_Return);
    const std::string pfad = (ordner / "Wohnen.INI").string();
    ASSERT_EQ(geoeffnet, std::vector<std::string>{pfad});
    EXPECT_EQ(dlg.Datei(), pfad);
    EXPECT_EQ(dlg.Tabs.Tab<CTabRaum>().Daten.RaumBez, "Wohnzimmer");

    const QString vorher = zelle("Wohnen.INI", gq::FsZuluft);
    auto* hyg = page(0);
    auto* flaeche = qobject_cast<QLineEdit*>(hyg->widgetFor(hygausl::IDC_FBFLAECHE));
    ASSERT_NE(flaeche, nullptr);
    kavero::test::retype(flaeche, QStringLiteral("80"));
    platform_.files.push_back(pfad);
    click(window->view(), IDC_SPEICHERN);
    ASSERT_EQ(platform_.boxTexts().back(), "Vorlage abgelegt in: " + pfad);
    // The watch of the folder sees the new file.
    ASSERT_TRUE(warte([&] { return zelle("Wohnen.INI", gq::FsFlaeche) == QStringLiteral("80.000"); }));
    EXPECT_NE(zelle("Wohnen.INI", gq::FsZuluft), vorher);
    EXPECT_FALSE(fenster->geaendert()) << "a room's file is not the building file";
}

// Without its module the window offers CSV; with it, the workbook.
TEST_F(GebaeudeFensterQt, ExportWritesTheWorkbookThroughItsModule) {
    auto* knopf = [&]() -> QPushButton* {
        for (auto* b : fenster->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("E&xportieren…")) return b;
        return nullptr;
    }();
    ASSERT_NE(knopf, nullptr);
    // A name chosen without an extension: the export adds the one of its kind.
    const auto exportieren = [&](const fs::path& name) {
        platform_.files.push_back(name.string());
        knopf->click();
    };
    gq::XlsxModulVerwenden(QStringLiteral("/nicht/da/libkavero-xlsx.so"));
    exportieren(ordner.parent_path() / "ohne");
    EXPECT_NE(slurpDatei(ordner.parent_path() / "ohne.csv").find("Wohnen.INI"), std::string::npos);
#ifdef KAVERO_XLSX_MODULE_FILE
    gq::XlsxModulVerwenden(QStringLiteral(KAVERO_XLSX_MODULE_FILE));
    exportieren(ordner.parent_path() / "mappe");
    const fs::path mappe = ordner.parent_path() / "mappe.xlsx";
    ASSERT_EQ(platform_.boxTexts().back(), "Tabelle exportiert nach: " + mappe.string());
    EXPECT_EQ(slurpDatei(mappe).substr(0, 2), "PK") << "a workbook is a zip archive";
#endif
}

// Right after a file dialog of the building window no window is active for
// a moment; the message that follows must stand over the building window,
// or the main window comes up over it.
TEST_F(GebaeudeFensterQt, WhatItAsksRightAfterADialogStandsOverIt) {
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.data()));
    ASSERT_EQ(platform_.activeWindow(), fenster.data());
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(platform_.activeWindow(), fenster.data());
}

TEST_F(GebaeudeFensterQt, ClosingWithAChangedBuildingFileAsks) {
    fenster->close();
    EXPECT_TRUE(warte([&] { return fenster.isNull(); })) << "nothing changed: closes without asking";
    EXPECT_TRUE(platform_.boxes.empty());

    gq::FensterDienste d;
    d.laden = gebaeude::RaumLaden;
    fenster = gq::GebaeudeFensterOeffnen(ordner.string(), std::move(d), window.get());
    ASSERT_NE(fenster.data(), nullptr);
    zeile("Bad.INI")->setCheckState(gq::FsKriterium0 + 1, Qt::Checked);
    ASSERT_TRUE(fenster->geaendert());
    const std::string vorher = slurpDatei(ordner / "Schule.kavero");
    platform_.answers = {platform::Answer::Cancel};
    fenster->close();
    ASSERT_FALSE(fenster.isNull());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(platform_.boxTexts().back(), "Soll noch gespeichert werden?");
    platform_.answers = {platform::Answer::No};
    fenster->close();
    EXPECT_TRUE(warte([&] { return fenster.isNull(); }));
    EXPECT_EQ(slurpDatei(ordner / "Schule.kavero"), vorher);
}

}  // namespace
