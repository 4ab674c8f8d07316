// The main window's logic: closing, help, opening, tabs, start-up file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/CAboutDlg.h"
#include "app/CKaveroDlg.h"
#include "app/Pfad.h"
#include "common/Kopie.h"
#include "pages/feuausl/DlgWDPNEList.h"
#include "platform/testing/FakePlatform.h"
#include "project/Datei.h"
#include "project/ProjektDatei.h"
#include "support/TestOrdner.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each test works in a folder of its own, with the fake platform claiming that the program lies
// there. Windows made in the same test share that platform, so a second CKaveroDlg stands for the
// next run: it sees the settings and the files the first one left, and none of its memory.
class Hauptfenster : public ::testing::Test {
protected:
    // The program path must be set before a dialog is initialised, as the default project and the
    // PDF are looked for beside it: "<dir>/Kavero" gives "<dir>/Kavero.INI". The program itself is
    // never created, just its path is needed.
    void SetUp() override {
        dir = eigenerTestOrdner("kavero-app-");
        fs::create_directories(dir);
        fake.exePath = (dir / "Kavero").string();
    }
    // Removes the whole tree, so tests may leave projects, folders or a FIFO behind.
    void TearDown() override { fs::remove_all(dir); }

    // Records boxes, file dialogs, clipboard and settings, and hands out the answers queued in
    // advance. A test that queues no file for a dialog gets it cancelled.
    FakePlatform fake;
    fs::path dir;
};

// The test folder starts empty, so the default project is missing: the window reports it and goes
// on with the built-in values.
TEST_F(Hauptfenster, StartWithoutProjectFileShows109AndKeepsDefaults) {
    CKaveroDlg dlg;
    dlg.initDialog();
    ASSERT_FALSE(fake.boxes.empty());
    EXPECT_EQ(fake.boxes[0].text, "Datei " + (dir / "Kavero.INI").string() + " nicht gefunden");
    EXPECT_EQ(dlg.Tabs.Tab<CTabRaum>().edit(1042).text(), "01-12");
    EXPECT_EQ(dlg.caption(), "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen");
    const auto& tab = dlg.tabControl(IDC_TAB);
    EXPECT_EQ(tab.tabs(), dlg.Tabs.Tabtexte());
    const std::vector<std::string> ersteFuenf = {"HygAusl", "FeuAusl", "DrehKipp", "Simu", "AblAusl"};
    // std::equal below takes the length from the five names alone and would read past the end of a
    // shorter tab list, so the size is asserted first. Tabs behind the fifth may be added without
    // a change here.
    ASSERT_GE(tab.tabs().size(), ersteFuenf.size());
    EXPECT_TRUE(std::equal(ersteFuenf.begin(), ersteFuenf.end(), tab.tabs().begin()));
    EXPECT_EQ(tab.visibleTab(), 0);
    // Pages behind the visible one must be initialised as well, because loading and saving work on
    // them without their ever being shown.
    for (int i = 0; i < kAnzahlSeiten; ++i) EXPECT_TRUE(tab.page(i)->initialised());
    EXPECT_EQ(dlg.staticText(IDC_HERAUSGEBER).text(), kHerausgeber);
}

// "Dezimalkomma beim Kopieren" is off by default, remembered between runs and
// decides the decimal mark of every copy.
TEST_F(Hauptfenster, DecimalCommaIsRememberedAndUsedByTheCopies) {
    {
        // The first window proves the default, then that the click stores the setting at once and
        // that the next copy already follows it: 3.70 becomes 3,70.
        CKaveroDlg dlg;
        dlg.initDialog();
        EXPECT_FALSE(dlg.checkBox(IDC_DEZIMALKOMMA).checked());
        dlg.Tabs.Tab<CTabRaum>().userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3.70");
        dlg.userClick(IDC_DEZIMALKOMMA);
        EXPECT_EQ(fake.settings[kDezimalkommaSetting], "1");
        dlg.Tabs.Tab<CTabRaum>().userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3,70");
    }
    {  // a new run starts from the setting alone
        CKaveroDlg dlg;
        dlg.initDialog();
        EXPECT_TRUE(dlg.checkBox(IDC_DEZIMALKOMMA).checked());
        EXPECT_TRUE(dlg.Tabs.Kopierformat().decimalComma);
        // Ticking off stores "0" instead of leaving the "1" of the last run in place, which would
        // bring the comma back at the next start.
        dlg.userClick(IDC_DEZIMALKOMMA);
        EXPECT_EQ(fake.settings[kDezimalkommaSetting], "0");
        EXPECT_FALSE(dlg.Tabs.Kopierformat().decimalComma);
        dlg.Tabs.Tab<CTabRaum>().userClick(hygausl::IDC_N_KOPIEREN);
        EXPECT_EQ(fake.clipboard, "3.70");
    }
}

// Runs each way of closing against each outcome of the question. The window ends when nothing
// changed, on Nein, or on Ja with a successful save. Abbrechen in the question, a cancelled save
// dialog and a failed save keep it open, so that no input is lost.
TEST_F(Hauptfenster, EndingAsksOnlyWithUnsavedChangesAndJaSavesFirst) {
    const std::string saved = (dir / "klasse.INI").string();
    enum Way { OkButton, Enter, Abbrechen, Esc };
    struct Case {
        const char* what;
        Way way;
        bool changed;
        Answer answer;                      // to "Soll noch gespeichert werden?"
        std::optional<std::string> chosen;  // in the save dialog; nothing: cancelled
        bool ends;
    };
    // The folder "fehlt" is never created, so writing there fails whatever rights the user running
    // the test has.
    const std::string unwritable = (dir / "fehlt" / "klasse.INI").string();
    // The unchanged rows queue Answer::Cancel on purpose: if the question came up by mistake, it
    // would keep the window open and `ends` would not hold.
    const Case cases[] = {
        {"OK unchanged", OkButton, false, Answer::Cancel, {}, true},
        {"Enter unchanged", Enter, false, Answer::Cancel, {}, true},
        {"Abbrechen unchanged", Abbrechen, false, Answer::Cancel, {}, true},
        {"Esc or close box unchanged", Esc, false, Answer::Cancel, {}, true},
        {"OK, Nein", OkButton, true, Answer::No, {}, true},
        {"OK, Abbrechen", OkButton, true, Answer::Cancel, {}, false},
        {"OK, Ja, saved", OkButton, true, Answer::Yes, saved, true},
        {"OK, Ja, dialog cancelled", OkButton, true, Answer::Yes, {}, false},
        {"OK, Ja, save failed", OkButton, true, Answer::Yes, unwritable, false},
        {"Abbrechen, Nein", Abbrechen, true, Answer::No, {}, true},
        {"Abbrechen, Abbrechen", Abbrechen, true, Answer::Cancel, {}, false},
        {"Esc, Ja, saved", Esc, true, Answer::Yes, saved, true},
        {"Esc, Abbrechen", Esc, true, Answer::Cancel, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file saved by an earlier row would make the exists check below meaningless.
        fs::remove(saved);
        CKaveroDlg dlg;
        dlg.initDialog();
        if (c.changed) dlg.Tabs.Tab<CTabRaum>().userType(1043, "Klasse 5b");
        // Drops the box about the missing default project, which initDialog has just raised, so
        // that boxes[0] is the question about saving.
        fake.clear();
        fake.answers = {c.answer};
        if (c.chosen) fake.files = {*c.chosen};
        switch (c.way) {
            case OkButton: dlg.userClick(IDOK); break;
            case Enter: dlg.userKey(Key::Enter); break;
            case Abbrechen: dlg.userClick(IDCANCEL); break;
            case Esc: dlg.userKey(Key::Escape); break;
        }
        EXPECT_EQ(dlg.ended(), c.ends);
        if (c.ends) {
            // The result depends on the way out alone and not on the answer: Esc with Ja and a
            // successful save still ends with IDCANCEL.
            EXPECT_EQ(dlg.result(), c.way == OkButton || c.way == Enter ? IDOK : IDCANCEL);
        }
        if (!c.changed) {
            // Without a question there is no boxes[0] to look at, so the row ends here.
            EXPECT_TRUE(fake.boxes.empty());
            continue;
        }
        ASSERT_FALSE(fake.boxes.empty());
        EXPECT_EQ(fake.boxes[0].text, "Soll noch gespeichert werden?");
        EXPECT_EQ(fake.boxes[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(fake.boxes[0].caption, "Kavero");
        if (c.answer == Answer::Yes) {
            // The save dialog starts at the current file, its name filled in.
            EXPECT_EQ(fake.fileStarts, std::vector<std::string>{(dir / "Kavero.INI").string()});
            // An empty `chosen` compares unequal to any string, so a cancelled dialog expects no
            // file, just as the unwritable path does. The line below uses the same comparison: the
            // changes stay marked unless the save went through.
            EXPECT_EQ(fs::exists(saved), c.chosen == saved);
            EXPECT_EQ(dlg.modified(), c.chosen != saved);
        } else {
            EXPECT_TRUE(fake.fileStarts.empty());
        }
    }
}

// Follows one window through changes, saving and loading. title() is the caption plus the file
// name and a star for unsaved changes, while caption() stays the same throughout.
TEST_F(Hauptfenster, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    const std::string titel = "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen – ";
    std::ofstream(dir / "andere.INI") << "";
    CKaveroDlg dlg;
    dlg.initDialog();
    EXPECT_EQ(dlg.title(), titel + "Kavero.INI");
    EXPECT_EQ(dlg.caption(), "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen");

    // Calculating and switching pages are no changes.
    dlg.Tabs.Tab<CTabRaum>().userClick(hygausl::IDC_BERECHNEN);
    dlg.userClickTab(IDC_TAB, 1);
    EXPECT_EQ(dlg.title(), titel + "Kavero.INI");

    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Klasse 5b");
    EXPECT_EQ(dlg.title(), titel + "Kavero.INI*");
    // A sum from the examples list is a change too.
    dlg.setModified(false);
    // The script runs while the examples list is open, so it has to be set before the click that
    // opens it. The flag is cleared beforehand, so the star can come from this step alone.
    fake.modalScript = [](Dialog& liste) {
        liste.userToggleItem(feuausl::IDC_LISTE, 0);
        liste.userClick(feuausl::IDC_LISTE_OK);
    };
    dlg.Tabs.Tab<CFeuAusl>().userClick(feuausl::IDC_BEISPIELE);
    EXPECT_EQ(dlg.title(), titel + "Kavero.INI*");
    // So are the inputs taken over from HygAusl.
    dlg.setModified(false);
    dlg.Tabs.Tab<CTabSimu>().userClick(simu::IDC_VON_HYGAUSL);
    EXPECT_EQ(dlg.title(), titel + "Kavero.INI*");

    // The name is given without an ending; ".INI" is added, and title and Datei() show the
    // completed name. The save also takes away the star and writes "Klasse 5b", which the reload
    // further down expects to find.
    fake.files = {(dir / "klasse").string()};
    dlg.userClick(IDC_SPEICHERN);
    EXPECT_EQ(dlg.title(), titel + "klasse.INI");
    EXPECT_EQ(dlg.Datei(), (dir / "klasse.INI").string());

    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Klasse 6a");
    // Nein gives up "Klasse 6a" and lets the opening go ahead.
    fake.answers = {Answer::No};
    fake.files = {(dir / "klasse.INI").string()};
    dlg.userClick(IDC_OEFFNEN);
    EXPECT_EQ(dlg.title(), titel + "klasse.INI") << "loaded again: unchanged";
    EXPECT_EQ(dlg.Tabs.Tab<CTabRaum>().edit(1043).text(), "Klasse 5b");

    // A file that cannot be read leaves the title as it was.
    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Klasse 6a");
    // Here too Nein lets the opening go ahead, but the empty file is no project. As nothing was
    // loaded, the window must keep its file name and the star of the unsaved change.
    fake.answers = {Answer::No};
    fake.files = {(dir / "andere.INI").string()};
    dlg.userClick(IDC_OEFFNEN);
    EXPECT_EQ(dlg.title(), titel + "klasse.INI*");
}

#ifndef _WIN32
// A file the user may not write says so in the title; "Speichern" then asks
// for a name.
TEST_F(Hauptfenster, AReadOnlyFileSaysSoAndSpeichernAsksForAName) {
    const std::string titel = "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen – ";
    CKaveroDlg dlg;
    dlg.initDialog();
    fake.files = {(dir / "klasse").string()};
    dlg.userClick(IDC_SPEICHERN);
    // The file has to exist before its rights are changed, as fs::permissions throws for a missing
    // path.
    ASSERT_EQ(dlg.Datei(), (dir / "klasse.INI").string());
    // Replaces all rights of the file, so no write bit is left for anyone.
    fs::permissions(dir / "klasse.INI", fs::perms::owner_read | fs::perms::group_read);
    if (!DateiSchreibgeschuetzt((dir / "klasse.INI").string())) GTEST_SKIP() << "root writes anything";
    // Opened again so that the window sees the new rights. The save before left no changes, so no
    // question comes in between.
    fake.files = {(dir / "klasse.INI").string()};
    dlg.userClick(IDC_OEFFNEN);
    EXPECT_EQ(dlg.title(), titel + "klasse.INI (schreibgeschützt)");
    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Klasse 7c");
    // The star stands directly behind the file name, before the note on write protection.
    EXPECT_EQ(dlg.title(), titel + "klasse.INI* (schreibgeschützt)");
    fake.clear();
    dlg.userClick(IDC_SPEICHERN_DATEI);
    EXPECT_EQ(fake.fileStarts.size(), 1u) << "the save dialog";
}
#endif

// Öffnen, a file of the list and Neu replace the inputs: with unsaved
// changes they ask first, as closing does.
TEST_F(Hauptfenster, ReplacingTheInputsAsksFirstWhenThereAreChanges) {
    const std::string datei = (dir / "gespeichert.INI").string();
    {
        // Prepares the file that the rows open. Saving it also puts it on the list of files used
        // last, which the list rows choose from.
        CKaveroDlg saver;
        saver.initDialog();
        saver.Tabs.Tab<CTabRaum>().userType(1043, "Gespeichert");
        fake.files = {datei};
        saver.userClick(IDC_SPEICHERN);
    }
    enum Weg { Oeffnen, Liste, Neu };
    struct Fall {
        const char* was;
        Weg weg;
        Answer antwort;
        const char* danach;  // the room name afterwards
    };
    // "Sekreteriat" is the room name of the built-in values, so it shows that Neu went back to
    // them. "Geändert" shows that the inputs were kept, "Gespeichert" that the file was loaded.
    const Fall faelle[] = {
        {"Öffnen, Abbrechen", Oeffnen, Answer::Cancel, "Geändert"},
        {"Öffnen, Nein", Oeffnen, Answer::No, "Gespeichert"},
        {"Öffnen, Ja", Oeffnen, Answer::Yes, "Gespeichert"},
        {"list, Abbrechen", Liste, Answer::Cancel, "Geändert"},
        {"list, Nein", Liste, Answer::No, "Gespeichert"},
        {"Neu, Abbrechen", Neu, Answer::Cancel, "Geändert"},
        {"Neu, Nein", Neu, Answer::No, "Sekreteriat"},
        {"Neu, Ja", Neu, Answer::Yes, "Sekreteriat"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        CKaveroDlg dlg;
        dlg.initDialog();
        dlg.Tabs.Tab<CTabRaum>().userType(1043, "Geändert");
        fake.clear();
        fake.files.clear();
        fake.answers = {f.antwort};
        const std::string ja = (dir / "ja.INI").string();
        fs::remove(ja);
        // Ja saves first: into a new file, as nothing was loaded yet.
        if (f.antwort == Answer::Yes) fake.files.push_back(ja);
        // The queue is used up in order: with Ja the save dialog comes first and takes ja.INI,
        // then the open dialog takes this file. Queued the other way round, the changes would be
        // written over the prepared file.
        if (f.weg == Oeffnen) fake.files.push_back(datei);
        switch (f.weg) {
            case Oeffnen: dlg.userClick(IDC_OEFFNEN); break;
            case Liste: {
                // The place is looked up, since earlier rows save and open files and so reorder
                // the list. Menu entry 0 is no file, hence the 1 added: the first file of the list
                // is entry 1.
                const auto liste = CKaveroDlg::ZuletztBenutzt();
                const auto at = std::find(liste.begin(), liste.end(), datei) - liste.begin();
                dlg.userChooseMenu(IDC_OEFFNEN, static_cast<int>(at) + 1);
                break;
            }
            case Neu: dlg.userClick(IDC_NEU); break;
        }
        ASSERT_FALSE(fake.boxes.empty());
        EXPECT_EQ(fake.boxes[0].text, "Soll noch gespeichert werden?");
        EXPECT_EQ(dlg.Tabs.Tab<CTabRaum>().edit(1043).text(), f.danach);
        // Ja has saved the changes and Nein has given them up, so after either the new inputs
        // count as unchanged.
        EXPECT_EQ(dlg.modified(), f.antwort == Answer::Cancel);
        if (f.antwort == Answer::Yes) {
            EXPECT_TRUE(fs::exists(ja));
            // The saved file holds the old room name, which proves that saving came before the
            // inputs were replaced.
            EXPECT_NE(RahmenLesen(ja).text.find("Geändert"), std::string::npos);
        }
        if (f.weg == Neu && f.antwort != Answer::Cancel) {
            // After Neu the window is back at the default path with no project file open, even
            // where Ja has just saved to ja.INI. A later "Speichern" must not write the new
            // project over that file.
            EXPECT_EQ(dlg.Datei(), (dir / "Kavero.INI").string());
            EXPECT_EQ(dlg.Tabs.Projektdatei(), "");
        }
    }
    // Unchanged, nothing is asked.
    CKaveroDlg dlg;
    dlg.initDialog();
    fake.clear();
    dlg.userClick(IDC_NEU);
    EXPECT_TRUE(fake.boxes.empty());
}

// "Speichern" (Ctrl+S) writes into the file that is open, without a dialog
// or a box; the first save of the default project asks for a name.
TEST_F(Hauptfenster, SpeichernWritesIntoTheCurrentFile) {
    // Follows one project: the first save asks for a name, later ones go straight into that file
    // and report in the status line instead of a box.
    CKaveroDlg dlg;
    dlg.initDialog();
    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Erster");
    fake.clear();
    fake.files = {(dir / "raum").string()};
    dlg.userClick(IDC_SPEICHERN_DATEI);
    EXPECT_EQ(fake.fileStarts.size(), 1u) << "the default project: a name first";
    EXPECT_EQ(dlg.Datei(), (dir / "raum.INI").string());

    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Zweiter");
    // Cleared so that the checks below see this save alone and not the dialog and the box of the
    // first one.
    fake.clear();
    dlg.userClick(IDC_SPEICHERN_DATEI);
    EXPECT_TRUE(fake.fileStarts.empty());
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.statusTexts, std::vector<std::string>{"Gespeichert: raum.INI"});
    EXPECT_FALSE(dlg.modified());
    EXPECT_NE(RahmenLesen(dlg.Datei()).text.find("Zweiter"), std::string::npos);

    // Ja on closing saves there too and ends at once.
    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Dritter");
    fake.clear();
    fake.answers = {Answer::Yes};
    dlg.userClick(IDOK);
    EXPECT_TRUE(dlg.ended());
    EXPECT_TRUE(fake.fileStarts.empty());
    // Exactly one box means that saving on the way out reports nothing the user would have to
    // confirm.
    ASSERT_EQ(fake.boxes.size(), 1u) << "the question only";
    EXPECT_NE(RahmenLesen(dlg.Datei()).text.find("Dritter"), std::string::npos);

    // A file that may not be written where it is: the reason, and nothing ends.
    CKaveroDlg zweites;
    zweites.initDialog();
    fake.files = {(dir / "raum.INI").string()};
    zweites.userClick(IDC_OEFFNEN);
    zweites.Tabs.Tab<CTabRaum>().userType(1043, "Vierter");
    fs::remove(dir / "raum.INI");
    // A folder now bears the name of the open file, so it cannot be written into. "Speichern"
    // falls back to asking for a name, and as none is given the change stays marked.
    fs::create_directory(dir / "raum.INI");
    fake.clear();
    zweites.userClick(IDC_SPEICHERN_DATEI);
    EXPECT_EQ(fake.fileStarts.size(), 1u) << "gone: a name first";
    EXPECT_TRUE(zweites.modified());
}

// Within a run the dialogs start at the file last saved or opened. Across runs the folder alone is
// remembered, combined with the default file name.
TEST_F(Hauptfenster, FileDialogsStartAtTheCurrentFileOrTheFolderUsedLast) {
    fs::create_directories(dir / "projekte");
    {
        CKaveroDlg dlg;
        dlg.initDialog();
        fake.clear();
        dlg.userClick(IDC_OEFFNEN);
        // Both dialogs are cancelled, so neither changes where the next one starts; hence the same
        // path twice.
        dlg.userClick(IDC_SPEICHERN);
        // Nothing used yet: the default file's place.
        EXPECT_EQ(fake.fileStarts, std::vector<std::string>(2, (dir / "Kavero.INI").string()));
        fake.files = {(dir / "projekte" / "b.INI").string()};
        dlg.userClick(IDC_SPEICHERN);
        fake.clear();
        dlg.userClick(IDC_OEFFNEN);
        EXPECT_EQ(fake.fileStarts, std::vector<std::string>{(dir / "projekte" / "b.INI").string()});
    }
    // The next run starts in that folder.
    CKaveroDlg next;
    next.initDialog();
    fake.clear();
    next.userClick(IDC_OEFFNEN);
    EXPECT_EQ(fake.fileStarts, std::vector<std::string>{(dir / "projekte" / "Kavero.INI").string()});
}

TEST_F(Hauptfenster, TheFilesUsedLastAreAMenuOnOeffnen) {
    CKaveroDlg dlg;
    dlg.initDialog();
    EXPECT_TRUE(dlg.button(IDC_OEFFNEN).menu().empty()) << "no files yet: Öffnen opens the dialog";

    // The list holds eight files, newest first: after ten saves it is r10 down to r3, and r1 and
    // r2 have dropped out.
    for (int i = 1; i <= 10; ++i) {
        dlg.Tabs.Tab<CTabRaum>().userType(1043, "Raum " + std::to_string(i));
        fake.files = {(dir / ("r" + std::to_string(i) + ".INI")).string()};
        dlg.userClick(IDC_SPEICHERN);
    }
    // Opened again, the file moves to the front instead of standing twice.
    fake.files = {(dir / "r9.INI").string()};
    dlg.userClick(IDC_OEFFNEN);
    // Opening r9 takes it from second place to the front: r9, r10, then r8 down to r3, eight files
    // as before.
    std::vector<std::string> expected = {(dir / "r9.INI").string(), (dir / "r10.INI").string()};
    for (int i = 8; i >= 3; --i) expected.push_back((dir / ("r" + std::to_string(i) + ".INI")).string());
    EXPECT_EQ(CKaveroDlg::ZuletztBenutzt(), expected);
    const auto& menu = dlg.button(IDC_OEFFNEN).menu();
    // One leading entry plus the eight files. List index n is therefore menu entry n + 1, and the
    // numbers in the captions match the entries.
    ASSERT_EQ(menu.size(), 9u);
    EXPECT_EQ(menu[1], "&1  " + expected[0]);

    // A new window (the next run) offers the same files; choosing one loads it.
    CKaveroDlg next;
    next.initDialog();
    ASSERT_EQ(next.button(IDC_OEFFNEN).menu().size(), 9u);
    fake.clear();
    // Entry 2 is expected[1], r10. Loading it moves it to the front, so the list is now r10, r9,
    // r8 and so on.
    next.userChooseMenu(IDC_OEFFNEN, 2);
    EXPECT_EQ(next.Tabs.Tab<CTabRaum>().edit(1043).text(), "Raum 10");
    EXPECT_EQ(next.Datei(), expected[1]);
    EXPECT_TRUE(fake.boxes.empty());

    // A file that has gone is taken out of the list, with a message.
    fs::remove(dir / "r8.INI");
    // Entry 3 is now r8, the file just deleted.
    next.userChooseMenu(IDC_OEFFNEN, 3);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text,
              "Datei " + (dir / "r8.INI").string() +
                  " nicht gefunden.\nSie wird aus der Liste der zuletzt benutzten Dateien genommen.");
    EXPECT_EQ(next.Tabs.Tab<CTabRaum>().edit(1043).text(), "Raum 10");
    // `expected` still has the order from before r10 was loaded; r8 is at index 2 in both orders,
    // so it can be erased before the swap.
    expected.erase(expected.begin() + 2);
    // Loading r10 put it in front.
    std::swap(expected[0], expected[1]);
    EXPECT_EQ(CKaveroDlg::ZuletztBenutzt(), expected);
    // Seven files are left, plus the leading entry.
    EXPECT_EQ(next.button(IDC_OEFFNEN).menu().size(), 8u);

#ifndef _WIN32
    // A FIFO in its place is no missing file: the reader's message, and it stays.
    fs::remove(dir / "r7.INI");
    // mkfifo fails when the path exists, so the project is removed first. Opening a FIFO for
    // reading normally blocks until someone writes to it, so a reader that simply opened it would
    // hang the program here.
    ASSERT_EQ(::mkfifo((dir / "r7.INI").c_str(), 0644), 0);
    fake.clear();
    // With r8 gone, entry 3 is r7.
    next.userChooseMenu(IDC_OEFFNEN, 3);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Einlesefehler bei " + (dir / "r7.INI").string());
    EXPECT_EQ(CKaveroDlg::ZuletztBenutzt(), expected);
#endif
}

// The ways to help are tried in order: the PDF if it is there, the built-in guide if there is none
// or the viewer fails, and a box if the guide cannot be shown either.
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
        SCOPED_TRACE(testing::Message()
                     << "pdf " << c.pdfThere << ", viewer " << c.viewerOpens << ", guide " << c.guideThere);
        // Left over from an earlier row, the PDF would spoil the rows that need it missing.
        fs::remove(pdf);
        if (c.pdfThere) std::ofstream(pdf) << "%PDF";
        CKaveroDlg dlg;
        dlg.initDialog();
        fake.clear();
        fake.shellOpenResult = c.viewerOpens;
        fake.showGuideResult = c.guideThere;
        dlg.userClick(IDC_HILFE);
        // `opened` lists attempts, not successes: with a failing viewer the PDF is still in it,
        // and the guide follows.
        EXPECT_EQ(fake.opened, c.opened);
        EXPECT_EQ(fake.guidesShown, c.guides);
        if (c.box) {
            EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{pdf + " \nkann nicht geöffnet werden"});
        } else {
            EXPECT_TRUE(fake.boxes.empty());
        }
    }
}

// The tab control and the page set each keep the visible page, and both must agree after a click.
// Clicking the tab already shown leaves it shown.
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
    // No file is queued, so this dialog is cancelled: the filter was passed on, and no message
    // follows.
    dlg.userClick(IDC_OEFFNEN);
    EXPECT_EQ(fake.fileFilters, std::vector<std::string>{"Kavero(*.INI)|*.INI||"});
    EXPECT_TRUE(fake.boxes.empty());

    // Save with a new room name, then open it in a fresh window.
    dlg.Tabs.Tab<CTabRaum>().userType(1043, "Labor");
    fake.files = {(dir / "labor").string()};
    dlg.userClick(IDC_SPEICHERN);
    // "Speichern unter a name" by IDC_SPEICHERN confirms with a box that names the completed path,
    // while IDC_SPEICHERN_DATEI into an open file uses the status line.
    EXPECT_EQ(fake.boxes.back().text, "Vorlage abgelegt in: " + (dir / "labor.INI").string());

    CKaveroDlg other;
    other.initDialog();
    fake.files = {(dir / "labor.INI").string()};
    other.userClick(IDC_OEFFNEN);
    EXPECT_EQ(other.Tabs.Tab<CTabRaum>().edit(1043).text(), "Labor");
}

TEST_F(Hauptfenster, AFileNamedAtStartIsLoadedAfterTheDefaultOne) {
    CKaveroDlg saver;
    saver.initDialog();
    saver.Tabs.Tab<CTabRaum>().userType(1043, "Labor");
    // Saves "Labor" under the default name, so later windows find it at start. The two files hold
    // different room names, which tells which of them was loaded last.
    fake.files = {(dir / "Kavero.INI").string()};
    saver.userClick(IDC_SPEICHERN);
    saver.Tabs.Tab<CTabRaum>().userType(1043, "Werkstatt");
    fake.files = {(dir / "werkstatt.INI").string()};
    saver.userClick(IDC_SPEICHERN);
    fake.clear();

    CKaveroDlg dlg;
    // Has to be set before initDialog, which loads the default project and then this file.
    dlg.StartDatei = (dir / "werkstatt.INI").string();
    dlg.initDialog();
    EXPECT_EQ(dlg.Tabs.Tab<CTabRaum>().edit(1043).text(), "Werkstatt");
    // The default project exists this time, so not even its message may appear.
    EXPECT_TRUE(fake.boxes.empty());

    // A file that is not there is reported like one chosen with "Öffnen".
    CKaveroDlg missing;
    missing.StartDatei = (dir / "fehlt.INI").string();
    missing.initDialog();
    // The single box is about the named file. The room name "Labor" below shows that the default
    // project was loaded before and stays when the named file is missing.
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Datei " + (dir / "fehlt.INI").string() + " nicht gefunden");
    EXPECT_EQ(missing.Tabs.Tab<CTabRaum>().edit(1043).text(), "Labor");
}

TEST_F(Hauptfenster, AboutBoxIsModalAndClosesWithOk) {
    CKaveroDlg dlg;
    dlg.initDialog();
    // Filled from inside the modal dialog, as it has already closed when userClick returns.
    std::string caption, version;
    fake.modalScript = [&](Dialog& d) {
        caption = d.caption();
        version = d.staticText(IDC_ABOUT_VERSION).text();
        d.userClick(IDOK);
    };
    dlg.userClick(IDC_INFO);
    EXPECT_EQ(caption, "Info über Kavero");
    EXPECT_EQ(version, "Mindestluftwechsel für die Lüftung berechnen Version 8.1");
    // Emptied so that the next check proves the system menu opened the box again; the script is
    // still set and runs a second time.
    caption.clear();
    dlg.OnSysCommand(IDM_ABOUTBOX);
    EXPECT_EQ(caption, "Info über Kavero");
    EXPECT_EQ(CKaveroDlg::SystemMenuText(), "&Informationen zu Kavero...");
}

// An ending is looked for in the file name alone. With "/opt/k.v/Kavero" the dot belongs to the
// folder, so ".INI" is appended and the folder stays whole, while "Kavero.exe" has its ending
// replaced.
TEST(Pfad, ReplacesTheExtensionOfTheFileName) {
    EXPECT_EQ(PfadMitEndung("/opt/kavero/Kavero", ".INI"), "/opt/kavero/Kavero.INI");
    EXPECT_EQ(PfadMitEndung("/opt/kavero/Kavero.exe", ".pdf"), "/opt/kavero/Kavero.pdf");
    EXPECT_EQ(PfadMitEndung("/opt/k.v/Kavero", ".INI"), "/opt/k.v/Kavero.INI");
    EXPECT_EQ(BasisName("/opt/kavero/Kavero.exe"), "Kavero");
}

// Umlauts and blanks in a folder: the path stays UTF-8 both ways, and the
// file is found (on Windows a narrow path would miss it).
// A text that is no UTF-8 names no file; nothing is thrown on any system.
TEST(Pfad, ATextThatIsNoUtf8NamesNoFile) {
    // 0xFF, 0xFE and 0xFC never occur in UTF-8, and 0xE4 would need two continuation bytes where a
    // plain "u" follows. The second text is "Büro/Räume.INI" in Latin-1, as an old file might hold
    // it.
    for (const std::string& kaputt : {std::string("\xFF\xFE.INI"), std::string("B\xFCro/R\xE4ume.INI")}) {
        // The inner check also demands the answer false; the two calls below are merely required
        // not to throw, whatever they return.
        EXPECT_NO_THROW(EXPECT_FALSE(IstDatei(kaputt)));
        EXPECT_NO_THROW(PfadMitEndung(kaputt, ".pdf"));
        EXPECT_NO_THROW(Utf8AusPfad(PfadAusUtf8(kaputt)));
    }
}

TEST(Pfad, Utf8FoldersAreFoundOnEverySystem) {
    // The path is put together as UTF-8 text and turned into a path at each use, so both
    // directions of the conversion are exercised.
    const std::string ordner = Utf8AusPfad(eigenerTestOrdner("kavero-pfad-")) + "/Büro Süd";
    std::filesystem::create_directories(PfadAusUtf8(ordner));
    const std::string datei = ordner + "/Räume.INI";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is looked for.
    std::ofstream(PfadAusUtf8(datei)) << "x";
    EXPECT_TRUE(IstDatei(datei));
    // An existing folder is no file, even though its path can be found.
    EXPECT_FALSE(IstDatei(ordner));
    EXPECT_EQ(Utf8AusPfad(PfadAusUtf8(datei).filename()), "Räume.INI");
    std::filesystem::remove_all(PfadAusUtf8(ordner));
    EXPECT_FALSE(IstDatei(datei));
}

}  // namespace
