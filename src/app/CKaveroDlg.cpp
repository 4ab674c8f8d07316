#include "app/CKaveroDlg.h"

#include <filesystem>
#include <system_error>

#include "app/CAboutDlg.h"
#include "app/Pfad.h"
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
    // The bottom row: the publisher's name on the left, then the buttons.
    t.buttons.push_back(resultDef(IDC_HERAUSGEBER, Bold));
    t.buttons.push_back(buttonDef(IDOK, "OK", DefaultButton));
    t.buttons.push_back(buttonDef(IDCANCEL, "Abbrechen"));
    t.buttons.push_back(buttonDef(IDC_OEFFNEN, "Öffnen"));
    t.buttons.push_back(buttonDef(IDC_SPEICHERN, "Speichern unter"));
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
    on(Event::TabClick, IDC_TAB, [this] { OnTabClick(); });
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

void CKaveroDlg::OnTabClick() { Tabs.TabGeklickt(tabControl(IDC_TAB), clickedTab()); }
