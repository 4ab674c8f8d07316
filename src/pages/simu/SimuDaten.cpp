#include "pages/simu/SimuDaten.h"

#include <iterator>

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"
#include "project/Token.h"

namespace {

// The block in file order.
constexpr BlockFeld<SimuDaten> kBlock[] = {
    &SimuDaten::AnzPers, &SimuDaten::AlterIdx, &SimuDaten::AktIdx, &SimuDaten::AktText,
    &SimuDaten::BelegZeit, &SimuDaten::CO2ZuIdx, &SimuDaten::CO2ZuText, &SimuDaten::CO2AnfIdx,
    &SimuDaten::CO2AnfText, &SimuDaten::VolZu, &SimuDaten::Luftdruck, &SimuDaten::TempZu,
    &SimuDaten::FeuchteZu, &SimuDaten::FaktSpeich, &SimuDaten::TempRaum, &SimuDaten::FeuchteLast,
    &SimuDaten::PhiAnf,
};
static_assert(std::size(kBlock) == 17);


double quotientOrZero(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

void SimuDaten::appendBlock(std::string& out) const { BlockSchreiben(out, *this, kBlock); }

std::size_t SimuDaten::parseBlock(const std::string& text, std::size_t pos) {
    return BlockLesen(text, pos, *this, kBlock);
}

std::string SimuDaten::copyLine(const RaumDaten& raum) const {
    std::string s;
    writeText(s, raum.RaumNr);
    writeText(s, raum.RaumBez);
    writeDouble(s, raum.VolRaumluft);
    writeDouble(s, AnzPers);
    writeText(s, AlterLabel(AlterIdx));
    writeText(s, AktIdx < 0 ? AktText : AktLabel(AktIdx));
    writeInt(s, BelegZeit);
    writeDouble(s, CO2Zu);
    writeDouble(s, CO2Anf);
    writeDouble(s, VolZu);
    writeDouble(s, Luftdruck);
    writeDouble(s, TempZu);
    writeDouble(s, FeuchteZu);
    writeDouble(s, PhiZu);
    writeDouble(s, FaktSpeich);
    writeDouble(s, TempRaum);
    writeDouble(s, FeuchteLast);
    writeDouble(s, PhiAnf);
    writeDouble(s, FeuchteAnf);
    writeDouble(s, CO2End);
    writeDouble(s, CO2Mittel);
    writeDouble(s, quotientOrZero(VolZu, raum.VolRaumluft));
    writeDouble(s, quotientOrZero(VolZu, AnzPers));
    writeDouble(s, ProzUnzuf);
    writeDouble(s, PhiEnd);
    writeDouble(s, FeuchteEnd);
    writeDouble(s, HeizlastTrocken);
    writeDouble(s, HeizlastFeucht);
    s += formatLf(HeizlastGesamt);
    return s;
}

std::string SimuDaten::zoneRow(const RaumDaten& raum) const {
    ZonenZeile z;
    z[1] = raum.RaumNr;
    z[2] = raum.RaumBez;
    z[3] = formatFixed(raum.VolRaumluft, 3);
    z[4] = formatFixed(raum.FBFlaeche, 3);
    z[5] = formatFixed(VolZu, 3);
    z[16] = std::string(1, 'x');  // the Simu mark
    return z.text();
}

std::string SimuDaten::volZuText() const { return formatFixed(VolZu, 1); }
