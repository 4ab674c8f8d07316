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

std::string DrehKippDaten::Kopierzeile(const RaumDaten& raum, CopyFormat f) const {
    std::string s;
    copyCell(s, raum.RaumNr);
    copyCell(s, raum.RaumBez);
    copyDouble(s, raum.UmschlFlaeche, f);
    copyDouble(s, raum.VolRaumluft, f);
    copyDouble(s, TempAussen, f);
    copyDouble(s, TempRaum, f);
    copyDouble(s, WindGeschw, f);
    copyDouble(s, HoeheLZ, f);
    copyDouble(s, Rauheit, f);
    copyDouble(s, OeffBreite, f);
    copyDouble(s, OeffHoehe, f);
    copyDouble(s, OeffWeite, f);
    copyInt(s, FensterAnz);
    copyCell(s, FensterArtText(FensterArt));
    copyInt(s, LueftDauer);
    copyInt(s, AnzPers);
    copyDouble(s, WaermePers, f);
    copyDouble(s, KonvWQ, f);
    copyDouble(s, Infiltration, f);
    copyDouble(s, VolSoll, f);
    copyDouble(s, OeffFlaeche, f);
    copyDouble(s, VolFenster, f);
    copyDouble(s, ZeitEinLW(LW), f);
    copyDouble(s, LW, f);
    // A walk that did not converge has no temperatures, mean flow or opening times.
    if (!Konvergiert()) {
        copyCell(s, "");
        copyInt(s, ZeitNachLueft);
        s += "\t\t\t\t\t\t";
        return s;
    }
    copyDouble(s, TempEnde, f);
    copyInt(s, ZeitNachLueft);
    copyDouble(s, TempNach, f);
    copyDouble(s, VolFE, f);
    copyDouble(s, ZeitEinLW(LWMittel), f);
    copyDouble(s, LWMittel, f);
    copyDouble(s, Minderung(), f);
    copyDouble(s, OeffZeitTag, f);
    s += copyNumber(OeffZeitStd, 6, f);
    return s;
}

std::string DrehKippDaten::Zonenzeile(const RaumDaten& raum, CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, raum, f);
    if (Konvergiert()) z[5] = copyNumber(VolFE, 3, f);
    z[11] = 'x';
    return z.text();
}

std::string DrehKippDaten::volFEText(CopyFormat f) const {
    return Konvergiert() ? copyNumber(VolFE, 1, f) : std::string();
}
