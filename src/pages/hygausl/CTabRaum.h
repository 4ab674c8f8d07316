#pragma once
// HygAusl page (dialog 105): the room description and the hygienic air-rate
// design. Owner of the room record that the other pages link to.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/hygausl/HygAuslDaten.h"
#include "platform/Template.h"

namespace hygausl {

inline constexpr int IDD = 105;

// Raumbeschreibung
inline constexpr int IDC_RAUMNR = 1042;
inline constexpr int IDC_RAUMBEZ = 1043;
// Raumgeometrie
inline constexpr int IDC_UMSCHLFLAECHE = 1014;
inline constexpr int IDC_FBFLAECHE = 1015;
inline constexpr int IDC_HOEHE = 1025;
inline constexpr int IDC_MOEBLIERUNG = 1047;
// Personenluftrate
inline constexpr int IDC_ANZPERS = 1000;
inline constexpr int IDC_BELEGFLAECHE = 1020;
inline constexpr int IDC_ALTER = 1005;
inline constexpr int IDC_AKTIVITAET = 1007;
inline constexpr int IDC_CO2ABGABE = 1190;  // emission per person that age and activity mean
inline constexpr int IDC_CO2ZU = 1040;
inline constexpr int IDC_CO2AUSLEG = 1041;
inline constexpr int IDC_CO2ANF = 1048;
inline constexpr int IDC_BELEGZEIT = 1049;
inline constexpr int IDC_PERSLUFTRATEERR = 1034;
inline constexpr int IDC_ERRECHNET = 1026;  // check box: person rate from the CO2 balance
inline constexpr int IDC_PERSLUFTRATEGEW = 1022;
inline constexpr int IDC_PROZUNZUF = 1037;
// Gebäudeluftrate
inline constexpr int IDC_EMISSKLASSE = 1019;
inline constexpr int IDC_GEBLUFTRATE = 1016;
inline constexpr int IDC_RAUCHEN = 1017;
// Ergebnisse
inline constexpr int IDC_VOLRAUM = 1031;
inline constexpr int IDC_VOLRAUMLUFT = 1032;
inline constexpr int IDC_PERSGESAMT = 1033;
inline constexpr int IDC_VOLPERS = 1038;
inline constexpr int IDC_VOLGEB = 1039;
inline constexpr int IDC_ADDITION = 1013;
inline constexpr int IDC_VOLGESAMT = 1035;
inline constexpr int IDC_LW = 1036;
inline constexpr int IDC_VOLMIN = 1131;
inline constexpr int IDC_CO2KONZ = 1018;
// buttons
inline constexpr int IDC_BERECHNEN = 1024;
inline constexpr int IDC_ALLES_KOPIEREN = 1045;
inline constexpr int IDC_N_KOPIEREN = 1044;
inline constexpr int IDC_ZUR_ZONE = 1093;
inline constexpr int IDC_VERLAUF = 1180;

// Dialog 105 as data.
platform::DialogTemplate Vorlage();

}  // namespace hygausl

class CTabRaum : public SeiteMit<RaumDaten> {
public:
    CTabRaum();

    RaumDaten* IstRaum() override { return &Daten; }

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;

    std::optional<platform::Rgb> textColor(int id) const override;

    // The CO2 over the occupancy time at the total flow.
    charts::Course Verlauf() const override;
    charts::Chart Verlaufsdiagramm() const override;

protected:
    void OnInitDialog() override;
    void BlockSchreiben(std::string& text) const override;
    std::string Kopierwert(CopyFormat f) const override;

private:
    void OnSelChangeEmissKlasse();
    void OnSelChangeGebLuftrate();
    void OnClickedErrechnet();

    void ZeigeErgebnisse();
};
