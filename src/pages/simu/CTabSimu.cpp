#include "pages/simu/CTabSimu.h"

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"

using namespace platform;

namespace {

// Number fields and results stand right-aligned.
constexpr unsigned Zahl = RightAlign;

}  // namespace

DialogTemplate CTabSimu::makeTemplate() {
    // edit, combo, result and button are also members of the dialog: name the builders fully.
    DialogTemplate t;
    t.id = IDD;
    t.caption = "Simu";

    Group raum{"Raumdaten",
               {
                   row("Raumnummer:", platform::resultDef(IDC_RAUMNR)),
                   row("Raumbezeichnung:", platform::resultDef(IDC_RAUMBEZ)),
                   row("Raumluftvolumen:", platform::resultDef(IDC_VOLRAUMLUFT, Zahl), "[m³]"),
               },
               {},
               0};

    Group personen{"Personendaten",
                   {
                       row("Anzahl der Personen:", platform::editDef(IDC_ANZPERS, Zahl), "[-]"),
                       row("Alter der Personen:",
                           dropListDef(IDC_ALTER, {"< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15",
                                                "Jahrgangsstufe 1-4", "Jahrgangsstufe 5-13"}),
                           "[Jahre]"),
                       row("Aktivität:",
                           platform::comboDef(IDC_AKTIVITAET, {"Ruhe", "Leicht", "Mäßig", "Intensiv",
                                                  "CO2 20 l/(h Pers.) NWG u. WZ", "CO2 13,6 l/(h Pers.) SZ",
                                                  "Unterrichtsraum", "Aufenthaltsraum", "Bewegungsraum"}),
                           "[-]"),
                       row("Belegungszeit im Raum:", platform::editDef(IDC_BELEGZEIT, Zahl), "[min]"),
                   },
                   {},
                   0};

    Group co2{"CO2-Daten",
              {
                  row("CO2-Konzentration Zuluft:",
                      platform::comboDef(IDC_CO2ZU, {"450 normale Außenluft", "600 verkehrsreich"}, Sorted), "[ppm]"),
                  row("CO2-Anfangskonzentr. Raumluft:", platform::comboDef(IDC_CO2ANF, {"450 durchlüftet"}, Sorted),
                      "[ppm]"),
              },
              {},
              0};

    // The installed flow stands below the CO2 box, outside any group box.
    Group zuluft{"", {row("Zuluftvolumenstrom installiert:", platform::editDef(IDC_VOLZU, Zahl), "[m³/h]")}, {}, 0};

    Group qualitaet{"Ergebniss Raumluftqualität",
                    {
                        row("CO2-Endkonzentration Raumluft:", platform::resultDef(IDC_CO2END, Zahl), "[ppm]"),
                        row("CO2-Mittelkonzentration Raumluft:", platform::resultDef(IDC_CO2MITTEL, Zahl), "[ppm]"),
                        row("Luftwechselrate:", platform::resultDef(IDC_LW, Zahl), "[1/h]"),
                        row("Personenluftrate:", platform::resultDef(IDC_PERSLUFTRATE, Zahl), "[m³/(h Pers.)]"),
                        row("Prozentsatz der Unzufriedenen:", platform::resultDef(IDC_PROZUNZUF, Zahl), "[%]"),
                    },
                    {},
                    0};

    Group zustand{"Zuluftzustand",
                  {
                      row("Luftdruck:", platform::editDef(IDC_LUFTDRUCK, Zahl), "[hPa]"),
                      row("Zulufttemperatur in den Raum:", platform::editDef(IDC_TEMPZU, Zahl), "[°C]"),
                      row("Zuluftfeuchtegehalt in den Raum:", platform::editDef(IDC_FEUCHTEZU, Zahl), "[g/kg]"),
                      row("relative Zuluftfeuchte:", platform::resultDef(IDC_PHIZU, Zahl), "[%]"),
                  },
                  {},
                  1};

    Group parameter{"Raumparameter",
                    {
                        row("Fakktor Feuchtespeicherung:", platform::editDef(IDC_FAKTSPEICH, Zahl), "[-]"),
                        row("Raumlufttemperatur:", platform::editDef(IDC_TEMPRAUM, Zahl), "[°C]"),
                        row("Feuchtelast in Belegungszeit:", platform::editDef(IDC_FEUCHTELAST, Zahl), "[g/h]"),
                        row("relative Anfangsluftfeuchte:", platform::editDef(IDC_PHIANF, Zahl), "[%]"),
                        row("absoluter Anfangsfeuchtegehalt:", platform::resultDef(IDC_FEUCHTEANF, Zahl), "[g/kg]"),
                    },
                    {},
                    1};

    Group feuchte{"Ergebnis Raumluftfeuchte/Lüftungsheizlast",
                  {
                      row("relative Endluftfeuchte:", platform::resultDef(IDC_PHIEND, Zahl), "[%]"),
                      row("absoluter Endfeuchtegehalt:", platform::resultDef(IDC_FEUCHTEEND, Zahl), "[g/kg]"),
                      row("Lüftungsheizlast trocken:", platform::resultDef(IDC_HEIZLASTTROCKEN, Zahl), "[W]"),
                      row("Lüftungsheizlast feucht:", platform::resultDef(IDC_HEIZLASTFEUCHT, Zahl), "[W]"),
                      row("Lüftungsheizlast gesamt:", platform::resultDef(IDC_HEIZLASTGESAMT, Zahl), "[W]"),
                  },
                  {},
                  1};

    t.groups = {raum, personen, co2, zuluft, qualitaet, zustand, parameter, feuchte};
    t.buttons = {
        platform::buttonDef(IDC_BERECHNEN, "&Berechnen"),
        platform::buttonDef(IDC_ALLESKOPIEREN, "Alles kopieren"),
        platform::buttonDef(IDC_VOLZUKOPIEREN, "&VolZu kopieren"),
        platform::buttonDef(IDC_ZONE, "Zur Lüftungszone"),
    };
    t.tabOrder = {IDC_ANZPERS,  IDC_ALTER,     IDC_AKTIVITAET, IDC_BELEGZEIT,     IDC_LUFTDRUCK,
                  IDC_TEMPZU,   IDC_FEUCHTEZU, IDC_FAKTSPEICH, IDC_TEMPRAUM,      IDC_FEUCHTELAST,
                  IDC_PHIANF,   IDC_CO2ZU,     IDC_CO2ANF,     IDC_VOLZU,         IDC_BERECHNEN,
                  IDC_ALLESKOPIEREN, IDC_VOLZUKOPIEREN, IDC_ZONE};
    return t;
}

CTabSimu::CTabSimu() : Seite(platform::cachedTemplate(makeTemplate)) {
    onClicked(IDC_BERECHNEN, &CTabSimu::OnBerechnen);
    onClicked(IDC_ALLESKOPIEREN, &CTabSimu::OnAllesKopieren);
    onClicked(IDC_VOLZUKOPIEREN, &CTabSimu::OnVolZuKopieren);
    onClicked(IDC_ZONE, &CTabSimu::OnZurLueftungszone);
}

void CTabSimu::OnInitDialog() {
    control(IDC_CO2MITTEL).setTooltip("innerhalb der Belegungszeit");
    control(IDC_PHIEND).setTooltip("sollte zwischen 40 und 60 % liegen");
    control(IDC_TEMPZU).setTooltip("Aussenlufttemp. oder aus Wärmerückgewinnung");
    control(IDC_FEUCHTEZU).setTooltip("Aussenluftfeuchtegehalt oder aus Feuchterückgewinnung");
    control(IDC_FAKTSPEICH)
        .setTooltip("= 0: Keine, = 1: Nur Raumluft, = 10: Raumluft und alle Bauteile, "
                    "= 9*(1-A0/ARU)+1 A0 [m² ohne Speicherung] ARU [m² Raumumschl.]");
    control(IDC_FEUCHTELAST)
        .setTooltip("tägl. Feuchtelast auf BelegZeit = tägl. mittl. Feuchtelast * 1440/BelegZeit");
    UpdateDisplay();
}

void CTabSimu::UpdateDisplay() {
    combo(IDC_ALTER).setCurSel(Daten.AlterIdx);
    showPreset(*this, IDC_AKTIVITAET, Daten.AktIdx, Daten.AktText);
    showPreset(*this, IDC_CO2ZU, Daten.CO2ZuIdx, Daten.CO2ZuText);
    showPreset(*this, IDC_CO2ANF, Daten.CO2AnfIdx, Daten.CO2AnfText);
    edit(IDC_ANZPERS).setText(formatFixed(Daten.AnzPers, 1));
    edit(IDC_BELEGZEIT).setText(formatInt(Daten.BelegZeit));
    edit(IDC_VOLZU).setText(formatFixed(Daten.VolZu, 1));
    edit(IDC_LUFTDRUCK).setText(formatFixed(Daten.Luftdruck, 0));
    edit(IDC_TEMPZU).setText(formatFixed(Daten.TempZu, 1));
    edit(IDC_FEUCHTEZU).setText(formatFixed(Daten.FeuchteZu, 1));
    edit(IDC_FAKTSPEICH).setText(formatFixed(Daten.FaktSpeich, 1));
    edit(IDC_TEMPRAUM).setText(formatFixed(Daten.TempRaum, 1));
    edit(IDC_FEUCHTELAST).setText(formatFixed(Daten.FeuchteLast, 0));
    edit(IDC_PHIANF).setText(formatFixed(Daten.PhiAnf, 0));
}

void CTabSimu::Serialize(std::string& text, int mode) {
    Berechnen();
    if (mode == 1) {
        Daten.appendBlock(text);
    } else {
        // Without a room there is no line to give.
        text = Daten.Raum ? Daten.copyLine(*Daten.Raum) : std::string();
    }
}

std::size_t CTabSimu::Parse(const std::string& text, std::size_t pos) { return Daten.parseBlock(text, pos); }

std::optional<Rgb> CTabSimu::textColor(int id) const {
    switch (id) {
        case IDC_VOLZU: return kBlack;
        case IDC_CO2END:
        case IDC_CO2MITTEL:
        case IDC_LW:
        case IDC_PERSLUFTRATE:
        case IDC_PROZUNZUF:
        case IDC_PHIZU:
        case IDC_FEUCHTEANF:
        case IDC_PHIEND:
        case IDC_FEUCHTEEND:
        case IDC_HEIZLASTTROCKEN:
        case IDC_HEIZLASTFEUCHT:
        case IDC_HEIZLASTGESAMT: return kBlue;
        default: return Seite::textColor(id);
    }
}

std::optional<Rgb> CTabSimu::backColor(int id) const {
    if (id == IDC_VOLZU) return kYellow;
    return Seite::backColor(id);
}

void CTabSimu::OnBerechnen() { Berechnen(); }

void CTabSimu::OnAllesKopieren() {
    std::string text;
    Serialize(text, 0);
    if (Daten.Raum) InZwischenablage(*this, text);
}

void CTabSimu::OnVolZuKopieren() {
    Berechnen();
    InZwischenablage(*this, Daten.volZuText());
}

void CTabSimu::OnZurLueftungszone() {
    Berechnen();
    if (Daten.Raum) InZwischenablage(*this, Daten.zoneRow(*Daten.Raum));
}
