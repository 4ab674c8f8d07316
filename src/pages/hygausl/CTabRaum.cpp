/*
 * Runs the room form of the HygAusl page, from its layout to its shown results. The record Daten
 * is the state shared by the methods: UpdateDisplay writes it into the controls, ReadInputs fills
 * it from them, and hygausl::Rechnen then derives the results, which ZeigeErgebnisse prints.
 * Berechnen drives that sequence and stops before calculating when an input cannot be read. The
 * emission class refills the building-rate list, which in turn refills the smoking list, so code
 * that sets these three has to go from top to bottom. List positions are stored as indexes and
 * passed to the rate functions, so the order of the preset lists carries meaning.
 */
#include "pages/hygausl/CTabRaum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/hygausl/Berechnung.h"
#include "physics/Personen.h"

namespace {

using namespace platform;
using namespace hygausl;

// Preset lists as the resource builds them.
const std::vector<std::string> kBelegFlaeche = {
    "Keine",
    "10.0 Einzelbüro",
    "15.0 Großraumbüro",
    "2.00 Konferenzraum",
    "0.75 Hör- bzw. Zuschauersaal",
    "1.50 Restaurant",
    "2.00 Klassenraum",
    "2.00 Kita",
    "7.00 Kaufhaus",
    "16.4 Wohnung  30 m²",
    "20.0 Wohnung  50 m²",
    "23.5 Wohnung  90 m²",
    "26.5 Wohnung 150 m²",
    "29.3 Wohnung 210 m²",
};
// AlterIdx is a position in this list, and kAlterErwachsen, kErsteJahrgangsstufe and
// kAlterJahrgang513 refer to positions 5, 6 and 7. Inserting or moving an entry means changing
// them too.
const std::vector<std::string> kAlter = {
    "< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15", "Jahrgangsstufe 1-4", "Jahrgangsstufe 5-13",
};
// Entries 4 to 8 are recognised by position through the kAkt constants. None of the texts starts
// with a number, so ReadInputs gets AktWert 0 for a chosen entry, and the entry is known by AktIdx
// alone.
const std::vector<std::string> kAktivitaet = {
    "Ruhe",
    "Leicht",
    "Mäßig",
    "Intensiv",
    "CO2 20 l/(h Pers.) NWG u. WZ",
    "CO2 13,6 l/(h Pers.) SZ",
    "Unterrichtsraum",
    "Aufenthaltsraum",
    "Bewegungsraum",
};
const std::vector<std::string> kCO2Zu = {"450 normale Außenluft", "600 verkehrsreich"};
// Entries 0 to 3 begin with their ppm value. Entries 4 to 9 have no number; ReadInputs resolves
// them through kKategorien by position, which is why this list must keep its order and is not
// created with Sorted like its two neighbours.
const std::vector<std::string> kCO2Ausleg = {
    "1000 Pettenkofer", "1500 DIN 1946-2",      "2000 >inakzeptabel", "5000 MAK-Wert", "Kat I NWG u. WZ",
    "Kat II NWG u. WZ", "Kat III-IV NWG u. WZ", "Kat I SZ",           "Kat II SZ",     "Kat III-IV SZ",
};
const std::vector<std::string> kCO2Anf = {"450 durchlüftet"};
const std::vector<std::string> kPersLuftrate = {"Keine", "36.0 Kat I", "25.2 Kat II", "14.4 Kat III",
                                                "9.0 Kat IV"};
// The position, 0 to 2, is the class handed to LuftrateGebaeude.
const std::vector<std::string> kEmissKlasse = {"Sehr schadstoffarm", "Schadstoffarm", "Nicht schadstoffarm"};
const std::vector<std::string> kGebLuftrate = {"Keine", "3.60 Kat I", "2.52 Kat II", "1.44 Kat III",
                                               "1.08 Kat IV"};
// Starting content as well, replaced by OnSelChangeGebLuftrate. Positions 1 to 4 match kRaumart
// shifted by one.
const std::vector<std::string> kRauchen = {"Keine", "1.80 Einzelbüro", "1.80 Großraumbüro", "12.96 Konferenzraum",
                                           "18.00 Restaurant"};
// The combo is created with Sorted and its position is stored as AdditionArt. The entries already
// stand in alphabetical order (lin, log, max), so sorting leaves the positions as written here; a
// new entry could shift them.
const std::vector<std::string> kAddition = {"lin Linear", "log Logarithmisch", "max  Maximum"};

// Names used when the lists 1016 and 1017 are rebuilt.
constexpr const char* kKategorie[] = {"I", "II", "III", "IV"};
// Indexed by room type minus one, since room type 0 is "Keine".
constexpr const char* kRaumart[] = {"Einzelbüro", "Großraumbüro", "Konferenzraum", "Restaurant"};
constexpr int kKatIV = 4;  // no smoking rates for this category

constexpr int kAlterErwachsen = 5;    // ">= 15"
constexpr int kAlterJahrgang513 = 7;  // "Jahrgangsstufe 5-13"
// Entries from here on are school grades; the ones before are ages in years.
constexpr int kErsteJahrgangsstufe = 6;
constexpr int kAktNWG = 4;           // "CO2 20 l/(h Pers.) NWG u. WZ"
constexpr int kAktSZ = 5;            // "CO2 13,6 l/(h Pers.) SZ"
constexpr int kAktErsteRaumart = 6;  // "Unterrichtsraum" .. "Bewegungsraum"
constexpr int kAktLetzteRaumart = 8;
constexpr int kKeine = 0;            // "Keine" in 1020 and 1022
// Besides limiting the input, this bounds the CO2 course: with one point a minute from 0, it has
// at most 1441 points.
constexpr int kMaxBelegZeit = 1440;  // min

// The number fields in the order they are read; the lists read between them.
constexpr Feld<RaumDaten> kFelder[] = {
    // "quad" instead of a number: a box with a square floor (ReadInputs).
    {IDC_UMSCHLFLAECHE, &RaumDaten::UmschlFlaeche, 2, "Umschließungsfläche"},
    {IDC_FBFLAECHE, &RaumDaten::FBFlaeche, 2, "Fußbodenfläche"},
    {IDC_HOEHE, &RaumDaten::Hoehe, 2, "Raumhöhe"},
    // Not above 0 becomes 0; a typed "-0" must not stay a negative zero.
    {IDC_MOEBLIERUNG, &RaumDaten::Moeblierung, 1, "Möblierung", begrenzen(0, 100)},
    {IDC_ANZPERS, &RaumDaten::AnzPers, 1, "Anzahl der Personen"},
    {IDC_BELEGZEIT, &RaumDaten::BelegZeit, 0, "Belegungszeit", klemmen(0, kMaxBelegZeit), false},
};

// Design-concentration entries 4..9: difference to the supply air and the
// activity they stand for.
struct Kategorie {
    // Added to the supply air's concentration, not an absolute value.
    double differenz;  // ppm
    // A position in kAktivitaet, written to AktIdx when the category is chosen.
    int aktivitaet;
};
// Position of "Kat I NWG u. WZ" in kCO2Ausleg; subtracting it turns a list position into an index
// of kKategorien.
constexpr int kErsteKategorie = 4;
// Must stay in the order of entries 4 to 9 of kCO2Ausleg. Entry 6, "Kat III-IV NWG u. WZ", gives
// index 6 - 4 = 2 and so 1350 ppm; with supply air at 450 ppm the design concentration is 1800
// ppm.
constexpr Kategorie kKategorien[] = {
    {550, kAktNWG}, {800, kAktNWG}, {1350, kAktNWG},  // Kat I, II, III-IV NWG u. WZ
    {380, kAktSZ},  {550, kAktSZ},  {950, kAktSZ},    // Kat I, II, III-IV SZ
};

// Preset list whose entry 0 is "Keine" (0, no text).
bool readPresetKeine(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                     std::string_view name) {
    // "Keine" carries no number to parse, so it is caught by its position first. A typed "Keine"
    // is found here too, because ReadInputs runs selectNamedPreset on these lists beforehand.
    if (dlg.combo(id).curSel() == kKeine) {
        index = kKeine;
        value = 0;
        text.clear();
        return true;
    }
    return readPresetNumber(dlg, id, index, value, text, name, FailedValue::Zero);
}

// Rate list whose entries stand for a table row: only a typed value is read.
bool readRate(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
              std::string_view name) {
    // -1 means that the text was typed and is not a list entry; Rechnen relies on this to tell a
    // typed rate from a table rate.
    index = dlg.combo(id).curSel();
    // For a list entry the value stays 0 here; Rechnen looks the rate up from the index, so the
    // two-decimal list text is not parsed back.
    value = 0;
    if (index >= 0) {
        text.clear();
        return true;
    }
    // A decimal comma is accepted: "2,52" is read as 2.52.
    std::string t = commaToPoint(fieldText(dlg, id));
    if (!readDoubleText(t, value, name)) return false;
    // Taken over after the number was read, so a rejected input leaves the earlier text in place
    // although index and value have already been reset.
    text = std::move(t);
    return true;
}

}  // namespace

// Describes the whole form: controls with their ids, preset lists, hints and units, in the order
// of display. The constructor passes this function to cachedTemplate. The ids tie a control to the
// code below, so a control added here also needs its place in UpdateDisplay and ReadInputs or in
// ZeigeErgebnisse.
DialogTemplate hygausl::Vorlage() {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "HygAusl";

    // The two person inputs add up; each says so.
    const std::string personenSumme =
        " Zählt zusammen mit der Belegungsfläche: Anzahl Personen = Anzahl der Personen + FB-Fläche / "
        "Belegungsfläche.";

    // The check box says what it does; the chosen rate stands below it.
    const Row ausBilanz = controlRow(tip(checkBoxDef(IDC_ERRECHNET, "Personenluftrate aus CO2-Bilanz verwenden"),
                                         "Haken für errechnete Personenluftrate setzen"));
    // This combo has two uses: it takes the chosen rate while the box above is clear, and shows
    // the calculated one, written by ZeigeErgebnisse, while the box is set.
    const Row gewaehlt = cellRow(
        {label("Personenluftrate gewählt:"),
         cell(tip(comboDef(IDC_PERSLUFTRATEGEW, kPersLuftrate),
                  "Außenluftrate je Person in m³/(h Pers): Kategorie nach EN 16798-1 wählen oder Zahl eingeben, "
                  "\"Keine\" = 0. Gesperrt, solange der Haken für die errechnete Rate gesetzt ist.")),
         label("[m³/(h Pers)]")});

    t.groups = {
        group("Raumbeschreibung",
              {row("Raumnummer:", tip(editDef(IDC_RAUMNR),
                                      "Nummer des Raumes; erscheint auf allen Seiten und in der Zeile für die "
                                      "Lüftungszone.")),
               row("Raumbezeichnung:", tip(editDef(IDC_RAUMBEZ),
                                           "Name des Raumes; erscheint auf allen Seiten und in der Zeile für die "
                                           "Lüftungszone."))},
              0),
        group("Raumgeometrie",
              {row("Umschließungsfläche:",
                   tip(editDef(IDC_UMSCHLFLAECHE, RightAlign),
                       "Nur für Fensterlüftung benötigt. Für kubische Räume: FBUmfang*Höhe+2*FBFläche. quad = für "
                       "quadr. FB-Fläche"),
                   "[m²]"),
               row("FB-Fläche:",
                   tip(editDef(IDC_FBFLAECHE, RightAlign),
                       "Fußbodenfläche des Raumes in m²; ergibt mit der Höhe das Raumvolumen und zählt für "
                       "Belegungsfläche und Gebäudeluftrate."),
                   "[m²]"),
               row("li. Höhe:",
                   tip(editDef(IDC_HOEHE, RightAlign),
                       "Für schräge Deckenfläche mittl. Höhe = VolRaum_tats./FBFläche"),
                   "[m]"),
               row("Möblierung:",
                   tip(editDef(IDC_MOEBLIERUNG, RightAlign),
                       "Anteil des Raumvolumens, den Möbel einnehmen, in %, 0 bis 100. Raumluftvolumen = "
                       "Raumvolumen * (1 - Möblierung/100)."),
                   "[%]")},
              0),
        group(
            "Personenluftrate",
            {row("Anzahl der Personen:",
                 tip(editDef(IDC_ANZPERS, RightAlign),
                     "Anzahl der Personen im Raum." + personenSumme +
                         " Die nicht gewünschte Angabe auf 0 bzw. \"Keine\" setzen."),
                 "[-]"),
             row("Belegungsfläche:",
                 tip(comboDef(IDC_BELEGFLAECHE, kBelegFlaeche),
                     "Fußbodenfläche je Person in m²/Pers: Raumart wählen oder Zahl eingeben, \"Keine\" = keine "
                     "Personen aus der Fläche." +
                         personenSumme),
                 "[m²/Pers]"),
             row("Alter der Personen:", tip(dropListDef(IDC_ALTER, kAlter), "Jahrgangsstufe für VDI 6040-2"),
                 "[Jahre]"),
             row("Aktivität:",
                 tip(comboDef(IDC_AKTIVITAET, kAktivitaet), "Alternativ: Eingabe CO2-Produktion in l/(h Pers.)")),
             controlRow(textDef(IDC_CO2ABGABE, RightAlign)),
             row("CO2-Konzentration Zuluft:",
                 tip(comboDef(IDC_CO2ZU, kCO2Zu, Sorted),
                     "CO2-Konzentration der Zuluft in ppm: Eintrag wählen oder Zahl eingeben."),
                 "[ppm]"),
             row("CO2-Auslegungskonzentration:",
                 tip(comboDef(IDC_CO2AUSLEG, kCO2Ausleg),
                     "CO2-Konzentration der Raumluft, die am Ende der Belegungszeit erreicht wird, in ppm: "
                     "Eintrag wählen oder Zahl eingeben. Die Kat-Einträge rechnen Zuluft + Zuschlag nach "
                     "EN 16798-1 und setzen Alter und Aktivität auf Erwachsene."),
                 "[ppm]"),
             row("CO2-Anfangskonzentr. Raumluft:",
                 tip(comboDef(IDC_CO2ANF, kCO2Anf, Sorted),
                     "CO2-Konzentration der Raumluft zu Beginn der Belegungszeit in ppm: Eintrag wählen oder Zahl "
                     "eingeben."),
                 "[ppm]"),
             row("Belegungszeit im Raum:",
                 tip(editDef(IDC_BELEGZEIT), "Dauer der Belegung in Minuten, ganze Zahl von 0 bis 1440 (24 h)."),
                 "[min]"),
             row("Personenluftrate errechnet:", resultDef(IDC_PERSLUFTRATEERR), "[m³/(h Pers)]"), ausBilanz,
             gewaehlt, row("Prozentsatz der Unzufriedenen:", resultDef(IDC_PROZUNZUF), "[%]")},
            0),
        group("Gebäudeluftrate",
              {row("Gebäudeemissionen:",
                   tip(dropListDef(IDC_EMISSKLASSE, kEmissKlasse),
                       "Schadstoffklasse des Gebäudes nach EN 16798-1; bestimmt die Werte der Gebäudeluftrate."),
                   "[-]"),
               row("Gebäudeluftrate:",
                   tip(comboDef(IDC_GEBLUFTRATE, kGebLuftrate),
                       "Luftrate für Gebäudeemissionen in m³/(h m²) FB-Fläche: Kategorie nach EN 16798-1 wählen "
                       "oder Zahl eingeben, \"Keine\" = 0."),
                   "[m³/(h m²)]"),
               row("Raucherlaubnis:",
                   tip(comboDef(IDC_RAUCHEN, kRauchen),
                       "Zusätzliche Luftrate, wo Rauchen erlaubt ist, in m³/(h m²) FB-Fläche: Raumart wählen oder "
                       "Zahl eingeben, \"Keine\" = 0. Für Kat IV gibt es keine Werte."),
                   "[m³/(h m²)]")},
              1),
        group("Ergebnisse",
              {row("Raumvolumen:", resultDef(IDC_VOLRAUM), "[m³]"),
               row("Raumluftvolumen:", resultDef(IDC_VOLRAUMLUFT), "[m³]"),
               row("Anzahl Personen:",
                   tip(resultDef(IDC_PERSGESAMT), "Anzahl der Personen + FB-Fläche / Belegungsfläche"), "[-]"),
               row("Volumenstrom für Personen:", resultDef(IDC_VOLPERS), "[m³/h]"),
               row("Volumenstrom für Gebäude:", resultDef(IDC_VOLGEB), "[m³/h]"),
               row("Art der Addition:",
                   tip(comboDef(IDC_ADDITION, kAddition, Sorted),
                       "Wie die Volumenströme für Personen und Gebäude zusammengefasst werden: Summe (linear), "
                       "logarithmisch oder der größere (Maximum).")),
               row("Volumenstrom gesamt:",
                   tip(resultDef(IDC_VOLGESAMT, Bold),
                       "Rot bedeutet Unterschreitung nach EN 16798-1 der Mindestluftrate für Personen oder "
                       "Baustoffemissionen"),
                   "[m³/h]"),
               row("Raumluftwechsel n:",
                   tip(resultDef(IDC_LW, RightAlign),
                       "Volumenstrom gesamt / Raumluftvolumen, also auf das Raumvolumen abzüglich Möblierung "
                       "bezogen."),
                   "[1/h]"),
               row("Mindestwert nach EN 16798-1:",
                   tip(resultDef(IDC_VOLMIN, RightAlign),
                       "Nach EN 16798-1 Maximum aus Mindestluftrate für Personen oder Baustoffemissionen"),
                   "[m³/h]"),
               row("Max/Mittel CO2-Konzentration:", resultDef(IDC_CO2KONZ, RightAlign), "[ppm]")},
              1),
    };
    t.buttons = {buttonDef(IDC_BERECHNEN, "&Berechnen"), buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
                 buttonDef(IDC_N_KOPIEREN, "&n Kopieren"), buttonDef(IDC_ZUR_ZONE, "&Zur Lüftungszone"),
                 buttonDef(IDC_VERLAUF, "&Verlauf")};
    return t;
}

// Builds the page from the template and connects the events. The two list handlers registered here
// are also called directly by UpdateDisplay, so they must work without a user's choice having
// triggered them.
CTabRaum::CTabRaum()
    : SeiteMit(platform::cachedTemplate(Vorlage),
               {IDC_BERECHNEN, IDC_ALLES_KOPIEREN, IDC_N_KOPIEREN, IDC_ZUR_ZONE}) {
    // What the data exchange strings hold until the first refresh.
    edit(IDC_RAUMNR).setText("RaumNr");
    edit(IDC_RAUMBEZ).setText("RaumBez");

    onSelChange(IDC_EMISSKLASSE, &CTabRaum::OnSelChangeEmissKlasse);
    onSelChange(IDC_GEBLUFTRATE, &CTabRaum::OnSelChangeGebLuftrate);
    onClicked(IDC_ERRECHNET, &CTabRaum::OnClickedErrechnet);
    VerlaufAnbieten(IDC_VERLAUF, "HygAusl");
    AbgabeVerfolgen(IDC_AKTIVITAET, IDC_ALTER, IDC_CO2ABGABE);
}

void CTabRaum::OnInitDialog() { UpdateDisplay(); }

// Writes the inputs of the record into the controls; the calculated results are left to
// ZeigeErgebnisse. The order matters for the emission class, building rate and smoking lists,
// because filling one discards the selection of the next.
void CTabRaum::UpdateDisplay() {
    const RaumDaten& d = Daten;
    showPreset(*this, IDC_BELEGFLAECHE, d.BelegFlaecheIdx, d.BelegFlaecheText);
    combo(IDC_ALTER).setCurSel(d.AlterIdx);
    showPreset(*this, IDC_AKTIVITAET, d.AktIdx, d.AktText);
    showPreset(*this, IDC_CO2ZU, d.CO2ZuIdx, d.CO2ZuText);
    showPreset(*this, IDC_CO2AUSLEG, d.CO2AuslegIdx, d.CO2AuslegText);
    showPreset(*this, IDC_CO2ANF, d.CO2AnfIdx, d.CO2AnfText);
    showPreset(*this, IDC_PERSLUFTRATEGEW, d.PersLuftrateIdx, d.PersLuftrateText);

    combo(IDC_EMISSKLASSE).setCurSel(d.EmissKlasse);
    // Rebuilds the building-rate list for this class and sets it and the smoking list to "Keine";
    // the stored choices can therefore be restored only afterwards.
    OnSelChangeEmissKlasse();
    combo(IDC_GEBLUFTRATE).setCurSel(d.KatIdx);
    // A chosen category needs the smoking entries with its own rates. For a typed rate (-1) the
    // smoking list built a moment ago for "Keine" is already right, as RauchenEintrag treats both
    // alike, and just the text has to be put back.
    if (d.KatIdx >= 0) OnSelChangeGebLuftrate();
    else combo(IDC_GEBLUFTRATE).setText(d.GebLuftrateText);
    // Has to come after the rebuild above, which resets the smoking selection.
    showPreset(*this, IDC_RAUCHEN, d.RauchIdx, d.RauchText);
    combo(IDC_ADDITION).setCurSel(d.AdditionArt);

    FelderZeigen(kFelder);

    // Bit 0 of Merker holds the state of the check box.
    const bool ausBilanz = (d.Merker & 1) != 0;
    checkBox(IDC_ERRECHNET).setChecked(ausBilanz);
    // The same rule as in OnClickedErrechnet: no rate can be chosen while it is taken from the CO2
    // balance.
    control(IDC_PERSLUFTRATEGEW).enable(!ausBilanz);
    if (!ausBilanz) showPreset(*this, IDC_PERSLUFTRATEGEW, d.PersLuftrateIdx, d.PersLuftrateText);

    edit(IDC_RAUMNR).setText(d.RaumNr);
    edit(IDC_RAUMBEZ).setText(d.RaumBez);
}

namespace {

// The lists below are filled anew with every choice in the list above them;
// their entries are written once.

// The building list's entry for a category with an emission class (0 to 2;
// any other has no rates).
const std::string& GebaeudeEintrag(int klasse, int kat) {
    // One row is kept beyond the three classes, for a class outside 0 to 2.
    constexpr int kKlassen = 3;
    // Built on the first call and kept from then on. The texts come from the same LuftrateGebaeude
    // that Rechnen uses, so list and calculation agree up to the rounding to two decimals.
    static const auto eintraege = [] {
        std::array<std::array<std::string, 4>, kKlassen + 1> t;
        for (int k = 0; k <= kKlassen; ++k)
            for (int c = 1; c <= 4; ++c)
                t[static_cast<std::size_t>(k)][static_cast<std::size_t>(c - 1)] =
                    formatFixed(LuftrateGebaeude(c, k), 2) + " Kat " + kKategorie[c - 1];
        return t;
    }();
    // Without a selection klasse is -1 and lands in row 3, which was filled by calling
    // LuftrateGebaeude with class 3.
    const int zeile = klasse >= 0 && klasse < kKlassen ? klasse : kKlassen;
    // kat must be 1 to 4. "Keine" (0) has no text here: 0 - 1 would become a huge index after the
    // cast, so the caller adds that entry itself.
    return eintraege[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(kat - 1)];
}

// The smoking list's entry for a room type in a category below IV.
const std::string& RauchenEintrag(int kat, int art) {
    // The rows are categories 0 to 3, where 0 stands for "Keine". Category 4 would be past the
    // end; OnSelChangeGebLuftrate checks for it before asking for a text.
    static const auto eintraege = [] {
        std::array<std::array<std::string, 4>, kKatIV> t;
        for (int k = 0; k < kKatIV; ++k)
            for (int a = 1; a <= 4; ++a)
                t[static_cast<std::size_t>(k)][static_cast<std::size_t>(a - 1)] =
                    formatFixed(LuftrateRauchen(k, a), 2) + " " + kRaumart[a - 1];
        return t;
    }();
    // No selection (-1) has the rates of no category, as category 0.
    return eintraege[static_cast<std::size_t>(std::max(kat, 0))][static_cast<std::size_t>(art - 1)];
}

}  // namespace

// The building-rate entries carry the rates of the chosen emission class.
void CTabRaum::OnSelChangeEmissKlasse() {
    const int klasse = combo(IDC_EMISSKLASSE).curSel();
    Combo& geb = combo(IDC_GEBLUFTRATE);
    geb.resetContent();
    geb.addString("Keine");
    for (int kat = 1; kat <= 4; ++kat) geb.addString(GebaeudeEintrag(klasse, kat));
    // The former choice is dropped, not carried over to the rates of the new class.
    geb.setCurSel(0);
    // The building selection has just changed, so the smoking list must follow; the direct call
    // makes sure of it.
    OnSelChangeGebLuftrate();
}

// The smoking entries carry the rates of the chosen category; Kat IV has none.
void CTabRaum::OnSelChangeGebLuftrate() {
    const int kat = combo(IDC_GEBLUFTRATE).curSel();
    Combo& rauch = combo(IDC_RAUCHEN);
    rauch.resetContent();
    rauch.addString("Keine");
    // With Kat IV the list keeps "Keine" as its single entry. A typed building rate gives -1,
    // which passes this test and gets the entries of category 0.
    if (kat < kKatIV) {
        for (int art = 1; art <= 4; ++art) rauch.addString(RauchenEintrag(kat, art));
    }
    rauch.setCurSel(0);
}

// The record changes only at the next input read.
void CTabRaum::OnClickedErrechnet() { control(IDC_PERSLUFTRATEGEW).enable(!checkBox(IDC_ERRECHNET).checked()); }

// The total and the air change turn red below the minimum.
std::optional<Rgb> CTabRaum::textColor(int id) const {
    // The warning colour depends on valid results: after an input has changed, or before the first
    // calculation, the comparison with the minimum would say nothing about what the form shows.
    if ((id == IDC_VOLGESAMT || id == IDC_LW) && ErgebnisStand() == Stand::Gueltig && Daten.BelowMinimum())
        return kRed;
    return Seite::textColor(id);
}

// The air change with two decimals, as ZeigeErgebnisse prints it.
std::string CTabRaum::Kopierwert(CopyFormat f) const { return copyNumber(Daten.LW, 2, f); }

// The room's block starts the file.
void CTabRaum::BlockSchreiben(std::string& text) const {
    text.clear();
    Daten.BlockSchreiben(text);
}

// Reads the form into the record from top to bottom and returns false at the first input that
// cannot be read. The record is then partly new and partly old, so it must not be calculated. Some
// steps depend on earlier ones: "quad" needs floor area and height, and the design categories need
// the supply air and override age and activity.
bool CTabRaum::ReadInputs() {
    RaumDaten& d = Daten;
    // A list's words typed for its entry ("Keine") mean that entry.
    for (int id : {IDC_BELEGFLAECHE, IDC_CO2ZU, IDC_CO2AUSLEG, IDC_CO2ANF, IDC_PERSLUFTRATEGEW, IDC_GEBLUFTRATE,
                   IDC_RAUCHEN})
        if (control(id).enabled()) selectNamedPreset(*this, id);
    d.RaumNr = edit(IDC_RAUMNR).text();
    d.RaumBez = edit(IDC_RAUMBEZ).text();

    // The word must match exactly; other text goes through the number field and is judged there.
    const bool quad = edit(IDC_UMSCHLFLAECHE).text() == "quad";
    if (!quad && !FelderLesen(Felder(kFelder, IDC_UMSCHLFLAECHE, IDC_UMSCHLFLAECHE))) return false;
    // Felder picks a run of kFelder from the first id to the last, so neighbouring entries of that
    // table are read together and its order must fit these calls.
    if (!FelderLesen(Felder(kFelder, IDC_FBFLAECHE, IDC_HOEHE))) return false;
    // Four walls of the square's side times the height, plus floor and ceiling. For 25 m² and a
    // height of 3 m: 2 * (2 * 3 * 5 + 25) = 110 m². It waits until here because both values must
    // be read first.
    if (quad) {
        // Box with a square floor. A negative floor area has no square: no
        // enclosing area then, rather than a value that is not a number.
        d.UmschlFlaeche = d.FBFlaeche >= 0 ? 2 * (2 * d.Hoehe * std::sqrt(d.FBFlaeche) + d.FBFlaeche) : 0;
    }

    if (!FelderLesen(Felder(kFelder, IDC_MOEBLIERUNG, IDC_ANZPERS))) return false;
    if (!readPresetKeine(*this, IDC_BELEGFLAECHE, d.BelegFlaecheIdx, d.BelegFlaeche, d.BelegFlaecheText,
                         "Belegungsfläche"))
        return false;

    // Without a selection the index is -1; the two corrections below replace that as well where
    // they apply.
    d.AlterIdx = combo(IDC_ALTER).curSel();
    d.AktIdx = combo(IDC_AKTIVITAET).curSel();
    {
        // The activity text gives an emission per person when it starts with
        // a number; an entry without one is no error.
        std::string t = commaToPoint(fieldText(*this, IDC_AKTIVITAET));
        // A typed "13,6" becomes 13.6 through commaToPoint; text without a leading number gives 0.
        d.AktWert = leadingDouble(t).value_or(0);
        // The text is kept for typed input alone; for a list entry the index is enough for
        // UpdateDisplay to show it again.
        if (d.AktIdx < 0) d.AktText = std::move(t);
        else d.AktText.clear();
    }
    // The two entries with a fixed emission stand for adults. Another age is changed in both
    // record and list, so that they agree, and reading goes on after the message.
    if ((d.AktIdx == kAktNWG || d.AktIdx == kAktSZ) && d.AlterIdx != kAlterErwachsen) {
        d.AlterIdx = kAlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(112, false, "");
    }
    // The room-type activities need a school grade. Grades at positions 6 and 7 stay as chosen; an
    // age such as ">= 15" (5), or no selection (-1), becomes "Jahrgangsstufe 5-13" (7).
    if (d.AktIdx >= kAktErsteRaumart && d.AktIdx <= kAktLetzteRaumart && d.AlterIdx < kErsteJahrgangsstufe) {
        d.AlterIdx = kAlterJahrgang513;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(111, false, "");
    }

    // Read before the design concentration, since its category entries add to this value.
    if (!readPresetNumber(*this, IDC_CO2ZU, d.CO2ZuIdx, d.CO2Zu, d.CO2ZuText, "CO2-Außenluft", FailedValue::Zero))
        return false;

    const int ausleg = combo(IDC_CO2AUSLEG).curSel();
    // Negative for the plain entries 0 to 3 and for typed text (-1 - 4 = -5); these take the
    // ordinary number reading in the else branch.
    const int kat = ausleg - kErsteKategorie;
    if (kat >= 0 && kat < static_cast<int>(std::size(kKategorien))) {
        d.CO2AuslegIdx = ausleg;
        d.CO2AuslegText.clear();
        // Follows the supply air: Kat I NWG gives 450 + 550 = 1000 ppm, but 1150 ppm when the
        // supply air has 600 ppm.
        d.CO2Ausleg = d.CO2Zu + kKategorien[kat].differenz;
        // The category entries are meant for adults with their fixed emission.
        // AktText stays until the next read.
        d.AktIdx = kKategorien[kat].aktivitaet;
        // Overrides what was read for age and activity above, this time without a message; the
        // lists are set along with the record so the form shows what is calculated.
        d.AlterIdx = kAlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        combo(IDC_AKTIVITAET).setCurSel(d.AktIdx);
    } else if (!readPresetNumber(*this, IDC_CO2AUSLEG, d.CO2AuslegIdx, d.CO2Ausleg, d.CO2AuslegText,
                                 "CO2-Raumluft", FailedValue::Zero)) {
        return false;
    }

    if (!readPresetNumber(*this, IDC_CO2ANF, d.CO2AnfIdx, d.CO2Anf, d.CO2AnfText, "CO2-Anfang", FailedValue::Zero,
                          false))
        return false;
    if (!FelderLesen(Felder(kFelder, IDC_BELEGZEIT, IDC_BELEGZEIT))) return false;

    // Sets or clears bit 0 alone; other bits of Merker keep their value.
    if (checkBox(IDC_ERRECHNET).checked()) d.Merker |= 1;
    else d.Merker &= ~1;
    // PersLuftrateGew is left untouched here. Rechnen replaces it with the flow for persons
    // divided by their number, provided the room has persons.
    if (d.Merker & 1) {
        // The rate comes from the CO2 balance; the chosen one is not read.
        d.PersLuftrateIdx = -1;
        d.PersLuftrateText.clear();
    } else if (!readPresetKeine(*this, IDC_PERSLUFTRATEGEW, d.PersLuftrateIdx, d.PersLuftrateGew,
                                d.PersLuftrateText, "Personenluftrate gewählt")) {
        return false;
    }

    // Class, category and smoking type are stored as positions; Rechnen needs the first two for
    // the building rate and the last two for the smoking rate.
    d.EmissKlasse = combo(IDC_EMISSKLASSE).curSel();
    if (!readRate(*this, IDC_GEBLUFTRATE, d.KatIdx, d.GebLuftrate, d.GebLuftrateText, "Gebäudeluftrate"))
        return false;
    if (!readRate(*this, IDC_RAUCHEN, d.RauchIdx, d.RauchLuftrate, d.RauchText, "Raucherlaubnis")) return false;
    // Typed text that selects no entry gives -1; Rechnen then chooses no kind of addition and the
    // total flow stays 0.
    d.AdditionArt = combo(IDC_ADDITION).curSel();
    return true;
}

// Reads, calculates and shows, in that order. The two local objects are declared first so that
// they span the whole run, the early return included; they are destroyed in reverse order,
// rechnung before verlauf. Keep them named: an unnamed temporary would end at its own line.
void CTabRaum::Berechnen() {
    const VerlaufNachfuehren verlauf(*this);
    const Berechnung rechnung(*this);
    if (!ReadInputs()) return;
    // Rechnen clears its results before calculating, so nothing of an earlier run survives when it
    // stops early for lack of a volume.
    const hygausl::Anzeige a = hygausl::Rechnen(Daten);
    HinweiseZeigen(a.Hinweise);
    ZeigeErgebnisse();
    // Without a volume there are no flows: the room still goes to the other
    // pages, which then say what they miss.
    if (Daten.OhneVolumen()) {
        // A floor area of 0 has its own message, 107; other causes of a missing volume, such as a
        // height of 0, give 104.
        Meldung(Daten.FBFlaeche == 0 ? 107 : 104, false, "HygAusl");
    } else {
        // Course and results are released just for a room with a volume; Verlauf and textColor
        // depend on these states.
        VerlaufBereit();
        ErgebnisseBereit();
    }
    // The callback is optional, so it is tested before the call.
    if (RaumBerechnet) RaumBerechnet(Daten);
}

// CO2Verlauf uses the total flow that Rechnen left in the record, so it is asked only while the
// course is valid. Otherwise the columns come back without points, which keeps their headings
// available.
charts::Course CTabRaum::Verlauf() const {
    return VerlaufGueltig() ? hygausl::CO2Verlauf(Daten) : hygausl::CO2VerlaufSpalten();
}

charts::Chart CTabRaum::Verlaufsdiagramm() const {
    const RaumDaten& d = Daten;
    const charts::Course verlauf = Verlauf();
    charts::Chart c = VerlaufChart("CO2-Verlauf", &d, verlauf);
    // An empty course gets no marker lines either, as their values would not belong to a
    // calculated curve.
    if (verlauf.empty()) return c;
    // Column 1 is the CO2 concentration; column 0 is the time.
    c.series = {charts::seriesOf(verlauf, 1)};
    c.markerLines = {{"Auslegung " + formatFixed(d.CO2Ausleg, 0) + " ppm", d.CO2Ausleg},
                     {"Mittel " + formatFixed(d.CO2Mittel, 0) + " ppm", d.CO2Mittel, charts::Side::Left,
                      charts::LineKind::Level}};
    // Lies exactly on the end of the curve: CO2End and the last point of the course are the same
    // closed form at BelegZeit.
    c.markedPoints = {{"Ende " + formatFixed(d.CO2End, 0) + " ppm", {double(d.BelegZeit), d.CO2End}}};
    return c;
}

// Prints the results from the record, so Rechnen must have run before. Values that make sense
// without a volume come first; the rest are blanked when there is none.
void CTabRaum::ZeigeErgebnisse() {
    const RaumDaten& d = Daten;
    // Without persons ProzUnzuf is 0, which would read as nobody being dissatisfied; the field
    // stays blank instead.
    staticText(IDC_PROZUNZUF).setText(d.OhnePersonen() ? std::string() : formatFixed(d.ProzUnzuf, 1));
    // The full volume, before furniture is deducted. With 100 m², 3 m and 20 % furniture this line
    // shows 300.00 and the next 240.00.
    staticText(IDC_VOLRAUM).setText(formatFixed(d.FBFlaeche * d.Hoehe, 2));
    staticText(IDC_VOLRAUMLUFT).setText(formatFixed(d.VolRaumluft, 2));
    // One decimal, because the share from the floor area need not be whole: 25 m² at 10 m² per
    // person plus 2 typed persons gives 4.5.
    staticText(IDC_PERSGESAMT).setText(formatFixed(d.PersGesamt, 1));
    staticText(IDC_VOLMIN).setText(formatFixed(d.VolMin(), 1));
    // Rechnen returned before working out the flows and left them at 0; blank fields also remove
    // the figures of an earlier calculation.
    if (d.OhneVolumen()) {
        for (int id : {IDC_PERSLUFTRATEERR, IDC_VOLPERS, IDC_VOLGEB, IDC_VOLGESAMT, IDC_LW, IDC_CO2KONZ})
            staticText(id).setText("");
        return;
    }
    staticText(IDC_PERSLUFTRATEERR).setText(formatFixed(d.PersLuftrateErr, 1));
    // Shows the calculated rate in the locked combo. It is display text only: ReadInputs skips
    // this list while the box is set.
    if (d.Merker & 1) combo(IDC_PERSLUFTRATEGEW).setText(formatFixed(d.PersLuftrateGew, 1));
    staticText(IDC_VOLPERS).setText(formatFixed(d.VolPers, 1));
    staticText(IDC_VOLGEB).setText(formatFixed(d.VolGeb, 1));
    staticText(IDC_VOLGESAMT).setText(formatFixed(d.VolGesamt, 1));
    staticText(IDC_LW).setText(formatFixed(d.LW, 2));
    // The concentration at the end of the occupancy time comes first, then the mean over it.
    staticText(IDC_CO2KONZ).setText(formatFixed(d.CO2End, 0) + "/" + formatFixed(d.CO2Mittel, 0));
}
