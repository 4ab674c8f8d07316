#include "pages/feuausl/CFeuAusl.h"

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/feuausl/DlgWDPNEList.h"
#include "platform/Platform.h"

using namespace feuausl;
using namespace platform;

namespace {

constexpr unsigned kFeld = RightAlign;
constexpr unsigned kErgebnis = RightAlign;

// Result statics, all shown in blue.
constexpr int kErgebnisse[] = {
    IDC_FEUCHTEAUSSEN, IDC_SAETTFEUCHTEAUSSEN, IDC_TEMPZU,          IDC_FEUCHTEZU,
    IDC_FEUCHTELASTTAG, IDC_TEMPOBERFL,        IDC_FEUCHTEKRIT,     IDC_PHIKRITRAUM,
    IDC_VOLFL,          IDC_HEIZLASTTROCKEN,   IDC_HEIZLASTFEUCHT,  IDC_HEIZLASTGESAMT,
};

Row zeile(std::vector<Cell> cells) { return Row{std::move(cells)}; }

}  // namespace

DialogTemplate feuausl::FeuAuslTemplate() {
    DialogTemplate t;
    t.id = IDD_FEUAUSL;

    Group raumdaten{"Raumdaten", {}, {}, 0};
    raumdaten.rows = {
        row("Raumnummer:", resultDef(IDC_RAUMNR)),
        row("Raumbezeichnung:", resultDef(IDC_RAUMBEZ)),
        row("Raumluftvolumen:", resultDef(IDC_RAUMVOLUMEN, kErgebnis), "[m³]"),
        row("Fußbodenfläche:", resultDef(IDC_RAUMFLAECHE, kErgebnis), "[m²]"),
    };

    // The pressure pair: each radio button stands for the field behind it.
    Group aussen{"Außenparameter", {}, {}, 0};
    aussen.rows = {
        row("außenseitige Temperatur:", editDef(IDC_TEMPAUSSEN, kFeld), "[°C]"),
        row("relative Außenluftfeuchte:", editDef(IDC_PHIAUSSEN, kFeld), "[%]"),
        zeile({cell(radioGroupDef(IDC_HOEHENLAGE_RADIO,
                               {{IDC_HOEHENLAGE_RADIO, "&Höhenlage:"}, {IDC_LUFTDRUCK_RADIO, "&Luftdruck:"}})),
               cell(editDef(IDC_HOEHENLAGE, kFeld)), label("[m]"), cell(editDef(IDC_LUFTDRUCK, kFeld)),
               label("[hPa]")}),
        row("absoluter Außenluftfeuchtegehalt:", resultDef(IDC_FEUCHTEAUSSEN, kErgebnis), "[g/kg]"),
        row("Sättigungsfeuchtegehalt:", resultDef(IDC_SAETTFEUCHTEAUSSEN, kErgebnis), "[g/kg]"),
    };

    Group raum{"Raumparameter", {}, {}, 0};
    raum.rows = {
        row("fRsi:", editDef(IDC_FRSI, kFeld), "[-]"),
        row("raumseitige Temperatur:", editDef(IDC_TEMPRAUM, kFeld), "[°C]"),
        row("relative kritische Bauteilfeuchte:", editDef(IDC_PHIKRITBAUTEIL, kFeld), "[%]"),
        zeile({label("Feuchteproduktion")}),
        row("Summe tägliche Andauer:", editDef(IDC_ANDAUER, kFeld), "[min/d]"),
        row("Anzahl Personen:", editDef(IDC_ANZPERS, kFeld), "[-]"),
        row("personenbezogen:",
            comboDef(IDC_PERSLAST,
                  {"0", "Akt. I VDI2078 Entspannt sitzend", "Akt. II Sitzend (Büro, Schule)",
                   "Akt. III Stehend (Einkaufen, Leichtindustrie)",
                   "Akt. IV Stehend (Verkäufer, Arbeit an Maschinen)", "26 Wäschetrocknen",
                   "2,9 Abtrocknen im Bad"}),
            "[-, g/(h P)]"),
        row("Fußbodenfläche der NE:", editDef(IDC_FBFLAECHENE, kFeld), "[m²]"),
        row("flächenbezogen:",
            comboDef(IDC_FLAECHLAST,
                  {"0", "Pflanzen+Sonstiges DIN/TS 4108-8", "DIN 1946-6", "11,11 Klassenraum DIN EN 16798-1",
                   "9,84 Restaurant", "6,0 Einzelbüro", "3,53 Bürolandschaft", "30,0 Sitzungsraum",
                   "3,53 Kaufhaus", "15,79 KITA", "2,12 Wohnung"}),
            "[g/(h m²)]"),
        zeile({label("individuell:"), cell(buttonDef(IDC_BEISPIELE, "Bei&spiele")),
               cell(editDef(IDC_INDIVLAST, kFeld)), label("[g/h]")}),
    };

    Group nachbar{"Nachbarraum", {}, {}, 1};
    nachbar.rows = {
        row("Volumenstrom aus Nachbarraum:", editDef(IDC_VOLNACHBAR, kFeld), "[m³/h]"),
        row("Ablufttemperatur aus Nachbarraum:", editDef(IDC_TEMPNACHBAR, kFeld), "[°C]"),
        row("rel. Abluftfeuchte aus Nachbarraum:", editDef(IDC_PHINACHBAR, kFeld), "[%]"),
    };

    Group zuluft{"Zuluftzustand nach Wärme-/Feuchterückgewinnung", {}, {}, 1};
    zuluft.rows = {
        row("Rückwärmezahl:", editDef(IDC_RUECKWAERME, kFeld), "[%]"),
        row("Rückfeuchtezahl:", editDef(IDC_RUECKFEUCHTE, kFeld), "[%]"),
        row("Ablufttemperatur aus NE oder Raum:", editDef(IDC_TEMPABLUFT, kFeld), "[°C]"),
        row("rel. Abluftfeuchte aus NE oder Raum:", editDef(IDC_PHIABLUFT, kFeld), "[%]"),
        row("Zulufttemperatur in den Raum:", resultDef(IDC_TEMPZU, kErgebnis), "[°C]"),
        row("Zuluftfeuchtegehalt in den Raum:", resultDef(IDC_FEUCHTEZU, kErgebnis), "[g/kg]"),
    };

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
        buttonDef(IDC_BERECHNEN, "&Berechnen"),
        buttonDef(IDC_ALLES_KOPIEREN, "Alles &kopieren"),
        buttonDef(IDC_VOLFL_KOPIEREN, "&VolFL kopieren"),
        buttonDef(IDC_ZUR_LUEFTUNGSZONE, "Zur Lüftungszone"),
    };
    t.tabOrder = {IDC_TEMPAUSSEN,   IDC_PHIAUSSEN,    IDC_HOEHENLAGE_RADIO, IDC_HOEHENLAGE,
                  IDC_LUFTDRUCK,    IDC_FRSI,         IDC_TEMPRAUM,         IDC_PHIKRITBAUTEIL,
                  IDC_ANDAUER,      IDC_ANZPERS,      IDC_PERSLAST,         IDC_FBFLAECHENE,
                  IDC_FLAECHLAST,   IDC_INDIVLAST,    IDC_VOLNACHBAR,       IDC_TEMPNACHBAR,
                  IDC_PHINACHBAR,   IDC_RUECKWAERME,  IDC_RUECKFEUCHTE,     IDC_TEMPABLUFT,
                  IDC_PHIABLUFT,    IDC_BERECHNEN,    IDC_VOLFL_KOPIEREN,   IDC_ALLES_KOPIEREN,
                  IDC_BEISPIELE,    IDC_ZUR_LUEFTUNGSZONE};
    return t;
}

CFeuAusl::CFeuAusl() : Seite(platform::cachedTemplate(FeuAuslTemplate)) {
    onClicked(IDC_BERECHNEN, &CFeuAusl::Berechnen);
    onClicked(IDC_VOLFL_KOPIEREN, &CFeuAusl::OnVolFLKopieren);
    onClicked(IDC_ALLES_KOPIEREN, &CFeuAusl::OnAllesKopieren);
    onClicked(IDC_BEISPIELE, &CFeuAusl::OnBeispiele);
    onClicked(IDC_HOEHENLAGE_RADIO, &CFeuAusl::OnDruckModus);
    onClicked(IDC_LUFTDRUCK_RADIO, &CFeuAusl::OnDruckModus);
    onClicked(IDC_ZUR_LUEFTUNGSZONE, &CFeuAusl::OnZurLueftungszone);
}

void CFeuAusl::OnInitDialog() {
    edit(IDC_FRSI).setTooltip("0,70 Mindestwert nach DIN 4108-2, Wärmeschutz nach DIN 1946-6: 0,59 gering, 0,72 hoch");
    edit(IDC_PHIKRITBAUTEIL).setTooltip("80% Schimmelpilzvermeidung, 100% Tauwasserbildung");
    edit(IDC_INDIVLAST).setTooltip("4,2 Geschirrspülen, 14,6 Kochen mit Erdgas");
    edit(IDC_TEMPABLUFT).setTooltip("die an Wärme-/Feuchterückgewinnung ankommt");
    edit(IDC_PHIABLUFT).setTooltip("die an Wärme-/Feuchterückgewinnung ankommt");
    UpdateDisplay();
}

void CFeuAusl::UpdateDisplay() {
    const FeuAuslDaten& d = Daten;
    radio(IDC_HOEHENLAGE_RADIO).setValue(d.DruckModus);
    edit(IDC_HOEHENLAGE).enable(true);
    edit(IDC_LUFTDRUCK).enable(true);
    if (d.DruckModus == 0) edit(IDC_LUFTDRUCK).enable(false);
    else edit(IDC_HOEHENLAGE).enable(false);

    const struct {
        int id;
        double wert;
        int stellen;
    } felder[] = {
        {IDC_TEMPAUSSEN, d.TempAussen, 1},       {IDC_PHIAUSSEN, d.PhiAussen, 1},
        {IDC_HOEHENLAGE, d.Hoehenlage, 0},       {IDC_LUFTDRUCK, d.Luftdruck, 0},
        {IDC_FRSI, d.fRsi, 2},                   {IDC_TEMPRAUM, d.TempRaum, 1},
        {IDC_PHIKRITBAUTEIL, d.PhiKritBauteil, 0},
    };
    for (const auto& f : felder) edit(f.id).setText(formatFixed(f.wert, f.stellen));
    edit(IDC_ANDAUER).setText(formatInt(d.Andauer));
    const struct {
        int id;
        double wert;
        int stellen;
    } weitere[] = {
        {IDC_ANZPERS, d.AnzPers, 1},         {IDC_FBFLAECHENE, d.FBFlaecheNE, 2},
        {IDC_INDIVLAST, d.IndivLast, 1},     {IDC_VOLNACHBAR, d.VolNachbar, 1},
        {IDC_TEMPNACHBAR, d.TempNachbar, 1}, {IDC_PHINACHBAR, d.PhiNachbar, 1},
        {IDC_RUECKWAERME, d.Rueckwaermezahl, 1}, {IDC_RUECKFEUCHTE, d.Rueckfeuchtezahl, 1},
        {IDC_TEMPABLUFT, d.TempAbluft, 1},   {IDC_PHIABLUFT, d.PhiAbluft, 1},
    };
    for (const auto& f : weitere) edit(f.id).setText(formatFixed(f.wert, f.stellen));

    showPreset(*this, IDC_PERSLAST, d.PersLastIdx, d.PersLastText);
    showPreset(*this, IDC_FLAECHLAST, d.FlaechLastIdx, d.FlaechLastText);
}

// Only the field of the checked button can be edited; the record follows at
// the next input read.
void CFeuAusl::OnDruckModus() {
    const int wahl = radio(IDC_HOEHENLAGE_RADIO).value();
    edit(IDC_LUFTDRUCK).enable(wahl == 1);
    edit(IDC_HOEHENLAGE).enable(wahl == 0);
}

std::optional<Rgb> CFeuAusl::textColor(int id) const {
    for (int e : kErgebnisse)
        if (e == id) return kBlue;
    return Seite::textColor(id);
}

void CFeuAusl::Serialize(std::string& text, int mode) {
    Berechnen();
    if (mode == 1) Daten.appendBlock(text);
    else text = Daten.copyLine();
}

std::size_t CFeuAusl::Parse(const std::string& text, std::size_t pos) { return Daten.parseBlock(text, pos); }

// Without the room there is no line to give: the copies copy nothing.
void CFeuAusl::OnAllesKopieren() {
    std::string text;
    Serialize(text, 0);
    if (Daten.Raum) InZwischenablage(*this, text);
}

void CFeuAusl::OnVolFLKopieren() {
    Berechnen();
    InZwischenablage(*this, Daten.volFLText());
}

void CFeuAusl::OnZurLueftungszone() {
    Berechnen();
    if (Daten.Raum) InZwischenablage(*this, Daten.zoneRow());
}

void CFeuAusl::OnBeispiele() {
    DlgWDPNEList liste(kBeispieleErsteId, kBeispieleAnzahl);
    if (current().runModal(liste) == IDOK) edit(IDC_INDIVLAST).setText(formatFixed(liste.Summe(), 1));
}
