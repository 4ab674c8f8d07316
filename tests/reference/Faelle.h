#pragma once
// The comparisons of the program with the independent references, case by
// case: the reference tests check each against its limit, and the help
// document's build lists the same comparisons in its table.

#include <cmath>
#include <string>
#include <vector>

#include "Programm.h"
#include "Referenz.h"
#include "physics/FeuchteLuft.h"
#include "physics/Personen.h"

namespace referenz {

using Vergleiche = std::vector<Vergleich>;

// ---- moist air ----

// The program's saturation pressure every 10 K from -20 to 50 °C.
inline Vergleiche saettigungsDruck() {
    Vergleiche v;
    for (int t = -20; t <= 50; t += 10)
        v.push_back({"Sättigungsdampfdruck bei " + zahl(t) + " °C", SaettDruck(SaettFormelMagnus, t),
                     saettigungHylandWexler(t), 0.006, Grenze::Relativ, "Pa"});
    return v;
}

// The moisture content at a few states from winter outdoor air to a warm room.
inline Vergleiche feuchteGehalte() {
    struct Zustand {
        double t, phi;
    };
    const double p = 101325;
    Vergleiche v;
    for (const Zustand z :
         {Zustand{-10, 80}, Zustand{0, 100}, Zustand{20, 50}, Zustand{26, 60}, Zustand{35, 40}}) {
        v.push_back({"Feuchtegehalt bei " + zahl(z.t) + " °C, " + zahl(z.phi) + " %",
                     FeuchteGehalt(SaettFormelMagnus, z.t, z.phi, p), feuchteGehalt(z.t, z.phi, p), 0.006,
                     Grenze::Relativ, "g/kg"});
    }
    return v;
}

// ---- CO2 of a well-mixed room ----

// A classroom: 171 m³, 26 pupils at 18.9 l/h, 45 minutes from 450 to 1000 ppm.
inline Vergleiche luftrateSchulklasse() {
    const CO2Raum klasse{171, 0, 450, 450, 26 * 18.9};
    return {{"Volumenstrom aus der CO2-Bilanz, Schulklasse", LuftrateBelegung(171, 26 * 18.9, 450, 1000, 450, 45),
             flowFuer(klasse, 1000, 0.75), 5e-4, Grenze::Relativ, "m³/h"}};
}

inline Vergleiche co2Verlauf() {
    struct Fall {
        const char* name;
        CO2Raum raum;
        int minuten;
    };
    const Fall faelle[] = {
        {"Schulklasse", {171, 874.1, 450, 450, 26 * 18.9}, 45},
        {"Büro einen Tag", {42, 155.4, 450, 450, 3.944 * 43.3}, 1440},
        {"Büro nach der Pause", {42, 90, 450, 800, 3 * 43.3}, 120},
        {"leerer Raum klingt ab", {60, 30, 400, 1500, 0}, 90},
        {"ohne Zuluft", {42, 0, 450, 450, 2 * 20}, 60},
    };
    Vergleiche v;
    for (const auto& f : faelle) {
        const CO2Raum& r = f.raum;
        const double T = f.minuten / 60.0;
        v.push_back({std::string("CO2 am Ende, ") + f.name, CO2KonzEnde(r.V, r.Q, r.cZu, r.c0, r.E, f.minuten),
                     r.c(T), 1e-6, Grenze::Relativ, "ppm"});
        v.push_back({std::string("CO2 im Mittel, ") + f.name, CO2KonzMittel(r.V, r.Q, r.cZu, r.E, r.c0, f.minuten),
                     r.mittel(T), 1e-6, Grenze::Relativ, "ppm"});
    }
    return v;
}

// The Simu page: CO2 as above, the moisture by M dx/dt = W + m (xZu - x) with
// the storing mass M = f V rho(20 °C) [kg] and the dry-air flow m [kg/h],
// integrated in fine steps from the start state the page computes.
inline Vergleiche simuVerlauf() {
    struct Fall {
        const char* name;
        double V, personen, emission, volZu;
        int minuten;
        double co2Anf, tempZu, feuchteZu, faktSpeich, tempRaum, feuchteLast, phiAnf;
    };
    const Fall faelle[] = {
        {"Schulklasse", 171, 26, 18.9, 874.1, 45, 450, -5, 1.8, 10, 20, 1300, 40},
        {"Büro", 42, 3, 43.3, 90, 120, 800, -5, 1.8, 10, 20, 150, 40},
        {"Büro im Sommer, nur die Raumluft speichert", 42, 2, 20, 60, 240, 450, 26, 11, 1, 24, 200, 55},
    };
    const double dichte20 = 101325 / (kRLuft * (20 + kKelvin));
    Vergleiche v;
    for (const auto& f : faelle) {
        SimuDaten d;
        d.AnzPers = f.personen;
        d.AktIdx = -1;  // a typed emission
        d.AktWert = f.emission;
        d.VolZu = f.volZu;
        d.BelegZeit = f.minuten;
        d.CO2Zu = 450;
        d.CO2Anf = f.co2Anf;
        d.Luftdruck = 1013;
        d.TempZu = f.tempZu;
        d.FeuchteZu = f.feuchteZu;
        d.FaktSpeich = f.faktSpeich;
        d.TempRaum = f.tempRaum;
        d.FeuchteLast = f.feuchteLast;
        d.PhiAnf = f.phiAnf;
        rechneSimu(d, f.V);

        const double T = f.minuten / 60.0;
        const CO2Raum co2{f.V, f.volZu, 450, f.co2Anf, f.personen * f.emission};
        v.push_back({std::string("CO2 am Ende, ") + f.name, d.CO2End, co2.c(T), 1e-6, Grenze::Relativ, "ppm"});
        v.push_back(
            {std::string("CO2 im Mittel, ") + f.name, d.CO2Mittel, co2.mittel(T), 1e-6, Grenze::Relativ, "ppm"});

        const double p = 101300;
        v.push_back({std::string("Feuchtegehalt zu Beginn, ") + f.name, d.FeuchteAnf,
                     feuchteGehalt(f.tempRaum, f.phiAnf, p), 0.006, Grenze::Relativ, "g/kg"});
        const double M = f.faktSpeich * dichte20 * f.V;
        const double m = f.volZu * dichteTrockeneLuft(f.tempZu, f.feuchteZu, p);
        const double xEnde =
            rungeKutta([&](double, double x) { return (f.feuchteLast + m * (f.feuchteZu - x)) / M; }, d.FeuchteAnf,
                       0, T, 20000);
        v.push_back(
            {std::string("Feuchtegehalt am Ende, ") + f.name, d.FeuchteEnd, xEnde, 5e-4, Grenze::Relativ, "g/kg"});
    }
    return v;
}

// ---- moisture protection ----

// Steady moisture balance of the room: the supply air (outdoor air, no
// recovery, no neighbour) takes the moisture W away that arises in the room,
// so that the air stays at the moisture content at which the coldest surface
// reaches the critical humidity: Q = W / (rho (xKrit - xZu)). The dry heating
// load warms that air from outdoor to room temperature with cp = 1.006 kJ/(kg K).
struct Feuchteschutz {
    const char* name;
    double tempAussen, phiAussen, tempRaum, fRsi, phiKrit, luftdruck;  // °C, %, °C, –, %, hPa
    double personen, lastProPerson, weitereLast;                       // –, g/h, g/h
};

inline const Feuchteschutz kFeuchteschutz[] = {
    {"Übergang, Vorgabewerte", 13, 80, 20, 0.70, 80, 1000, 2, 50, 10.24},
    {"Winter", -5, 80, 20, 0.70, 80, 1013.25, 2, 50, 10.24},
    {"Winter, Tauwasser, Wohnung", -10, 90, 21, 0.59, 100, 1013.25, 4, 50, 120},
};

inline FeuAuslDaten feuchteschutzRechnen(const Feuchteschutz& f) {
    FeuAuslDaten d;
    d.TempAussen = f.tempAussen;
    d.PhiAussen = f.phiAussen;
    d.TempRaum = f.tempRaum;
    d.fRsi = f.fRsi;
    d.PhiKritBauteil = f.phiKrit;
    d.Luftdruck = f.luftdruck;
    d.AnzPers = f.personen;
    d.PersLast = f.lastProPerson;
    d.FlaechLast = 0;
    d.IndivLast = f.weitereLast;
    d.Andauer = 1440;
    d.VolNachbar = 0;
    d.Rueckwaermezahl = 0;
    d.Rueckfeuchtezahl = 0;
    rechneFeuAusl(d, 17.5, 1000);  // a room-air volume far above the flow's cap
    return d;
}

inline Vergleiche feuchteschutz() {
    Vergleiche v;
    for (const auto& f : kFeuchteschutz) {
        const FeuAuslDaten d = feuchteschutzRechnen(f);
        const double p = f.luftdruck * 100;
        const double W = f.personen * f.lastProPerson + f.weitereLast;  // g/h
        const double tempOberfl = f.tempAussen + f.fRsi * (f.tempRaum - f.tempAussen);
        const double xKrit = feuchteGehalt(tempOberfl, f.phiKrit, p);
        const double xZu = feuchteGehalt(f.tempAussen, f.phiAussen, p);
        const double rho = dichteTrockeneLuft(f.tempAussen, xZu, p);
        const double Q = W / (rho * (xKrit - xZu));
        v.push_back({std::string("VolFL, ") + f.name, d.VolFL, Q, 0.005, Grenze::Relativ, "m³/h"});
        const double trocken = rho * Q * 1.006 * (f.tempRaum - f.tempAussen) / 3.6;
        v.push_back({std::string("Lüftungsheizlast trocken, ") + f.name, d.HeizlastTrocken, trocken, 0.005,
                     Grenze::Relativ, "W"});
    }
    return v;
}

// ---- window airing ----

struct Fenster {
    const char* name;
    int art;  // 0 fully opened, 1 side-hung sash, 2 tilted
    double breite, hoehe, weite;
    int anzahl;
    double tempAussen, tempRaum;
    int minuten;
    int personen;
    double waermeProPerson, konvWQ;
};

inline const Fenster kFenster[] = {
    {"Fenster ganz offen, Winter", 0, 1.1, 1.2, 15, 1, -5, 21, 5, 2, 70, 0},
    {"schmales Fenster ganz offen", 0, 0.6, 1.5, 15, 1, 0, 22, 10, 1, 100, 0},
    {"zwei Fenster ganz offen, Übergang", 0, 1.0, 2.0, 15, 2, 10, 20, 10, 0, 0, 300},
    {"Kippfenster, Winter", 2, 1.1, 1.2, 15, 1, -5, 21, 15, 2, 70, 0},
    {"Drehfenster halb offen", 1, 1.1, 1.2, 50, 1, 0, 20, 5, 2, 70, 0},
};

// The room the windows air: 42 m³ of air, 86 m² of enclosing surfaces.
inline RaumDaten fensterRaum() {
    RaumDaten raum;
    raum.VolRaumluft = 42;
    raum.UmschlFlaeche = 86;
    return raum;
}

// The airing of `f` through the page's calculation, without wind.
inline DrehKippDaten lueften(const Fenster& f, const RaumDaten& raum) {
    DrehKippDaten d;
    d.Raum = &raum;
    d.FensterArt = f.art;
    d.OeffBreite = f.breite;
    d.OeffHoehe = f.hoehe;
    d.OeffWeite = f.weite;
    d.FensterAnz = f.anzahl;
    d.TempAussen = f.tempAussen;
    d.TempRaum = f.tempRaum;
    d.WindGeschw = 0;  // buoyancy alone
    d.LueftDauer = f.minuten;
    d.AnzPers = f.personen;
    d.AktIdx = -1;  // a typed heat per person
    d.WaermePers = f.waermeProPerson;
    d.KonvWQ = f.konvWQ;
    rechneDrehKipp(d);
    return d;
}

// The buoyancy flow through the fully opened windows, with T at the outdoor
// temperature as the model takes it and at the mean temperature, a few per
// cent lower.
inline Vergleiche fensterStrom() {
    const RaumDaten raum = fensterRaum();
    Vergleiche v;
    for (const auto& f : kFenster) {
        if (f.art != 0) continue;
        const DrehKippDaten d = lueften(f, raum);
        const double A = f.breite * f.hoehe;
        v.push_back({std::string("Volumenstrom, ") + f.name, d.VolFenster,
                     auftrieb(f.anzahl, A, f.hoehe, f.tempRaum, f.tempAussen), 0.002, Grenze::Relativ, "m³/h"});
        v.push_back({std::string("Volumenstrom, Referenz bei Mitteltemperatur, ") + f.name, d.VolFenster,
                     auftrieb(f.anzahl, A, f.hoehe, f.tempRaum, f.tempAussen, (f.tempRaum + f.tempAussen) / 2),
                     0.035, Grenze::Relativ, "m³/h"});
    }
    return v;
}

// C V dT/dt = Phi + h A (tRaum - T) + C Q(T) (tAussen - T): the room air with the
// model's heat capacity C = 0.3323 Wh/(m³ K), the enclosing surfaces held at
// the start temperature with 3 W/(m² K), the persons' and convective heat Phi,
// and the buoyancy flow at the air's own temperature through the free area
// the page computes for the opening, integrated in steps of one second.
inline Vergleiche lueftungsEnde() {
    constexpr double C = 0.3323, h = 3.0;
    const RaumDaten raum = fensterRaum();
    Vergleiche v;
    for (const auto& f : kFenster) {
        const DrehKippDaten d = lueften(f, raum);
        const double V = raum.VolRaumluft, hA = h * raum.UmschlFlaeche;
        const double phi = f.personen * f.waermeProPerson + f.konvWQ;
        const double flaeche = d.OeffFlaeche / f.anzahl;
        const auto dTdt = [&](double, double T) {  // K/h
            const double Q = auftrieb(f.anzahl, flaeche, f.hoehe, T, f.tempAussen);
            return (phi + hA * (f.tempRaum - T) + C * Q * (f.tempAussen - T)) / (C * V);
        };
        const double ende = rungeKutta(dTdt, f.tempRaum, 0, f.minuten / 60.0, 60 * 60 * f.minuten);
        v.push_back({std::string("Raumlufttemperatur am Lüftungsende, ") + f.name, d.TempEnde, ende, 0.5,
                     Grenze::Absolut, "°C"});
    }
    return v;
}

}  // namespace referenz
