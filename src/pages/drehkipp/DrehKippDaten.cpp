#include "pages/drehkipp/DrehKippDaten.h"

#include <cmath>
#include <iterator>

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"
#include "project/Token.h"

namespace {

// The block in file order.
constexpr BlockFeld<DrehKippDaten> kBlock[] = {
    &DrehKippDaten::TempAussen, &DrehKippDaten::TempRaum, &DrehKippDaten::WindGeschw,
    &DrehKippDaten::HoeheLZ, &DrehKippDaten::RauhIdx, &DrehKippDaten::RauhText,
    &DrehKippDaten::OeffBreite, &DrehKippDaten::OeffHoehe, &DrehKippDaten::OeffWeite,
    &DrehKippDaten::FensterAnz, &DrehKippDaten::FensterArt, &DrehKippDaten::LueftDauer,
    &DrehKippDaten::AnzPers, &DrehKippDaten::AktIdx, &DrehKippDaten::AktText,
    &DrehKippDaten::KonvWQ, &DrehKippDaten::Infiltration, &DrehKippDaten::VolSoll,
    &DrehKippDaten::ZeitNachLueft,
};
static_assert(std::size(kBlock) == 19);


constexpr const char* kFensterArten[] = {"ganz geöffnet", "Drehfenster", "Kippfenster"};

// Copies may run before the HygAusl page has linked the room: an empty room then.
const RaumDaten& raumOderLeer(const RaumDaten* raum) {
    static const RaumDaten leer = [] {
        RaumDaten r;
        r.RaumNr.clear();
        r.RaumBez.clear();
        r.UmschlFlaeche = 0;
        r.FBFlaeche = 0;
        r.VolRaumluft = 0;
        return r;
    }();
    return raum ? *raum : leer;
}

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

void DrehKippDaten::appendBlock(std::string& out) const { BlockSchreiben(out, *this, kBlock); }

std::size_t DrehKippDaten::parseBlock(const std::string& text, std::size_t pos) {
    return BlockLesen(text, pos, *this, kBlock);
}

std::string DrehKippDaten::copyLine() const {
    const RaumDaten& raum = raumOderLeer(Raum);
    std::string s;
    writeText(s, raum.RaumNr);
    writeText(s, raum.RaumBez);
    writeDouble(s, raum.UmschlFlaeche);
    writeDouble(s, raum.VolRaumluft);
    writeDouble(s, TempAussen);
    writeDouble(s, TempRaum);
    writeDouble(s, WindGeschw);
    writeDouble(s, HoeheLZ);
    writeDouble(s, Rauheit);
    writeDouble(s, OeffBreite);
    writeDouble(s, OeffHoehe);
    writeDouble(s, OeffWeite);
    writeInt(s, FensterAnz);
    writeText(s, FensterArtText(FensterArt));
    writeInt(s, LueftDauer);
    writeInt(s, AnzPers);
    writeDouble(s, WaermePers);
    writeDouble(s, KonvWQ);
    writeDouble(s, Infiltration);
    writeDouble(s, VolSoll);
    writeDouble(s, OeffFlaeche);
    writeDouble(s, VolFenster);
    writeDouble(s, ZeitEinLW(LW));
    writeDouble(s, LW);
    writeDouble(s, TempEnde);
    writeInt(s, ZeitNachLueft);
    writeDouble(s, TempNach);
    writeDouble(s, VolFE);
    writeDouble(s, ZeitEinLW(LWMittel));
    writeDouble(s, LWMittel);
    writeDouble(s, Minderung());
    writeDouble(s, OeffZeitTag);
    s += formatLf(OeffZeitStd);
    return s;
}

std::string DrehKippDaten::zoneRow() const {
    const RaumDaten& raum = raumOderLeer(Raum);
    ZonenZeile z;
    z[1] = raum.RaumNr;
    z[2] = raum.RaumBez;
    z[3] = formatFixed(raum.VolRaumluft, 3);
    z[4] = formatFixed(raum.FBFlaeche, 3);
    z[5] = formatFixed(VolFE, 3);
    z[11] = 'x';
    return z.text();
}

std::string DrehKippDaten::volFEText() const { return formatFixed(VolFE, 1); }
