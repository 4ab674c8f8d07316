#pragma once
// The room report of the main window's pages, and the choice behind
// "Bericht…". The platform prints it, previews it or writes its PDF.

#include <ctime>
#include <optional>
#include <string>

#include "platform/Bericht.h"
#include "platform/Dialog.h"
#include "report/BerichtErstellen.h"

class CKavero;

// Which pages the report shows, one flag per tab in tab order; empty: all.
// Every page is calculated all the same, so that each finds its room.
using Seitenwahl = std::vector<bool>;

// What "Bericht…" offers: HygAusl, which describes the room, and each page
// the user has changed and calculated since the project was loaded.
Seitenwahl VorgeschlageneSeiten(const CKavero& kavero);

// Calculates every page in tab order and reads the report from the pages
// `wahl` names, with what ProgrammErgaenzungen adds. The header names the
// project file `projektPfad` (empty: none) and the time `zeit`.
report::Bericht RaumBericht(CKavero& kavero, const std::string& projektPfad, std::time_t zeit,
                            const Seitenwahl& wahl = {});
// The same with other additions.
report::Bericht RaumBericht(CKavero& kavero, const std::string& projektPfad, std::time_t zeit,
                            const report::Ergaenzungen& ergaenzungen, const Seitenwahl& wahl = {});

// What the program adds to the pages' sections: the one place where parts
// computed from the pages join the report, in the window and on the command
// line alike (a page's course chart behind its tables, a plan computed from
// several pages as a section of its own).
report::Ergaenzungen ProgrammErgaenzungen(CKavero& kavero);

// "21.03.2025 14:05" in local time.
std::string DatumZeit(std::time_t zeit);

// The PDF the report of project file `projektPfad` is written to by default:
// beside it, with ".pdf" for its extension. The default project's report
// would so replace the program's own help document `hilfePfad`; it becomes
// "<name> Bericht.pdf" instead.
std::string BerichtPdfPfad(const std::string& projektPfad, const std::string& hilfePfad);

// The small choice behind "Bericht…": the pages, then print, preview or PDF.
enum : int {
    IDD_BERICHT = 160,
    IDC_BERICHT_DRUCKEN = 1161,
    IDC_BERICHT_VORSCHAU = 1162,
    IDC_BERICHT_PDF = 1163,
    IDC_BERICHT_TEXT = 1164,
    IDC_BERICHT_SEITE = 1165,  // check box of the first page; the others follow in tab order
};

class CBerichtDlg : public platform::Dialog {
public:
    // `wahl`: the pages ticked at first.
    explicit CBerichtDlg(Seitenwahl wahl = {});
    // The pages ticked when the dialog ended.
    Seitenwahl Auswahl() const;

protected:
    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { EndDialog(platform::IDCANCEL); }

private:
    void KnoepfeFreigeben();
    Seitenwahl wahl_;
};
