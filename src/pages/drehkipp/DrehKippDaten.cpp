#include "pages/drehkipp/DrehKippDaten.h"

#include <cmath>
#include <iterator>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"

namespace {

// The block in file order.
constexpr BlockFeld<DrehKippDaten> kBlock[] = {
    &DrehKippDaten::TempAussen,    &DrehKippDaten::TempRaum,     &DrehKippDaten::WindGeschw,
    &DrehKippDaten::HoeheLZ,       &DrehKippDaten::RauhIdx,      &DrehKippDaten::RauhText,
    &DrehKippDaten::OeffBreite,    &DrehKippDaten::OeffHoehe,    &DrehKippDaten::OeffWeite,
    &DrehKippDaten::FensterAnz,    &DrehKippDaten::FensterArt,   &DrehKippDaten::LueftDauer,
    &DrehKippDaten::AnzPers,       &DrehKippDaten::AktIdx,       &DrehKippDaten::AktText,
    &DrehKippDaten::KonvWQ,        &DrehKippDaten::Infiltration, &DrehKippDaten::VolSoll,
    &DrehKippDaten::ZeitNachLueft,
};
static_assert(std::size(kBlock) == 19);

constexpr const char* kFensterArten[] = {"ganz geöffnet", "Drehfenster", "Kippfenster"};

}  // namespace

double ZeitEinLW(double lw) {
    if (lw == 0) return 0;
    double t = 60.0 / lw;
    return std::isfinite(t) ? t : 0;
}

std::string FensterArtText(int art) { return labelAt(kFensterArten, art); }

double DrehKippDaten::Minderung() const {
    if (VolFenster == 0) return 0;
    return (VolFenster - VolFE) * 100.0 / VolFenster;
}

bool DrehKippDaten::Konvergiert() const { return TempEnde != kNichtKonvergiert; }

void DrehKippDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t DrehKippDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string DrehKippDaten::Kopierzeile(const RaumDaten& raum) const {
    std::string s;
    copyCell(s, raum.RaumNr);
    copyCell(s, raum.RaumBez);
    copyDouble(s, raum.UmschlFlaeche);
    copyDouble(s, raum.VolRaumluft);
    copyDouble(s, TempAussen);
    copyDouble(s, TempRaum);
    copyDouble(s, WindGeschw);
    copyDouble(s, HoeheLZ);
    copyDouble(s, Rauheit);
    copyDouble(s, OeffBreite);
    copyDouble(s, OeffHoehe);
    copyDouble(s, OeffWeite);
    copyInt(s, FensterAnz);
    copyCell(s, FensterArtText(FensterArt));
    copyInt(s, LueftDauer);
    copyInt(s, AnzPers);
    copyDouble(s, WaermePers);
    copyDouble(s, KonvWQ);
    copyDouble(s, Infiltration);
    copyDouble(s, VolSoll);
    copyDouble(s, OeffFlaeche);
    copyDouble(s, VolFenster);
    copyDouble(s, ZeitEinLW(LW));
    copyDouble(s, LW);
    // A walk that did not converge has no temperatures, mean flow or opening times.
    if (!Konvergiert()) {
        copyCell(s, "");
        copyInt(s, ZeitNachLueft);
        s += "\t\t\t\t\t\t";
        return s;
    }
    copyDouble(s, TempEnde);
    copyInt(s, ZeitNachLueft);
    copyDouble(s, TempNach);
    copyDouble(s, VolFE);
    copyDouble(s, ZeitEinLW(LWMittel));
    copyDouble(s, LWMittel);
    copyDouble(s, Minderung());
    copyDouble(s, OeffZeitTag);
    s += copyNumber(OeffZeitStd, 6);
    return s;
}

std::string DrehKippDaten::Zonenzeile(const RaumDaten& raum) const {
    ZonenZeile z;
    RaumSpalten(z, raum);
    if (Konvergiert()) z[5] = copyNumber(VolFE, 3);
    z[11] = 'x';
    return z.text();
}

std::string DrehKippDaten::volFEText() const { return Konvergiert() ? copyNumber(VolFE, 1) : std::string(); }
