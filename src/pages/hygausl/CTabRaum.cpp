#include "pages/hygausl/CTabRaum.h"

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "physics/Personen.h"
#include "platform/Template.h"

namespace {

using namespace platform;
using R = CTabRaum;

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
const std::vector<std::string> kAlter = {
    "< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15", "Jahrgangsstufe 1-4", "Jahrgangsstufe 5-13",
};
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
const std::vector<std::string> kCO2Ausleg = {
    "1000 Pettenkofer", "1500 DIN 1946-2", "2000 >inakzeptabel", "5000 MAK-Wert",
    "Kat I NWG u. WZ",  "Kat II NWG u. WZ", "Kat III-IV NWG u. WZ",
    "Kat I SZ",         "Kat II SZ",        "Kat III-IV SZ",
};
const std::vector<std::string> kCO2Anf = {"450 durchlüftet"};
const std::vector<std::string> kPersLuftrate = {"Keine", "36.0 Kat I", "25.2 Kat II", "14.4 Kat III",
                                                "9.0 Kat IV"};
const std::vector<std::string> kEmissKlasse = {"Sehr schadstoffarm", "Schadstoffarm",
                                               "Nicht schadstoffarm"};
const std::vector<std::string> kGebLuftrate = {"Keine", "3.60 Kat I", "2.52 Kat II", "1.44 Kat III",
                                               "1.08 Kat IV"};
const std::vector<std::string> kRauchen = {"Keine", "1.80 Einzelbüro", "1.80 Großraumbüro",
                                           "12.96 Konferenzraum", "18.00 Restaurant"};
const std::vector<std::string> kAddition = {"lin Linear", "log Logarithmisch", "max  Maximum"};

// Names used when the lists 1016 and 1017 are rebuilt.
constexpr const char* kKategorie[] = {"I", "II", "III", "IV"};
constexpr const char* kRaumart[] = {"Einzelbüro", "Großraumbüro", "Konferenzraum", "Restaurant"};
constexpr int kKatIV = 4;  // no smoking rates for this category

Group gruppe(std::string title, std::vector<Row> rows, int column) {
    Group g;
    g.title = std::move(title);
    g.rows = std::move(rows);
    g.column = column;
    return g;
}

DialogTemplate HygAuslTemplate() {
    DialogTemplate t;
    t.id = R::IDD;
    t.caption = "HygAusl";

    Row gewaehlt;
    gewaehlt.cells = {label("Personenluftrate gewählt:"), cell(checkBoxDef(R::IDC_ERRECHNET)),
                      cell(comboDef(R::IDC_PERSLUFTRATEGEW, kPersLuftrate)), label("[m³/(h Pers)]")};

    t.groups = {
        gruppe("Raumbeschreibung",
               {row("Raumnummer:", editDef(R::IDC_RAUMNR)),
                row("Raumbezeichnung:", editDef(R::IDC_RAUMBEZ))},
               0),
        gruppe("Raumgeometrie",
               {row("Umschließungsfläche:", editDef(R::IDC_UMSCHLFLAECHE, RightAlign), "[m²]"),
                row("FB-Fläche:", editDef(R::IDC_FBFLAECHE, RightAlign), "[m²]"),
                row("li. Höhe:", editDef(R::IDC_HOEHE, RightAlign), "[m]"),
                row("Möblierung:", editDef(R::IDC_MOEBLIERUNG, RightAlign), "[%]")},
               0),
        gruppe("Personenluftrate",
               {row("Anzahl der Personen:", editDef(R::IDC_ANZPERS, RightAlign), "[-]"),
                row("Belegungsfläche:", comboDef(R::IDC_BELEGFLAECHE, kBelegFlaeche), "[m²/Pers]"),
                row("Alter der Personen:", dropListDef(R::IDC_ALTER, kAlter), "[Jahre]"),
                row("Aktivität:", comboDef(R::IDC_AKTIVITAET, kAktivitaet)),
                row("CO2-Konzentration Zuluft:", comboDef(R::IDC_CO2ZU, kCO2Zu, Sorted), "[ppm]"),
                row("CO2-Auslegungskonzentration:", comboDef(R::IDC_CO2AUSLEG, kCO2Ausleg), "[ppm]"),
                row("CO2-Anfangskonzentr. Raumluft:", comboDef(R::IDC_CO2ANF, kCO2Anf, Sorted), "[ppm]"),
                row("Belegungszeit im Raum:", editDef(R::IDC_BELEGZEIT), "[min]"),
                row("Personenluftrate errechnet:", resultDef(R::IDC_PERSLUFTRATEERR), "[m³/(h Pers)]"),
                gewaehlt,
                row("Prozentsatz der Unzufriedenen:", resultDef(R::IDC_PROZUNZUF), "[%]")},
               0),
        gruppe("Gebäudeluftrate",
               {row("Gebäudeemissionen:", dropListDef(R::IDC_EMISSKLASSE, kEmissKlasse), "[-]"),
                row("Gebäudeluftrate:", comboDef(R::IDC_GEBLUFTRATE, kGebLuftrate), "[m³/(h m²)]"),
                row("Raucherlaubnis:", comboDef(R::IDC_RAUCHEN, kRauchen), "[m³/(h m²)]")},
               1),
        gruppe("Ergebnisse",
               {row("Raumvolumen:", resultDef(R::IDC_VOLRAUM), "[m³]"),
                row("Raumluftvolumen:", resultDef(R::IDC_VOLRAUMLUFT), "[m³]"),
                row("Anzahl Personen:", resultDef(R::IDC_PERSGESAMT), "[-]"),
                row("Volumenstrom für Personen:", resultDef(R::IDC_VOLPERS), "[m³/h]"),
                row("Volumenstrom für Gebäude:", resultDef(R::IDC_VOLGEB), "[m³/h]"),
                row("Art der Addition:", comboDef(R::IDC_ADDITION, kAddition, Sorted)),
                row("Volumenstrom gesamt:", resultDef(R::IDC_VOLGESAMT, Bold), "[m³/h]"),
                row("Raumluftwechsel n:", resultDef(R::IDC_LW, RightAlign), "[1/h]"),
                row("Mindestwert nach EN 16798-1:", resultDef(R::IDC_VOLMIN, RightAlign), "[m³/h]"),
                row("Max/Mittel CO2-Konzentration:", resultDef(R::IDC_CO2KONZ, RightAlign), "[ppm]")},
               1),
    };
    t.buttons = {buttonDef(R::IDC_BERECHNEN, "&Berechnen"), buttonDef(R::IDC_ALLES_KOPIEREN, "Alles &kopieren"),
                 buttonDef(R::IDC_N_KOPIEREN, "&n Kopieren"), buttonDef(R::IDC_ZUR_ZONE, "Zur Lüftungszone")};
    return t;
}

struct Tooltip {
    int id;
    const char* text;
};
const Tooltip kTooltips[] = {
    {R::IDC_UMSCHLFLAECHE,
     "Nur für Fensterlüftung benötigt. Für kubische Räume: FBUmfang*Höhe+2*FBFläche. quad = für "
     "quadr. FB-Fläche"},
    {R::IDC_HOEHE, "Für schräge Deckenfläche mittl. Höhe = VolRaum_tats./FBFläche"},
    {R::IDC_ERRECHNET, "Haken für errechnete Personenluftrate setzen"},
    {R::IDC_VOLGESAMT,
     "Rot bedeutet Unterschreitung nach EN 16798-1 der Mindestluftrate für Personen oder "
     "Baustoffemissionen"},
    {R::IDC_VOLMIN, "Nach EN 16798-1 Maximum aus Mindestluftrate für Personen oder Baustoffemissionen"},
    {R::IDC_ALTER, "Jahrgangsstufe für VDI 6040-2"},
    {R::IDC_AKTIVITAET, "Alternativ: Eingabe CO2-Produktion in l/(h Pers.)"},
};

// Result statics that are always blue; 1035 and 1036 follow the minimum.
constexpr int kBlaueErgebnisse[] = {R::IDC_PERSLUFTRATEERR, R::IDC_PROZUNZUF, R::IDC_VOLRAUM,
                                    R::IDC_VOLRAUMLUFT,     R::IDC_PERSGESAMT, R::IDC_VOLPERS,
                                    R::IDC_VOLGEB,          R::IDC_VOLMIN,     R::IDC_CO2KONZ};

}  // namespace

CTabRaum::CTabRaum() : Seite(platform::cachedTemplate(HygAuslTemplate)) {
    // What the data exchange strings hold until the first refresh.
    edit(IDC_RAUMNR).setText("RaumNr");
    edit(IDC_RAUMBEZ).setText("RaumBez");

    onSelChange(IDC_EMISSKLASSE, &CTabRaum::OnSelChangeEmissKlasse);
    onSelChange(IDC_GEBLUFTRATE, &CTabRaum::OnSelChangeGebLuftrate);
    onClicked(IDC_ERRECHNET, &CTabRaum::OnClickedErrechnet);
    onClicked(IDC_BERECHNEN, &CTabRaum::OnBerechnen);
    onClicked(IDC_ALLES_KOPIEREN, &CTabRaum::OnAllesKopieren);
    onClicked(IDC_N_KOPIEREN, &CTabRaum::OnNKopieren);
    onClicked(IDC_ZUR_ZONE, &CTabRaum::OnZurLueftungszone);
}

void CTabRaum::OnInitDialog() {
    for (const auto& t : kTooltips) control(t.id).setTooltip(t.text);
    UpdateDisplay();
    if (SeiteFeuAusl) SeiteFeuAusl->SetRaum(&Daten);
    if (SeiteDrehKipp) SeiteDrehKipp->SetRaum(&Daten);
}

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
    OnSelChangeEmissKlasse();
    combo(IDC_GEBLUFTRATE).setCurSel(d.KatIdx);
    if (d.KatIdx >= 0) OnSelChangeGebLuftrate();
    else combo(IDC_GEBLUFTRATE).setText(d.GebLuftrateText);
    showPreset(*this, IDC_RAUCHEN, d.RauchIdx, d.RauchText);
    combo(IDC_ADDITION).setCurSel(d.AdditionArt);

    edit(IDC_UMSCHLFLAECHE).setText(formatFixed(d.UmschlFlaeche, 2));
    edit(IDC_FBFLAECHE).setText(formatFixed(d.FBFlaeche, 2));
    edit(IDC_HOEHE).setText(formatFixed(d.Hoehe, 2));
    edit(IDC_MOEBLIERUNG).setText(formatFixed(d.Moeblierung, 1));
    edit(IDC_ANZPERS).setText(formatFixed(d.AnzPers, 1));
    edit(IDC_BELEGZEIT).setText(formatInt(d.BelegZeit));

    const bool ausBilanz = (d.Merker & 1) != 0;
    checkBox(IDC_ERRECHNET).setChecked(ausBilanz);
    control(IDC_PERSLUFTRATEGEW).enable(!ausBilanz);
    if (!ausBilanz) showPreset(*this, IDC_PERSLUFTRATEGEW, d.PersLuftrateIdx, d.PersLuftrateText);

    edit(IDC_RAUMNR).setText(d.RaumNr);
    edit(IDC_RAUMBEZ).setText(d.RaumBez);
}

// The building-rate entries carry the rates of the chosen emission class.
void CTabRaum::OnSelChangeEmissKlasse() {
    const int klasse = combo(IDC_EMISSKLASSE).curSel();
    Combo& geb = combo(IDC_GEBLUFTRATE);
    geb.resetContent();
    geb.addString("Keine");
    for (int kat = 1; kat <= 4; ++kat)
        geb.addString(formatFixed(LuftrateGebaeude(kat, klasse), 2) + " Kat " + kKategorie[kat - 1]);
    geb.setCurSel(0);
    OnSelChangeGebLuftrate();
}

// The smoking entries carry the rates of the chosen category; Kat IV has none.
void CTabRaum::OnSelChangeGebLuftrate() {
    const int kat = combo(IDC_GEBLUFTRATE).curSel();
    Combo& rauch = combo(IDC_RAUCHEN);
    rauch.resetContent();
    rauch.addString("Keine");
    if (kat < kKatIV) {
        for (int art = 1; art <= 4; ++art)
            rauch.addString(formatFixed(LuftrateRauchen(kat, art), 2) + " " + kRaumart[art - 1]);
    }
    rauch.setCurSel(0);
}

// The record changes only at the next input read.
void CTabRaum::OnClickedErrechnet() {
    control(IDC_PERSLUFTRATEGEW).enable(!checkBox(IDC_ERRECHNET).checked());
}

std::optional<Rgb> CTabRaum::textColor(int id) const {
    std::optional<Rgb> farbe = Seite::textColor(id);
    if (id == IDC_VOLGESAMT || id == IDC_LW) return Daten.BelowMinimum() ? kRed : kBlue;
    for (int blau : kBlaueErgebnisse)
        if (id == blau) return kBlue;
    return farbe;
}

void CTabRaum::OnBerechnen() { Berechnen(); }

void CTabRaum::OnAllesKopieren() {
    std::string text;
    Serialize(text, 0);
    InZwischenablage(*this, text);
}

void CTabRaum::OnNKopieren() {
    Berechnen();
    InZwischenablage(*this, formatFixed(Daten.LW, 2));
}

void CTabRaum::OnZurLueftungszone() {
    Berechnen();
    InZwischenablage(*this, Daten.zoneRow());
}

void CTabRaum::Serialize(std::string& text, int mode) {
    Berechnen();
    if (mode == 1) {
        text.clear();  // the room's block starts the file
        Daten.appendBlock(text);
    }
    else if (mode == 0) text = Daten.copyLine();
}

std::size_t CTabRaum::Parse(const std::string& text, std::size_t pos) { return Daten.parseBlock(text, pos); }
