// Input read and calculation command of the HygAusl page.

#include <cmath>
#include <iterator>
#include <string>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/hygausl/CTabRaum.h"

namespace {

using R = CTabRaum;

constexpr int kAlterErwachsen = 5;         // ">= 15"
constexpr int kAlterJahrgang513 = 7;       // "Jahrgangsstufe 5-13"
constexpr int kErsteJahrgangsstufe = 6;
constexpr int kAktNWG = 4;                 // "CO2 20 l/(h Pers.) NWG u. WZ"
constexpr int kAktSZ = 5;                  // "CO2 13,6 l/(h Pers.) SZ"
constexpr int kAktErsteRaumart = 6;        // "Unterrichtsraum" .. "Bewegungsraum"
constexpr int kAktLetzteRaumart = 8;
constexpr int kKeine = 0;                  // "Keine" in 1020 and 1022
constexpr int kMaxBelegZeit = 1440;        // min

// Design-concentration entries 4..9: difference to the supply air and the
// activity they stand for.
struct Kategorie {
    double differenz;  // ppm
    int aktivitaet;
};
constexpr int kErsteKategorie = 4;
constexpr Kategorie kKategorien[] = {
    {550, kAktNWG}, {800, kAktNWG}, {1350, kAktNWG},  // Kat I, II, III-IV NWG u. WZ
    {380, kAktSZ},  {550, kAktSZ},  {950, kAktSZ},    // Kat I, II, III-IV SZ
};

// Room display fields of the other pages.
constexpr int kSimuRaumNr = 1029, kSimuRaumBez = 1030, kSimuVolRaumluft = 1019;
constexpr int kFeuRaumNr = 1055, kFeuRaumBez = 1056, kFeuVolRaumluft = 1057, kFeuFBFlaeche = 1058;
constexpr int kDrehRaumNr = 1042, kDrehRaumBez = 1043, kDrehUmschlFlaeche = 1014,
              kDrehVolRaumluft = 1019;
constexpr int kAblRaumNr = 1042, kAblRaumBez = 1043, kAblVolRaumluft = 1015, kAblFBFlaeche = 1149;

// Preset list with a leading number: index, then the number, then the typed
// text (kept only while nothing is selected). A failed read leaves the text.
bool readPresetNumber(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                      std::string_view name, bool replaceComma = true) {
    std::string t = fieldText(dlg, id);
    if (replaceComma) t = commaToPoint(std::move(t));
    index = dlg.combo(id).curSel();
    if (!readDoubleText(t, value, name)) return false;
    if (index < 0) text = std::move(t);
    else text.clear();
    return true;
}

// Preset list whose entry 0 is "Keine" (0, no text).
bool readPresetKeine(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                     std::string_view name) {
    if (dlg.combo(id).curSel() == kKeine) {
        index = kKeine;
        value = 0;
        text.clear();
        return true;
    }
    return readPresetNumber(dlg, id, index, value, text, name);
}

// Rate list whose entries stand for a table row: only a typed value is read.
bool readRate(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
              std::string_view name) {
    index = dlg.combo(id).curSel();
    value = 0;
    if (index >= 0) {
        text.clear();
        return true;
    }
    std::string t = commaToPoint(fieldText(dlg, id));
    if (!readDoubleText(t, value, name)) return false;
    text = std::move(t);
    return true;
}

}  // namespace

bool CTabRaum::ReadInputs() {
    RaumDaten& d = Daten;
    d.RaumNr = edit(IDC_RAUMNR).text();
    d.RaumBez = edit(IDC_RAUMBEZ).text();

    const bool quad = edit(IDC_UMSCHLFLAECHE).text() == "quad";
    if (!quad && !readDouble(*this, IDC_UMSCHLFLAECHE, d.UmschlFlaeche, "Umschließungsfläche")) return false;
    if (!readDouble(*this, IDC_FBFLAECHE, d.FBFlaeche, "Fußbodenfläche")) return false;
    if (!readDouble(*this, IDC_HOEHE, d.Hoehe, "Raumhöhe")) return false;
    if (quad) {
        // Box with a square floor. A negative floor area has no square: no
        // enclosing area then, rather than a value that is not a number.
        d.UmschlFlaeche = d.FBFlaeche >= 0 ? 2 * (2 * d.Hoehe * std::sqrt(d.FBFlaeche) + d.FBFlaeche) : 0;
    }

    if (!readDouble(*this, IDC_MOEBLIERUNG, d.Moeblierung, "Möblierung")) return false;
    // Not above 0 becomes 0; a typed "-0" must not stay a negative zero.
    d.Moeblierung = d.Moeblierung > 0 ? clampValue(d.Moeblierung, 0.0, 100.0) : 0.0;
    if (!readDouble(*this, IDC_ANZPERS, d.AnzPers, "Anzahl der Personen")) return false;
    if (!readPresetKeine(*this, IDC_BELEGFLAECHE, d.BelegFlaecheIdx, d.BelegFlaeche, d.BelegFlaecheText,
                         "Belegungsfläche"))
        return false;

    d.AlterIdx = combo(IDC_ALTER).curSel();
    d.AktIdx = combo(IDC_AKTIVITAET).curSel();
    {
        // The activity text gives an emission per person when it starts with
        // a number; an entry without one is no error.
        std::string t = commaToPoint(fieldText(*this, IDC_AKTIVITAET));
        d.AktWert = leadingDouble(t).value_or(0);
        if (d.AktIdx < 0) d.AktText = std::move(t);
        else d.AktText.clear();
    }
    if ((d.AktIdx == kAktNWG || d.AktIdx == kAktSZ) && d.AlterIdx != kAlterErwachsen) {
        d.AlterIdx = kAlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(112, false, "");
    }
    if (d.AktIdx >= kAktErsteRaumart && d.AktIdx <= kAktLetzteRaumart && d.AlterIdx < kErsteJahrgangsstufe) {
        d.AlterIdx = kAlterJahrgang513;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        Meldung(111, false, "");
    }

    if (!readPresetNumber(*this, IDC_CO2ZU, d.CO2ZuIdx, d.CO2Zu, d.CO2ZuText, "CO2-Außenluft")) return false;

    const int ausleg = combo(IDC_CO2AUSLEG).curSel();
    const int kat = ausleg - kErsteKategorie;
    if (kat >= 0 && kat < static_cast<int>(std::size(kKategorien))) {
        d.CO2AuslegIdx = ausleg;
        d.CO2AuslegText.clear();
        d.CO2Ausleg = d.CO2Zu + kKategorien[kat].differenz;
        // The category entries are meant for adults with their fixed emission.
        // AktText stays until the next read.
        d.AktIdx = kKategorien[kat].aktivitaet;
        d.AlterIdx = kAlterErwachsen;
        combo(IDC_ALTER).setCurSel(d.AlterIdx);
        combo(IDC_AKTIVITAET).setCurSel(d.AktIdx);
    } else if (!readPresetNumber(*this, IDC_CO2AUSLEG, d.CO2AuslegIdx, d.CO2Ausleg, d.CO2AuslegText,
                                 "CO2-Raumluft")) {
        return false;
    }

    if (!readPresetNumber(*this, IDC_CO2ANF, d.CO2AnfIdx, d.CO2Anf, d.CO2AnfText, "CO2-Anfang", false))
        return false;
    if (!readInt(*this, IDC_BELEGZEIT, d.BelegZeit, "Belegungszeit", false)) return false;
    d.BelegZeit = clampValue(d.BelegZeit, 0, kMaxBelegZeit);

    if (checkBox(IDC_ERRECHNET).checked()) d.Merker |= 1;
    else d.Merker &= ~1;
    if (d.Merker & 1) {
        // The rate comes from the CO2 balance; the chosen one is not read.
        d.PersLuftrateIdx = -1;
        d.PersLuftrateText.clear();
    } else if (!readPresetKeine(*this, IDC_PERSLUFTRATEGEW, d.PersLuftrateIdx, d.PersLuftrateGew,
                                d.PersLuftrateText, "Personenluftrate gewählt")) {
        return false;
    }

    d.EmissKlasse = combo(IDC_EMISSKLASSE).curSel();
    if (!readRate(*this, IDC_GEBLUFTRATE, d.KatIdx, d.GebLuftrate, d.GebLuftrateText, "Gebäudeluftrate"))
        return false;
    if (!readRate(*this, IDC_RAUCHEN, d.RauchIdx, d.RauchLuftrate, d.RauchText, "Raucherlaubnis"))
        return false;
    d.AdditionArt = combo(IDC_ADDITION).curSel();
    return true;
}

void CTabRaum::Berechnen() {
    if (!ReadInputs()) return;
    Daten.RaumBerechnen();
    ZeigeErgebnisse();
    RaumUebergeben();
}

void CTabRaum::ZeigeErgebnisse() {
    const RaumDaten& d = Daten;
    staticText(IDC_PERSLUFTRATEERR).setText(formatFixed(d.PersLuftrateErr, 1));
    if (d.Merker & 1) combo(IDC_PERSLUFTRATEGEW).setText(formatFixed(d.PersLuftrateGew, 1));
    staticText(IDC_PROZUNZUF).setText(formatFixed(d.ProzUnzuf, 1));
    staticText(IDC_VOLRAUM).setText(formatFixed(d.FBFlaeche * d.Hoehe, 2));
    staticText(IDC_VOLRAUMLUFT).setText(formatFixed(d.VolRaumluft, 2));
    staticText(IDC_PERSGESAMT).setText(formatFixed(d.PersGesamt, 1));
    staticText(IDC_VOLPERS).setText(formatFixed(d.VolPers, 1));
    staticText(IDC_VOLGEB).setText(formatFixed(d.VolGeb, 1));
    staticText(IDC_VOLGESAMT).setText(formatFixed(d.VolGesamt, 1));
    staticText(IDC_LW).setText(formatFixed(d.LW, 2));
    staticText(IDC_VOLMIN).setText(formatFixed(d.VolMin(), 1));
    staticText(IDC_CO2KONZ).setText(formatFixed(d.CO2End, 0) + "/" + formatFixed(d.CO2Mittel, 0));
}

// The other pages show the room but are not recalculated.
void CTabRaum::RaumUebergeben() {
    const RaumDaten& d = Daten;
    if (SeiteSimu) {
        SeiteSimu->staticText(kSimuRaumNr).setText(d.RaumNr);
        SeiteSimu->staticText(kSimuRaumBez).setText(d.RaumBez);
        SeiteSimu->staticText(kSimuVolRaumluft).setText(formatFixed(d.VolRaumluft, 2));
        SeiteSimu->SetRaum(&d);
    }
    if (SeiteFeuAusl) {
        if (const RaumDaten* raum = SeiteFeuAusl->GetRaum()) {
            SeiteFeuAusl->staticText(kFeuRaumNr).setText(raum->RaumNr);
            SeiteFeuAusl->staticText(kFeuRaumBez).setText(raum->RaumBez);
            SeiteFeuAusl->staticText(kFeuVolRaumluft).setText(formatFixed(raum->VolRaumluft, 2));
            SeiteFeuAusl->staticText(kFeuFBFlaeche).setText(formatFixed(raum->FBFlaeche, 2));
        }
    }
    if (SeiteDrehKipp) {
        if (const RaumDaten* raum = SeiteDrehKipp->GetRaum()) {
            SeiteDrehKipp->staticText(kDrehRaumNr).setText(raum->RaumNr);
            SeiteDrehKipp->staticText(kDrehRaumBez).setText(raum->RaumBez);
            SeiteDrehKipp->staticText(kDrehUmschlFlaeche).setText(formatFixed(raum->UmschlFlaeche, 2));
            SeiteDrehKipp->staticText(kDrehVolRaumluft).setText(formatFixed(raum->VolRaumluft, 2));
        }
    }
    if (SeiteAblAusl) {
        SeiteAblAusl->SetRaum(&d);
        SeiteAblAusl->staticText(kAblRaumNr).setText(d.RaumNr);
        SeiteAblAusl->staticText(kAblRaumBez).setText(d.RaumBez);
        SeiteAblAusl->staticText(kAblVolRaumluft).setText(formatFixed(d.VolRaumluft, 2));
        SeiteAblAusl->staticText(kAblFBFlaeche).setText(formatFixed(d.FBFlaeche, 2));
    }
}
