/*
 * Shows a list of moisture sources and adds up the picked ones. The strings lie in one table
 * addressed by id; the template takes its caption from the first id and OnInitDialog fills the
 * list from those behind it. Each change of the selection refreshes the shown sum, and accepting
 * stores it for the caller to fetch with Summe after the modal run.
 */
#include "pages/feuausl/DlgWDPNEList.h"

#include "common/Zahlen.h"

using namespace feuausl;
using namespace platform;

namespace {

// The id is the key for BeispielText, so the position in the table does not matter for a lookup.
struct Eintrag {
    int id;
    const char* text;
};

// Stored as the list shows them: value, tab, description, line break.
constexpr Eintrag kBeispiele[] = {
    {61504, "Wasserdampfproduktion nach DIN/TS 4108-8 in g/h"},
    {61505, "0.6\tPflanzen min. gemessener Wert je Stck.\n"},
    {61506, "2.0\tPflanzen repr. Mittelwert je Stck.\n"},
    {61507, "4.4\tPflanzen max. gemessener Wert je Stck.\n"},
    {61508, "8.3\tPflanzen für 1-Personenhaushalt berufstätig\n"},
    {61509, "20.8\tPflanzen für 1-Personenhaushalt anwesend\n"},
    {61510, "20.8\tPflanzen für 2-Personenhaushalt\n"},
    {61511, "29.2\tPflanzen für 3 bis 4-Personenhaushalt\n"},
    {61512, "104\tWäschetrocknen 5 kg geschleudert\n"},
    {61513, "42\tWäschetrocknen 2 kg geschleudert\n"},
    {61514, "10\tKatze\n"},
    {61515, "40\tHund (mittelgroß, 20 kg)\n"},
    {61516, "2.4\tAquarium 0.4 m² (90 % abgedeckt, 26 °C)\n"},
    {61517, "4.8\tAquarium 0.8 m² (90 % abgedeckt, 26 °C)\n"},
    {61518, "29.2\tKochen und Spülen 1 bis 2-Personenhaushalt\n"},
    {61519, "33.3\tKochen und Spülen 3 bis 4-Personenhaushalt\n"},
    {61520, "12.5\tBad 1-Personenhaushalt\n"},
    {61521, "20.8\tBad 2-Personenhaushalt\n"},
    {61522, "33.3\tBad 2-Personenhaushalt\n"},
    {61523, "41.7\tBad 4-Personenhaushalt\n"},
    {61524, "87.5\t1-Personenhaushalt 12 h/d anwesend ohne Wäschetrocknen\n"},
    {61525, "112.5\t1-Personenhaushalt 12 h/d anwesend mit Wäschetrocknen\n"},
    {61526, "129.2\t1-Personenhaushalt 24 h/d anwesend ohne Wäschetrocknen\n"},
    {61527, "158.3\t1-Personenhaushalt 24 h/d anwesend mit Wäschetrocknen\n"},
    {61528, "162.5\t2-Personenhaushalt 17 h/d anwesend ohne Wäschetrocknen\n"},
    {61529, "216.7\t2-Personenhaushalt 17 h/d anwesend mit Wäschetrocknen\n"},
    {61530, "233.3\t3-Personenhaushalt 17 h/d anwesend ohne Wäschetrocknen\n"},
    {61531, "312.5\t3-Personenhaushalt 17 h/d anwesend mit Wäschetrocknen\n"},
    {61532, "279.2\t4-Personenhaushalt 17 h/d anwesend ohne Wäschetrocknen\n"},
    {61533, "383.3\t4-Personenhaushalt 17 h/d anwesend mit Wäschetrocknen\n"},
};

// The heading replaces the template's caption "Listfeld" before the window
// is shown; our templates carry the caption, so it is set here.
DialogTemplate listenTemplate(int ersteId) {
    DialogTemplate t;
    t.id = IDD_WDPNE_LIST;
    // An id outside the table gives nullptr, which must not reach the caption as a string.
    const char* kopf = BeispielText(ersteId);
    t.caption = kopf ? kopf : "Listfeld";

    Group liste{"", {}, {}, 0};
    liste.rows = {Row{{cell(listBoxDef(IDC_LISTE, 0, {{"g/h", true}, {"Quelle", false}}))}}};
    Group seite{"", {}, {}, 1};
    seite.rows = {
        Row{{cell(buttonDef(IDC_LISTE_OK, "&OK"))}},
        Row{{cell(buttonDef(IDC_LISTE_ABBRECHEN, "&Abbrechen"))}},
        Row{{label("Summe in g/h:")}},
        Row{{cell(resultDef(IDC_SUMME))}},
    };
    t.groups = {liste, seite};
    return t;
}

}  // namespace

// Linear search over the table. The pointers refer to string literals and stay valid for the whole
// run of the program.
const char* feuausl::BeispielText(int id) {
    for (const auto& e : kBeispiele)
        if (e.id == id) return e.text;
    return nullptr;
}

DlgWDPNEList::DlgWDPNEList(int ersteId, int anzahl)
    : Dialog(listenTemplate(ersteId)), ersteId_(ersteId), anzahl_(anzahl) {
    onClicked(IDC_LISTE_OK, &DlgWDPNEList::OnUebernehmen);
    onClicked(IDC_LISTE_ABBRECHEN, &DlgWDPNEList::OnAbbrechen);
    onSelChange(IDC_LISTE, &DlgWDPNEList::OnAuswahl);
}

// Starts at 1 because ersteId_ itself is the heading: with 61504 and 29 the rows are 61505 to
// 61533. An id without a string becomes an empty row, so the later rows keep their positions.
void DlgWDPNEList::OnInitDialog() {
    ListBox& lb = listBox(IDC_LISTE);
    for (int i = 1; i <= anzahl_; ++i) {
        const char* text = BeispielText(ersteId_ + i);
        lb.addString(text ? text : "");
    }
}

// Takes the number in front of the tab from each selected row: "10\tKatze" and "40\tHund
// (mittelgroß, 20 kg)" make 50. A row without a leading number adds nothing, and an empty
// selection gives 0.
double DlgWDPNEList::AuswahlSumme() const {
    const ListBox& lb = listBox(IDC_LISTE);
    double summe = 0;
    for (int i : lb.selectedIndices())
        if (auto v = leadingDouble(lb.entry(i))) summe += *v;
    return summe;
}

void DlgWDPNEList::OnAuswahl() { staticText(IDC_SUMME).setText(formatFixed(AuswahlSumme(), 1)); }

// Sums the selection anew instead of reading the rounded text back, and stores it before the
// dialog ends.
void DlgWDPNEList::OnUebernehmen() {
    summe_ = AuswahlSumme();
    EndDialog(IDOK);
}

// summe_ keeps its 0; the page tells this apart from an accepted empty selection by the return
// code.
void DlgWDPNEList::OnAbbrechen() { EndDialog(IDCANCEL); }

std::optional<Rgb> DlgWDPNEList::textColor(int id) const {
    if (id == IDC_SUMME) return kRed;
    return Dialog::textColor(id);
}
