/*
 * Describes the page as a dialog template, moves its fields into the record and back, and turns a
 * press of the calculate button into shown results. Control runs through Berechnen: ReadInputs
 * fills Daten, the room and the pressure are checked, feuausl::Rechnen writes its results into the
 * same record, and the result texts are set from it. The physics stays in Rechnen; here lie the
 * refusals, the messages and the decision which results have a value. The read order matters,
 * since two loads are computed from fields that must be read before them.
 */
#include "pages/feuausl/CFeuAusl.h"

#include <cmath>
#include <limits>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "pages/feuausl/Berechnung.h"
#include "pages/feuausl/DlgWDPNEList.h"
#include "platform/Platform.h"

using namespace feuausl;
using namespace platform;

namespace {

constexpr unsigned kFeld = RightAlign;
constexpr unsigned kErgebnis = RightAlign;

// Infinity as the upper bound leaves a field limited from below alone: a typed flow of -5 m³/h
// counts as 0, as the tooltip says, while 5000 stays 5000.
constexpr double kOhneGrenze = std::numeric_limits<double>::infinity();

// The number fields in the order they are read; the two loads read between them.
constexpr Feld<FeuAuslDaten> kFelder[] = {
    {IDC_TEMPAUSSEN, &FeuAuslDaten::TempAussen, 1, "Außentemperatur", begrenzen(-60, 60)},
    {IDC_PHIAUSSEN, &FeuAuslDaten::PhiAussen, 1, "rel. Außenluftfeuchte", begrenzen(0, 100)},
    {IDC_HOEHENLAGE, &FeuAuslDaten::Hoehenlage, 0, "Höhenlage"},
    {IDC_LUFTDRUCK, &FeuAuslDaten::Luftdruck, 0, "Luftdruck"},
    {IDC_FRSI, &FeuAuslDaten::fRsi, 2, "fRsi", begrenzen(0, 1)},
    {IDC_TEMPRAUM, &FeuAuslDaten::TempRaum, 1, "Innentemperatur", begrenzen(-30, 60)},
    {IDC_PHIKRITBAUTEIL, &FeuAuslDaten::PhiKritBauteil, 0, "kritische Bauteilfeuchte", begrenzen(0, 100)},
    {IDC_ANDAUER, &FeuAuslDaten::Andauer, 0, "Andauer", begrenzen(0, 1440)},
    {IDC_ANZPERS, &FeuAuslDaten::AnzPers, 1, "Anzahl der Personen"},
    {IDC_FBFLAECHENE, &FeuAuslDaten::FBFlaecheNE, 2, "Fußbodenfläche der NE"},
    {IDC_INDIVLAST, &FeuAuslDaten::IndivLast, 1, "individuelle Feuchtelast"},
    {IDC_VOLNACHBAR, &FeuAuslDaten::VolNachbar, 1, "Nachbarraum Volumenstrom", begrenzen(0, kOhneGrenze)},
    {IDC_TEMPNACHBAR, &FeuAuslDaten::TempNachbar, 1, "Nachbarraum Temperatur"},
    {IDC_PHINACHBAR, &FeuAuslDaten::PhiNachbar, 1, "Nachbarraum rel. Feuchte", begrenzen(0, 100)},
    {IDC_RUECKWAERME, &FeuAuslDaten::Rueckwaermezahl, 1, "Rückwärmezahl", begrenzen(0, 100)},
    {IDC_RUECKFEUCHTE, &FeuAuslDaten::Rueckfeuchtezahl, 1, "Rückfeuchtezahl", begrenzen(0, 100)},
    {IDC_TEMPABLUFT, &FeuAuslDaten::TempAbluft, 1, "Ablufttemperatur"},
    {IDC_PHIABLUFT, &FeuAuslDaten::PhiAbluft, 1, "rel. Abluftfeuchte ", begrenzen(0, 100)},
};

}  // namespace

// Builds the page as plain data; the constructor hands this function to cachedTemplate instead of
// calling it. The number fields start without a value here: UpdateDisplay fills the inputs,
// Berechnen the results.
DialogTemplate feuausl::Vorlage() {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "FeuAusl";

    // Texts without input: the room belongs to another page, and RaumAnbinden in the constructor
    // ties these four ids to its values.
    Group raumdaten{"Raumdaten", {}, {}, 0};
    raumdaten.rows = {
        row("Raumnummer:", textDef(IDC_RAUMNR)),
        row("Raumbezeichnung:", textDef(IDC_RAUMBEZ)),
        row("Raumluftvolumen:", textDef(IDC_RAUMVOLUMEN, kErgebnis), "[m³]"),
        row("Fußbodenfläche:", textDef(IDC_RAUMFLAECHE, kErgebnis), "[m²]"),
    };

    // The pressure pair: each radio button stands for the field behind it.
    Group aussen{"Außenparameter", {}, {}, 0};
    // The radio group carries the id of its first button, so radio(IDC_HOEHENLAGE_RADIO) yields
    // the choice of the pair, 0 for the height and 1 for the pressure. Swapping the buttons would
    // swap the meaning of DruckModus, which project files store as well.
    aussen.rows = {
        row("außenseitige Temperatur:",
            tip(editDef(IDC_TEMPAUSSEN, kFeld), "Temperatur der Außenluft in °C, -60 bis 60."), "[°C]"),
        row("relative Außenluftfeuchte:",
            tip(editDef(IDC_PHIAUSSEN, kFeld), "Relative Feuchte der Außenluft in %, 0 bis 100."), "[%]"),
        cellRow({cell(tip(radioGroupDef(IDC_HOEHENLAGE_RADIO, {{IDC_HOEHENLAGE_RADIO, "Höhe&nlage:"},
                                                               {IDC_LUFTDRUCK_RADIO, "&Luftdruck:"}}),
                          "Luftdruck aus der Höhenlage berechnen oder selbst eingeben.")),
                 cell(tip(editDef(IDC_HOEHENLAGE, kFeld),
                          "Höhe über dem Meeresspiegel in m; daraus folgt der Luftdruck der Normatmosphäre.")),
                 label("[m]"), cell(tip(editDef(IDC_LUFTDRUCK, kFeld), "Luftdruck in hPa, muss über 0 liegen.")),
                 label("[hPa]")}),
        row("absoluter Außenluftfeuchtegehalt:", resultDef(IDC_FEUCHTEAUSSEN, kErgebnis), "[g/kg]"),
        row("Sättigungsfeuchtegehalt:", resultDef(IDC_SAETTFEUCHTEAUSSEN, kErgebnis), "[g/kg]"),
    };

    // The order of the entries in both load lists is part of the logic: LiesPersLast and
    // LiesFlaechLast branch on the index, and the index goes into the project file. Entries that
    // are not computed by a formula must begin with their number, because the load is read from
    // their text.
    Group raum{"Raumparameter", {}, {}, 0};
    raum.rows = {
        row("fRsi:",
            tip(editDef(IDC_FRSI, kFeld),
                "0,70 Mindestwert nach DIN 4108-2, Wärmeschutz nach DIN 1946-6: 0,59 gering, 0,72 hoch"),
            "[-]"),
        row("raumseitige Temperatur:",
            tip(editDef(IDC_TEMPRAUM, kFeld), "Temperatur der Raumluft in °C, -30 bis 60."), "[°C]"),
        row("relative kritische Bauteilfeuchte:",
            tip(editDef(IDC_PHIKRITBAUTEIL, kFeld), "80% Schimmelpilzvermeidung, 100% Tauwasserbildung"), "[%]"),
        cellRow({label("Feuchteproduktion")}),
        row("Summe tägliche Andauer:",
            tip(editDef(IDC_ANDAUER, kFeld),
                "Wie lange am Tag die Feuchte entsteht, in min/d; ganze Zahl von 0 bis 1440. Die Feuchtelast "
                "zählt mit Andauer/1440 in die tägliche mittlere Feuchtelast."),
            "[min/d]"),
        row("Anzahl Personen:",
            tip(editDef(IDC_ANZPERS, kFeld), "Anzahl der Personen, die im Raum Feuchte abgeben."), "[-]"),
        row("personenbezogen:",
            tip(comboDef(IDC_PERSLAST, {"0", "Akt. I VDI2078 Entspannt sitzend", "Akt. II Sitzend (Büro, Schule)",
                                        "Akt. III Stehend (Einkaufen, Leichtindustrie)",
                                        "Akt. IV Stehend (Verkäufer, Arbeit an Maschinen)", "26 Wäschetrocknen",
                                        "2,9 Abtrocknen im Bad"}),
                "Feuchteabgabe je Person: Aktivität nach VDI 2078 (abhängig von der raumseitigen Temperatur) "
                "oder Zahl in g/(h P) wählen bzw. eingeben; 0 = keine."),
            "[-, g/(h P)]"),
        row("Fußbodenfläche der NE:",
            tip(editDef(IDC_FBFLAECHENE, kFeld),
                "Fußbodenfläche der Nutzungseinheit in m²; nur für die Einträge nach DIN/TS 4108-8 und "
                "DIN 1946-6 der flächenbezogenen Feuchtelast, die je m² von ihr abhängen. Die Feuchtelast selbst "
                "zählt mit der Fußbodenfläche des Raumes aus HygAusl; für eine Wohnung als Ganzes den Raum in "
                "HygAusl als Wohnung beschreiben."),
            "[m²]"),
        // The unit says which area the load is counted on.
        cellRow({label("flächenbezogen:"),
                 cell(tip(
                     comboDef(IDC_FLAECHLAST, {"0", "Pflanzen+Sonstiges DIN/TS 4108-8", "DIN 1946-6",
                                               "11,11 Klassenraum DIN EN 16798-1", "9,84 Restaurant",
                                               "6,0 Einzelbüro", "3,53 Bürolandschaft", "30,0 Sitzungsraum",
                                               "3,53 Kaufhaus", "15,79 KITA", "2,12 Wohnung"}),
                     "Feuchtelast je m² Fußbodenfläche des Raumes in g/(h m²): Raumart wählen oder Zahl eingeben; "
                     "die Einträge nach DIN/TS 4108-8 und DIN 1946-6 rechnen mit der Fußbodenfläche der NE; 0 = "
                     "keine. Mal der Fußbodenfläche des Raumes aus HygAusl (Raumdaten oben) ergibt sie g/h.")),
                 label("[g/(h m²)]"), label("× Raumfläche")}),
        cellRow({label("individuell:"),
                 cell(tip(buttonDef(IDC_BEISPIELE, "Beis&piele"),
                          "Liste der Feuchtequellen nach DIN/TS 4108-8: die gewählten Einträge ergeben "
                          "zusammen die individuelle Feuchtelast.")),
                 cell(tip(editDef(IDC_INDIVLAST, kFeld), "4,2 Geschirrspülen, 14,6 Kochen mit Erdgas")),
                 label("[g/h]")}),
    };

    Group nachbar{"Nachbarraum", {}, {}, 1};
    nachbar.rows = {
        row("Volumenstrom aus Nachbarraum:",
            tip(editDef(IDC_VOLNACHBAR, kFeld),
                "Luft, die aus dem Nachbarraum in den Raum strömt, in m³/h; unter 0 gilt 0, 0 = keine."),
            "[m³/h]"),
        row("Ablufttemperatur aus Nachbarraum:",
            tip(editDef(IDC_TEMPNACHBAR, kFeld), "Temperatur der Luft aus dem Nachbarraum in °C."), "[°C]"),
        row("rel. Abluftfeuchte aus Nachbarraum:",
            tip(editDef(IDC_PHINACHBAR, kFeld), "Relative Feuchte der Luft aus dem Nachbarraum in %, 0 bis 100."),
            "[%]"),
    };

    // Inputs and results share this group: its last two rows are written by Berechnen and are not
    // in kFelder.
    Group zuluft{"Zuluftzustand nach Wärme-/Feuchterückgewinnung", {}, {}, 1};
    zuluft.rows = {
        row("Rückwärmezahl:",
            tip(editDef(IDC_RUECKWAERME, kFeld),
                "Rückwärmezahl der Wärmerückgewinnung in %, 0 bis 100; 0 = keine."),
            "[%]"),
        row("Rückfeuchtezahl:",
            tip(editDef(IDC_RUECKFEUCHTE, kFeld),
                "Rückfeuchtezahl der Feuchterückgewinnung in %, 0 bis 100; 0 = keine."),
            "[%]"),
        row("Ablufttemperatur aus NE oder Raum:",
            tip(editDef(IDC_TEMPABLUFT, kFeld), "die an Wärme-/Feuchterückgewinnung ankommt"), "[°C]"),
        row("rel. Abluftfeuchte aus NE oder Raum:",
            tip(editDef(IDC_PHIABLUFT, kFeld), "die an Wärme-/Feuchterückgewinnung ankommt"), "[%]"),
        row("Zulufttemperatur in den Raum:", resultDef(IDC_TEMPZU, kErgebnis), "[°C]"),
        row("Zuluftfeuchtegehalt in den Raum:", resultDef(IDC_FEUCHTEZU, kErgebnis), "[g/kg]"),
    };

    // The last four rows, the flow and the three heat loads, can be blank after a calculation; the
    // four above them get a number each time Rechnen has run.
    Group ergebnisse{"Ergebnisse", {}, {}, 1};
    ergebnisse.rows = {
        row("tägliche mittlere Feuchtelast:", resultDef(IDC_FEUCHTELASTTAG, kErgebnis), "[g/h]"),
        row("raumseitige Oberflächentemperatur:", resultDef(IDC_TEMPOBERFL, kErgebnis), "[°C]"),
        row("kritischer Feuchtegehalt:", resultDef(IDC_FEUCHTEKRIT, kErgebnis), "[g/kg]"),
        row("relative kritische Raumluftfeuchte:", resultDef(IDC_PHIKRITRAUM, kErgebnis), "[%]"),
        row("notwendiger Volumenstrom VolFL:", resultDef(IDC_VOLFL, kErgebnis | Bold), "[m³/h]"),
        row("Lüftungsheizlast trocken:", resultDef(IDC_HEIZLASTTROCKEN, kErgebnis), "[W]"),
        row("Lüftungsheizlast feucht:", resultDef(IDC_HEIZLASTFEUCHT, kErgebnis), "[W]"),
        row("Lüftungsheizlast gesamt:", resultDef(IDC_HEIZLASTGESAMT, kErgebnis), "[W]"),
    };

    t.groups = {raumdaten, aussen, raum, nachbar, zuluft, ergebnisse};
    t.buttons = {
        buttonDef(IDC_BERECHNEN, "&Berechnen"),           buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
        buttonDef(IDC_VOLFL_KOPIEREN, "&VolFL kopieren"), buttonDef(IDC_ZUR_ZONE, "&Zur Lüftungszone"),
        buttonDef(IDC_HX_DIAGRAMM, "h,x-&Diagramm"),
    };
    // The pair of radio buttons appears once, under the group's id. The examples button comes
    // after the copy buttons although it stands beside the individual load on the page.
    t.tabOrder = {IDC_TEMPAUSSEN,  IDC_PHIAUSSEN,   IDC_HOEHENLAGE_RADIO, IDC_HOEHENLAGE,     IDC_LUFTDRUCK,
                  IDC_FRSI,        IDC_TEMPRAUM,    IDC_PHIKRITBAUTEIL,   IDC_ANDAUER,        IDC_ANZPERS,
                  IDC_PERSLAST,    IDC_FBFLAECHENE, IDC_FLAECHLAST,       IDC_INDIVLAST,      IDC_VOLNACHBAR,
                  IDC_TEMPNACHBAR, IDC_PHINACHBAR,  IDC_RUECKWAERME,      IDC_RUECKFEUCHTE,   IDC_TEMPABLUFT,
                  IDC_PHIABLUFT,   IDC_BERECHNEN,   IDC_VOLFL_KOPIEREN,   IDC_ALLES_KOPIEREN, IDC_BEISPIELE,
                  IDC_ZUR_ZONE,    IDC_HX_DIAGRAMM};
    return t;
}

// The base class gets the ids of the four standard buttons; the diagram button goes through
// HxAnbieten, and the examples button has its own handler. Both radio ids share one handler, which
// asks the group for the choice and so need not know which button was clicked.
CFeuAusl::CFeuAusl()
    : SeiteMit(platform::cachedTemplate(Vorlage),
               {IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_VOLFL_KOPIEREN, IDC_ZUR_ZONE}) {
    RaumAnbinden(Daten.Raum, RaumAb::Start,
                 {{IDC_RAUMNR, RaumWert::Nr},
                  {IDC_RAUMBEZ, RaumWert::Bez},
                  {IDC_RAUMVOLUMEN, RaumWert::VolRaumluft},
                  {IDC_RAUMFLAECHE, RaumWert::FBFlaeche}});
    HxAnbieten(IDC_HX_DIAGRAMM, "FeuAusl");
    onClicked(IDC_BEISPIELE, &CFeuAusl::OnBeispiele);
    onClicked(IDC_HOEHENLAGE_RADIO, &CFeuAusl::OnDruckModus);
    onClicked(IDC_LUFTDRUCK_RADIO, &CFeuAusl::OnDruckModus);
}

void CFeuAusl::OnInitDialog() { UpdateDisplay(); }

// Writes the record into the input fields and leaves the result texts alone, so Berechnen has to
// set those itself afterwards.
void CFeuAusl::UpdateDisplay() {
    const FeuAuslDaten& d = Daten;
    radio(IDC_HOEHENLAGE_RADIO).setValue(d.DruckModus);
    // Both fields are enabled first, so that the one locked under the earlier mode is open again
    // before the other is locked.
    edit(IDC_HOEHENLAGE).enable(true);
    edit(IDC_LUFTDRUCK).enable(true);
    // Mode -1 (no button checked) falls into the else branch and leaves the typed pressure
    // editable. That agrees with Berechnen, which takes the height for mode 0 alone.
    if (d.DruckModus == 0) edit(IDC_LUFTDRUCK).enable(false);
    else edit(IDC_HOEHENLAGE).enable(false);

    FelderZeigen(kFelder);
    // Index and text go together: with index -1 the load was typed, and the text is what can be
    // shown for it.
    showPreset(*this, IDC_PERSLAST, d.PersLastIdx, d.PersLastText);
    showPreset(*this, IDC_FLAECHLAST, d.FlaechLastIdx, d.FlaechLastText);
}

// Only the field of the checked button can be edited; the record follows at
// the next input read.
void CFeuAusl::OnDruckModus() {
    // The same coding as DruckModus, but taken from the buttons, since the record may still hold
    // the earlier choice.
    const int wahl = radio(IDC_HOEHENLAGE_RADIO).value();
    edit(IDC_LUFTDRUCK).enable(wahl == 1);
    edit(IDC_HOEHENLAGE).enable(wahl == 0);
}

// Runs the list modally and puts the sum into the edit field, not into the record; IndivLast
// follows at the next ReadInputs. Cancelling keeps the field as it was, while accepting with
// nothing picked writes a zero. One decimal loses nothing, because no entry of the list has more.
void CFeuAusl::OnBeispiele() {
    DlgWDPNEList liste(kBeispieleErsteId, kBeispieleAnzahl);
    if (current().runModal(liste) == IDOK) edit(IDC_INDIVLAST).setText(formatFixed(liste.Summe(), 1));
}

// ---- input read and calculation ----

bool CFeuAusl::LiesPersLast() {
    // Turns the combo box into index, text and load. Index 0 means no load, 1 to 4 are computed
    // from the room temperature, and the rest, typed text (-1) included, is read as a number.
    // TempRaum must therefore already hold the new input when this runs.
    FeuAuslDaten& d = Daten;
    d.PersLastIdx = combo(IDC_PERSLAST).curSel();
    // The list writes numbers with a decimal comma: "2,9 Abtrocknen im Bad" (index 6) becomes "2.9
    // Abtrocknen im Bad" and gives 2.9 g/(h P). The record keeps the text in this form with the
    // point.
    const std::string text = commaToPoint(combo(IDC_PERSLAST).text());
    d.PersLast = 0;
    // Entries 1 to 4 end up with an empty text; for 5 and above the text is set again further
    // down. Index 0 returns with the old text untouched.
    if (d.PersLastIdx >= 1) d.PersLastText.clear();
    if (d.PersLastIdx == 0) return true;
    if (d.PersLastIdx >= 1 && d.PersLastIdx <= 4) {
        d.PersLast = PersLastAktivitaet(d.PersLastIdx, d.TempRaum);
        return true;
    }
    d.PersLastText = text;
    return readDoubleText(text, d.PersLast, "Personenlast");
}

// Works like LiesPersLast, but with two formula entries that depend on the floor area of the usage
// unit, so FBFlaecheNE has to be read first. Index 4, "9,84 Restaurant", takes the text path and
// gives 9.84 g/(h m²).
bool CFeuAusl::LiesFlaechLast() {
    FeuAuslDaten& d = Daten;
    d.FlaechLastIdx = combo(IDC_FLAECHLAST).curSel();
    const std::string text = commaToPoint(combo(IDC_FLAECHLAST).text());
    d.FlaechLast = 0;
    if (d.FlaechLastIdx >= 1) d.FlaechLastText.clear();
    if (d.FlaechLastIdx == 0) return true;
    if (d.FlaechLastIdx == 1 || d.FlaechLastIdx == 2) {
        d.FlaechLast = FlaechLastFormel(d.FlaechLastIdx, d.FBFlaecheNE);
        return true;
    }
    d.FlaechLastText = text;
    // A false here ends the && chain in ReadInputs, so the fields after the load are not read.
    return readDoubleText(text, d.FlaechLast, "spezifische Feuchtelast");
}

// Reads kFelder in four slices, given by their first and last id, with the two loads between them:
// the person load after the slice that contains TempRaum, the area load after FBFlaecheNE. The
// first failure stops the chain and returns false; Berechnen then ends without calculating.
bool CFeuAusl::ReadInputs() {
    const int druckModus = radio(IDC_HOEHENLAGE_RADIO).value();
    // This slice covers the height and the pressure, whichever of the two can be edited. The mode
    // is stored after it, so a failure among the outdoor fields leaves the old DruckModus in the
    // record.
    if (!FelderLesen(Felder(kFelder, IDC_TEMPAUSSEN, IDC_LUFTDRUCK))) return false;
    Daten.DruckModus = druckModus;
    return FelderLesen(Felder(kFelder, IDC_FRSI, IDC_ANZPERS)) && LiesPersLast() &&
           FelderLesen(Felder(kFelder, IDC_FBFLAECHENE, IDC_FBFLAECHENE)) && LiesFlaechLast() &&
           FelderLesen(Felder(kFelder, IDC_INDIVLAST, IDC_PHIABLUFT));
}

void CFeuAusl::Berechnen() {
    // Both objects live until the function ends, so their destructors run on each of the returns
    // below, that of rechnung before that of zustaende. Keep them ahead of ReadInputs and in this
    // order.
    const VerlaufNachfuehren zustaende(*this);
    const Berechnung rechnung(*this);
    if (!ReadInputs()) return;

    const RaumDaten* raum = Daten.Raum;
    // The pointer is null until the HygAusl page has been initialised. The inputs are in the
    // record by now and stay there.
    if (!raum) {
        Meldung(105, false, "FeuAusl");
        return;
    }
    // The area-related load counts on the room's floor area and the cap of the flow on its air
    // volume, so a zero in either is refused. When both are 0, the message for the area is the one
    // that appears.
    if (raum->FBFlaeche == 0) {
        Meldung(107, false, "FeuAusl");
        return;
    }
    if (raum->VolRaumluft == 0) {
        Meldung(104, false, "FeuAusl");
        return;
    }

    // Every air state needs a positive pressure; without one the moisture
    // contents are meaningless and the flow undefined, so the pressure is
    // refused like a field without a number.
    const bool ausHoehe = Daten.DruckModus == 0;
    // Mode -1 counts as typed pressure. From the height on where the formula reaches zero,
    // LuftdruckAusHoehe returns 0, and the check below refuses it under the name of the height
    // field.
    const double druck = ausHoehe ? LuftdruckAusHoehe(Daten.Hoehenlage) : Daten.Luftdruck;
    // The negated form also catches NaN, for which druck > 0 is false. The product is the pressure
    // in Pa: 1e307 hPa is finite, but times 100 it overflows to infinity and is refused.
    if (!(druck > 0 && std::isfinite(druck * 100))) {
        Meldung(102, false, ausHoehe ? "Höhenlage" : "Luftdruck");
        return;
    }
    // Must come before Rechnen, which takes the pressure from the record. With mode 0 this
    // replaces the number just read from the locked pressure field.
    Daten.Luftdruck = druck;

    const feuausl::Anzeige aussen = feuausl::Rechnen(Daten, *raum);

    // Called after the calculation so that the locked field shows the pressure derived from the
    // height.
    UpdateDisplay();

    const FeuAuslDaten& d = Daten;
    // These results have a value whenever Rechnen has run. The flow and the heat loads are left
    // out because they depend on OhneFeuchteschutz.
    const struct {
        int id;
        double wert;
    } ergebnisse[] = {
        {IDC_FEUCHTEAUSSEN, aussen.Feuchte},
        {IDC_SAETTFEUCHTEAUSSEN, aussen.SaettFeuchte},
        {IDC_TEMPZU, d.TempZu},
        {IDC_FEUCHTEZU, d.FeuchteZu},
        {IDC_FEUCHTELASTTAG, d.FeuchteLastTag},
        {IDC_TEMPOBERFL, d.TempOberfl},
        {IDC_FEUCHTEKRIT, d.FeuchteKrit},
        {IDC_PHIKRITRAUM, d.PhiKritRaum},
    };
    for (const auto& e : ergebnisse) staticText(e.id).setText(formatFixed(e.wert, 1));
    // The air states are all there, also where no flow can keep the surfaces dry.
    VerlaufBereit();

    // Supply air above saturation is fog: the balance still takes its moisture content.
    if (d.FeuchteZu > aussen.SaettFeuchteZu + 0.05)
        Hinweis(ZuluftUebersaettigt(d.FeuchteZu, aussen.SaettFeuchteZu, d.TempZu));

    // No flow can keep the surfaces dry: the flow and the loads it causes have no value.
    if (d.OhneFeuchteschutz) {
        // Without this the numbers of an earlier calculation would stay beside the new air states.
        for (int id : {IDC_VOLFL, IDC_HEIZLASTTROCKEN, IDC_HEIZLASTFEUCHT, IDC_HEIZLASTGESAMT})
            staticText(id).setText("");
        Meldung(113, false, "FeuAusl");
        // Leaves before ErgebnisseBereit, though VerlaufBereit has already been called: the air
        // states count as ready, the results do not.
        return;
    }
    staticText(IDC_VOLFL).setText(formatFixed(d.VolFL, 1));
    staticText(IDC_HEIZLASTTROCKEN).setText(LastText(d.HeizlastTrocken));
    staticText(IDC_HEIZLASTFEUCHT).setText(LastText(d.HeizlastFeucht));
    staticText(IDC_HEIZLASTGESAMT).setText(LastText(d.HeizlastGesamt));
    ErgebnisseBereit();
    // True when the cap acted. For a room of 50 m³ the cap is 10 × 50 = 500 m³/h; if the balance
    // asks for 620, the page shows 500 and the hint names both.
    if (aussen.VolFLNoetig > d.VolFL) {
        std::string hinweis = "Außenluftvolumenstrom auf das " + formatFixed(kVolFLGrenzeLW, 0) +
                              "fache des Raumluftvolumens begrenzt: " + formatFixed(d.VolFL, 1) + " m³/h gezeigt";
        // An infinite need has no number to show, so the hint then ends after the capped flow.
        if (std::isfinite(aussen.VolFLNoetig))
            hinweis += ", nötig wären " + formatFixed(aussen.VolFLNoetig, 1) + " m³/h";
        Hinweis(hinweis + ".");
    }
}

// Without valid states the diagram still gets an object, one that carries the pressure and
// otherwise the defaults of HxZustaende, so the result is not nullopt in either case.
std::optional<charts::HxZustaende> CFeuAusl::HxZustaende() const {
    if (VerlaufGueltig()) return feuausl::HxZustaende(Daten);
    charts::HxZustaende z;
    // hPa to Pa: 1000 hPa become 100000.
    z.druck = Daten.Luftdruck * 100;
    return z;
}
