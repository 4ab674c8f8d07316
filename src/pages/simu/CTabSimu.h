#pragma once
// The Simu page (dialog 106): CO2 and humidity course of the room for an
// installed supply-air flow.

#include <cstddef>
#include <optional>
#include <string>

#include "pages/Seite.h"
#include "pages/simu/SimuDaten.h"

class CTabSimu : public Seite {
public:
    // Room data, written by the HygAusl calculation.
    static constexpr int IDC_RAUMNR = 1029;
    static constexpr int IDC_RAUMBEZ = 1030;
    static constexpr int IDC_VOLRAUMLUFT = 1019;

    // Personendaten
    static constexpr int IDC_ANZPERS = 1021;
    static constexpr int IDC_ALTER = 1023;
    static constexpr int IDC_AKTIVITAET = 1024;
    static constexpr int IDC_BELEGZEIT = 1025;

    // CO2-Daten
    static constexpr int IDC_CO2ZU = 1026;
    static constexpr int IDC_CO2ANF = 1027;
    static constexpr int IDC_VOLZU = 1032;

    // Ergebniss Raumluftqualität
    static constexpr int IDC_CO2END = 1055;
    static constexpr int IDC_CO2MITTEL = 1056;
    static constexpr int IDC_LW = 1058;
    static constexpr int IDC_PERSLUFTRATE = 1057;
    static constexpr int IDC_PROZUNZUF = 1059;

    // Zuluftzustand
    static constexpr int IDC_LUFTDRUCK = 1134;
    static constexpr int IDC_TEMPZU = 1133;
    static constexpr int IDC_FEUCHTEZU = 1135;
    static constexpr int IDC_PHIZU = 1132;

    // Raumparameter
    static constexpr int IDC_FAKTSPEICH = 1145;
    static constexpr int IDC_TEMPRAUM = 1136;
    static constexpr int IDC_FEUCHTELAST = 1137;
    static constexpr int IDC_PHIANF = 1138;
    static constexpr int IDC_FEUCHTEANF = 1139;

    // Ergebnis Raumluftfeuchte/Lüftungsheizlast
    static constexpr int IDC_PHIEND = 1140;
    static constexpr int IDC_FEUCHTEEND = 1141;
    static constexpr int IDC_HEIZLASTTROCKEN = 1142;
    static constexpr int IDC_HEIZLASTFEUCHT = 1143;
    static constexpr int IDC_HEIZLASTGESAMT = 1144;

    // Buttons
    static constexpr int IDC_BERECHNEN = 1031;
    static constexpr int IDC_ALLESKOPIEREN = 1093;
    static constexpr int IDC_VOLZUKOPIEREN = 1171;
    static constexpr int IDC_ZONE = 1094;

    static constexpr int IDD = 106;

    CTabSimu();

    SimuDaten Daten;

    bool ReadInputs() override;
    void Berechnen() override;
    void UpdateDisplay() override;
    void Serialize(std::string& text, int mode) override;
    std::size_t Parse(const std::string& text, std::size_t pos) override;

    void SetRaum(const RaumDaten* raum) override { Daten.Raum = raum; }
    const RaumDaten* GetRaum() const override { return Daten.Raum; }

    int AllesKopierenButton() const override { return IDC_ALLESKOPIEREN; }
    int ZonenButton() const override { return IDC_ZONE; }

    std::optional<platform::Rgb> textColor(int id) const override;
    std::optional<platform::Rgb> backColor(int id) const override;

protected:
    void OnInitDialog() override;

private:
    static platform::DialogTemplate makeTemplate();

    void OnBerechnen();
    void OnAllesKopieren();
    void OnVolZuKopieren();
    void OnZurLueftungszone();
};
