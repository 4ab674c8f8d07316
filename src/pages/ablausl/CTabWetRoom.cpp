/*
 * Lays out the wet-room form, keeps its controls consistent and runs its calculation. Data goes
 * from the form into the record (ReadInputs), through ablausl::Rechnen, and back to the form
 * (UpdateDisplay, ZeigeErgebnisse). Between two input reads form and record may differ: the click
 * handlers work mostly on what the controls show, while GebArtRegel and KategorieRegel also
 * consult the record. The room comes through the link Daten.Raum, which stays null until the
 * HygAusl page has calculated.
 */
#include "pages/ablausl/CTabWetRoom.h"

#include <algorithm>
#include <utility>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/ablausl/Berechnung.h"

using namespace ablausl;
using namespace platform;

namespace {

// The position in this list is KatIdx and picks the category factor in Rechnen, with "Kat IV
// niedrig" following as index 3. The combo is a sorted one, so the texts must also sort in this
// order.
constexpr const char* kKategorien[] = {"Kat I hoch", "Kat II mittel", "Kat III moderat"};
constexpr const char* kKategorieIV = "Kat IV niedrig";

// Controls of the dwelling rules; the first four follow the EN table, the
// last two the guideline for windowless rooms.
constexpr int kEN[] = {IDC_HAUPTRAEUME, IDC_NASSART_EN, IDC_KATEGORIE, IDC_DUNSTABZUG};
constexpr int kRL[] = {IDC_NASSART_RL, IDC_BETRIEBSFALL};

// The one number field; no bounds: a negative rate is the user's business.
constexpr Feld<AblAuslDaten> kFelder[] = {
    {IDC_LWRATE, &AblAuslDaten::LWRate, 2, "Luftwechselrate"},
};

// The lists and the record member that holds each one's entry.
constexpr std::pair<int, int AblAuslDaten::*> kListen[] = {
    {IDC_HAUPTRAEUME, &AblAuslDaten::HauptIdx},  {IDC_NASSART_EN, &AblAuslDaten::NassArtEN},
    {IDC_KATEGORIE, &AblAuslDaten::KatIdx},      {IDC_NASSART_RL, &AblAuslDaten::NassArtRL},
    {IDC_BETRIEBSFALL, &AblAuslDaten::BetrFall}, {IDC_SANRAUM, &AblAuslDaten::SanRaum},
};

}  // namespace

// Describes the form as plain data; which controls are enabled is decided later by the rules
// below. The list entries carry meaning by position, because ReadInputs stores the selected index
// and Rechnen looks it up in its tables.
DialogTemplate ablausl::Vorlage() {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "AblAusl";

    Group raum{"Raumdaten", {}, {}, 0};
    raum.rows = {
        row("Raumnummer:", textDef(IDC_RAUMNR)),
        row("Raumbezeichnung:", textDef(IDC_RAUMBEZ)),
        row("Raumluftvolumen:", textDef(IDC_VOLRAUMLUFT, RightAlign), "[m³]"),
        row("Fußbodenfläche:", textDef(IDC_FBFLAECHE, RightAlign), "[m²]"),
    };

    Group auswahl{"Auswahl", {}, {}, 0};
    auswahl.rows = {
        controlRow(tip(radioGroupDef(IDC_WOHNGEBAEUDE, {{IDC_WOHNGEBAEUDE, "&Wohngebäude"},
                                                        {IDC_NICHTWOHNGEBAEUDE, "&Nichtwohngebäude"}}),
                       "Wohngebäude: Abluft nach EN 16798-1 oder, fensterlos, nach der Richtlinie; "
                       "Nichtwohngebäude: nach ASR A4.1 oder Luftwechselrate.")),
        controlRow(tip(checkBoxDef(IDC_FENSTERLOS, "Nassraum ist fenster&los"),
                       "Für fensterlose Nassräume gilt die Bauaufsichtliche Richtlinie über die Lüftung "
                       "fensterloser Küchen, Bäder und Toilettenräume")),
    };

    Group en{"Wohngebäude nach EN 16798-1", {}, {}, 0};
    // The first two lists are unsorted: their positions are the row and column of the EN rate
    // table, so moving an entry would silently select another rate. Two main rooms (row 1) and
    // "Bad oder Dusche" (column 1) give 10 l/s.
    en.rows = {
        row("Anzahl Haupträume:", tip(dropListDef(IDC_HAUPTRAEUME, {"1", "2", "3", "4", "5 und mehr"}),
                                      "Haupträume sind z.B. Wohn-, Schlaf-, Gäste-, Arbeits-, Kinderzimmer")),
        row("Art des Nassraumes:",
            named(tip(dropListDef(IDC_NASSART_EN, {"Küche", "Bad oder Dusche", "andere", "Toilette bei 1 je NE",
                                                   "Toilette bei >=2  je NE"}),
                      "Art des Nassraumes nach EN 16798-1; bestimmt mit Haupträumen und Kategorie den "
                      "Abluftvolumenstrom."),
                  "Art des Nassraumes nach EN 16798-1")),
        row("Kategorie:", tip(dropListDef(IDC_KATEGORIE, {kKategorien[0], kKategorien[1], kKategorien[2]}, Sorted),
                              "Kategorie nach EN 16798-1; Kat IV nur mit Dunstabzugshaube.")),
        controlRow(tip(checkBoxDef(IDC_DUNSTABZUG, "Küche hat &Dunstabzugshaube ohne Umluft"),
                       "ermöglicht Kategorie IV")),
    };

    Group rl{
        "Bauaufsichtliche Richtlinie über die Lüftung fensterloser Küchen, Bäder und "
        "Toilettenräume in Wohnungen",
        {},
        {},
        1};
    // The kind of room is the row of the guideline table and the operating mode its column. The
    // second list is sorted, and the leading letters A and B keep its entries at 0 and 1.
    rl.rows = {
        row("Art des Nassraumes:", named(tip(dropListDef(IDC_NASSART_RL, {"Küche mit Stoßlüftung", "Kochnische",
                                                                          "Bad (auch mit WC)", "Toilette"}),
                                             "Art des fensterlosen Nassraumes nach der Richtlinie."),
                                         "Art des fensterlosen Nassraumes")),
        row("Betriebsfall:",
            tip(dropListDef(IDC_BETRIEBSFALL,
                            {"A Nutzerunabhängig mind. 12 h/d", "B Nutzerabhängige Bedarfslüftung"}, Sorted),
                "Betriebsfall der Lüftung nach der Richtlinie: A nutzerunabhängig mind. 12 h am Tag, "
                "B nutzerabhängig nach Bedarf.")),
    };

    Group nwg{"Nichtwohngebäude", {}, {}, 1};
    nwg.rows = {
        // Supplied in this order; the sorting puts "Umkleideraum" before "Waschraum".
        row("Sanitärraum nach ASR A4.1:",
            tip(dropListDef(IDC_SANRAUM, {"Kein Sanitärraum", "Toilette", "Waschraum", "Umkleideraum"}, Sorted),
                "Art des Sanitärraumes nach ASR A4.1; \"Kein Sanitärraum\": Abluft nach Luftwechselrate.")),
        row("sonstige Ablufträume nach Luftwechselrate:",
            tip(editDef(IDC_LWRATE, RightAlign),
                "Luftwechselrate in 1/h für Ablufträume ohne Sanitärraum; Abluft = Raumluftvolumen * "
                "Luftwechselrate."),
            "[1/h]"),
    };

    Group erg{"Ergebnisse", {}, {}, 1};
    erg.rows = {
        row("Auslegungs-Abluftvolumenstrom VolAusl:", resultDef(IDC_VOLAUSL, RightAlign), "[m³/h]"),
        row("Zeit für einen LW:", resultDef(IDC_ZEITLW, RightAlign), "[min]"),
        row("Luftwechsel:", resultDef(IDC_LW, RightAlign), "[1/h]"),
    };

    t.groups = {raum, auswahl, en, rl, nwg, erg};
    t.buttons = {
        buttonDef(IDC_BERECHNEN, "&Berechnen"),
        buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
        buttonDef(IDC_VOLAUSL_KOPIEREN, "&VolAusl kopieren"),
        buttonDef(IDC_ZUR_ZONE, "&Zur Lüftungszone"),
    };
    t.tabOrder = {IDC_WOHNGEBAEUDE,     IDC_NICHTWOHNGEBAEUDE, IDC_FENSTERLOS, IDC_HAUPTRAEUME,
                  IDC_NASSART_EN,       IDC_KATEGORIE,         IDC_DUNSTABZUG, IDC_NASSART_RL,
                  IDC_BETRIEBSFALL,     IDC_SANRAUM,           IDC_LWRATE,     IDC_BERECHNEN,
                  IDC_VOLAUSL_KOPIEREN, IDC_ALLES_KOPIEREN,    IDC_ZUR_ZONE};
    return t;
}

// RaumAnbinden receives Daten.Raum by reference, so that Seite can set the link in this page's
// record later on. Both radio buttons share one handler, which asks the group for its value
// instead of relying on which button was clicked.
CTabWetRoom::CTabWetRoom()
    : SeiteMit(platform::cachedTemplate(Vorlage),
               {IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_VOLAUSL_KOPIEREN, IDC_ZUR_ZONE}) {
    RaumAnbinden(Daten.Raum, RaumAb::Berechnung,
                 {{IDC_RAUMNR, RaumWert::Nr},
                  {IDC_RAUMBEZ, RaumWert::Bez},
                  {IDC_VOLRAUMLUFT, RaumWert::VolRaumluft},
                  {IDC_FBFLAECHE, RaumWert::FBFlaeche}});
    onClicked(IDC_WOHNGEBAEUDE, &CTabWetRoom::OnGebArt);
    onClicked(IDC_NICHTWOHNGEBAEUDE, &CTabWetRoom::OnGebArt);
    onClicked(IDC_FENSTERLOS, &CTabWetRoom::OnFensterlos);
    onClicked(IDC_DUNSTABZUG, &CTabWetRoom::OnDunstabzug);
    onSelChange(IDC_SANRAUM, &CTabWetRoom::OnSanRaumSelChange);
}

void CTabWetRoom::OnInitDialog() { UpdateDisplay(); }

// ---- rules that enable controls and fill the category list ----

void CTabWetRoom::FensterlosRegel() {
    // The check box is asked, not the record, so that a click takes effect before the next input
    // read. The EN controls and the guideline lists get opposite states; at most one of the two
    // rules can be edited.
    const bool fensterlos = checkBox(IDC_FENSTERLOS).checked();
    for (int id : kEN) control(id).enable(!fensterlos);
    for (int id : kRL) control(id).enable(fensterlos);
}

// The state of 1168 follows the record's SanRaum here, not the list: the
// list may show a selection that no input read has taken over yet.
void CTabWetRoom::GebArtRegel(int gebArt) {
    const bool wohnen = gebArt == 0;
    control(IDC_FENSTERLOS).enable(wohnen);
    for (int id : kEN) control(id).enable(wohnen);
    for (int id : kRL) control(id).enable(wohnen);
    control(IDC_SANRAUM).enable(!wohnen);
    control(IDC_LWRATE).enable(!wohnen && Daten.SanRaum == 0);
    // Has to come last: for a dwelling the loops above have enabled both sets of controls, and
    // this switches off the one that does not apply.
    if (wohnen) FensterlosRegel();
}

// "Kat IV niedrig" is offered only with a hood; the selection comes from the
// record, lowered to what the list now offers.
void CTabWetRoom::KategorieRegel() {
    auto& liste = combo(IDC_KATEGORIE);
    liste.resetContent();
    for (const char* k : kKategorien) liste.addString(k);
    const bool mitHaube = checkBox(IDC_DUNSTABZUG).checked();
    if (mitHaube) liste.addString(kKategorieIV);
    // The record itself is lowered, not just the display: index 3 without a hood becomes 2, and
    // ticking the hood again offers "Kat IV niedrig" but does not select it.
    Daten.KatIdx = std::min(Daten.KatIdx, mitHaube ? 3 : 2);
    liste.setCurSel(Daten.KatIdx);
}

// ---- record -> form ----

void CTabWetRoom::UpdateDisplay() {
    GebArtRegel(Daten.GebArt);
    FelderZeigen(kFelder);

    // A negative index keeps what the list shows; one beyond it clears the selection.
    for (auto [id, index] : kListen)
        if (Daten.*index >= 0) combo(id).setCurSel(Daten.*index);

    checkBox(IDC_FENSTERLOS).setChecked(Daten.fensterlos());
    // GebArtRegel above already applied this rule, but to the old state of the check box. It has
    // to run again now that the box shows the record, or a loaded windowless room would leave the
    // wrong lists enabled.
    if (Daten.GebArt == 0) FensterlosRegel();
    checkBox(IDC_DUNSTABZUG).setChecked(Daten.dunstabzug());
    // Must follow the hood's check box, which it reads. It also sets the category again, because
    // the loop above may have selected index 3 in a list that did not yet offer it.
    KategorieRegel();

    radio(IDC_WOHNGEBAEUDE).setValue(Daten.GebArt);
}

void CTabWetRoom::ZeigeErgebnisse() {
    // 50.4 m³/h in a room of 20 m³ are 2.52 air changes per hour, and the 23.8 min for one change
    // are shown as 24. UpdateDisplay leaves these three cells alone, so displaying a loaded record
    // brings up no results.
    staticText(IDC_VOLAUSL).setText(formatFixed(Daten.VolAusl, 1));
    staticText(IDC_ZEITLW).setText(formatFixed(Daten.ZeitLuftwechsel(), 0));
    staticText(IDC_LW).setText(formatFixed(Daten.Luftwechsel(), 2));
}

// ---- project file ----

// ---- handlers ----

// The record takes the new building kind only at the next input read.
void CTabWetRoom::OnGebArt() { GebArtRegel(radio(IDC_WOHNGEBAEUDE).value()); }

void CTabWetRoom::OnFensterlos() { FensterlosRegel(); }

void CTabWetRoom::OnDunstabzug() { KategorieRegel(); }

// Follows the list rather than the record, so the rate field opens as soon as "Kein Sanitärraum"
// is picked. The building kind needs no check here, since GebArtRegel enables this list for
// non-residential buildings only.
void CTabWetRoom::OnSanRaumSelChange() { control(IDC_LWRATE).enable(combo(IDC_SANRAUM).curSel() == 0); }

// ---- input read and calculation ----

bool CTabWetRoom::ReadInputs() {
    Daten.GebArt = radio(IDC_WOHNGEBAEUDE).value();

    // Disabled lists and check boxes are read as well.
    for (auto [id, index] : kListen) Daten.*index = combo(id).curSel();

    // Starting from zero lets an unticked box drop its bit, and any other bit that a project file
    // brought along goes too.
    Daten.Optionen = 0;
    if (checkBox(IDC_FENSTERLOS).checked()) Daten.Optionen |= AblAuslDaten::Fensterlos;
    if (checkBox(IDC_DUNSTABZUG).checked()) Daten.Optionen |= AblAuslDaten::Dunstabzug;

    // Comes last, so when the rate holds no number the record has already taken over the lists and
    // check boxes, and false keeps Berechnen from going on.
    return FelderLesen(kFelder);
}

void CTabWetRoom::Berechnen() {
    // Needs a name: an unnamed temporary would end with this statement, while the guard has to
    // last for the whole calculation. Each early return below leaves the results marked as
    // stopped.
    const Berechnung rechnung(*this);
    if (!ReadInputs()) return;

    const RaumDaten* raum = Daten.Raum;
    if (!raum) {
        Meldung(105, false, "AblAusl");
        return;
    }
    // Floor area and volume are both required whatever the rule, although the sizing itself uses
    // at most one of them. The volume is also the divisor of the air change, which would otherwise
    // be shown as 0.
    if (raum->FBFlaeche == 0) {
        Meldung(107, false, "AblAusl");
        return;
    }
    if (raum->VolRaumluft == 0) {
        Meldung(104, false, "AblAusl");
        return;
    }

    // Fills VolAusl in the record; a washroom of 6 m², for example, gets 6 * 11 = 66 m³/h.
    ablausl::Rechnen(Daten, *raum);

    // Writes the record back over the form, which is harmless only because ReadInputs has just
    // taken the form over. The results count as valid only after their cells are filled.
    UpdateDisplay();
    ZeigeErgebnisse();
    ErgebnisseBereit();
}
