/*
 * Writes and reads the record's part of the project file and builds the texts for the clipboard.
 * One table of member pointers, kBlock, drives both directions of the file block, so writing and
 * reading cannot drift apart. The copy texts draw on the results of the last calculation and leave
 * the flow empty when OhneFeuchteschutz is set.
 */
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
// The tokens are told apart by position alone, so a field added, dropped or moved in the table
// shifts the ones behind it in existing project files. The check catches a changed count, not a
// changed order.
static_assert(std::size(kBlock) == 23);

}  // namespace

// The leading :: is needed: inside the class the bare name would find this member and hide the
// free function.
void FeuAuslDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t FeuAuslDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string FeuAuslDaten::Kopierzeile(const RaumDaten& raum, CopyFormat f) const {
    std::string out;
    copyCell(out, raum.RaumNr);
    copyCell(out, raum.RaumBez);
    copyDouble(out, raum.FBFlaeche, f);
    copyDouble(out, TempAussen, f);
    copyDouble(out, PhiAussen, f);
    // The pressure the calculation used, back in hPa: 101325 Pa give 1013.25.
    copyDouble(out, LuftdruckPa / 100, f);
    copyDouble(out, fRsi, f);
    copyDouble(out, TempRaum, f);
    copyDouble(out, PhiKritBauteil, f);
    copyInt(out, Andauer);
    copyDouble(out, AnzPers, f);
    copyDouble(out, PersLast, f);
    copyDouble(out, FBFlaecheNE, f);
    copyDouble(out, FlaechLast, f);
    copyDouble(out, IndivLast, f);
    copyDouble(out, FeuchteLastTag, f);
    copyDouble(out, VolNachbar, f);
    copyDouble(out, TempNachbar, f);
    copyDouble(out, PhiNachbar, f);
    copyDouble(out, Rueckwaermezahl, f);
    copyDouble(out, Rueckfeuchtezahl, f);
    copyDouble(out, TempAbluft, f);
    copyDouble(out, PhiAbluft, f);
    copyDouble(out, TempZu, f);
    copyDouble(out, FeuchteZu, f);
    copyDouble(out, TempOberfl, f);
    copyDouble(out, FeuchteKrit, f);
    copyDouble(out, PhiKritRaum, f);
    if (OhneFeuchteschutz) {
        // The 28 cells above each end with a tab; three more tabs make the 31 that separate 32
        // fields, the last four empty.
        out += "\t\t\t";
        return out;
    }
    copyDouble(out, VolFL, f);
    copyDouble(out, HeizlastTrocken, f);
    copyDouble(out, HeizlastFeucht, f);
    // The last cell, without a tab behind it.
    out += copyNumber(HeizlastGesamt, 1, f);
    return out;
}

std::string FeuAuslDaten::Zonenzeile(const RaumDaten& raum, CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, raum, f);
    // Three decimals here, one in volFLText.
    if (!OhneFeuchteschutz) z[5] = copyNumber(VolFL, 3, f);
    z[10] = 'x';  // the FeuAusl column
    return z.text();
}

std::string FeuAuslDaten::volFLText(CopyFormat f) const {
    return OhneFeuchteschutz ? std::string() : copyNumber(VolFL, 1, f);
}
