#pragma once
// The DrehKipp page (dialog 137): window airing through fully open, turned or
// tilted sashes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/drehkipp/DrehKippDaten.h"
#include "pages/drehkipp/Fenstervergleich.h"
#include "pages/drehkipp/Lueftungsplan.h"
#include "platform/Template.h"

namespace drehkipp {

inline constexpr int IDD = 137;

// Raumdaten, written by the HygAusl calculation
inline constexpr int IDC_RAUMNR = 1042;
inline constexpr int IDC_RAUMBEZ = 1043;
inline constexpr int IDC_UMSCHLFLAECHE = 1014;
inline constexpr int IDC_VOLRAUMLUFT = 1019;

// Allgemein
inline constexpr int IDC_TEMPAUSSEN = 1094;
inline constexpr int IDC_TEMPRAUM = 1095;
inline constexpr int IDC_WINDGESCHW = 1096;
inline constexpr int IDC_HOEHELZ = 1072;
inline constexpr int IDC_RAUHEIT = 1074;

// Fensteröffnung
inline constexpr int IDC_OEFFBREITE = 1098;
inline constexpr int IDC_OEFFHOEHE = 1099;
inline constexpr int IDC_OEFFWEITE = 1100;
inline constexpr int IDC_FENSTERANZ = 1109;
inline constexpr int IDC_FENSTERART = 1101;  // the radio group; its buttons follow
inline constexpr int IDC_GANZOFFEN = 1102;
inline constexpr int IDC_DREHFENSTER = 1103;
inline constexpr int IDC_KIPPFENSTER = 1104;
inline constexpr int IDC_LUEFTDAUER = 1111;

// Wärmequellen und sonstige Volumenströme
inline constexpr int IDC_ANZPERS = 1000;
inline constexpr int IDC_AKTIVITAET = 1119;
inline constexpr int IDC_KONVWQ = 1120;
inline constexpr int IDC_INFILTRATION = 1121;
inline constexpr int IDC_VOLSOLL = 1124;

// Ergebnisse
inline constexpr int IDC_OEFFFLAECHE = 1110;
inline constexpr int IDC_VOLFENSTER = 1112;
inline constexpr int IDC_LW = 1113;
inline constexpr int IDC_TEMPENDE = 1114;
inline constexpr int IDC_VOLFE = 1115;
inline constexpr int IDC_LWMITTEL = 1116;
inline constexpr int IDC_MINDERUNG = 1117;
inline constexpr int IDC_ZEITNACHLUEFT = 1122;
inline constexpr int IDC_TEMPNACH = 1123;
inline constexpr int IDC_OEFFZEITTAG = 1125;
inline constexpr int IDC_OEFFZEITSTD = 1126;
inline constexpr int IDC_CO2PAUSE = 1174;        // target of the break airing, empty: outdoor air + 400 ppm
inline constexpr int IDC_PAUSENZEIT = 1175;      // minutes of the break airing
inline constexpr int IDC_DAUERGERECHNET = 1176;  // minutes the airing walk covered

// Buttons
inline constexpr int IDC_BERECHNEN = 1024;
inline constexpr int IDC_ALLES_KOPIEREN = 1045;
inline constexpr int IDC_ZUR_ZONE = 1093;
inline constexpr int IDC_VOLFE_KOPIEREN = 1170;
inline constexpr int IDC_VERLAUF = 1180;
inline constexpr int IDC_VON_HYGAUSL = 1172;
inline constexpr int IDC_LUEFTUNGSPLAN = 1173;
inline constexpr int IDC_VERGLEICH = 1190;

// Dialog 137 as data.
platform::DialogTemplate Vorlage();

}  // namespace drehkipp

class CTabDrehKipp : public SeiteMit<DrehKippDaten> {
public:
    CTabDrehKipp();

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;

    // The room-air temperature during one airing and after closing.
    charts::Course Verlauf() const override;
    charts::Chart Verlaufsdiagramm() const override;

    // The airing plan: the room and this page calculated as their copies do,
    // then the plan from both records. Nothing when this page's calculation
    // stopped with a message (no room-air volume among them). With `rechnen`
    // false the last calculations are taken as they stand (the command line,
    // while neither page has changed since loading).
    std::optional<drehkipp::Lueftungsplan> PlanBerechnen(bool rechnen = true);
    // The plan's inputs from the records as they stand.
    drehkipp::PlanEingaben EingabenFuerPlan() const;
    // The same with the lowest published flow in place of VolFE ("vorsichtig").
    drehkipp::PlanEingaben EingabenFuerVorsichtigenPlan() const;
    // The cautious plan, calculated as PlanBerechnen calculates.
    std::optional<drehkipp::Lueftungsplan> VorsichtigenPlanBerechnen(bool rechnen = true);
    // The page's window beside the published models, calculated as the plan
    // is; nothing when this page's calculation stopped with a message.
    std::optional<drehkipp::Fenstervergleich> VergleichBerechnen(bool rechnen = true);
    // The plan window's chart: the course with the limit and the airings, the
    // verdict and the table; without a plan a note that there is none.
    charts::Chart Plandiagramm(const std::optional<drehkipp::Lueftungsplan>& plan) const;

protected:
    void OnInitDialog() override;
    std::string Kopierwert(CopyFormat f) const override { return Daten.volFEText(f); }

private:
    // Berechnen; false when it stopped with a message.
    bool Durchrechnen();
    // The room and this page calculated for the plan (or, with `rechnen`
    // false, as they stand); whether this page has its results.
    bool FuerPlanRechnen(bool rechnen);
    // "Lüftungs&plan": calculates and opens the plan window.
    void OnLueftungsplan();
    // Opens the plan window (`oeffnen`) or redraws it if it is open.
    void PlanZeigen(const std::optional<drehkipp::Lueftungsplan>& plan, bool oeffnen) const;
    void ZeigeErgebnisse();
    // "Verg&leich": the page's window beside the published models.
    void OnVergleich();
    // Opens the comparison's window (`oeffnen`) or redraws it if it is open.
    void VergleichZeigen(bool berechnet, bool oeffnen) const;
    void OnFensterArt();
    void OnVonHygAusl();
};
