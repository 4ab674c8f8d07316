#include "pages/feuausl/FeuAuslDaten.h"

#include <iterator>

#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"
#include "project/Token.h"

namespace {

// The block in file order.
constexpr BlockFeld<FeuAuslDaten> kBlock[] = {
    &FeuAuslDaten::TempAussen, &FeuAuslDaten::PhiAussen, &FeuAuslDaten::DruckModus,
    &FeuAuslDaten::Hoehenlage, &FeuAuslDaten::Luftdruck, &FeuAuslDaten::fRsi,
    &FeuAuslDaten::TempRaum, &FeuAuslDaten::PhiKritBauteil, &FeuAuslDaten::Andauer,
    &FeuAuslDaten::AnzPers, &FeuAuslDaten::PersLastIdx, &FeuAuslDaten::PersLastText,
    &FeuAuslDaten::FBFlaecheNE, &FeuAuslDaten::FlaechLastIdx, &FeuAuslDaten::FlaechLastText,
    &FeuAuslDaten::IndivLast, &FeuAuslDaten::VolNachbar, &FeuAuslDaten::TempNachbar,
    &FeuAuslDaten::PhiNachbar, &FeuAuslDaten::Rueckwaermezahl, &FeuAuslDaten::Rueckfeuchtezahl,
    &FeuAuslDaten::TempAbluft, &FeuAuslDaten::PhiAbluft,
};
static_assert(std::size(kBlock) == 23);

}  // namespace

void FeuAuslDaten::appendBlock(std::string& out) const { BlockSchreiben(out, *this, kBlock); }

std::size_t FeuAuslDaten::parseBlock(const std::string& text, std::size_t pos) {
    return BlockLesen(text, pos, *this, kBlock);
}

// Without a room (the link is set before the user reaches the page) the room
// columns stay empty and its numbers 0, so that the columns keep their places.
std::string FeuAuslDaten::copyLine() const {
    std::string out;
    writeText(out, Raum ? Raum->RaumNr : std::string());
    writeText(out, Raum ? Raum->RaumBez : std::string());
    writeDouble(out, Raum ? Raum->FBFlaeche : 0.0);
    writeDouble(out, TempAussen);
    writeDouble(out, PhiAussen);
    writeDouble(out, LuftdruckPa / 100);
    writeDouble(out, fRsi);
    writeDouble(out, TempRaum);
    writeDouble(out, PhiKritBauteil);
    writeInt(out, Andauer);
    writeDouble(out, AnzPers);
    writeDouble(out, PersLast);
    writeDouble(out, FBFlaecheNE);
    writeDouble(out, FlaechLast);
    writeDouble(out, IndivLast);
    writeDouble(out, FeuchteLastTag);
    writeDouble(out, VolNachbar);
    writeDouble(out, TempNachbar);
    writeDouble(out, PhiNachbar);
    writeDouble(out, Rueckwaermezahl);
    writeDouble(out, Rueckfeuchtezahl);
    writeDouble(out, TempAbluft);
    writeDouble(out, PhiAbluft);
    writeDouble(out, TempZu);
    writeDouble(out, FeuchteZu);
    writeDouble(out, TempOberfl);
    writeDouble(out, FeuchteKrit);
    writeDouble(out, PhiKritRaum);
    writeDouble(out, VolFL);
    writeDouble(out, HeizlastTrocken);
    writeDouble(out, HeizlastFeucht);
    out += formatFixed(HeizlastGesamt, 1);
    return out;
}

std::string FeuAuslDaten::zoneRow() const {
    ZonenZeile z;
    if (Raum) {
        z[1] = Raum->RaumNr;
        z[2] = Raum->RaumBez;
    }
    z[3] = formatFixed(Raum ? Raum->VolRaumluft : 0.0, 3);
    z[4] = formatFixed(Raum ? Raum->FBFlaeche : 0.0, 3);
    z[5] = formatFixed(VolFL, 3);
    z[10] = 'x';  // the FeuAusl column
    return z.text();
}

std::string FeuAuslDaten::volFLText() const { return formatFixed(VolFL, 1); }
