#pragma once
// The Simu page (dialog 106): CO2 and humidity course of the room for an
// installed supply-air flow.

#include <cstddef>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/simu/SimuDaten.h"
#include "platform/Template.h"

namespace simu {

inline constexpr int IDD = 106;

// Room data, written by the HygAusl calculation.
inline constexpr int IDC_RAUMNR = 1029;
inline constexpr int IDC_RAUMBEZ = 1030;
inline constexpr int IDC_VOLRAUMLUFT = 1019;

// Personendaten
inline constexpr int IDC_ANZPERS = 1021;
inline constexpr int IDC_ALTER = 1023;
inline constexpr int IDC_AKTIVITAET = 1024;
inline constexpr int IDC_CO2ABGABE = 1190;  // emission per person that age and activity mean
inline constexpr int IDC_BELEGZEIT = 1025;

// CO2-Daten
inline constexpr int IDC_CO2ZU = 1026;
inline constexpr int IDC_CO2ANF = 1027;
inline constexpr int IDC_VOLZU = 1032;

// Ergebnis Raumluftqualität
inline constexpr int IDC_CO2END = 1055;
inline constexpr int IDC_CO2MITTEL = 1056;
inline constexpr int IDC_LW = 1058;
inline constexpr int IDC_PERSLUFTRATE = 1057;
inline constexpr int IDC_PROZUNZUF = 1059;

// Zuluftzustand
inline constexpr int IDC_LUFTDRUCK = 1134;
inline constexpr int IDC_TEMPZU = 1133;
inline constexpr int IDC_FEUCHTEZU = 1135;
inline constexpr int IDC_PHIZU = 1132;

// Raumparameter
inline constexpr int IDC_FAKTSPEICH = 1145;
inline constexpr int IDC_TEMPRAUM = 1136;
inline constexpr int IDC_FEUCHTELAST = 1137;
inline constexpr int IDC_FEUCHTEPERS = 1191;           // moisture the persons give off
inline constexpr int IDC_FEUCHTE_AUS_PERSONEN = 1192;  // button: that as the moisture load
inline constexpr int IDC_PHIANF = 1138;
inline constexpr int IDC_FEUCHTEANF = 1139;

// Ergebnis Raumluftfeuchte/Lüftungsheizlast
inline constexpr int IDC_PHIEND = 1140;
inline constexpr int IDC_FEUCHTEEND = 1141;
inline constexpr int IDC_HEIZLASTTROCKEN = 1142;
inline constexpr int IDC_HEIZLASTFEUCHT = 1143;
inline constexpr int IDC_HEIZLASTGESAMT = 1144;

// Buttons
inline constexpr int IDC_BERECHNEN = 1031;
inline constexpr int IDC_ALLES_KOPIEREN = 1093;
inline constexpr int IDC_VOLZU_KOPIEREN = 1171;
inline constexpr int IDC_ZUR_ZONE = 1094;
inline constexpr int IDC_VERLAUF = 1180;
inline constexpr int IDC_VON_HYGAUSL = 1172;
inline constexpr int IDC_HX_DIAGRAMM = 1181;

// Dialog 106 as data.
platform::DialogTemplate Vorlage();

}  // namespace simu

class CTabSimu : public SeiteMit<SimuDaten> {
public:
    CTabSimu();

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;

    // The supply-air field stands out: black on yellow.
    std::optional<platform::Rgb> textColor(int id) const override;
    std::optional<platform::Rgb> backColor(int id) const override;

    // CO2 and humidity over the occupancy time at the supply flow.
    charts::Course Verlauf() const override;
    charts::Chart Verlaufsdiagramm() const override;
    // Supply air, room air at the start and end, and the course between.
    std::optional<charts::HxZustaende> HxZustaende() const override;

protected:
    void OnInitDialog() override;
    std::string Kopierwert(CopyFormat f) const override { return Daten.volZuText(f); }

private:
    void OnVonHygAusl();
    void OnFeuchteAusPersonen();
    std::optional<double> FeuchteDerPersonen() const;
    void FeuchteDerPersonenZeigen();
};
