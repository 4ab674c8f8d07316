#include "pages/drehkipp/CTabDrehKipp.h"

#include <initializer_list>
#include <utility>

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"

namespace drehkipp {

namespace {

using namespace platform;

Group gruppe(std::string title, std::vector<Row> rows, int column = 0) {
    Group g;
    g.title = std::move(title);
    g.rows = std::move(rows);
    g.column = column;
    return g;
}

// Keyboard order: the inputs in template order, then the buttons in the order
// they were placed, which differs from how they stand on the form.
void sammleEingaben(const std::vector<Group>& groups, std::vector<int>& out) {
    for (const auto& g : groups) {
        for (const auto& r : g.rows)
            for (const auto& c : r.cells) {
                if (!c.isControl) continue;
                const ControlKind k = c.control.kind;
                if (k == ControlKind::Edit || k == ControlKind::Combo || k == ControlKind::Radio)
                    out.push_back(c.control.id);
            }
        sammleEingaben(g.groups, out);
    }
}

}  // namespace

DialogTemplate Vorlage() {
    DialogTemplate t;
    t.id = IDD_DREHKIPP;

    t.groups.push_back(gruppe("Raumdaten", {
        row("Raumnummer:", resultDef(IDC_RAUMNR)),
        row("Raumbezeichnung:", resultDef(IDC_RAUMBEZ)),
        row("Umschließungsfläche:", resultDef(IDC_UMSCHLFLAECHE, RightAlign), "[m²]"),
        row("Raumluftvolumen:", resultDef(IDC_VOLRAUMLUFT, RightAlign), "[m³]"),
    }));

    t.groups.push_back(gruppe("Allgemein", {
        row("Außenlufttemperatur:", editDef(IDC_TEMPAUSSEN, RightAlign), "[°C]"),
        row("Raumlufttemperatur:", editDef(IDC_TEMPRAUM, RightAlign), "[°C]"),
        row("Windgeschwindigkeit:", editDef(IDC_WINDGESCHW, RightAlign), "[m/s]"),
        row("Höhe der Lüftungszone:", editDef(IDC_HOEHELZ, RightAlign), "[m]"),
        row("Rauheitsparameter:",
            comboDef(IDC_RAUHEIT,
                  {"0.03 Keine Abschirmung (offene Lage)", "0.25 Mittlere Abschirmung (normale Lage)",
                   "0.50 Starke Abschirmung (abgeschirmte Lage)"},
                  Sorted | Wide),
            "[m]"),
    }));

    Row fensterArt;
    fensterArt.cells.push_back(cell(radioGroupDef(IDC_FENSTERART, {{IDC_GANZOFFEN, "ganz geöffnet"},
                                                                {IDC_DREHFENSTER, "Drehfenster"},
                                                                {IDC_KIPPFENSTER, "Kippfenster"}})));
    t.groups.push_back(gruppe("Fensteröffnung", {
        row("Öffnungs-Breite:", editDef(IDC_OEFFBREITE, RightAlign), "[m]"),
        row("Öffnungs-Höhe:", editDef(IDC_OEFFHOEHE, RightAlign), "[m]"),
        row("Öffnungs-Weite:", editDef(IDC_OEFFWEITE, RightAlign), "[cm]"),
        row("Fensteranzahl:", editDef(IDC_FENSTERANZ, RightAlign)),
        fensterArt,
        row("Lüftungsdauer:", editDef(IDC_LUEFTDAUER, RightAlign), "[min]"),
    }));

    t.groups.push_back(gruppe("Wärmequellen (WQ) und sonstige Volumenströme", {
        row("Anz. Personen:", editDef(IDC_ANZPERS, RightAlign), "[-]"),
        row("",
            comboDef(IDC_AKTIVITAET,
                  {"0", "Akt. I VDI2078 Entspannt sitzend", "Akt. II Sitzend (Büro, Schule)",
                   "Akt. III Stehend (Einkaufen, Leichtindustrie)",
                   "Akt. IV Stehend (Verkäufer, Arbeit an Maschinen)"},
                  Wide),
            "[-, W/Pers]"),
        row("konv. WQ:", editDef(IDC_KONVWQ, RightAlign), "[W]"),
        row("Infiltration:", editDef(IDC_INFILTRATION, RightAlign), "[m³/h]"),
        row("Soll-Volumenstrom:", editDef(IDC_VOLSOLL, RightAlign), "[m³/h]"),
    }, 1));

    Row nachLueftung;
    nachLueftung.cells = {label("Raumlufttemperatur"), cell(editDef(IDC_ZEITNACHLUEFT, RightAlign)),
                          label("min nach Lüftung:"), cell(resultDef(IDC_TEMPNACH, RightAlign)), label("[°C]")};
    Group ergebnisse = gruppe("Ergebnisse", {
        row("freie Öffnungsfläche:", resultDef(IDC_OEFFFLAECHE, RightAlign), "[m²]"),
    }, 1);
    ergebnisse.groups.push_back(gruppe("ohne Raumlufttemperaturänderung", {
        row("Volumenstrom:", resultDef(IDC_VOLFENSTER, RightAlign), "[m³/h]"),
        row("Zeit für 1 LW / Luftwechsel:", resultDef(IDC_LW, RightAlign), "[min / 1/h]"),
    }, 1));
    ergebnisse.groups.push_back(gruppe("mit Raumlufttemperaturänderung", {
        row("Raumlufttemperatur am Lüftungsende:", resultDef(IDC_TEMPENDE, RightAlign), "[°C]"),
        row("mittlerer Volumenstrom VolFE:", resultDef(IDC_VOLFE, Bold | RightAlign), "[m³/h]"),
        row("Zeit für 1 LW / mittlerer Luftwechsel:", resultDef(IDC_LWMITTEL, RightAlign), "[min / 1/h]"),
        row("Minderung wg. TempÄnderung:", resultDef(IDC_MINDERUNG, RightAlign), "[%]"),
        nachLueftung,
        row("min. Öffnungszeiten am Tag (manuelle FELü):", resultDef(IDC_OEFFZEITTAG, RightAlign), "[min/d]"),
        row("min. Öffnungszeiten in der Std (autom. FELü):", resultDef(IDC_OEFFZEITSTD, RightAlign), "[min/h]"),
    }, 1));
    t.groups.push_back(std::move(ergebnisse));

    t.buttons = {buttonDef(IDC_BERECHNEN, "&Berechnen"), buttonDef(IDC_ALLESKOPIEREN, "Alles kopieren"),
                 buttonDef(IDC_VOLFEKOPIEREN, "VolFE kopieren"), buttonDef(IDC_ZONE, "Zur Lüftungszone")};

    sammleEingaben(t.groups, t.tabOrder);
    for (int id : {IDC_BERECHNEN, IDC_ALLESKOPIEREN, IDC_ZONE, IDC_VOLFEKOPIEREN}) t.tabOrder.push_back(id);
    return t;
}

}  // namespace drehkipp

using namespace drehkipp;

CTabDrehKipp::CTabDrehKipp() : Seite(platform::cachedTemplate(Vorlage)) {
    onClicked(IDC_BERECHNEN, &CTabDrehKipp::OnBerechnen);
    onClicked(IDC_ALLESKOPIEREN, &CTabDrehKipp::OnAllesKopieren);
    onClicked(IDC_VOLFEKOPIEREN, &CTabDrehKipp::OnVolFEKopieren);
    onClicked(IDC_ZONE, &CTabDrehKipp::OnZurLueftungszone);
    onClicked(IDC_GANZOFFEN, &CTabDrehKipp::OnFensterArt);
    onClicked(IDC_DREHFENSTER, &CTabDrehKipp::OnFensterArt);
    onClicked(IDC_KIPPFENSTER, &CTabDrehKipp::OnFensterArt);
}

void CTabDrehKipp::OnInitDialog() {
    static constexpr std::pair<int, const char*> kTooltips[] = {
        {IDC_TEMPRAUM, "Für Berechnung der Raumlufttemperaturänderung wird dieser Wert gleich der mittleren "
                       "raumseitigen Oberflächentemperatur gesetzt."},
        {IDC_WINDGESCHW, "Beachte Zusammenhang mit Infiltration."},
        {IDC_OEFFBREITE, "Maueröffnungsmaß abzüglich Rahmen."},
        {IDC_OEFFHOEHE, "Maueröffnungsmaß abzüglich Rollladenkasten und Rahmen."},
        {IDC_OEFFWEITE, "Tiefe der lichten Öffnung am oberen Ende des Fensterflügels."},
        {IDC_FENSTERANZ, "Nur in eine Fassadenrichtung."},
        {IDC_LUEFTDAUER, "Nur für Raumlufttemperaturänderung benötigt."},
        {IDC_KONVWQ, "Z.B. konvektive Restwärme des ausgeschalteten Heizkörpers"},
        {IDC_VOLSOLL, "Nur für Öffnungszeiten benötigt. Z.B. Maximum (HygAusl, FeuAusl)."},
        {IDC_OEFFZEITTAG, "mehrmals täglich gleichmäßig verteilen (z.B. 2-3mal)"},
    };
    for (const auto& [id, text] : kTooltips) control(id).setTooltip(text);
    UpdateDisplay();
}

void CTabDrehKipp::UpdateDisplay() {
    const DrehKippDaten& d = Daten;
    control(IDC_OEFFWEITE).enable(d.FensterArt != 0);
    showPreset(*this, IDC_RAUHEIT, d.RauhIdx, d.RauhText);
    showPreset(*this, IDC_AKTIVITAET, d.AktIdx, d.AktText);
    edit(IDC_TEMPAUSSEN).setText(formatFixed(d.TempAussen, 1));
    edit(IDC_TEMPRAUM).setText(formatFixed(d.TempRaum, 1));
    edit(IDC_WINDGESCHW).setText(formatFixed(d.WindGeschw, 1));
    edit(IDC_HOEHELZ).setText(formatFixed(d.HoeheLZ, 2));
    edit(IDC_OEFFBREITE).setText(formatFixed(d.OeffBreite, 2));
    edit(IDC_OEFFHOEHE).setText(formatFixed(d.OeffHoehe, 2));
    edit(IDC_OEFFWEITE).setText(formatFixed(d.OeffWeite, 0));
    edit(IDC_FENSTERANZ).setText(formatInt(d.FensterAnz));
    edit(IDC_LUEFTDAUER).setText(formatInt(d.LueftDauer));
    edit(IDC_ANZPERS).setText(formatInt(d.AnzPers));
    edit(IDC_KONVWQ).setText(formatFixed(d.KonvWQ, 0));
    edit(IDC_INFILTRATION).setText(formatFixed(d.Infiltration, 0));
    edit(IDC_VOLSOLL).setText(formatFixed(d.VolSoll, 0));
    edit(IDC_ZEITNACHLUEFT).setText(formatInt(d.ZeitNachLueft));
    radio(IDC_FENSTERART).setValue(d.FensterArt);
}

void CTabDrehKipp::Serialize(std::string& text, int mode) {
    Berechnen();
    if (mode == 1) Daten.appendBlock(text);
    else text = Daten.copyLine();
}

std::size_t CTabDrehKipp::Parse(const std::string& text, std::size_t pos) {
    return Daten.parseBlock(text, pos);
}

std::optional<platform::Rgb> CTabDrehKipp::textColor(int id) const {
    switch (id) {
        case IDC_OEFFFLAECHE:
        case IDC_VOLFENSTER:
        case IDC_LW:
        case IDC_TEMPENDE:
        case IDC_VOLFE:
        case IDC_LWMITTEL:
        case IDC_MINDERUNG:
        case IDC_TEMPNACH:
        case IDC_OEFFZEITTAG:
        case IDC_OEFFZEITSTD:
            return platform::kBlue;
        default:
            return Seite::textColor(id);
    }
}

void CTabDrehKipp::OnBerechnen() { Berechnen(); }

// The copies take the record as it is, also when the calculation stopped with a message.
// Without the room there is no line to give: the copies copy nothing.
void CTabDrehKipp::OnAllesKopieren() {
    std::string text;
    Serialize(text, 0);
    if (Daten.Raum) InZwischenablage(*this, text);
}

void CTabDrehKipp::OnVolFEKopieren() {
    Berechnen();
    InZwischenablage(*this, Daten.volFEText());
}

void CTabDrehKipp::OnZurLueftungszone() {
    Berechnen();
    if (Daten.Raum) InZwischenablage(*this, Daten.zoneRow());
}

void CTabDrehKipp::OnFensterArt() { control(IDC_OEFFWEITE).enable(radio(IDC_FENSTERART).value() != 0); }
