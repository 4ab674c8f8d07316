#pragma once
// The comparisons of the program with the independent references, case by
// case: the reference tests check each against its limit, and the help
// document's build lists the same comparisons in its table.

#include <algorithm>
#include <cmath>
#include <numbers>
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
        v.push_back({"Sättigungsdampfdruck bei " + zahl(t) + " °C", SaettDruck(SaettFormel::Magnus, t),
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
                     FeuchteGehalt(SaettFormel::Magnus, z.t, z.phi, p), feuchteGehalt(z.t, z.phi, p), 0.006,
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
        v.push_back({std::string("CO2 am Ende, ") + f.name,
                     CO2KonzEnde({.V = r.V, .Q = r.Q, .cZu = r.cZu, .cAnf = r.c0, .E = r.E}, f.minuten), r.c(T),
                     1e-6, Grenze::Relativ, "ppm"});
        v.push_back({std::string("CO2 im Mittel, ") + f.name,
                     CO2KonzMittel({.V = r.V, .Q = r.Q, .cZu = r.cZu, .cAnf = r.c0, .E = r.E}, f.minuten),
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

// Free area of one sash [m²] from its geometry: a sash of width b and height
// H opened by s [m] at its free edge turns by alpha = atan(s / H) (the model's
// convention, also for a side-hung sash). Side-hung: the slot along the free
// edge (H times the chord 2 b sin(alpha/2)) and the triangles at top and
// bottom (b² sin alpha together), in series with the clear opening b H.
// Tilted: the share of EN 16798-7, a cubic in alpha in degrees.
inline double freieFlaeche(int art, double b, double H, double s, double alpha) {
    const double a0 = b * H;
    if (art == 1) {
        const double spalt = H * 2 * b * std::sin(alpha / 2) + b * b * std::sin(alpha);
        return 1 / std::sqrt(1 / (spalt * spalt) + 1 / (a0 * a0));
    }
    if (art == 2) {
        const double grad = alpha * 180 / std::numbers::pi;
        return a0 * (2.6e-7 * grad * grad * grad - 1.19e-4 * grad * grad + 1.86e-2 * grad);
    }
    (void)s;
    return a0;
}
inline double freieFlaeche(int art, double b, double H, double s) {
    return freieFlaeche(art, b, H, s, std::atan2(s, H));
}

// The free areas the page computes, against the geometry above; and what the
// angle from the height makes of a wide, low side-hung sash, against the angle
// from its width (the sash turns about its vertical hinge): the ratio asserted.
inline Vergleiche freieFlaechen() {
    const RaumDaten raum = fensterRaum();
    Vergleiche v;
    for (const auto& f : kFenster) {
        if (f.art == 0) continue;
        const DrehKippDaten d = lueften(f, raum);
        v.push_back({std::string("freie Fläche, ") + f.name, d.OeffFlaeche,
                     f.anzahl * freieFlaeche(f.art, f.breite, f.hoehe, f.weite / 100), 1e-9, Grenze::Relativ,
                     "m²"});
    }
    Fenster breit{"breiter, niedriger Drehflügel 2,0 × 0,6 m, 15 cm", 1, 2.0, 0.6, 15, 1, 0, 20, 5, 0, 0, 0};
    const DrehKippDaten d = lueften(breit, raum);
    const double ausBreite = freieFlaeche(1, 2.0, 0.6, 0.15, std::atan2(0.15, 2.0));
    v.push_back({"Überschätzung durch den Winkel aus der Höhe, " + std::string(breit.name) +
                     " (Kavero / Winkel aus der Breite)",
                 d.OeffFlaeche / ausBreite, 2.352, 0.001, Grenze::Relativ, "–"});
    return v;
}

// Wind: BS 5925 / CIBSE AM10 take Q = 0.025 A u for one opening; the model
// takes 0.05 A u, twice that, and adds it to the buoyancy in quadrature where
// those take the larger of the two. u is the wind at the opening, from the
// model's profile u = 1.36 u_ref ln(H_LZ / z0) / ln(80 m / z0).
inline double windAmFenster(double uRef, double hoeheLZ, double z0) {
    return 1.36 * uRef * std::log(hoeheLZ / z0) / std::log(80 / z0);
}
inline Vergleiche wind() {
    const RaumDaten raum = fensterRaum();
    Vergleiche v;
    struct Fall {
        const char* name;
        double tempRaum, uRef;
    };
    for (const Fall& f : {Fall{"Wind allein, 1,1 × 1,2 m ganz offen, 2 m/s (Kavero / BS 5925)", 13, 2.0},
                          Fall{"Wind allein, 1,1 × 1,2 m ganz offen, 5 m/s (Kavero / BS 5925)", 13, 5.0}}) {
        DrehKippDaten d;
        d.Raum = &raum;
        d.OeffBreite = 1.1;
        d.OeffHoehe = 1.2;
        d.FensterAnz = 1;
        d.TempAussen = 13;
        d.TempRaum = f.tempRaum;
        d.WindGeschw = f.uRef;
        d.HoeheLZ = 15;
        d.RauhIdx = 0;
        d.AktIdx = -1;
        d.AnzPers = 0;
        rechneDrehKipp(d);
        const double bs5925 = 3600 * 0.025 * 1.1 * 1.2 * windAmFenster(f.uRef, 15, 0.03);
        v.push_back({f.name, d.VolFenster / bs5925, 2.0, 0.001, Grenze::Relativ, "–"});
    }
    // The default office: wind and buoyancy together.
    DrehKippDaten d;
    d.Raum = &raum;
    d.RauhIdx = 0;
    d.AktIdx = -1;
    rechneDrehKipp(d);
    const double A = 1.1 * 1.2;
    const double w = 3600 * 0.025 * A * windAmFenster(1.5, 15, 0.03);
    const double s = auftrieb(1, A, 1.2, 20, 13);
    v.push_back({"Wind und Auftrieb, Vorgabe-Büro (Kavero / BS 5925: √((2 Wind)² + Auftrieb²) / max)",
                 d.VolFenster / std::max(w, auftrieb(1, A, 1.2, 20, 13, 16.5)),
                 std::hypot(2 * w, s) / std::max(w, auftrieb(1, A, 1.2, 20, 13, 16.5)), 0.001, Grenze::Relativ,
                 "–"});
    return v;
}

// A tilted sash in a large room: one step of the walk covers the airing, at
// the flow of the start temperature. The end temperature is then the exact
// solution of the heat balance with that flow; RK4 of the same balance with
// the flow from the geometry above and the heat capacity 0.3323 Wh/(m³ K)
// (1.19 kg/m³ · 1.005 kJ/(kg K), air at about 23 °C) must meet it closely.
inline Vergleiche einSchritt() {
    constexpr double C = 0.3323, h = 3.0;
    RaumDaten raum;
    raum.VolRaumluft = 120;
    raum.UmschlFlaeche = 160;
    const Fenster f{"Kippfenster, ein Schritt, Winter", 2, 1.1, 1.2, 15, 1, -5, 21, 15, 2, 70, 0};
    const DrehKippDaten d = lueften(f, raum);
    const double V = raum.VolRaumluft, hA = h * raum.UmschlFlaeche;
    const double phi = f.personen * f.waermeProPerson;
    const double Q =
        auftrieb(1, freieFlaeche(2, f.breite, f.hoehe, f.weite / 100), f.hoehe, f.tempRaum, f.tempAussen);
    const auto dTdt = [&](double, double T) {
        return (phi + hA * (f.tempRaum - T) + C * Q * (f.tempAussen - T)) / (C * V);
    };
    const double ende = rungeKutta(dTdt, f.tempRaum, 0, f.minuten / 60.0, 20000);
    return {{std::string("Raumlufttemperatur am Lüftungsende, ") + f.name, d.TempEnde, ende, 0.002,
             Grenze::Absolut, "°C"}};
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
        const double flaeche = freieFlaeche(f.art, f.breite, f.hoehe, f.weite / 100);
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
