#include "app/CKaveroDlg.h"

#include <filesystem>
#include <system_error>

#include "app/CAboutDlg.h"
#include "app/Pfad.h"
#include "common/Kopie.h"
#include "common/Meldung.h"
#include "platform/Platform.h"
#include "project/Projekt.h"

using namespace platform;

namespace {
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
    t.buttons.push_back(checkBoxDef(IDC_DEZIMALKOMMA, "Dezimalkomma beim Kopieren"));
    t.buttons.push_back(buttonDef(IDOK, "OK", DefaultButton));
    t.buttons.push_back(buttonDef(IDCANCEL, "Abbrechen"));
    t.buttons.push_back(buttonDef(IDC_OEFFNEN, "Öffnen"));
    t.buttons.push_back(buttonDef(IDC_SPEICHERN, "Speichern unter"));
    t.buttons.push_back(buttonDef(IDC_BERICHT, "Be&richt…"));
    t.buttons.push_back(buttonDef(IDC_INFO, "Info"));
    t.buttons.push_back(buttonDef(IDC_HILFE, "Hilfe"));
    return t;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

CKaveroDlg::CKaveroDlg() : Dialog(cachedTemplate(mainTemplate)) {
    onClicked(IDOK, &CKaveroDlg::OnOK);
    onClicked(IDCANCEL, &CKaveroDlg::OnAbbrechen);
    onClicked(IDC_OEFFNEN, &CKaveroDlg::OnOeffnen);
    onClicked(IDC_SPEICHERN, &CKaveroDlg::OnSpeichern);
    onClicked(IDC_INFO, &CKaveroDlg::OnInfo);
    onClicked(IDC_HILFE, &CKaveroDlg::OnHilfe);
    onClicked(IDC_BERICHT, &CKaveroDlg::OnBericht);
    on(Event::TabClick, IDC_TAB, [this] { OnTabClick(); });
    onClicked(IDC_DEZIMALKOMMA, &CKaveroDlg::OnDezimalkomma);
}

std::string CKaveroDlg::AppTitle() { return BasisName(current().modulePath()); }

std::string CKaveroDlg::SystemMenuText() {
    const char* s = StringTableText(IDS_ABOUTBOX);
    return s ? s : "";
}

std::string CKaveroDlg::DefaultProjectPath() { return PfadMitEndung(current().modulePath(), ".INI"); }
std::string CKaveroDlg::HelpPath() { return PfadMitEndung(current().modulePath(), ".pdf"); }

void CKaveroDlg::OnInitDialog() {
    staticText(IDC_HERAUSGEBER).setText(kHerausgeber);
    const bool komma = current().setting(kDezimalkommaSetting) == "1";
    checkBox(IDC_DEZIMALKOMMA).setChecked(komma);
    setDecimalCommaInCopies(komma);
    auto& tab = tabControl(IDC_TAB);
    tab.setTabs({CKavero::kTabTexte.begin(), CKavero::kTabTexte.end()});
    Tabs.SeitenErstellen(&tab);
    Tabs.ProjektLaden(DefaultProjectPath());
    if (!StartDatei.empty()) Tabs.ProjektLaden(StartDatei);
}

void CKaveroDlg::OnOK() {
    Answer a = current().messageBox("Soll noch gespeichert werden?", AppTitle(), Icon::Question,
                                    Buttons::YesNoCancel);
    if (a == Answer::Yes) {
        current().messageBox("Gehe zu HygAusl und <Speichern>", AppTitle(), Icon::Warning, Buttons::Ok);
    } else if (a == Answer::No) {
        EndDialog(IDOK);
    }
}

void CKaveroDlg::OnCancel() { EndDialog(IDCANCEL); }
void CKaveroDlg::OnAbbrechen() { EndDialog(IDCANCEL); }

void CKaveroDlg::OnSysCommand(int command) {
    if (command == IDM_ABOUTBOX) OnInfo();
}

void CKaveroDlg::OnOeffnen() {
    auto path = current().openFileDialog(kProjektFilter);
    if (path) Tabs.ProjektLaden(*path);
}

void CKaveroDlg::OnSpeichern() { Tabs.ProjektSpeichern(AppTitle()); }

void CKaveroDlg::OnInfo() {
    CAboutDlg about;
    current().runModal(about);
}

void CKaveroDlg::OnHilfe() {
    const std::string path = HelpPath();
    // A desktop may report success for a missing file, so look first.
    // Without a viewer the same guide opens in a window of the program.
    if ((!isFile(path) || !current().shellOpen(path)) && !current().showGuide()) {
        current().messageBox(path + " \nkann nicht geöffnet werden", AppTitle(), Icon::Warning, Buttons::Ok);
    }
}

// The choice first; the report is calculated only when one is made.
void CKaveroDlg::OnBericht() {
    if (!Ausgabe) return;
    CBerichtDlg wahl;
    const int was = current().runModal(wahl);
    if (was != IDC_BERICHT_DRUCKEN && was != IDC_BERICHT_VORSCHAU && was != IDC_BERICHT_PDF) return;

    std::string pdf;
    if (was == IDC_BERICHT_PDF) {
        const std::string projekt = Tabs.Projektdatei().empty() ? DefaultProjectPath() : Tabs.Projektdatei();
        auto gewaehlt = Ausgabe->pdfPfadWaehlen(BerichtPdfPfad(projekt));
        if (!gewaehlt) return;
        pdf = *gewaehlt;
    }
    const report::Bericht bericht = RaumBericht(Tabs, Tabs.Projektdatei(), std::time(nullptr));
    if (was == IDC_BERICHT_DRUCKEN) {
        Ausgabe->drucken(bericht);
    } else if (was == IDC_BERICHT_VORSCHAU) {
        Ausgabe->vorschau(bericht);
    } else if (!Ausgabe->pdfSchreiben(bericht, pdf)) {
        current().messageBox(pdf + " \nkann nicht geschrieben werden", AppTitle(), Icon::Warning, Buttons::Ok);
    }
}

void CKaveroDlg::OnDezimalkomma() {
    const bool komma = checkBox(IDC_DEZIMALKOMMA).checked();
    setDecimalCommaInCopies(komma);
    current().setSetting(kDezimalkommaSetting, komma ? "1" : "0");
}

void CKaveroDlg::OnTabClick() { Tabs.TabGeklickt(tabControl(IDC_TAB), clickedTab()); }
