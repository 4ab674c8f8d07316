/*
 * Declares the page class together with the control ids its template, its reading and its output
 * share. Vorlage describes the dialog as data and CFeuAusl gives it behaviour on top of SeiteMit,
 * which holds the record as Daten. Berechnen is the entry for a calculation and calls ReadInputs
 * itself; HxZustaende and Kopierwert hand out what the record then contains.
 */
#pragma once
// The FeuAusl page (dialog 136): outdoor air for moisture protection.

#include <cstddef>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/feuausl/FeuAuslDaten.h"
#include "platform/Template.h"

namespace feuausl {

inline constexpr int IDD = 136;

// room data, written by the HygAusl calculation
inline constexpr int IDC_RAUMNR = 1055;
inline constexpr int IDC_RAUMBEZ = 1056;
inline constexpr int IDC_RAUMVOLUMEN = 1057;
inline constexpr int IDC_RAUMFLAECHE = 1058;

// inputs
inline constexpr int IDC_TEMPAUSSEN = 1051;
// The numbers do not follow the order of the fields. The slices in ReadInputs go by position in
// kFelder: the one from IDC_TEMPAUSSEN (1051) to IDC_LUFTDRUCK (1060) contains this id, 1062.
inline constexpr int IDC_PHIAUSSEN = 1062;
inline constexpr int IDC_HOEHENLAGE_RADIO = 1053;  // first of the pair; the group's id
inline constexpr int IDC_LUFTDRUCK_RADIO = 1054;
inline constexpr int IDC_HOEHENLAGE = 1059;
inline constexpr int IDC_LUFTDRUCK = 1060;
inline constexpr int IDC_FRSI = 1068;
inline constexpr int IDC_TEMPRAUM = 1069;
inline constexpr int IDC_PHIKRITBAUTEIL = 1070;
inline constexpr int IDC_ANDAUER = 1075;
inline constexpr int IDC_ANZPERS = 1073;
inline constexpr int IDC_PERSLAST = 1071;
inline constexpr int IDC_FBFLAECHENE = 1088;
inline constexpr int IDC_FLAECHLAST = 1072;
inline constexpr int IDC_INDIVLAST = 1074;
inline constexpr int IDC_VOLNACHBAR = 1076;
inline constexpr int IDC_TEMPNACHBAR = 1077;
inline constexpr int IDC_PHINACHBAR = 1078;
inline constexpr int IDC_RUECKWAERME = 1079;
inline constexpr int IDC_RUECKFEUCHTE = 1080;
inline constexpr int IDC_TEMPABLUFT = 1089;
inline constexpr int IDC_PHIABLUFT = 1090;

// results
inline constexpr int IDC_FEUCHTEAUSSEN = 1063;
inline constexpr int IDC_SAETTFEUCHTEAUSSEN = 1064;
inline constexpr int IDC_TEMPZU = 1081;
inline constexpr int IDC_FEUCHTEZU = 1082;
inline constexpr int IDC_FEUCHTELASTTAG = 1083;
inline constexpr int IDC_TEMPOBERFL = 1084;
inline constexpr int IDC_FEUCHTEKRIT = 1085;
inline constexpr int IDC_PHIKRITRAUM = 1086;
inline constexpr int IDC_VOLFL = 1087;
inline constexpr int IDC_HEIZLASTTROCKEN = 1128;
inline constexpr int IDC_HEIZLASTFEUCHT = 1129;
inline constexpr int IDC_HEIZLASTGESAMT = 1130;

// buttons
inline constexpr int IDC_BERECHNEN = 1065;
inline constexpr int IDC_VOLFL_KOPIEREN = 1091;
inline constexpr int IDC_ALLES_KOPIEREN = 1092;
inline constexpr int IDC_BEISPIELE = 1093;
inline constexpr int IDC_ZUR_ZONE = 1094;
inline constexpr int IDC_HX_DIAGRAMM = 1097;

// The examples list as the page opens it: heading string and entry count.
inline constexpr int kBeispieleErsteId = 61504;
// Entries behind the heading, without the heading itself: 61504 + 29 = 61533 is the last string.
inline constexpr int kBeispieleAnzahl = 29;

// Dialog 136 as data.
platform::DialogTemplate Vorlage();

}  // namespace feuausl

class CFeuAusl : public SeiteMit<FeuAuslDaten> {
public:
    CFeuAusl();

    // False as soon as one input cannot be read; what was stored before that is not rolled back
    // here.
    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;

    // The air states of the last calculation on the h,x diagram.
    std::optional<charts::HxZustaende> HxZustaende() const override;

protected:
    void OnInitDialog() override;
    // Empty text when no flow protects the room.
    std::string Kopierwert(CopyFormat f) const override { return Daten.volFLText(f); }

private:
    // Each sets index, text and load of its combo box and is called by ReadInputs at a fixed
    // place, after the field its formulas need.
    bool LiesPersLast();
    bool LiesFlaechLast();

    void OnDruckModus();
    void OnBeispiele();
};
