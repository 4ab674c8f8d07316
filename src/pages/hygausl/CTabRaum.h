#pragma once
// HygAusl page (dialog 105): the room description and the hygienic air-rate
// design. Owner of the room record that the other pages link to.

#include <cstddef>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/hygausl/RaumDaten.h"

class CTabRaum : public Seite {
public:
    enum : int {
        IDD = 105,

        // Raumbeschreibung
        IDC_RAUMNR = 1042,
        IDC_RAUMBEZ = 1043,
        // Raumgeometrie
        IDC_UMSCHLFLAECHE = 1014,
        IDC_FBFLAECHE = 1015,
        IDC_HOEHE = 1025,
        IDC_MOEBLIERUNG = 1047,
        // Personenluftrate
        IDC_ANZPERS = 1000,
        IDC_BELEGFLAECHE = 1020,
        IDC_ALTER = 1005,
        IDC_AKTIVITAET = 1007,
        IDC_CO2ZU = 1040,
        IDC_CO2AUSLEG = 1041,
        IDC_CO2ANF = 1048,
        IDC_BELEGZEIT = 1049,
        IDC_PERSLUFTRATEERR = 1034,
        IDC_ERRECHNET = 1026,  // check box: person rate from the CO2 balance
        IDC_PERSLUFTRATEGEW = 1022,
        IDC_PROZUNZUF = 1037,
        // Gebäudeluftrate
        IDC_EMISSKLASSE = 1019,
        IDC_GEBLUFTRATE = 1016,
        IDC_RAUCHEN = 1017,
        // Ergebnisse
        IDC_VOLRAUM = 1031,
        IDC_VOLRAUMLUFT = 1032,
        IDC_PERSGESAMT = 1033,
        IDC_VOLPERS = 1038,
        IDC_VOLGEB = 1039,
        IDC_ADDITION = 1013,
        IDC_VOLGESAMT = 1035,
        IDC_LW = 1036,
        IDC_VOLMIN = 1131,
        IDC_CO2KONZ = 1018,
        // buttons
        IDC_BERECHNEN = 1024,
        IDC_ALLES_KOPIEREN = 1045,
        IDC_N_KOPIEREN = 1044,
        IDC_ZUR_ZONE = 1093,
    };

    CTabRaum();

    RaumDaten Daten;

    // The other pages, set by the application when it builds the main window;
    // a page that is not there stays null and is skipped.
    Seite* SeiteSimu = nullptr;
    Seite* SeiteFeuAusl = nullptr;
    Seite* SeiteDrehKipp = nullptr;
    Seite* SeiteAblAusl = nullptr;

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;
    // Calculates first. Mode 1: the project-file block; mode 0: the full
    // copy line. Both replace `text`.
    void Serialize(std::string& text, int mode) override;
    std::size_t Parse(const std::string& text, std::size_t pos) override;

    int AllesKopierenButton() const override { return IDC_ALLES_KOPIEREN; }
    int ZonenButton() const override { return IDC_ZUR_ZONE; }

    std::optional<platform::Rgb> textColor(int id) const override;

protected:
    void OnInitDialog() override;

private:
    void OnSelChangeEmissKlasse();
    void OnSelChangeGebLuftrate();
    void OnClickedErrechnet();
    void OnBerechnen();
    void OnAllesKopieren();
    void OnNKopieren();
    void OnZurLueftungszone();

    void ZeigeErgebnisse();
    void RaumUebergeben();
};
