#pragma once
// The main window: the tab control with the five pages, the publisher's
// name, the choice of the decimal mark for copies and the buttons OK,
// Abbrechen, Öffnen, Speichern unter, Info, Hilfe.

#include <functional>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "platform/Dialog.h"

enum : int {
    IDD_KAVERO_DIALOG = 102,
    IDC_TAB = 104,
    IDC_HERAUSGEBER = 1147,
    IDC_OEFFNEN = 1066,
    IDC_SPEICHERN = 1067,
    IDC_INFO = 1021,
    IDC_HILFE = 9,
    IDC_BERICHT = 1068,
    IDC_GEBAEUDE = 1069,
    IDC_DEZIMALKOMMA = 1148,
    IDC_NEU = 1064,
    IDC_SPEICHERN_DATEI = 1065,  // "Speichern": into the current file
    IDM_ABOUTBOX = 0x10,
    IDS_ABOUTBOX = 101,
};

inline constexpr char kHauptTitel[] = "Kavero  8 - Mindestluftwechsel für die Lüftung berechnen";
inline constexpr char kHerausgeber[] = "Kavero Lüftungstechnik";
// The user's setting behind "Dezimalkomma beim Kopieren": "1" on, else off.
inline constexpr char kDezimalkommaSetting[] = "Kopieren/Dezimalkomma";

class CKaveroDlg : public platform::Dialog {
public:
    CKaveroDlg();

    CKavero Tabs;
    // A project file named at start: loaded after the default one, as
    // "Öffnen" loads it. Empty: none.
    std::string StartDatei;
    // Opens the building window for a folder or building file (empty: the
    // user chooses one); without it "Gebäude…" does nothing.
    std::function<void(const std::string& pfad)> GebaeudeZeigen;
    // A building named at start: its window opens over the main window.
    std::string StartGebaeude;
    // Opens a room file of a building: after asking about unsaved changes,
    // as "Öffnen" loads it. False when the user cancelled or it failed.
    bool RaumOeffnen(const std::string& path);

    // Caption of the application's own message boxes: the executable's base name.
    static std::string AppTitle();
    // Text of the system-menu entry that opens the about box (string 101).
    static std::string SystemMenuText();
    // System command from the window menu; IDM_ABOUTBOX opens the about box.
    void OnSysCommand(int command);

    // Paths beside the executable.
    static std::string DefaultProjectPath();
    static std::string HelpPath();

    // The project file loaded or saved last (the default one at first).
    const std::string& Datei() const { return datei_; }
    // The files opened or saved last, newest first (at most kZuletztAnzahl).
    static constexpr int kZuletztAnzahl = 8;
    static std::vector<std::string> ZuletztBenutzt();

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnModifiedChanged() override { TitelZeigen(); }

private:
    void OnOeffnen();
    void OnZuletzt();
    void OnNeu();
    void OnSpeichern();
    void OnSpeichernUnter();
    void OnInfo();
    void OnHilfe();
    void OnBericht();
    void OnGebaeude();
    void OnAbbrechen();
    void OnTabClick();
    void OnDezimalkomma();

    // Ends with `result`; with unsaved changes only after asking, and after
    // saving when the user says so.
    void Beenden(int result);
    // With unsaved changes: asks whether to save them first, and saves when
    // the user says so. False when the user cancels or the save fails.
    bool AenderungenSichern();
    // Into the current file when there is one the user may write (not the
    // default project beside the program), else as "Speichern unter".
    bool Speichern();
    bool SpeichernUnter();
    bool Laden(const std::string& path);
    void Benutzt(const std::string& path);  // loaded or saved: current, in the list
    void DialogStartSetzen() const;
    void ZuletztZeigen();
    void TitelZeigen();

    std::string datei_;
    bool schreibgeschuetzt_ = false;  // the current file may not be written
};
