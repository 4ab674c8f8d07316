#include "pages/drehkipp/Berechnung.h"

#include <algorithm>
#include <cmath>

#include "common/Eingabe.h"
#include "pages/RaumDaten.h"

namespace drehkipp {

namespace {

constexpr double kWaermekapazitaet = 0.3323;  // Wh/(m³ K), room air
constexpr double kWaermeuebergang = 3.0;      // W/(m² K), times the enclosing area
constexpr double kErdbeschleunigung = 9.81;   // m/s²
constexpr double kKelvin = 273.0;
constexpr double kAuftrieb = 732.0;  // buoyancy flow in m³/h
constexpr double kWind = 0.05;
constexpr double kSekundenProStunde = 3600.0;
constexpr double kWindprofil = 1.36;
constexpr double kBezugshoehe = 80.0;  // m, wind profile
constexpr double kGradProRad = 57.29577951308232;
constexpr double kRauheiten[] = {0.03, 0.25, 0.50};
constexpr int kMaxSchritte = 100;

// The room air as one mixed volume coupled to the enclosing surfaces.
struct Raumluft {
    double V = 0;           // m³
    double M = 0;           // W/K
    double TempGleich = 0;  // °C reached with closed windows and no infiltration
};

Raumluft raumluft(const DrehKippDaten& d, const RaumDaten* raum) {
    Raumluft r;
    if (!raum) return r;
    r.V = raum->VolRaumluft;
    r.M = kWaermeuebergang * raum->UmschlFlaeche;
    const double q = d.AnzPers * d.WaermePers + d.KonvWQ;
    r.TempGleich = d.TempRaum + q / r.M;
    return r;
}

// The room air of the room the record links.
Raumluft raumluft(const DrehKippDaten& d) { return raumluft(d, d.Raum); }

// Room-air temperature `dt` minutes on from `temp` with the outdoor-air flow `flow` [m³/h].
double naechsteTemp(const Raumluft& r, double tempAussen, double temp, double flow, double dt) {
    if (flow <= 0) {
        const double e = std::exp(-r.M * dt / (kWaermekapazitaet * r.V * 60.0));
        return (1 - e) * r.TempGleich + e * temp;
    }
    const double p = kWaermekapazitaet * flow / r.M;
    const double tempUnendlich = (p * tempAussen + r.TempGleich) / (p + 1);
    const double k = (p + 1) * r.M / (kWaermekapazitaet * r.V);  // 1/h
    const double e = std::exp(-k * dt / 60.0);
    return (1 - e) * tempUnendlich + e * temp;
}

}  // namespace

// Wind speed at the zone height. Without a roughness or a height the profile
// is undefined; then only buoyancy drives the flow.
double LokalerWind(const DrehKippDaten& d) {
    if (!(d.Rauheit > 0) || !(d.HoeheLZ > 0)) return 0;
    const double bezug = std::log(kBezugshoehe / d.Rauheit);
    if (!(bezug > 0)) return 0;
    const double u = kWindprofil * d.WindGeschw * std::log(d.HoeheLZ / d.Rauheit) / bezug;
    return u > 0 ? u : 0;
}

Raumluftbilanz RaumluftBilanz(const DrehKippDaten& d) {
    const Raumluft r = raumluft(d);
    return {r.V, r.M, r.TempGleich, d.TempAussen, kWaermekapazitaet};
}

double WaermeProPerson(int aktIdx, double tempRaum) {
    struct Aktivitaet {
        double sensibel, steigung, latent;
    };
    constexpr Aktivitaet kAkt[] = {{161, 3.8, 61}, {166, 3.8, 41}, {183, 4.1, 13}, {263, 6.6, 53}};
    if (aktIdx < 1 || aktIdx > 4) return 0;
    const Aktivitaet& a = kAkt[aktIdx - 1];
    return 0.5 * std::max(0.0, a.sensibel - a.steigung * tempRaum) +
           std::max(25.0, a.steigung * tempRaum - a.latent);
}

FensterWerte FensterStrom(const DrehKippDaten& d, double temp) {
    const double a = d.OeffBreite;
    const double h = d.OeffHoehe;
    const double s = d.OeffWeite / 100.0;
    if (!(a > 0) || !(h > 0)) return {};
    const double a0 = a * h;

    double flaeche = a0;
    if (d.FensterArt == 1) {
        const double alpha = std::atan2(s, h);
        const double ag = 2 * a0 * std::sin(alpha / 2) + a * a * std::sin(alpha);
        flaeche = ag == 0 ? 0 : 1 / std::sqrt(1 / (ag * ag) + 1 / (a0 * a0));
    } else if (d.FensterArt == 2) {
        const double alpha = std::atan2(s, h) * kGradProRad;
        flaeche = a0 * (2.6e-7 * alpha * alpha * alpha - 1.19e-4 * alpha * alpha + 0.0186 * alpha);
    }

    const double auftrieb =
        kAuftrieb * flaeche *
        std::sqrt(kErdbeschleunigung * h * std::abs(temp - d.TempAussen) / (d.TempAussen + kKelvin));
    const double wind = kSekundenProStunde * kWind * flaeche * LokalerWind(d);
    return {d.FensterAnz * std::hypot(wind, auftrieb), d.FensterAnz * flaeche};
}

namespace {

struct Gang {
    VerlaufWerte werte;  // kNichtKonvergiert when the walk did not converge
    double zeit = 0;     // min, at its end
};

// The airing walked in steps of one air change each; `schritt(zeit, temp,
// flow)` hears where each step starts and the flow it goes with.
template <class Schritt>
Gang gehen(const DrehKippDaten& d, const Raumluft& r, Schritt&& schritt) {
    if (!(r.V > 0) || !(r.M > 0)) return {};
    const double dauer = d.LueftDauer;
    double temp = d.TempRaum;
    double zeit = 0;
    double summe = 0;
    for (int i = 0; i < kMaxSchritte; ++i) {
        const double flow = FensterStrom(d, temp).Strom;
        schritt(zeit, temp, flow);
        // One air change per step; the last step is not cut to the remaining time.
        double dt = flow > 0 ? 60.0 * r.V / flow : dauer;
        if (dt >= dauer) dt = dauer;
        temp = naechsteTemp(r, d.TempAussen, temp, flow, dt);
        zeit += dt;
        summe += dt * flow;
        // A heat source typed out of all proportion can overflow: no result then.
        if (!std::isfinite(temp) || !std::isfinite(summe)) return {};
        if (zeit >= dauer) return {{temp, zeit > 0 ? summe / zeit : 0, zeit}, zeit};
    }
    return {};
}

}  // namespace

VerlaufWerte LueftungsVerlauf(const DrehKippDaten& d) {
    return gehen(d, raumluft(d), [](double, double, double) {}).werte;
}

void Rechnen(DrehKippDaten& d, const RaumDaten& raum) {
    const Raumluft r = raumluft(d, &raum);
    if (!(r.V > 0) || !(r.M > 0)) return;

    if (d.RauhIdx >= 0 && d.RauhIdx <= 2) {
        // Above the reference height sheltering no longer counts.
        if (d.RauhIdx > 0 && d.HoeheLZ > kBezugshoehe) d.RauhIdx = 0;
        d.Rauheit = kRauheiten[d.RauhIdx];
    }

    const FensterWerte start = FensterStrom(d, d.TempRaum);
    d.VolFenster = start.Strom;
    d.OeffFlaeche = start.Flaeche;
    d.LW = d.VolFenster / r.V;

    const VerlaufWerte verlauf = gehen(d, r, [](double, double, double) {}).werte;
    d.TempEnde = verlauf.TempEnde;
    d.VolFE = verlauf.VolMittel;
    d.DauerGerechnet = verlauf.Dauer;
    d.LWMittel = d.VolFE / r.V;

    if (d.TempEnde == kNichtKonvergiert) {
        d.TempNach = kNichtKonvergiert;
    } else {
        d.TempNach = naechsteTemp(r, d.TempAussen, d.TempEnde, d.Infiltration, d.ZeitNachLueft);
    }

    const double f = d.VolFE == d.Infiltration ? 0 : (d.VolSoll - d.Infiltration) / (d.VolFE - d.Infiltration);
    d.OeffZeitStd = clampValue(60 * f, 0.0, 60.0);
    d.OeffZeitTag = clampValue(1440 * f, 0.0, 1440.0);
}

charts::Course TemperaturVerlaufSpalten() {
    return {{{"Zeit", "min", {}}, {"Raumlufttemperatur", "°C", {}}, {"Fensterluftstrom", "m³/h", {}}}};
}

charts::Course TemperaturVerlauf(const DrehKippDaten& d) {
    charts::Course c = TemperaturVerlaufSpalten();
    std::vector<double>& zeit = c.columns[0].values;
    std::vector<double>& temp = c.columns[1].values;
    std::vector<double>& strom = c.columns[2].values;
    const auto punkt = [&](double t, double tempRaum, double flow) {
        zeit.push_back(t);
        temp.push_back(tempRaum);
        strom.push_back(flow);
    };
    const Raumluft r = raumluft(d);
    const Gang gang = gehen(d, r, punkt);
    if (gang.werte.TempEnde == kNichtKonvergiert) {
        for (charts::Column& col : c.columns) col.values.clear();
        return c;
    }
    punkt(gang.zeit, gang.werte.TempEnde, FensterStrom(d, gang.werte.TempEnde).Strom);
    // Closed again: the infiltration alone, the windows carry nothing.
    for (int k = 1; k <= d.ZeitNachLueft; ++k)
        punkt(gang.zeit + k, naechsteTemp(r, d.TempAussen, gang.werte.TempEnde, d.Infiltration, k), 0);
    return c;
}

}  // namespace drehkipp
