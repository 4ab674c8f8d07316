/*
 * Builds the window airing form, moves its fields into the record Daten, has Rechnen fill in the
 * results and shows them as text and charts. Durchrechnen is the one path for this: it reads the
 * inputs, checks the linked room, calculates, displays and reports whether the results are usable.
 * The button handlers and the plan and comparison functions go through it, or accept results that
 * are still valid. Chart windows that are already open are refreshed after "Berechnen", and
 * emptied when the calculation failed. The results depend on the room linked in Daten as well as
 * on the fields, so the room has to be up to date first.
 */
#include "pages/drehkipp/CTabDrehKipp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/drehkipp/Berechnung.h"
#include "pages/drehkipp/LueftungsplanAnzeige.h"
#include "platform/Platform.h"

namespace drehkipp {

namespace {

using namespace platform;

// The largest values the fields take.
constexpr int kMaxPersonen = 1000;
// The same bound limits the typed flow and the one taken over from HygAusl, so a value taken over
// is not cut a second time when it is read.
constexpr double kMaxVolSoll = 4000;
// Room air above this after an airing is no room any more: the heat sources
// outgrow the model.
constexpr double kTempUnglaubhaft = 50;

// The number fields in the order they are read; the roughness, the window
// kind, the activity and the pause target read between and after them.
constexpr Feld<DrehKippDaten> kFelder[] = {
    {IDC_TEMPAUSSEN, &DrehKippDaten::TempAussen, 1, "Außenlufttemperatur", klemmen(-60, 60)},
    {IDC_TEMPRAUM, &DrehKippDaten::TempRaum, 1, "Raumlufttemperatur", klemmen(-30, 60)},
    {IDC_WINDGESCHW, &DrehKippDaten::WindGeschw, 1, "Windgeschwindigkeit", klemmen(0, 60)},
    {IDC_HOEHELZ, &DrehKippDaten::HoeheLZ, 2, "Höhe der Lüftungszone", klemmen(0, 1000)},
    {IDC_OEFFBREITE, &DrehKippDaten::OeffBreite, 2, "Öffnungsbreite", klemmen(0, 100)},
    {IDC_OEFFHOEHE, &DrehKippDaten::OeffHoehe, 2, "Öffnungshöhe", klemmen(0, 100)},
    {IDC_OEFFWEITE, &DrehKippDaten::OeffWeite, 0, "Öffnungswinkel", klemmen(0, 360)},
    {IDC_FENSTERANZ, &DrehKippDaten::FensterAnz, 0, "Fensteranzahl", begrenzen(0, 50)},
    {IDC_LUEFTDAUER, &DrehKippDaten::LueftDauer, 0, "Lüftungsdauer", begrenzen(0, 1440)},
    {IDC_ANZPERS, &DrehKippDaten::AnzPers, 0, "Anzahl der Personen", begrenzen(0, kMaxPersonen)},
    {IDC_KONVWQ, &DrehKippDaten::KonvWQ, 0, "konvektive Wärmequelle", klemmen(0, 1000)},
    {IDC_INFILTRATION, &DrehKippDaten::Infiltration, 0, "Infiltration", klemmen(0, 4000)},
    {IDC_VOLSOLL, &DrehKippDaten::VolSoll, 0, "Soll-Volumenstrom", klemmen(0, kMaxVolSoll)},
    {IDC_ZEITNACHLUEFT, &DrehKippDaten::ZeitNachLueft, 0, "Zeit nach Lüftung", begrenzen(0, 1440)},
};

// Keyboard order: the inputs in template order, then the buttons in the order
// they were placed, which differs from how they stand on the form.
void sammleEingaben(const std::vector<Group>& groups, std::vector<int>& out) {
    // A group's own rows come before its nested groups, so a field in a subgroup follows the
    // fields of the group around it.
    for (const auto& g : groups) {
        for (const auto& r : g.rows)
            for (const auto& c : r.cells) {
                // Labels and units are cells without a control and have no id to collect.
                if (!c.isControl) continue;
                const ControlKind k = c.control.kind;
                // Result and text fields are passed over. A radio group is a single control here
                // and adds one id, not one for each button.
                if (k == ControlKind::Edit || k == ControlKind::Combo || k == ControlKind::Radio)
                    out.push_back(c.control.id);
            }
        sammleEingaben(g.groups, out);
    }
}

}  // namespace

DialogTemplate Vorlage() {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "DrehKipp";

    // These are text fields, not edits: the values belong to the linked room, and sammleEingaben
    // leaves them out of the tab order.
    t.groups.push_back(
        group("Raumdaten", {
                               row("Raumnummer:", textDef(IDC_RAUMNR)),
                               row("Raumbezeichnung:", textDef(IDC_RAUMBEZ)),
                               row("Umschließungsfläche:", textDef(IDC_UMSCHLFLAECHE, RightAlign), "[m²]"),
                               row("Raumluftvolumen:", textDef(IDC_VOLRAUMLUFT, RightAlign), "[m³]"),
                           }));

    // The position of a roughness entry is the index Rechnen uses to look up its value. The list
    // is sorted, and the entries already begin with ascending numbers, so 0.03, 0.25 and 0.50 stay
    // at 0, 1 and 2. A new entry has to keep the sorted order and the value table in step.
    t.groups.push_back(group(
        "Allgemein",
        {
            row("Außenlufttemperatur:",
                tip(editDef(IDC_TEMPAUSSEN, RightAlign), "Temperatur der Außenluft in °C, -60 bis 60."), "[°C]"),
            row("Raumlufttemperatur:",
                tip(editDef(IDC_TEMPRAUM, RightAlign),
                    "Für Berechnung der Raumlufttemperaturänderung wird dieser Wert gleich der mittleren "
                    "raumseitigen Oberflächentemperatur gesetzt."),
                "[°C]"),
            row("Windgeschwindigkeit:",
                tip(editDef(IDC_WINDGESCHW, RightAlign), "Beachte Zusammenhang mit Infiltration."), "[m/s]"),
            row("Höhe der Lüftungszone:",
                tip(editDef(IDC_HOEHELZ, RightAlign),
                    "Höhe der Fenster über dem Gelände in m, 0 bis 1000; bestimmt mit dem Rauheitsparameter den "
                    "Wind am Fenster."),
                "[m]"),
            row("Rauheitsparameter:",
                tip(comboDef(IDC_RAUHEIT,
                             {"0.03 Keine Abschirmung (offene Lage)", "0.25 Mittlere Abschirmung (normale Lage)",
                              "0.50 Starke Abschirmung (abgeschirmte Lage)"},
                             Sorted | Wide),
                    "Rauheit der Umgebung in m: Lage wählen oder Zahl von 0 bis 1 eingeben. Über 80 m Höhe "
                    "rechnen die Einträge mit offener Lage."),
                "[m]"),
        }));

    // The order of the buttons gives the value of FensterArt: 0 fully open, 1 side-hung, 2 tilted.
    // FensterStrom picks its area formula by these numbers, so the buttons cannot be reordered on
    // their own.
    const Row fensterArt =
        controlRow(tip(radioGroupDef(IDC_FENSTERART, {{IDC_GANZOFFEN, "ganz geöffnet"},
                                                      {IDC_DREHFENSTER, "Drehfenster"},
                                                      {IDC_KIPPFENSTER, "Kippfenster"}}),
                       "Wie das Fenster öffnet; die Öffnungs-Weite gilt nur für Dreh- und Kippfenster."));
    // Width and height are in metres but the opening depth is in centimetres; FensterStrom divides
    // it by 100, so 10 cm counts as 0.1 m.
    t.groups.push_back(group(
        "Fensteröffnung",
        {
            row("Öffnungs-Breite:", tip(editDef(IDC_OEFFBREITE, RightAlign), "Maueröffnungsmaß abzüglich Rahmen."),
                "[m]"),
            row("Öffnungs-Höhe:",
                tip(editDef(IDC_OEFFHOEHE, RightAlign), "Maueröffnungsmaß abzüglich Rollladenkasten und Rahmen."),
                "[m]"),
            row("Öffnungs-Weite:",
                tip(editDef(IDC_OEFFWEITE, RightAlign),
                    "Tiefe der lichten Öffnung am oberen Ende des Fensterflügels."),
                "[cm]"),
            row("Fensteranzahl:", tip(editDef(IDC_FENSTERANZ, RightAlign), "Nur in eine Fassadenrichtung.")),
            fensterArt,
            row("Lüftungsdauer:",
                tip(editDef(IDC_LUEFTDAUER, RightAlign), "Nur für Raumlufttemperaturänderung benötigt."), "[min]"),
        }));

    // The activity list is used by position as well: entry 0 is no heat and entries 1 to 4 go to
    // WaermeProPerson as they are. An entry inserted in between would shift the index tests in
    // ReadInputs and the offset in OnVonHygAusl.
    t.groups.push_back(group(
        "Wärmequellen (WQ) und sonstige Volumenströme",
        {
            row("Anz. Personen:",
                tip(editDef(IDC_ANZPERS, RightAlign),
                    "Personen im Raum als Wärmequelle; ganze Zahl von 0 bis 1000."),
                "[-]"),
            row("",
                named(tip(comboDef(IDC_AKTIVITAET,
                                   {"0", "Akt. I VDI2078 Entspannt sitzend", "Akt. II Sitzend (Büro, Schule)",
                                    "Akt. III Stehend (Einkaufen, Leichtindustrie)",
                                    "Akt. IV Stehend (Verkäufer, Arbeit an Maschinen)"},
                                   Wide),
                          "Wärmeabgabe je Person: Aktivität nach VDI 2078 (abhängig von der Raumlufttemperatur) "
                          "wählen "
                          "oder Zahl in W/Pers eingeben; 0 = keine."),
                      "Aktivität der Personen"),
                "[-, W/Pers]"),
            row("konv. WQ:",
                tip(editDef(IDC_KONVWQ, RightAlign), "Z.B. konvektive Restwärme des ausgeschalteten Heizkörpers"),
                "[W]"),
            row("Infiltration:",
                tip(editDef(IDC_INFILTRATION, RightAlign),
                    "Außenluft, die zusätzlich durch Undichtheiten einströmt, in m³/h, 0 bis 4000."),
                "[m³/h]"),
            row("Soll-Volumenstrom:",
                tip(editDef(IDC_VOLSOLL, RightAlign),
                    "Nur für Öffnungszeiten benötigt. Z.B. Maximum (HygAusl, FeuAusl)."),
                "[m³/h]"),
        },
        1));

    // Two inputs stand among the results, this number of minutes and the pause target below.
    // sammleEingaben finds both, the pause target first because it is in the outer group.
    const Row nachLueftung = cellRow(
        {label("Raumlufttemperatur"),
         cell(named(tip(editDef(IDC_ZEITNACHLUEFT, RightAlign),
                        "Minuten nach dem Lüftungsende, für die die Raumlufttemperatur gezeigt wird; "
                        "ganze Zahl von 0 bis 1440."),
                    "Zeit nach Lüftung")),
         label("min nach Lüftung:"),
         cell(named(resultDef(IDC_TEMPNACH, RightAlign), "Raumlufttemperatur nach Lüftung")), label("[°C]")});
    const Row pause = cellRow(
        {label("Pausenlüftung auf"),
         cell(tip(editDef(IDC_CO2PAUSE, RightAlign),
                  "CO2-Konzentration in ppm, auf die eine Lüftung in der Pause den Raum vom Grenzwert (HygAusl) "
                  "bringen soll; leer: Außenluft + 400 ppm. Gerechnet mit dem mittleren Fensterluftstrom und den "
                  "Personen im Raum.")),
         label("ppm:"), cell(resultDef(IDC_PAUSENZEIT, RightAlign)), label("[min]")});
    Group ergebnisse = group("Ergebnisse",
                             {
                                 row("freie Öffnungsfläche:", resultDef(IDC_OEFFFLAECHE, RightAlign), "[m²]"),
                                 pause,
                             },
                             1);
    // These values use the flow at the starting room temperature. The next subgroup uses the mean
    // flow of the stepwise walk, so only that one is blanked when the walk does not converge.
    ergebnisse.groups.push_back(
        group("ohne Raumlufttemperaturänderung",
              {
                  row("Volumenstrom:", resultDef(IDC_VOLFENSTER, RightAlign), "[m³/h]"),
                  row("Zeit für 1 LW / Luftwechsel:", resultDef(IDC_LW, RightAlign), "[min / 1/h]"),
              },
              1));
    ergebnisse.groups.push_back(group(
        "mit Raumlufttemperaturänderung",
        {
            row("gerechnet über:",
                tip(resultDef(IDC_DAUERGERECHNET, RightAlign),
                    "Die Lüftung wird in Schritten von je einem Luftwechsel gerechnet; der letzte Schritt wird "
                    "nicht "
                    "auf die Lüftungsdauer gekürzt."),
                "[min]"),
            row("Raumlufttemperatur am Lüftungsende:", resultDef(IDC_TEMPENDE, RightAlign), "[°C]"),
            row("mittlerer Volumenstrom VolFE:", resultDef(IDC_VOLFE, Bold | RightAlign), "[m³/h]"),
            row("Zeit für 1 LW / mittlerer Luftwechsel:", resultDef(IDC_LWMITTEL, RightAlign), "[min / 1/h]"),
            row("Minderung wg. TempÄnderung:", resultDef(IDC_MINDERUNG, RightAlign), "[%]"),
            nachLueftung,
            row("min. Öffnungszeiten am Tag (manuelle FELü):",
                tip(resultDef(IDC_OEFFZEITTAG, RightAlign),
                    "mehrmals täglich gleichmäßig verteilen (z.B. 2-3mal)"),
                "[min/d]"),
            row("min. Öffnungszeiten in der Std (autom. FELü):", resultDef(IDC_OEFFZEITSTD, RightAlign),
                "[min/h]"),
        },
        1));
    // Both subgroups have to be attached before this move; ergebnisse must not be relied on
    // afterwards.
    t.groups.push_back(std::move(ergebnisse));

    t.buttons = {
        tip(buttonDef(IDC_VON_HYGAUSL, "Von Hyg&Ausl übernehmen"),
            "Trägt aus der letzten HygAusl-Berechnung die Anzahl der Personen, ihre Aktivität und den "
            "Volumenstrom gesamt als Sollvolumenstrom ein; \"Berechnen\" rechnet damit."),
        buttonDef(IDC_BERECHNEN, "&Berechnen"),
        buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
        buttonDef(IDC_VOLFE_KOPIEREN, "VolF&E kopieren"),
        buttonDef(IDC_ZUR_ZONE, "&Zur Lüftungszone"),
        buttonDef(IDC_VERLAUF, "&Verlauf"),
        tip(buttonDef(IDC_LUEFTUNGSPLAN, "Lüftungs&plan"),
            "Berechnet die Seite und zeigt, wann und wie lange über den Tag gelüftet wird, mit dem CO2-Verlauf "
            "in einem eigenen Fenster."),
        tip(buttonDef(IDC_VERGLEICH, "Verg&leich"),
            "Berechnet die Seite und stellt ihren Fensterluftstrom neben veröffentlichte Ansätze "
            "(Warren–Parkins, de Gids–Phaff, EN 16798-7), in einem eigenen Fenster.")};

    // Runs once all groups are in the template; fields of a group added after this call would be
    // missing from the tab order.
    sammleEingaben(t.groups, t.tabOrder);
    // Here the zone button comes before the VolFE copy button, the reverse of t.buttons.
    // sammleEingaben collects fields only, so a new button needs an entry in both lists.
    for (int id : {IDC_VON_HYGAUSL, IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_ZUR_ZONE, IDC_VOLFE_KOPIEREN,
                   IDC_VERLAUF, IDC_LUEFTUNGSPLAN, IDC_VERGLEICH})
        t.tabOrder.push_back(id);
    return t;
}

}  // namespace drehkipp

using namespace drehkipp;

// The four buttons in this list are left to the base class, which is why the body binds no handler
// for them.
CTabDrehKipp::CTabDrehKipp()
    : SeiteMit(platform::cachedTemplate(Vorlage),
               {IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_VOLFE_KOPIEREN, IDC_ZUR_ZONE}) {
    // The room's four fields are tied to the linked record here; UpdateDisplay does not write
    // them.
    RaumAnbinden(Daten.Raum, RaumAb::Start,
                 {{IDC_RAUMNR, RaumWert::Nr},
                  {IDC_RAUMBEZ, RaumWert::Bez},
                  {IDC_UMSCHLFLAECHE, RaumWert::UmschlFlaeche},
                  {IDC_VOLRAUMLUFT, RaumWert::VolRaumluft}});
    VerlaufAnbieten(IDC_VERLAUF, "DrehKipp");
    // All three buttons share one handler, because a click on any of them can change whether the
    // opening depth applies.
    onClicked(IDC_GANZOFFEN, &CTabDrehKipp::OnFensterArt);
    onClicked(IDC_DREHFENSTER, &CTabDrehKipp::OnFensterArt);
    onClicked(IDC_KIPPFENSTER, &CTabDrehKipp::OnFensterArt);
    onClicked(IDC_VON_HYGAUSL, &CTabDrehKipp::OnVonHygAusl);
    onClicked(IDC_LUEFTUNGSPLAN, &CTabDrehKipp::OnLueftungsplan);
    onClicked(IDC_VERGLEICH, &CTabDrehKipp::OnVergleich);
}

// What the HygAusl page's last calculation holds for window airing: the
// persons it counted (whole persons here), their activity where the two
// lists name the same level (Ruhe .. Intensiv as Akt. I .. IV; the others
// have no level of their own and leave the field), and its total flow as the
// required flow. The fields only; "Berechnen" reads them.
void CTabDrehKipp::OnVonHygAusl() {
    // Without a calculated room the handler stops before the first field is written, so typed
    // inputs stay as they are.
    const RaumDaten* r = BerechneterRaum("DrehKipp");
    if (!r) return;
    constexpr int kErsteAktivitaet = 1;  // "Akt. I VDI2078 Entspannt sitzend"
    constexpr int kStufen = 4;           // Ruhe, Leicht, Mäßig, Intensiv
    // Rounded before it is limited, so that the comparison further down detects the limit and not
    // the rounding: 24.6 persons become 25 without a note, 1200.4 become 1200 and then 1000 with
    // one.
    const double personen = std::round(r->PersGesamt);
    const double pers = clampValue(personen, 0.0, double(kMaxPersonen));
    const double soll = clampValue(r->VolGesamt, 0.0, kMaxVolSoll);
    edit(IDC_ANZPERS).setText(formatInt(static_cast<int>(pers)));
    // The offset skips entry 0, which stands for no heat: index 0 selects entry 1 and index 3
    // selects entry 4. Any other index leaves the user's choice alone.
    if (r->AktIdx >= 0 && r->AktIdx < kStufen) combo(IDC_AKTIVITAET).setCurSel(kErsteAktivitaet + r->AktIdx);
    edit(IDC_VOLSOLL).setText(formatFixed(soll, 0));
    // The user asked for new inputs: they are unsaved work like typed ones.
    markChangedByUser();

    // What the fields cannot hold is said, not dropped.
    std::string begrenzt;
    const auto nenne = [&begrenzt](const std::string& was) { begrenzt += (begrenzt.empty() ? "" : "; ") + was; };
    if (pers != personen) nenne(formatFixed(personen, 0) + " Personen auf " + formatFixed(pers, 0) + " begrenzt");
    // Compared as whole numbers because the field shows no decimals: 4000.3 is cut to 4000 without
    // a note, 4000.6 would have shown as 4001 and is reported.
    if (std::round(soll) != std::round(r->VolGesamt))
        nenne("Soll-Volumenstrom " + formatFixed(r->VolGesamt, 0) + " m³/h auf " + formatFixed(soll, 0) +
              " m³/h begrenzt");
    if (!begrenzt.empty()) Hinweis("Von HygAusl übernommen: " + begrenzt + ".");
}

void CTabDrehKipp::OnInitDialog() { UpdateDisplay(); }

// Writes the inputs back from the record; the results are the task of ZeigeErgebnisse. It also
// runs after each calculation, since the values used can differ from those typed: Rechnen replaces
// a sheltered preset by entry 0 above 80 m, so a height of 90 m with entry 2 comes back with the
// first entry selected.
void CTabDrehKipp::UpdateDisplay() {
    const DrehKippDaten& d = Daten;
    // FensterStrom uses the depth only for kinds 1 and 2; a fully open window counts with its
    // whole area.
    control(IDC_OEFFWEITE).enable(d.FensterArt != 0);
    showPreset(*this, IDC_RAUHEIT, d.RauhIdx, d.RauhText);
    showPreset(*this, IDC_AKTIVITAET, d.AktIdx, d.AktText);
    FelderZeigen(kFelder);
    // A stored 0 means the default target and is shown as an empty field, so a typed 0 also comes
    // back empty.
    edit(IDC_CO2PAUSE).setText(d.CO2Pause > 0 ? formatFixed(d.CO2Pause, 0) : std::string());
    radio(IDC_FENSTERART).setValue(d.FensterArt);
}

// Asks the radio group and not the record, because Daten.FensterArt follows the form only at the
// next ReadInputs.
void CTabDrehKipp::OnFensterArt() { control(IDC_OEFFWEITE).enable(radio(IDC_FENSTERART).value() != 0); }

// ---- input read and calculation ----

bool CTabDrehKipp::ReadInputs() {
    // The values go straight into the record. After a false return the fields read so far have
    // already replaced the old ones, so the caller has to stop before calculating.
    DrehKippDaten& d = Daten;
    // Each call covers a stretch of kFelder from the first id to the last. Moving an entry within
    // the table changes which call reads it, and a field outside every stretch would not be read.
    if (!FelderLesen(Felder(kFelder, IDC_TEMPAUSSEN, IDC_HOEHELZ))) return false;

    // A preset's value comes from its index (Rechnen), a typed one from
    // the text; the typed text is taken only after a good read.
    std::string rauhText;
    const std::string rauh = readPreset(*this, IDC_RAUHEIT, d.RauhIdx, rauhText);
    if (d.RauhIdx < 0) {
        if (!readDoubleText(rauh, d.Rauheit, "Rauheitsparameter")) return false;
        // Only a typed roughness is limited here. A 0 is allowed and makes LokalerWind return 0,
        // which leaves buoyancy as the only drive.
        d.Rauheit = clampValue(d.Rauheit, 0.0, 1.0);
    }
    d.RauhText = std::move(rauhText);

    if (!FelderLesen(Felder(kFelder, IDC_OEFFBREITE, IDC_FENSTERANZ))) return false;
    d.FensterArt = radio(IDC_FENSTERART).value();
    if (!FelderLesen(Felder(kFelder, IDC_LUEFTDAUER, IDC_ANZPERS))) return false;

    // Entry 0 means no persons' heat and keeps an earlier typed text.
    const std::string akt = commaToPoint(fieldText(*this, IDC_AKTIVITAET));
    d.AktIdx = combo(IDC_AKTIVITAET).curSel();
    // Entry 0 enters neither branch below, so this zero is its result; without it the heat of the
    // previous choice would remain.
    d.WaermePers = 0;
    if (d.AktIdx >= 1) d.AktText.clear();
    if (d.AktIdx >= 1 && d.AktIdx <= 4) {
        // Needs the room temperature, which the first FelderLesen call has already stored. Entry 1
        // at 20 °C gives half of 161 - 76, that is 42.5, plus the lower bound of 25, since 76 - 61
        // is less: 67.5 W per person.
        d.WaermePers = WaermeProPerson(d.AktIdx, d.TempRaum);
    } else if (d.AktIdx != 0) {
        d.AktText = akt;
        if (!readDoubleText(akt, d.WaermePers, "Aktivitätsgrad")) return false;
    }

    if (!FelderLesen(Felder(kFelder, IDC_KONVWQ, IDC_ZEITNACHLUEFT))) return false;
    // Empty means the default target.
    const std::string pause = commaToPoint(fieldText(*this, IDC_CO2PAUSE));
    // A field holding nothing but spaces counts as empty as well.
    if (pause.find_first_not_of(' ') == std::string::npos) d.CO2Pause = 0;
    else if (!readDoubleText(pause, d.CO2Pause, "Pausenlüftung")) return false;
    // A negative target becomes 0 and with that the default.
    d.CO2Pause = clampValue(d.CO2Pause, 0.0, 100000.0);
    return true;
}

// An open plan window follows each calculation of the page.
void CTabDrehKipp::Berechnen() {
    // The outcome is kept because both chart windows need it: after a failed calculation they are
    // emptied instead of showing the course of older inputs.
    const bool berechnet = Durchrechnen();
    VergleichZeigen(berechnet, false);
    // Asked before the plan is calculated, so that no work is done for a window that is not open.
    if (!platform::installed() || !platform::current().chartOpen(kPlanTitel)) return;
    PlanZeigen(berechnet ? std::optional(BerechneLueftungsplan(EingabenFuerPlan())) : std::nullopt, false);
}

// Returns true only when all results of the page are usable. On false the form may still show part
// of them, as after a walk that did not converge.
bool CTabDrehKipp::Durchrechnen() {
    // Both objects live until the function is left, by whichever return, and are then destroyed in
    // reverse order, rechnung first. They therefore have to stand before the first return.
    const VerlaufNachfuehren verlauf(*this);
    const Berechnung rechnung(*this);
    if (!ReadInputs()) return false;
    // The room comes from the HygAusl page; without its volume and area there is nothing to air.
    const RaumDaten* raum = Daten.Raum;
    // Rechnen leaves the record untouched for a room without volume or area, so without this check
    // and the next one old results would be shown as new. The negated comparison also rejects a
    // volume that is not a number.
    if (!raum || !(raum->VolRaumluft > 0)) {
        Meldung(104, false, "DrehKipp");
        return false;
    }
    if (!(raum->UmschlFlaeche > 0)) {
        Meldung(108, false, "DrehKipp");
        return false;
    }
    drehkipp::Rechnen(Daten, *raum);
    UpdateDisplay();
    ZeigeErgebnisse();
    // Comes before the convergence test so that the chart can tell a walk without convergence from
    // a page that was not calculated.
    VerlaufBereit();
    // A walk that did not converge has no results with temperature change.
    if (!Daten.Konvergiert()) {
        // Opening area and starting flow are on the form by now, but ErgebnisseBereit is not
        // reached.
        Meldung(103, false, "DrehKipp");
        return false;
    }
    // The pause time is not part of the record, so it is calculated and written here, after
    // Rechnen has filled in the airing results, and not in ZeigeErgebnisse.
    const PausenLueftung p = BerechnePause(EingabenFuerPlan(), raum->CO2Ausleg);
    staticText(IDC_PAUSENZEIT).setText(p.Erreichbar ? formatFixed(p.Minuten, 1) : "nicht erreichbar");
    ErgebnisseBereit();
    // The angle from the height overstates a side-hung sash wider than high.
    if (Daten.FensterArt == 1 && Daten.OeffBreite > Daten.OeffHoehe)
        Hinweis(
            "Drehflügel breiter als hoch: Kavero bestimmt den Öffnungswinkel aus der Höhe, die freie Fläche ist "
            "damit größer gerechnet als aus der Breite, um die der Flügel sich dreht.");
    // Both temperatures count: a room cooled by the airing can be heated beyond TempEnde again
    // once the windows are closed. This gives a hint only, and the calculation still succeeds.
    const double heiss = std::max(Daten.TempEnde, Daten.TempNach);
    if (heiss > kTempUnglaubhaft)
        Hinweis("Raumlufttemperatur bis " + formatFixed(heiss, 1) +
                " °C: die Wärmequellen sind für diesen Raum "
                "zu groß, die Ergebnisse mit Raumlufttemperaturänderung sind nicht belastbar.");
    return true;
}

// The plan rests on this page's results: after a calculation that stopped they
// would be those of other inputs.
bool CTabDrehKipp::FuerPlanRechnen(bool rechnen) {
    // Without permission to calculate, only results still marked valid are accepted; the form is
    // neither read nor changed.
    if (!rechnen) return ErgebnisStand() == Stand::Gueltig;
    // The callback may be unset. It goes first because Durchrechnen takes volume, area and the CO2
    // limit from the room.
    if (RaumBerechnen) RaumBerechnen();
    return Durchrechnen();
}

// An empty result means that the page could not be calculated or, with rechnen false, that its
// results are not valid.
std::optional<Lueftungsplan> CTabDrehKipp::PlanBerechnen(bool rechnen) {
    if (!FuerPlanRechnen(rechnen)) return std::nullopt;
    return BerechneLueftungsplan(EingabenFuerPlan());
}

// Without a linked room it returns default inputs instead of dereferencing null, so Plandiagramm
// can call it at any time.
drehkipp::PlanEingaben CTabDrehKipp::EingabenFuerPlan() const {
    return Daten.Raum ? PlanEingabenAus(*Daten.Raum, Daten) : PlanEingaben{};
}

// Starts from the same inputs as the normal plan and adjusts them with the model comparison for
// the current record, so the record has to be calculated first.
drehkipp::PlanEingaben CTabDrehKipp::EingabenFuerVorsichtigenPlan() const {
    return VorsichtigeEingaben(EingabenFuerPlan(), drehkipp::VergleichBerechnen(Daten));
}

std::optional<Lueftungsplan> CTabDrehKipp::VorsichtigenPlanBerechnen(bool rechnen) {
    if (!FuerPlanRechnen(rechnen)) return std::nullopt;
    return BerechneLueftungsplan(EingabenFuerVorsichtigenPlan());
}

std::optional<Fenstervergleich> CTabDrehKipp::VergleichBerechnen(bool rechnen) {
    if (!FuerPlanRechnen(rechnen)) return std::nullopt;
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return drehkipp::VergleichBerechnen(Daten);
}

// "Verg&leich": calculates and opens the comparison's window; an open one
// follows each calculation of the page.
void CTabDrehKipp::OnVergleich() {
    // The same order as in FuerPlanRechnen, but the outcome is passed on even when it is false, so
    // that an open comparison is emptied.
    if (RaumBerechnen) RaumBerechnen();
    VergleichZeigen(Durchrechnen(), true);
}

void CTabDrehKipp::VergleichZeigen(bool berechnet, bool oeffnen) const {
    if (!platform::installed()) return;
    platform::Platform& p = platform::current();
    // Leaves before the comparison is calculated when there is no window to show it in.
    if (!oeffnen && !p.chartOpen(kVergleichTitel)) return;
    const charts::Chart c =
        VergleichDiagramm(berechnet ? std::optional(drehkipp::VergleichBerechnen(Daten, true)) : std::nullopt);
    // A new window is opened only on request and after a successful calculation. In the remaining
    // cases an open window is updated, with an empty chart if berechnet is false.
    if (oeffnen && berechnet) p.showChart(kVergleichTitel, c);
    else if (p.chartOpen(kVergleichTitel)) p.updateChart(kVergleichTitel, c);
}

void CTabDrehKipp::OnLueftungsplan() { PlanZeigen(PlanBerechnen(), true); }

void CTabDrehKipp::PlanZeigen(const std::optional<Lueftungsplan>& plan, bool oeffnen) const {
    if (!platform::installed()) return;
    platform::Platform& p = platform::current();
    // Without a plan no window is opened, but one that is already open gets the empty chart, so it
    // does not keep an outdated plan.
    if (oeffnen && plan) p.showChart(kPlanTitel, Plandiagramm(plan));
    else if (p.chartOpen(kPlanTitel)) p.updateChart(kPlanTitel, Plandiagramm(plan));
}

charts::Chart CTabDrehKipp::Plandiagramm(const std::optional<Lueftungsplan>& plan) const {
    const PlanEingaben e = EingabenFuerPlan();
    charts::Course verlauf = PlanVerlauf(e);
    // Only the points go; the columns stay, so VerlaufChart still gets their headings along with
    // the text for the empty chart.
    if (!plan)
        for (charts::Column& spalte : verlauf.columns) spalte.values.clear();
    charts::Chart c = VerlaufChart(kPlanTitel, Daten.Raum, verlauf, "kein Lüftungsplan: nicht berechnet");
    // Also protects the uses of plan below: without a plan the columns were just cleared, so the
    // function ends here before plan is dereferenced.
    if (verlauf.empty()) return c;
    c.series = {charts::seriesOf(verlauf, 1)};
    c.markerLines = {{"Grenzwert " + formatFixed(plan->CO2Ausleg, 0) + " ppm", plan->CO2Ausleg}};
    for (const Lueftung& l : plan->Lueftungen) c.bands.push_back({"Fenster offen", l.Beginn, l.Ende});
    c.text = PlanText(*plan);
    // The cautious plan adds text only; curve, bands and table remain those of the plan passed in.
    c.text += "\n" + VorsichtigerPlanText(BerechneLueftungsplan(EingabenFuerVorsichtigenPlan()),
                                          drehkipp::VergleichBerechnen(Daten));
    c.table = PlanTabelle(*plan, Kopierformat());
    return c;
}

// The room is the one this course was calculated with (a new HygAusl
// calculation voids it).
charts::Course CTabDrehKipp::Verlauf() const {
    // An outdated course is replaced by its bare columns, so callers can still index them.
    return VerlaufGueltig() ? drehkipp::TemperaturVerlauf(Daten) : drehkipp::TemperaturVerlaufSpalten();
}

charts::Chart CTabDrehKipp::Verlaufsdiagramm() const {
    const DrehKippDaten& d = Daten;
    const charts::Course verlauf = Verlauf();
    // The course is empty in both cases, since TemperaturVerlauf drops its points when the walk
    // does not converge; this flag selects the text that explains it.
    const bool ohneKonvergenz = VerlaufGueltig() && !d.Konvergiert();
    charts::Chart c = VerlaufChart("Raumlufttemperatur beim Fensterlüften", d.Raum, verlauf,
                                   ohneKonvergenz ? "keine Konvergenz" : "kein Verlauf: nicht berechnet");
    c.y.decimals = 1;
    c.y2 = charts::axisOf(verlauf, 2);
    // The flow is 0 once the windows are closed, so its axis starts there.
    c.y2->min = 0.0;
    // The index calculation below needs at least one point.
    if (verlauf.empty()) return c;
    c.series = {charts::seriesOf(verlauf, 1), charts::seriesOf(verlauf, 2, charts::Side::Right)};
    // The windows close at the end of the walk, the point before the minutes after closing.
    const std::vector<double>& zeit = verlauf.columns[0].values;
    // The course holds the step starts, the end of the walk and one point for each minute after
    // it. With three steps and 5 minutes that makes 9 points, and 9 - 1 - 5 gives index 3, the end
    // of the walk. The lower limit of 0 keeps a negative number of minutes from turning into a
    // huge unsigned value.
    const double zu = zeit[zeit.size() - 1 - static_cast<std::size_t>(std::max(d.ZeitNachLueft, 0))];
    c.bands = {{"Fenster offen", 0, zu}};
    c.markedPoints = {{"Lüftungsende " + formatFixed(d.TempEnde, 1) + " °C", {zu, d.TempEnde}}};
    // With 0 minutes TempNach equals TempEnde and the last point is the end of the airing itself,
    // so a second mark would cover the first.
    if (d.ZeitNachLueft > 0)
        c.markedPoints.push_back(
            {"nach " + formatInt(d.ZeitNachLueft) + " min " + formatFixed(d.TempNach, 1) + " °C",
             {zeit.back(), d.TempNach}});
    return c;
}

void CTabDrehKipp::ZeigeErgebnisse() {
    const DrehKippDaten& d = Daten;
    // Minutes first, then the rate, to match the unit "[min / 1/h]" on the form.
    const auto zeitUndLW = [](double lw) { return formatFixed(ZeitEinLW(lw), 0) + " / " + formatFixed(lw, 1); };

    // These three come from the flow at the starting temperature and hold even if the walk does
    // not converge.
    staticText(IDC_OEFFFLAECHE).setText(formatFixed(d.OeffFlaeche, 2));
    staticText(IDC_VOLFENSTER).setText(formatFixed(d.VolFenster, 0));
    staticText(IDC_LW).setText(zeitUndLW(d.LW));

    // The fields are blanked because the numbers of an earlier calculation would otherwise stand
    // beside the new area. The pause time is among them, since Durchrechnen returns before writing
    // it.
    if (!d.Konvergiert()) {
        for (int id : {IDC_TEMPENDE, IDC_VOLFE, IDC_LWMITTEL, IDC_MINDERUNG, IDC_TEMPNACH, IDC_OEFFZEITTAG,
                       IDC_OEFFZEITSTD, IDC_PAUSENZEIT, IDC_DAUERGERECHNET})
            staticText(id).setText("");
        return;
    }
    // Can exceed the duration asked for, because the last step is not shortened: 10 minutes with
    // steps of about 7 give about 14.
    staticText(IDC_DAUERGERECHNET).setText(formatFixed(d.DauerGerechnet, 1));
    staticText(IDC_TEMPENDE).setText(formatFixed(d.TempEnde, 1));
    staticText(IDC_VOLFE).setText(formatFixed(d.VolFE, 0));
    staticText(IDC_LWMITTEL).setText(zeitUndLW(d.LWMittel));
    staticText(IDC_MINDERUNG).setText(formatFixed(d.Minderung(), 1));
    staticText(IDC_TEMPNACH).setText(formatFixed(d.TempNach, 1));
    // Both times come from one share of the period. With 100 m³/h required, 20 by infiltration and
    // a mean window flow of 420, it is 80 / 400 = 0.2, so 288 minutes a day or 12 an hour. Rechnen
    // limits them to 1440 and 60.
    staticText(IDC_OEFFZEITTAG).setText(formatFixed(d.OeffZeitTag, 0));
    staticText(IDC_OEFFZEITSTD).setText(formatFixed(d.OeffZeitStd, 0));
}
