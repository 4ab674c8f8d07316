/*
 * Holds the texts and ids of a small dialog that ends with IDOK or IDCANCEL.
 */
#pragma once
// The about box.

#include "KaveroVersion.h"
#include "platform/Dialog.h"

inline constexpr char kAboutTitel[] = "Info über Kavero";
// Adjacent literals are joined at compile time, so KAVERO_VERSION has to expand to a string
// literal.
inline constexpr char kAboutVersion[] = "Mindestluftwechsel für die Lüftung berechnen Version " KAVERO_VERSION;

enum : int { IDD_ABOUTBOX = 100, IDC_ABOUT_VERSION = 1001, IDC_ABOUT_HINWEIS = 1002 };

class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();

protected:
    void OnInitDialog() override;
    void OnOK() override { EndDialog(platform::IDOK); }
    void OnCancel() override { EndDialog(platform::IDCANCEL); }

private:
    void OnOkButton() { EndDialog(platform::IDOK); }
};
