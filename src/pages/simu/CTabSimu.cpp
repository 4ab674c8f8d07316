/*
 * Runs the page that follows CO2 and humidity in a room over the occupancy time. Vorlage describes
 * the form as data, and the constructor ties its controls to handlers and to the room that the
 * HygAusl page owns. Berechnen reads the fields into the record, has simu::Rechnen fill the
 * results and shows them; only then are the course and the chart released. The transfer buttons
 * merely fill fields, so their values reach the record with the next calculation. Course, chart
 * and h,x states are built on request from the record and the linked room.
 */
#include "pages/simu/CTabSimu.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/simu/Berechnung.h"
#include "physics/Personen.h"

using namespace platform;
using namespace simu;

namespace {

// Number fields and results stand right-aligned.
constexpr unsigned Zahl = RightAlign;

// The age entries the corrections move to.
constexpr int AlterErwachsen = 5;   // ">= 15"
constexpr int AlterJgSt5bis13 = 7;  // "Jahrgangsstufe 5-13"

// Upper limit for fields that are only bounded below.
constexpr double kOhneGrenze = std::numeric_limits<double>::infinity();

// The number fields in the order they are read; the lists read between them.
// Not above 0 becomes 0, a typed -0 too.
constexpr Feld<SimuDaten> kFelder[] = {
    {IDC_ANZPERS, &SimuDaten::AnzPers, 1, "Anzahl der Personen"},
    {IDC_BELEGZEIT, &SimuDaten::BelegZeit, 0, "Belegungszeit", begrenzen(0, 1440), false},
    {IDC_VOLZU, &SimuDaten::VolZu, 1, "Zuluftvolumenstrom", begrenzen(0, kOhneGrenze)},
    {IDC_LUFTDRUCK, &SimuDaten::Luftdruck, 0, "Luftdruck", begrenzen(0, kOhneGrenze)},
    {IDC_TEMPZU, &SimuDaten::TempZu, 1, "Zulufttemperatur", klemmen(-30, 60)},
    {IDC_FEUCHTEZU, &SimuDaten::FeuchteZu, 1, "Zuluftfeuchtegehalt", klemmen(0, 30)},
    {IDC_FAKTSPEICH, &SimuDaten::FaktSpeich, 1, "Faktor für Feuchtespeicherung", begrenzen(0, kOhneGrenze)},
    {IDC_TEMPRAUM, &SimuDaten::TempRaum, 1, "Raumlufttemperatur", klemmen(-30, 60)},
    {IDC_FEUCHTELAST, &SimuDaten::FeuchteLast, 0, "Feuchtelast"},
    {IDC_PHIANF, &SimuDaten::PhiAnf, 0, "rel. Anfangsluftfeuchte", klemmen(0, 100)},
};

}  // namespace

// The order of list entries is more than display: the record stores their indexes, ReadInputs
// tests them by number, and OnVonHygAusl passes on indexes from the other page. Inserting an entry
// anywhere but at the end changes the meaning of stored selections.
DialogTemplate simu::Vorlage() {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "Simu";

    // Plain texts, since these three values come from the linked room and cannot be edited here.
    Group raum{"Raumdaten",
               {
                   row("Raumnummer:", textDef(IDC_RAUMNR)),
                   row("Raumbezeichnung:", textDef(IDC_RAUMBEZ)),
                   row("Raumluftvolumen:", textDef(IDC_VOLRAUMLUFT, Zahl), "[m³]"),
               },
               {},
               0};

    // Two families of activities stand in one list. Entries 0 to 3 are levels of effort, 4 and 5
    // name a fixed CO2 emission and 6 to 8 are kinds of school room; the last two families
    // restrict the age, which ReadInputs enforces.
    Group personen{
        "Personendaten",
        {
            row("Anzahl der Personen:",
                tip(editDef(IDC_ANZPERS, Zahl), "Anzahl der Personen im Raum während der Belegungszeit."), "[-]"),
            row("Alter der Personen:",
                tip(dropListDef(IDC_ALTER, {"< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15",
                                            "Jahrgangsstufe 1-4", "Jahrgangsstufe 5-13"}),
                    "Alter der Personen; bestimmt mit der Aktivität die CO2-Abgabe. Jahrgangsstufen nach "
                    "VDI 6040-2 gelten mit einer Raumart als Aktivität."),
                "[Jahre]"),
            row("Aktivität:",
                tip(comboDef(IDC_AKTIVITAET,
                             {"Ruhe", "Leicht", "Mäßig", "Intensiv", "CO2 20 l/(h Pers.) NWG u. WZ",
                              "CO2 13,6 l/(h Pers.) SZ", "Unterrichtsraum", "Aufenthaltsraum", "Bewegungsraum"}),
                    "Aktivität der Personen; darunter steht die CO2-Abgabe je Person, die sie mit dem Alter "
                    "ergibt. Alternativ: Eingabe CO2-Abgabe in l/(h Pers.)."),
                "[-]"),
            controlRow(textDef(IDC_CO2ABGABE, Zahl)),
            row("Belegungszeit im Raum:",
                tip(editDef(IDC_BELEGZEIT, Zahl),
                    "Dauer der Belegung in Minuten, über die gerechnet wird; ganze Zahl von 0 bis 1440 "
                    "(24 h)."),
                "[min]"),
        },
        {},
        0};

    // Both lists also take a typed number, and their entries begin with the ppm value they stand
    // for.
    Group co2{"CO2-Daten",
              {
                  row("CO2-Konzentration Zuluft:",
                      tip(comboDef(IDC_CO2ZU, {"450 normale Außenluft", "600 verkehrsreich"}, Sorted),
                          "CO2-Konzentration der Zuluft in ppm: Eintrag wählen oder Zahl eingeben."),
                      "[ppm]"),
                  row("CO2-Anfangskonzentr. Raumluft:",
                      tip(comboDef(IDC_CO2ANF, {"450 durchlüftet"}, Sorted),
                          "CO2-Konzentration der Raumluft zu Beginn der Belegungszeit in ppm: Eintrag wählen oder "
                          "Zahl eingeben."),
                      "[ppm]"),
              },
              {},
              0};

    // The installed flow stands below the CO2 box, outside any group box.
    Group zuluft{"",
                 {row("Zuluftvolumenstrom installiert:",
                      tip(editDef(IDC_VOLZU, Zahl),
                          "Zuluftvolumenstrom, den die Anlage in den Raum bringt, in m³/h; unter 0 gilt 0."),
                      "[m³/h]")},
                 {},
                 0};

    Group qualitaet{"Ergebnis Raumluftqualität",
                    {
                        row("CO2-Endkonzentration Raumluft:", resultDef(IDC_CO2END, Zahl), "[ppm]"),
                        row("CO2-Mittelkonzentration Raumluft:",
                            tip(resultDef(IDC_CO2MITTEL, Zahl), "innerhalb der Belegungszeit"), "[ppm]"),
                        row("Luftwechselrate:", resultDef(IDC_LW, Zahl), "[1/h]"),
                        row("Personenluftrate:", resultDef(IDC_PERSLUFTRATE, Zahl), "[m³/(h Pers.)]"),
                        row("Prozentsatz der Unzufriedenen:", resultDef(IDC_PROZUNZUF, Zahl), "[%]"),
                    },
                    {},
                    0};

    // Pressure is entered in hPa, while the calculation works in Pa. The relative humidity is a
    // result, derived from the three inputs above it.
    Group zustand{
        "Zuluftzustand",
        {
            row("Luftdruck:",
                tip(editDef(IDC_LUFTDRUCK, Zahl), "Luftdruck in hPa, auf Meereshöhe etwa 1013; unter 0 gilt 0."),
                "[hPa]"),
            row("Zulufttemperatur in den Raum:",
                tip(editDef(IDC_TEMPZU, Zahl), "Aussenlufttemp. oder aus Wärmerückgewinnung"), "[°C]"),
            row("Zuluftfeuchtegehalt in den Raum:",
                tip(editDef(IDC_FEUCHTEZU, Zahl), "Aussenluftfeuchtegehalt oder aus Feuchterückgewinnung"),
                "[g/kg]"),
            row("relative Zuluftfeuchte:", resultDef(IDC_PHIZU, Zahl), "[%]"),
        },
        {},
        1};

    // The formula in the first tip scales between air only and all surfaces storing: with 50 of
    // 200 m² not storing, 9 * (1 - 50/200) + 1 gives 7.75. The factor multiplies the mass of the
    // room air, so 0 lets the humidity jump at once to its steady value or limit.
    Group parameter{
        "Raumparameter",
        {
            row("Faktor Feuchtespeicherung:",
                tip(editDef(IDC_FAKTSPEICH, Zahl),
                    "= 0: Keine, = 1: Nur Raumluft, = 10: Raumluft und alle Bauteile, "
                    "= 9*(1-A0/ARU)+1 A0 [m² ohne Speicherung] ARU [m² Raumumschl.]"),
                "[-]"),
            row("Raumlufttemperatur:",
                tip(editDef(IDC_TEMPRAUM, Zahl), "Temperatur der Raumluft in °C, -30 bis 60."), "[°C]"),
            row("Feuchtelast in Belegungszeit:",
                tip(editDef(IDC_FEUCHTELAST, Zahl),
                    "tägl. Feuchtelast auf BelegZeit = tägl. mittl. Feuchtelast * 1440/BelegZeit"),
                "[g/h]"),
            cellRow(
                {label("davon Personen:"),
                 cell(tip(buttonDef(IDC_FEUCHTE_AUS_PERSONEN, "Über&nehmen"),
                          "Setzt die Feuchtelast auf die Feuchte, die die Personen abgeben; andere Quellen "
                          "danach dazurechnen.")),
                 cell(tip(textDef(IDC_FEUCHTEPERS, Zahl),
                          "Feuchte, die die Personen abgeben, nach VDI 2078 bei der Raumlufttemperatur: Anzahl "
                          "der Personen * Abgabe je Person. Ruhe und SZ gelten als Aktivität I (entspannt "
                          "sitzend), Leicht, NWG u. WZ, Unterrichts- und Aufenthaltsraum als II (sitzend), "
                          "Mäßig als III, Intensiv und Bewegungsraum als IV. Für eine eingegebene Aktivität "
                          "gibt es keinen Wert.")),
                 label("[g/h]")}),
            row("relative Anfangsluftfeuchte:",
                tip(editDef(IDC_PHIANF, Zahl),
                    "Relative Feuchte der Raumluft zu Beginn der Belegungszeit in %, 0 bis 100."),
                "[%]"),
            row("absoluter Anfangsfeuchtegehalt:", resultDef(IDC_FEUCHTEANF, Zahl), "[g/kg]"),
        },
        {},
        1};

    // The moist load is the total minus the dry load, so it can be negative when the supply air
    // brings in more moisture than the room air holds.
    Group feuchte{"Ergebnis Raumluftfeuchte/Lüftungsheizlast",
                  {
                      row("relative Endluftfeuchte:",
                          tip(resultDef(IDC_PHIEND, Zahl), "sollte zwischen 40 und 60 % liegen"), "[%]"),
                      row("absoluter Endfeuchtegehalt:", resultDef(IDC_FEUCHTEEND, Zahl), "[g/kg]"),
                      row("Lüftungsheizlast trocken:", resultDef(IDC_HEIZLASTTROCKEN, Zahl), "[W]"),
                      row("Lüftungsheizlast feucht:", resultDef(IDC_HEIZLASTFEUCHT, Zahl), "[W]"),
                      row("Lüftungsheizlast gesamt:", resultDef(IDC_HEIZLASTGESAMT, Zahl), "[W]"),
                  },
                  {},
                  1};

    t.groups = {raum, personen, co2, zuluft, qualitaet, zustand, parameter, feuchte};
    // The letters after & have to differ within the page. Together with the n of the button in the
    // room parameters, A, B, k, V, Z, l and D are taken.
    t.buttons = {
        tip(buttonDef(IDC_VON_HYGAUSL, "Von Hyg&Ausl übernehmen"),
            "Trägt aus der letzten HygAusl-Berechnung Anzahl der Personen, Alter, Aktivität, Belegungszeit, "
            "CO2-Konzentrationen und den Volumenstrom gesamt als Zuluftvolumenstrom ein; \"Berechnen\" rechnet "
            "damit."),
        buttonDef(IDC_BERECHNEN, "&Berechnen"),
        buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
        buttonDef(IDC_VOLZU_KOPIEREN, "&VolZu kopieren"),
        buttonDef(IDC_ZUR_ZONE, "&Zur Lüftungszone"),
        // Alt+V is "&VolZu kopieren" here.
        buttonDef(IDC_VERLAUF, "Ver&lauf"),
        buttonDef(IDC_HX_DIAGRAMM, "h,x-&Diagramm"),
    };
    // Lists every control that takes input, and only those; texts and results are left out. The
    // order departs from that of the groups: the air and room parameters come before the CO2
    // levels and the supply flow. A new field or button needs its place here too.
    t.tabOrder = {IDC_ANZPERS,
                  IDC_ALTER,
                  IDC_AKTIVITAET,
                  IDC_BELEGZEIT,
                  IDC_LUFTDRUCK,
                  IDC_TEMPZU,
                  IDC_FEUCHTEZU,
                  IDC_FAKTSPEICH,
                  IDC_TEMPRAUM,
                  IDC_FEUCHTELAST,
                  IDC_FEUCHTE_AUS_PERSONEN,
                  IDC_PHIANF,
                  IDC_CO2ZU,
                  IDC_CO2ANF,
                  IDC_VOLZU,
                  IDC_VON_HYGAUSL,
                  IDC_BERECHNEN,
                  IDC_ALLES_KOPIEREN,
                  IDC_VOLZU_KOPIEREN,
                  IDC_ZUR_ZONE,
                  IDC_VERLAUF,
                  IDC_HX_DIAGRAMM};
    return t;
}

// The form is cached and shared through cachedTemplate, so nothing in it may depend on a single
// page object.
CTabSimu::CTabSimu()
    : SeiteMit(cachedTemplate(Vorlage), {IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_VOLZU_KOPIEREN, IDC_ZUR_ZONE}) {
    // Links Daten.Raum to the room and names the texts that show its number, description and air
    // volume. The pointer can still be null afterwards, which Berechnen checks.
    RaumAnbinden(
        Daten.Raum, RaumAb::Berechnung,
        {{IDC_RAUMNR, RaumWert::Nr}, {IDC_RAUMBEZ, RaumWert::Bez}, {IDC_VOLRAUMLUFT, RaumWert::VolRaumluft}});
    VerlaufAnbieten(IDC_VERLAUF, "Simu");
    HxAnbieten(IDC_HX_DIAGRAMM, "Simu");
    AbgabeVerfolgen(IDC_AKTIVITAET, IDC_ALTER, IDC_CO2ABGABE);
    onClicked(IDC_VON_HYGAUSL, &CTabSimu::OnVonHygAusl);
    onClicked(IDC_FEUCHTE_AUS_PERSONEN, &CTabSimu::OnFeuchteAusPersonen);
    // These three fields are the whole input of FeuchteDerPersonen. If that method comes to depend
    // on another field, it has to be added here, or the shown moisture goes stale.
    Verfolgen({IDC_ANZPERS, IDC_AKTIVITAET, IDC_TEMPRAUM}, [this] { FeuchteDerPersonenZeigen(); });
}

// The moisture of the persons as the fields stand: their number, the
// activity level of VDI 2078 that the activity stands for and the room
// temperature; nothing for a typed activity or fields that hold no number.
std::optional<double> CTabSimu::FeuchteDerPersonen() const {
    // Reads the controls and not the record, so that the value follows the typing before any
    // calculation. Level 0 means that the activity has no moisture value.
    const int stufe = FeuchteStufe(combo(IDC_AKTIVITAET).curSel());
    const auto anzahl = leadingDouble(commaToPoint(edit(IDC_ANZPERS).text()));
    const auto temp = leadingDouble(commaToPoint(edit(IDC_TEMPRAUM).text()));
    if (stufe == 0 || !anzahl || !temp) return std::nullopt;
    // Applies the limit that the temperature field gets on reading, so 75 °C counts as 60 here as
    // well. A negative number of persons gives no moisture instead of a negative one.
    return std::max(*anzahl, 0.0) * FeuchteAbgabe(stufe, clampValue(*temp, -30.0, 60.0));
}

// Text and button change together: without a value the text is empty and there is nothing to take
// over.
void CTabSimu::FeuchteDerPersonenZeigen() {
    const std::optional<double> w = FeuchteDerPersonen();
    staticText(IDC_FEUCHTEPERS).setText(w ? formatFixed(*w, 0) : "");
    control(IDC_FEUCHTE_AUS_PERSONEN).enable(w.has_value());
}

// The fields only; "Berechnen" reads them.
void CTabSimu::OnFeuchteAusPersonen() {
    // Worked out afresh from the fields, so no copy of the shown value has to be kept in step.
    if (const std::optional<double> w = FeuchteDerPersonen()) {
        // Whole g/h, the same rounding as the text beside the button. This replaces the typed load
        // and does not add to it, so other sources have to be added afterwards.
        edit(IDC_FEUCHTELAST).setText(formatFixed(*w, 0));
        markChangedByUser();
    }
}

// The inputs the HygAusl page holds, as its last calculation used them: the
// persons it counted, age, activity, occupancy time and CO2 levels (the two
// pages offer the same lists), and its total flow as the supply flow. The
// fields only; "Berechnen" reads them.
void CTabSimu::OnVonHygAusl() {
    // Without a calculated room the method ends before it touches a field, so the inputs are never
    // half replaced.
    const RaumDaten* r = BerechneterRaum("Simu");
    if (!r) return;
    // PersGesamt and not AnzPers, because this page has no area per person. With 60 m² at 8 m²
    // each plus 1 typed person, 8.5 is entered.
    edit(IDC_ANZPERS).setText(formatFixed(r->PersGesamt, 1));
    combo(IDC_ALTER).setCurSel(r->AlterIdx);
    // Index and text go over together, so a typed activity arrives as its text and a list entry as
    // its selection.
    showPreset(*this, IDC_AKTIVITAET, r->AktIdx, r->AktText);
    edit(IDC_BELEGZEIT).setText(formatInt(r->BelegZeit));
    showPreset(*this, IDC_CO2ZU, r->CO2ZuIdx, r->CO2ZuText);
    showPreset(*this, IDC_CO2ANF, r->CO2AnfIdx, r->CO2AnfText);
    // Rounded to one decimal, so a calculation here can differ slightly from one with the
    // unrounded total.
    edit(IDC_VOLZU).setText(formatFixed(r->VolGesamt, 1));
    // The user asked for new inputs: they are unsaved work like typed ones.
    markChangedByUser();
}

void CTabSimu::OnInitDialog() { UpdateDisplay(); }

// Shows the inputs of the record only. Lists and number fields are set separately because kFelder
// holds just the number fields; results appear through Berechnen.
void CTabSimu::UpdateDisplay() {
    combo(IDC_ALTER).setCurSel(Daten.AlterIdx);
    showPreset(*this, IDC_AKTIVITAET, Daten.AktIdx, Daten.AktText);
    showPreset(*this, IDC_CO2ZU, Daten.CO2ZuIdx, Daten.CO2ZuText);
    showPreset(*this, IDC_CO2ANF, Daten.CO2AnfIdx, Daten.CO2AnfText);
    FelderZeigen(kFelder);
}

// The supply flow has a fixed look, black here and yellow in backColor; all other controls follow
// the base class.
std::optional<Rgb> CTabSimu::textColor(int id) const {
    if (id == IDC_VOLZU) return kBlack;
    return Seite::textColor(id);
}

std::optional<Rgb> CTabSimu::backColor(int id) const {
    if (id == IDC_VOLZU) return kYellow;
    return Seite::backColor(id);
}

// ---- input read and calculation ----

bool CTabSimu::ReadInputs() {
    // Reads in a fixed order and stops at the first field that fails. Values read up to then are
    // already in the record, so a false result does not mean an unchanged record.
    SimuDaten& d = Daten;

    // Felder cuts a run out of kFelder by its first and last id; naming the same id twice reads a
    // single field.
    if (!FelderLesen(Felder(kFelder, IDC_ANZPERS, IDC_ANZPERS))) return false;

    // Read before the activity, because the corrections below compare the two and may replace this
    // index.
    d.AlterIdx = combo(IDC_ALTER).curSel();

    // A text without a leading number is no error here: it only counts when
    // no entry is selected, and then as 0.
    const std::string akt = readPreset(*this, IDC_AKTIVITAET, d.AktIdx, d.AktText);
    d.AktWert = leadingDouble(akt).value_or(0.0);

    // Entries 4 and 5 go only with the age ">= 15": with any other selection, say 2, the index
    // becomes 5. Record and list are both set so that they agree, and after the message the
    // reading goes on.
    if ((d.AktIdx == 4 || d.AktIdx == 5) && d.AlterIdx != AlterErwachsen) {
        d.AlterIdx = AlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(112, false, "");
    }
    // Room types need a school-grade entry, index 6 or 7. A lower age, or none selected (-1),
    // moves to 7, while a chosen 6 stays.
    if (d.AktIdx >= 6 && d.AktIdx <= 8 && d.AlterIdx < 6) {
        d.AlterIdx = AlterJgSt5bis13;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(111, false, "");
    }

    if (!FelderLesen(Felder(kFelder, IDC_BELEGZEIT, IDC_BELEGZEIT))) return false;

    if (!readPresetNumber(*this, IDC_CO2ZU, d.CO2ZuIdx, d.CO2Zu, d.CO2ZuText, "CO2-Zuluft", FailedValue::Kept))
        return false;
    if (!readPresetNumber(*this, IDC_CO2ANF, d.CO2AnfIdx, d.CO2Anf, d.CO2AnfText, "CO2-Anfang", FailedValue::Kept))
        return false;

    // Takes the rest of the table in one run, from the supply flow to the initial humidity. A
    // field placed between these two in kFelder is read here without further code, one placed
    // after the last is not.
    return FelderLesen(Felder(kFelder, IDC_VOLZU, IDC_PHIANF));
}

void CTabSimu::Berechnen() {
    // Both objects live until the method ends and are destroyed in reverse order, on the early
    // returns too. They must stand before ReadInputs and need their names, since an unnamed
    // temporary would be gone at the end of its line.
    const VerlaufNachfuehren verlauf(*this);
    const Berechnung rechnung(*this);
    if (!ReadInputs()) return;
    // Checked after the reading, so the typed inputs are in the record even when there is no room
    // to calculate with.
    if (!Daten.Raum) {
        Meldung(105, false, "Simu");
        return;
    }
    // A negative volume (negative floor area or height in HygAusl) would
    // turn the decay into a growth and overflow: no volume either.
    const double V = Daten.Raum->VolRaumluft;
    // Written as a negation so that a volume that is not a number is turned away as well. Rechnen
    // divides by the volume and relies on this check.
    if (!(V > 0)) {
        Meldung(104, false, "Simu");
        return;
    }

    // Results go into Daten; the returned values are needed for display only and are not kept in
    // the record.
    const simu::Anzeige a = simu::Rechnen(Daten, *Daten.Raum);
    HinweiseZeigen(a.Hinweise);
    const SimuDaten& d = Daten;

    staticText(IDC_CO2END).setText(formatFixed(d.CO2End, 0));
    staticText(IDC_CO2MITTEL).setText(formatFixed(d.CO2Mittel, 0));
    staticText(IDC_LW).setText(formatFixed(a.LW, 2));
    staticText(IDC_PERSLUFTRATE).setText(formatFixed(a.PersLuftrate, 1));
    // Without persons Rechnen sets the rate per person to 0, and a percentage derived from that
    // would say nothing, so the text stays empty.
    staticText(IDC_PROZUNZUF).setText(d.OhnePersonen() ? std::string() : formatFixed(d.ProzUnzuf, 1));

    staticText(IDC_PHIZU).setText(formatFixed(d.PhiZu, 1));
    staticText(IDC_FEUCHTEANF).setText(formatFixed(d.FeuchteAnf, 1));
    staticText(IDC_PHIEND).setText(formatFixed(d.PhiEnd, 1));
    staticText(IDC_FEUCHTEEND).setText(formatFixed(d.FeuchteEnd, 1));
    staticText(IDC_HEIZLASTTROCKEN).setText(LastText(d.HeizlastTrocken));
    staticText(IDC_HEIZLASTFEUCHT).setText(LastText(d.HeizlastFeucht));
    staticText(IDC_HEIZLASTGESAMT).setText(LastText(d.HeizlastGesamt));
    // Reached only after a full calculation, once the record holds the end values that course and
    // chart refer to.
    VerlaufBereit();
    ErgebnisseBereit();
    // The margin is half of the last decimal shown, so an input equal to the rounded saturation
    // raises no hint. At a saturation of 14.66 g/kg, 14.7 passes and 14.8 is reported.
    if (a.SaettFeuchteZu > 0 && d.FeuchteZu > a.SaettFeuchteZu + 0.05)
        Hinweis(ZuluftUebersaettigt(d.FeuchteZu, a.SaettFeuchteZu, d.TempZu));
}

// The room is the one this course was calculated with (a new HygAusl
// calculation voids it).
charts::Course CTabSimu::Verlauf() const {
    // The room is dereferenced only behind VerlaufGueltig. Otherwise the columns come back without
    // points, so a table still has its headings.
    return VerlaufGueltig() ? simu::Verlauf(Daten, Daten.Raum->VolRaumluft) : simu::VerlaufSpalten();
}

charts::Chart CTabSimu::Verlaufsdiagramm() const {
    const SimuDaten& d = Daten;
    const charts::Course verlauf = Verlauf();
    charts::Chart c = VerlaufChart("CO2- und Feuchteverlauf", d.Raum, verlauf);
    // Column 3 is the relative humidity. Its axis on the right is fixed at 0 to 100 % and so does
    // not stretch with the data, which keeps charts comparable.
    c.y2 = charts::axisOf(verlauf, 3);
    c.y2->min = 0.0;
    c.y2->max = 100.0;
    // Without points only title and axes are returned. This also guards the lines below, which
    // read the room through d.Raum.
    if (verlauf.empty()) return c;
    // The moisture content is in the table; the chart shows what is read off it.
    c.series = {charts::seriesOf(verlauf, 1), charts::seriesOf(verlauf, 3, charts::Side::Right)};
    // The design level belongs to the room from the HygAusl page, while the mean is the result of
    // this page.
    c.markerLines = {{"Auslegung " + formatFixed(d.Raum->CO2Ausleg, 0) + " ppm", d.Raum->CO2Ausleg},
                     {"Mittel " + formatFixed(d.CO2Mittel, 0) + " ppm", d.CO2Mittel, charts::Side::Left,
                      charts::LineKind::Level}};
    // The course has one point a minute from 0 to BelegZeit, so the marked end values sit on the
    // last point of each curve.
    const double ende = d.BelegZeit;
    c.markedPoints = {{"Ende " + formatFixed(d.CO2End, 0) + " ppm", {ende, d.CO2End}},
                      {"Ende " + formatFixed(d.PhiEnd, 1) + " %", {ende, d.PhiEnd}, charts::Side::Right}};
    return c;
}

// Without a valid course only the pressure is handed over, in Pa (1013 hPa gives 101300), so that
// a diagram can be drawn for it without states.
std::optional<charts::HxZustaende> CTabSimu::HxZustaende() const {
    if (VerlaufGueltig()) return simu::HxZustaende(Daten, Daten.Raum->VolRaumluft);
    charts::HxZustaende z;
    z.druck = Daten.Luftdruck * 100;
    return z;
}
