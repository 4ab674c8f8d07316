/*
 * Ids, template function and page class of the extract-air form for wet rooms. The page works on
 * one AblAuslDaten record held by its base, and its public overrides split a calculation into
 * reading the inputs, calculating and refreshing the form. Private handlers are declared for
 * changes of the building type, the windowless and extractor hood choices and the sanitary room
 * list, next to rule methods.
 */
#pragma once
// The AblAusl page (dialog 143): extract air of wet rooms.

#include <cstddef>
#include <string>

#include "pages/Seite.h"
#include "pages/ablausl/AblAuslDaten.h"
#include "platform/Template.h"

namespace ablausl {

// Names as general as IDD are used by the DrehKipp code too, so these constants need their
// namespace.
inline constexpr int IDD = 143;

// Room data, written by the HygAusl calculation.
inline constexpr int IDC_RAUMNR = 1042;
inline constexpr int IDC_RAUMBEZ = 1043;
inline constexpr int IDC_VOLRAUMLUFT = 1015;
inline constexpr int IDC_FBFLAECHE = 1149;

inline constexpr int IDC_WOHNGEBAEUDE = 1165;  // first radio; also the group's id
inline constexpr int IDC_NICHTWOHNGEBAEUDE = 1166;
inline constexpr int IDC_FENSTERLOS = 1158;

inline constexpr int IDC_HAUPTRAEUME = 1160;
inline constexpr int IDC_NASSART_EN = 1154;
inline constexpr int IDC_KATEGORIE = 1157;
inline constexpr int IDC_DUNSTABZUG = 1156;

inline constexpr int IDC_NASSART_RL = 1164;
inline constexpr int IDC_BETRIEBSFALL = 1161;

inline constexpr int IDC_SANRAUM = 1167;
inline constexpr int IDC_LWRATE = 1168;

inline constexpr int IDC_VOLAUSL = 1159;
inline constexpr int IDC_ZEITLW = 1162;
inline constexpr int IDC_LW = 1163;

inline constexpr int IDC_BERECHNEN = 1024;
inline constexpr int IDC_ALLES_KOPIEREN = 1045;
inline constexpr int IDC_VOLAUSL_KOPIEREN = 1169;
inline constexpr int IDC_ZUR_ZONE = 1093;

// Dialog 143 as data.
platform::DialogTemplate Vorlage();

}  // namespace ablausl

class CTabWetRoom : public SeiteMit<AblAuslDaten> {
public:
    CTabWetRoom();

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;

protected:
    void OnInitDialog() override;
    // The copied text comes from the record, not from the fields on the form.
    std::string Kopierwert(CopyFormat f) const override { return Daten.volAuslText(f); }

private:
    void OnGebArt();
    void OnFensterlos();
    void OnDunstabzug();
    void OnSanRaumSelChange();

    void GebArtRegel(int gebArt);
    void FensterlosRegel();
    void KategorieRegel();
    void ZeigeErgebnisse();
};
