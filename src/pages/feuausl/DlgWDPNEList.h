#pragma once
// Examples list (template 61500): sources of water vapour with their output,
// picked by toggling; the sum of the picked entries goes back to the page.

#include <optional>

#include "platform/Dialog.h"

namespace feuausl {

inline constexpr int IDD_WDPNE_LIST = 61500;
inline constexpr int IDC_LISTE = 61501;
inline constexpr int IDC_SUMME = 61502;
inline constexpr int IDC_LISTE_OK = 1028;
inline constexpr int IDC_LISTE_ABBRECHEN = 1029;

// Strings 61504 (heading) to 61533 (the entries) of the examples list;
// nullptr for any other id.
const char* BeispielText(int id);

}  // namespace feuausl

class DlgWDPNEList : public platform::Dialog {
public:
    // The heading is string `ersteId`, the entries the `anzahl` strings behind it.
    DlgWDPNEList(int ersteId, int anzahl);

    // g/h; 0 until the dialog is accepted.
    double Summe() const { return summe_; }

    std::optional<platform::Rgb> textColor(int id) const override;

protected:
    void OnInitDialog() override;
    // Enter, Esc and the close box do nothing: only the two buttons end the list.
    void OnOK() override {}
    void OnCancel() override {}

private:
    double AuswahlSumme() const;
    void OnAuswahl();
    void OnUebernehmen();
    void OnAbbrechen();

    int ersteId_;
    int anzahl_;
    double summe_ = 0;
};
