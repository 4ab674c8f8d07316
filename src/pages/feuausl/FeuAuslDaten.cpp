#include "pages/feuausl/FeuAuslDaten.h"

#include <iterator>

#include "common/Kopie.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"

namespace {

// The block in file order.
constexpr BlockFeld<FeuAuslDaten> kBlock[] = {
    &FeuAuslDaten::TempAussen,  &FeuAuslDaten::PhiAussen,       &FeuAuslDaten::DruckModus,
    &FeuAuslDaten::Hoehenlage,  &FeuAuslDaten::Luftdruck,       &FeuAuslDaten::fRsi,
    &FeuAuslDaten::TempRaum,    &FeuAuslDaten::PhiKritBauteil,  &FeuAuslDaten::Andauer,
    &FeuAuslDaten::AnzPers,     &FeuAuslDaten::PersLastIdx,     &FeuAuslDaten::PersLastText,
    &FeuAuslDaten::FBFlaecheNE, &FeuAuslDaten::FlaechLastIdx,   &FeuAuslDaten::FlaechLastText,
    &FeuAuslDaten::IndivLast,   &FeuAuslDaten::VolNachbar,      &FeuAuslDaten::TempNachbar,
    &FeuAuslDaten::PhiNachbar,  &FeuAuslDaten::Rueckwaermezahl, &FeuAuslDaten::Rueckfeuchtezahl,
    &FeuAuslDaten::TempAbluft,  &FeuAuslDaten::PhiAbluft,
};
static_assert(std::size(kBlock) == 23);

}  // namespace

void FeuAuslDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t FeuAuslDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string FeuAuslDaten::Kopierzeile(const RaumDaten& raum) const {
    std::string out;
    copyCell(out, raum.RaumNr);
    copyCell(out, raum.RaumBez);
    copyDouble(out, raum.FBFlaeche);
    copyDouble(out, TempAussen);
    copyDouble(out, PhiAussen);
    copyDouble(out, LuftdruckPa / 100);
    copyDouble(out, fRsi);
    copyDouble(out, TempRaum);
    copyDouble(out, PhiKritBauteil);
    copyInt(out, Andauer);
    copyDouble(out, AnzPers);
    copyDouble(out, PersLast);
    copyDouble(out, FBFlaecheNE);
    copyDouble(out, FlaechLast);
    copyDouble(out, IndivLast);
    copyDouble(out, FeuchteLastTag);
    copyDouble(out, VolNachbar);
    copyDouble(out, TempNachbar);
    copyDouble(out, PhiNachbar);
    copyDouble(out, Rueckwaermezahl);
    copyDouble(out, Rueckfeuchtezahl);
    copyDouble(out, TempAbluft);
    copyDouble(out, PhiAbluft);
    copyDouble(out, TempZu);
    copyDouble(out, FeuchteZu);
    copyDouble(out, TempOberfl);
    copyDouble(out, FeuchteKrit);
    copyDouble(out, PhiKritRaum);
    if (OhneFeuchteschutz) {
        out += "\t\t\t";
        return out;
    }
    copyDouble(out, VolFL);
    copyDouble(out, HeizlastTrocken);
    copyDouble(out, HeizlastFeucht);
    out += copyNumber(HeizlastGesamt, 1);
    return out;
}

std::string FeuAuslDaten::Zonenzeile(const RaumDaten& raum) const {
    ZonenZeile z;
    RaumSpalten(z, raum);
    if (!OhneFeuchteschutz) z[5] = copyNumber(VolFL, 3);
    z[10] = 'x';  // the FeuAusl column
    return z.text();
}

std::string FeuAuslDaten::volFLText() const { return OhneFeuchteschutz ? std::string() : copyNumber(VolFL, 1); }
