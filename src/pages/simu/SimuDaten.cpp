#include "pages/simu/SimuDaten.h"

#include <iterator>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"

namespace {

// The block in file order.
constexpr BlockFeld<SimuDaten> kBlock[] = {
    &SimuDaten::AnzPers,    &SimuDaten::AlterIdx,   &SimuDaten::AktIdx,    &SimuDaten::AktText,
    &SimuDaten::BelegZeit,  &SimuDaten::CO2ZuIdx,   &SimuDaten::CO2ZuText, &SimuDaten::CO2AnfIdx,
    &SimuDaten::CO2AnfText, &SimuDaten::VolZu,      &SimuDaten::Luftdruck, &SimuDaten::TempZu,
    &SimuDaten::FeuchteZu,  &SimuDaten::FaktSpeich, &SimuDaten::TempRaum,  &SimuDaten::FeuchteLast,
    &SimuDaten::PhiAnf,
};
static_assert(std::size(kBlock) == 17);

double quotientOrZero(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

void SimuDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t SimuDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string SimuDaten::Kopierzeile(const RaumDaten& raum, CopyFormat f) const {
    std::string s;
    copyCell(s, raum.RaumNr);
    copyCell(s, raum.RaumBez);
    copyDouble(s, raum.VolRaumluft, f);
    copyDouble(s, AnzPers, f);
    copyCell(s, AlterLabel(AlterIdx));
    copyCell(s, AktIdx < 0 ? AktText : AktLabel(AktIdx));
    copyInt(s, BelegZeit);
    copyDouble(s, CO2Zu, f);
    copyDouble(s, CO2Anf, f);
    copyDouble(s, VolZu, f);
    copyDouble(s, Luftdruck, f);
    copyDouble(s, TempZu, f);
    copyDouble(s, FeuchteZu, f);
    copyDouble(s, PhiZu, f);
    copyDouble(s, FaktSpeich, f);
    copyDouble(s, TempRaum, f);
    copyDouble(s, FeuchteLast, f);
    copyDouble(s, PhiAnf, f);
    copyDouble(s, FeuchteAnf, f);
    copyDouble(s, CO2End, f);
    copyDouble(s, CO2Mittel, f);
    copyDouble(s, quotientOrZero(VolZu, raum.VolRaumluft), f);
    copyDouble(s, quotientOrZero(VolZu, AnzPers), f);
    // Without persons nobody is dissatisfied or satisfied: no share.
    if (OhnePersonen()) copyCell(s, "");
    else copyDouble(s, ProzUnzuf, f);
    copyDouble(s, PhiEnd, f);
    copyDouble(s, FeuchteEnd, f);
    copyDouble(s, HeizlastTrocken, f);
    copyDouble(s, HeizlastFeucht, f);
    s += copyNumber(HeizlastGesamt, 6, f);
    return s;
}

std::string SimuDaten::Zonenzeile(const RaumDaten& raum, CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, raum, f);
    z[5] = copyNumber(VolZu, 3, f);
    z[16] = std::string(1, 'x');  // the Simu mark
    return z.text();
}

std::string SimuDaten::volZuText(CopyFormat f) const { return copyNumber(VolZu, 1, f); }
