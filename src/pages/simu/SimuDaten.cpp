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

std::string SimuDaten::Kopierzeile(const RaumDaten& raum) const {
    std::string s;
    copyCell(s, raum.RaumNr);
    copyCell(s, raum.RaumBez);
    copyDouble(s, raum.VolRaumluft);
    copyDouble(s, AnzPers);
    copyCell(s, AlterLabel(AlterIdx));
    copyCell(s, AktIdx < 0 ? AktText : AktLabel(AktIdx));
    copyInt(s, BelegZeit);
    copyDouble(s, CO2Zu);
    copyDouble(s, CO2Anf);
    copyDouble(s, VolZu);
    copyDouble(s, Luftdruck);
    copyDouble(s, TempZu);
    copyDouble(s, FeuchteZu);
    copyDouble(s, PhiZu);
    copyDouble(s, FaktSpeich);
    copyDouble(s, TempRaum);
    copyDouble(s, FeuchteLast);
    copyDouble(s, PhiAnf);
    copyDouble(s, FeuchteAnf);
    copyDouble(s, CO2End);
    copyDouble(s, CO2Mittel);
    copyDouble(s, quotientOrZero(VolZu, raum.VolRaumluft));
    copyDouble(s, quotientOrZero(VolZu, AnzPers));
    // Without persons nobody is dissatisfied or satisfied: no share.
    if (OhnePersonen()) copyCell(s, "");
    else copyDouble(s, ProzUnzuf);
    copyDouble(s, PhiEnd);
    copyDouble(s, FeuchteEnd);
    copyDouble(s, HeizlastTrocken);
    copyDouble(s, HeizlastFeucht);
    s += copyNumber(HeizlastGesamt, 6);
    return s;
}

std::string SimuDaten::Zonenzeile(const RaumDaten& raum) const {
    ZonenZeile z;
    RaumSpalten(z, raum);
    z[5] = copyNumber(VolZu, 3);
    z[16] = std::string(1, 'x');  // the Simu mark
    return z.text();
}

std::string SimuDaten::volZuText() const { return copyNumber(VolZu, 1); }
