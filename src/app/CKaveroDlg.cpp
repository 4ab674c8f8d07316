/*
 * Builds the main window's control template and turns button, menu and tab events into actions on
 * the pages held in Tabs. Actions that replace the project or close the window ask about unsaved
 * changes first and go on only when the user declines saving or the save succeeds. A project the
 * user opens or saves passes through Benutzt, which makes it current, puts it at the head of the
 * recent list in the settings and clears the modified flag; the default project is loaded without
 * that step. The pages have to be created before a project is loaded into them.
 */
#include "app/CKaveroDlg.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/CAboutDlg.h"
#include "app/Pfad.h"
#include "app/RaumBericht.h"
#include "common/Kopie.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "platform/Platform.h"
#include "project/Datei.h"
#include "project/Projekt.h"
#include "project/ProjektDatei.h"

using namespace platform;

namespace {
// The & in a label marks its access key. The letters used here all differ (M, G, O, C, U, F, S, T,
// R, I, H), so a new control needs one that is still free.
DialogTemplate mainTemplate() {
    DialogTemplate t;
    t.id = IDD_KAVERO_DIALOG;
    t.caption = kHauptTitel;
    Group g;
    g.rows.push_back(Row{{cell(tabControlDef(IDC_TAB, {}))}});
    t.groups.push_back(std::move(g));
    // The bottom row: the publisher's name on the left (the status line
    // follows it), then the decimal mark for copies and the buttons.
    t.buttons.push_back(resultDef(IDC_HERAUSGEBER, Bold));
    // A setting of the program: no change of the project.
    ControlSpec komma = checkBoxDef(IDC_DEZIMALKOMMA, "Dezi&malkomma beim Kopieren");
    komma.flags |= Setting;
    // The building window beside the decimal mark, under the buttons.
    t.buttons.push_back(buttonDef(IDC_GEBAEUDE, "&Gebäude…", UnderButtons));
    t.buttons.push_back(std::move(komma));
    t.buttons.push_back(buttonDef(IDOK, "&OK", DefaultButton));
    t.buttons.push_back(buttonDef(IDCANCEL, "Abbre&chen"));
    t.buttons.push_back(buttonDef(IDC_NEU, "Ne&u"));
    t.buttons.push_back(buttonDef(IDC_OEFFNEN, "Ö&ffnen"));
    ControlSpec speichern = buttonDef(IDC_SPEICHERN_DATEI, "&Speichern");
    speichern.shortcut = "Ctrl+S";
    t.buttons.push_back(std::move(speichern));
    t.buttons.push_back(buttonDef(IDC_SPEICHERN, "Speichern un&ter"));
    t.buttons.push_back(buttonDef(IDC_BERICHT, "Be&richt…"));
    t.buttons.push_back(buttonDef(IDC_INFO, "&Info"));
    t.buttons.push_back(buttonDef(IDC_HILFE, "&Hilfe"));
    return t;
}

// The user's settings: the files used last and the folder of the last one.
constexpr char kZuletztSchluessel[] = "Zuletzt/";
constexpr char kOrdnerSchluessel[] = "Dateien/Ordner";

// Keys count from one: index 0 gives "Zuletzt/1" and the last index, 7, gives "Zuletzt/8".
std::string zuletztSchluessel(int i) { return kZuletztSchluessel + formatInt(i + 1); }

// Writes every slot, the unused ones as empty text, so that a shortened list leaves no old entry
// behind. With three files, slots 4 to 8 are emptied, and ZuletztBenutzt skips them when reading.
void zuletztSpeichern(const std::vector<std::string>& files) {
    for (int i = 0; i < CKaveroDlg::kZuletztAnzahl; ++i)
        current().setSetting(zuletztSchluessel(i),
                             i < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(i)] : "");
}

std::string dateiName(const std::string& path) { return Utf8AusPfad(PfadAusUtf8(path).filename()); }

// A menu entry shows "&" as itself.
std::string menuText(const std::string& text) {
    // "Haus & Hof" becomes "Haus && Hof"; a single & would be taken as the mark of an access key.
    std::string out;
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}
}  // namespace

CKaveroDlg::CKaveroDlg() : Dialog(cachedTemplate(mainTemplate)) {
    onClicked(IDOK, &CKaveroDlg::OnOK);
    onClicked(IDCANCEL, &CKaveroDlg::OnAbbrechen);
    onClicked(IDC_OEFFNEN, &CKaveroDlg::OnOeffnen);
    // The same button has two events: a plain click goes to the file dialog, a choice from its
    // menu goes to OnZuletzt, which works out the entry.
    on(Event::MenuChoice, IDC_OEFFNEN, [this] { OnZuletzt(); });
    onClicked(IDC_NEU, &CKaveroDlg::OnNeu);
    onClicked(IDC_SPEICHERN_DATEI, &CKaveroDlg::OnSpeichern);
    onClicked(IDC_SPEICHERN, &CKaveroDlg::OnSpeichernUnter);
    onClicked(IDC_INFO, &CKaveroDlg::OnInfo);
    onClicked(IDC_HILFE, &CKaveroDlg::OnHilfe);
    onClicked(IDC_BERICHT, &CKaveroDlg::OnBericht);
    onClicked(IDC_GEBAEUDE, &CKaveroDlg::OnGebaeude);
    on(Event::TabClick, IDC_TAB, [this] { OnTabClick(); });
    onClicked(IDC_DEZIMALKOMMA, &CKaveroDlg::OnDezimalkomma);
}

std::string CKaveroDlg::AppTitle() { return BasisName(current().modulePath()); }

std::string CKaveroDlg::SystemMenuText() {
    const char* s = StringTableText(IDS_ABOUTBOX);
    // A std::string must not be built from a null pointer, so a text that is not found becomes an
    // empty one.
    return s ? s : "";
}

std::string CKaveroDlg::DefaultProjectPath() { return PfadMitEndung(current().modulePath(), ".INI"); }
std::string CKaveroDlg::HelpPath() { return PfadMitEndung(current().modulePath(), ".pdf"); }

void CKaveroDlg::OnInitDialog() {
    staticText(IDC_HERAUSGEBER).setText(kHerausgeber);
    const bool komma = current().setting(kDezimalkommaSetting) == "1";
    checkBox(IDC_DEZIMALKOMMA).setChecked(komma);
    // The stored choice goes to the pages as well as to the check box, since setting the box here
    // is not relied on to run OnDezimalkomma.
    Tabs.KopierformatSetzen(CopyFormat{komma});
    auto& tab = tabControl(IDC_TAB);
    tab.setTabs(Tabs.Tabtexte());
    Tabs.SeitenErstellen(&tab);
    datei_ = DefaultProjectPath();
    // The default project is loaded directly rather than through Laden, which keeps it out of the
    // recent list. A start file then replaces it; if that fails, datei_ still names the default
    // project.
    Tabs.ProjektLaden(datei_);
    if (!StartDatei.empty()) Laden(StartDatei);
    // Filling the controls is not an edit by the user, so the flag is cleared only after all
    // loading is done.
    setModified(false);
    ZuletztZeigen();
    TitelZeigen();
    if (!StartGebaeude.empty() && GebaeudeZeigen) GebaeudeZeigen(StartGebaeude);
}

void CKaveroDlg::OnGebaeude() {
    if (GebaeudeZeigen) GebaeudeZeigen({});
}

bool CKaveroDlg::RaumOeffnen(const std::string& path) {
    // Follows the same rule as AenderungenSichern: Cancel, or Yes with a failed or cancelled save,
    // keeps the present project and returns false. No goes straight on to loading.
    if (modified()) {
        const Answer a = current().messageBox("Soll noch gespeichert werden?", AppTitle(), Icon::Question,
                                              Buttons::YesNoCancel);
        if (a == Answer::Cancel || (a == Answer::Yes && !Speichern())) return false;
    }
    return Laden(path);
}

std::vector<std::string> CKaveroDlg::ZuletztBenutzt() {
    std::vector<std::string> files;
    for (int i = 0; i < kZuletztAnzahl; ++i) {
        std::string f = current().setting(zuletztSchluessel(i));
        // Keeps the first of equal paths, which is the newest because slot 1 holds the file used
        // last. Gaps close up, so a position in the result need not match the slot number.
        if (!f.empty() && std::find(files.begin(), files.end(), f) == files.end()) files.push_back(std::move(f));
    }
    return files;
}

// Marks unsaved changes with * directly behind the file name, followed by the write protection, as
// in "Haus.x* (schreibgeschützt)". It reads datei_ and schreibgeschuetzt_, so it has to run again
// after either changes.
void CKaveroDlg::TitelZeigen() {
    setTitle(std::string(kHauptTitel) + " – " + dateiName(datei_) + (modified() ? "*" : "") +
             (schreibgeschuetzt_ ? " (schreibgeschützt)" : ""));
}

// Öffnen opens a menu of the files used last, behind the entry that opens
// the file dialog; without such files it opens the dialog at once.
void CKaveroDlg::ZuletztZeigen() {
    const std::vector<std::string> files = ZuletztBenutzt();
    std::vector<std::string> entries;
    if (!files.empty()) {
        // This entry takes index 0, which moves the files to 1 and up; OnZuletzt subtracts that
        // one again. An empty list of entries leaves the button without a menu.
        entries.push_back("Datei &wählen …");
        for (std::size_t i = 0; i < files.size(); ++i)
            entries.push_back("&" + formatInt(i + 1) + "  " + menuText(files[i]));
    }
    button(IDC_OEFFNEN).setMenu(std::move(entries));
}

// When called from Speichern, path refers to datei_ itself. The assignment then changes nothing,
// but clearing datei_ beforehand would also empty path.
void CKaveroDlg::Benutzt(const std::string& path) {
    datei_ = path;
    schreibgeschuetzt_ = DateiSchreibgeschuetzt(path);
    std::vector<std::string> files = ZuletztBenutzt();
    // Removing the path before putting it in front moves a known file up instead of listing it
    // twice. A new path can make nine entries, and the oldest is then cut off.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > static_cast<std::size_t>(kZuletztAnzahl)) files.resize(kZuletztAnzahl);
    zuletztSpeichern(files);
    current().setSetting(kOrdnerSchluessel, Utf8AusPfad(PfadAusUtf8(path).parent_path()));
    ZuletztZeigen();
    setModified(false);
    // Called explicitly because the file name can change while the modified flag stays as it was.
    TitelZeigen();
}

// The dialogs start at the current file; while that is still the default
// one, in the folder used last, with the default file's name.
void CKaveroDlg::DialogStartSetzen() const {
    std::string start = datei_;
    if (datei_ == DefaultProjectPath()) {
        const std::string ordner = current().setting(kOrdnerSchluessel);
        std::error_code ec;
        // The overload with an error code returns false for a folder that is gone or unreachable
        // instead of throwing, and the start then stays at datei_.
        if (!ordner.empty() && std::filesystem::is_directory(PfadAusUtf8(ordner), ec))
            start = Utf8AusPfad(PfadAusUtf8(ordner) / PfadAusUtf8(dateiName(datei_)));
    }
    current().setFileDialogStart(start);
}

bool CKaveroDlg::Laden(const std::string& path) {
    // Tabs.ProjektLaden reports a missing file through a separate argument that is not requested
    // here, so its result alone does not prove the file was there. Without this check a missing
    // path could become the current file and enter the list.
    const bool gefunden = IstDatei(path);
    if (!Tabs.ProjektLaden(path) || !gefunden) return false;
    Benutzt(path);
    return true;
}

bool CKaveroDlg::SpeichernUnter() {
    DialogStartSetzen();
    const auto path = Tabs.ProjektSpeichern(AppTitle());
    if (!path) return false;
    Benutzt(*path);
    return true;
}

bool CKaveroDlg::Speichern() {
    // Falls back to asking for a name in three cases: the default project, which is not to be
    // overwritten from here, a write-protected file, and a file that no longer exists under its
    // path.
    if (datei_ == DefaultProjectPath() || schreibgeschuetzt_ || !IstDatei(datei_)) return SpeichernUnter();
    // The result is the reason for a failure, and empty text means success. On failure the
    // modified flag stays set, so callers such as Beenden do not go on and lose the changes.
    const std::string grund = RahmenSchreiben(datei_, ProjektText(Tabs.ProjektSeiten()));
    if (!grund.empty()) {
        current().messageBox("Vorlage nicht abgelegt\n" + grund, AppTitle(), Icon::Warning, Buttons::Ok);
        return false;
    }
    Benutzt(datei_);
    current().showStatus("Gespeichert: " + dateiName(datei_));
    return true;
}

bool CKaveroDlg::AenderungenSichern() {
    if (!modified()) return true;
    const Answer a =
        current().messageBox("Soll noch gespeichert werden?", AppTitle(), Icon::Question, Buttons::YesNoCancel);
    // Yes counts only when Speichern succeeds, which includes the user not cancelling the file
    // dialog it may open. Cancel matches neither branch and gives false.
    return a == Answer::No || (a == Answer::Yes && Speichern());
}

void CKaveroDlg::Beenden(int result) {
    if (AenderungenSichern()) EndDialog(result);
}

void CKaveroDlg::OnOK() { Beenden(IDOK); }
void CKaveroDlg::OnCancel() { Beenden(IDCANCEL); }
void CKaveroDlg::OnAbbrechen() { Beenden(IDCANCEL); }

void CKaveroDlg::OnSysCommand(int command) {
    if (command == IDM_ABOUTBOX) OnInfo();
}

void CKaveroDlg::OnOeffnen() {
    if (!AenderungenSichern()) return;
    DialogStartSetzen();
    auto path = current().openFileDialog(kProjektFilter);
    if (path) Laden(*path);
}

void CKaveroDlg::OnZuletzt() {
    const std::vector<std::string> files = ZuletztBenutzt();
    // Entry 1 is files[0]. Entry 0, or a negative value, wraps to a huge unsigned number and is
    // caught by the range check below.
    const auto i = static_cast<std::size_t>(chosenMenuEntry() - 1);
    if (i >= files.size()) return;
    const std::string& path = files[i];
    // Only a file that is gone leaves the list; a damaged one is the reader's to report.
    if (LeseDatei(path).fehler() == DateiFehler::Fehlt) {
        // This happens before the question about unsaved changes, since a file that is gone
        // replaces nothing and the present project stays.
        std::vector<std::string> rest = files;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        zuletztSpeichern(rest);
        ZuletztZeigen();
        current().messageBox(
            "Datei " + path + " nicht gefunden.\nSie wird aus der Liste der zuletzt benutzten Dateien genommen.",
            AppTitle(), Icon::Warning, Buttons::Ok);
        return;
    }
    if (!AenderungenSichern()) return;
    Laden(path);
}

// The program as it starts: the defaults, then the default project beside it.
void CKaveroDlg::OnNeu() {
    if (!AenderungenSichern()) return;
    // Resetting the pages first matters when no default project exists: they then keep these
    // defaults instead of the previous project's values. Benutzt is not called, so the recent list
    // stays as it is.
    Tabs.Vorgaben();
    datei_ = DefaultProjectPath();
    if (IstDatei(datei_)) Tabs.ProjektLaden(datei_);
    schreibgeschuetzt_ = false;
    setModified(false);
    TitelZeigen();
}

void CKaveroDlg::OnSpeichern() { Speichern(); }
void CKaveroDlg::OnSpeichernUnter() { SpeichernUnter(); }

void CKaveroDlg::OnInfo() {
    CAboutDlg about;
    current().runModal(about);
}

void CKaveroDlg::OnHilfe() {
    // Tried in order: the PDF in the desktop's viewer, then the built-in guide. The message
    // appears only when both fail.
    const std::string path = HelpPath();
    // A desktop may report success for a missing file, so look first.
    // Without a viewer the same guide opens in a window of the program.
    if ((!IstDatei(path) || !current().shellOpen(path)) && !current().showGuide()) {
        current().messageBox(path + " \nkann nicht geöffnet werden", AppTitle(), Icon::Warning, Buttons::Ok);
    }
}

// The choice first; the report is calculated only when one is made.
void CKaveroDlg::OnBericht() {
    CBerichtDlg wahl(VorgeschlageneSeiten(Tabs));
    const int was = current().runModal(wahl);
    // Any other result means the choice was closed without picking an output, and nothing is
    // calculated.
    if (was != IDC_BERICHT_DRUCKEN && was != IDC_BERICHT_VORSCHAU && was != IDC_BERICHT_PDF) return;

    // One name for a PDF of the report, wherever it is written.
    const std::string projekt = Tabs.Projektdatei().empty() ? DefaultProjectPath() : Tabs.Projektdatei();
    const std::string vorschlag = BerichtPdfPfad(projekt, HelpPath());
    std::string pdf;
    if (was == IDC_BERICHT_PDF) {
        auto gewaehlt = current().reportPdfDialog(vorschlag);
        if (!gewaehlt) return;
        pdf = *gewaehlt;
    }
    // The report gets the project file as it is, possibly empty, whereas the suggested PDF name
    // above falls back to the default path.
    report::Bericht bericht = RaumBericht(Tabs, Tabs.Projektdatei(), std::time(nullptr), wahl.Auswahl());
    bericht.pdfName = dateiName(vorschlag);
    if (was == IDC_BERICHT_DRUCKEN) {
        current().printReport(bericht);
    } else if (was == IDC_BERICHT_VORSCHAU) {
        // The PDF is written in the initialiser of the next condition. A non-empty result is the
        // reason it failed; the last branch therefore runs after a successful write.
        current().previewReport(bericht);
    } else if (const std::string grund = current().writeReportPdf(bericht, pdf, Tabs.Projektdatei());
               !grund.empty()) {
        current().messageBox(pdf + " \nkann nicht geschrieben werden\n" + grund, AppTitle(), Icon::Warning,
                             Buttons::Ok);
    } else {
        current().showStatus("Bericht gespeichert: " + dateiName(pdf));
    }
}

void CKaveroDlg::OnDezimalkomma() {
    const bool komma = checkBox(IDC_DEZIMALKOMMA).checked();
    // Applies to the pages at once and is stored at once, without touching the project's modified
    // flag here.
    Tabs.KopierformatSetzen(CopyFormat{komma});
    current().setSetting(kDezimalkommaSetting, komma ? "1" : "0");
}

void CKaveroDlg::OnTabClick() { Tabs.TabGeklickt(tabControl(IDC_TAB), clickedTab()); }
