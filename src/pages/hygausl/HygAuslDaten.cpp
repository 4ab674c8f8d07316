#include "pages/hygausl/HygAuslDaten.h"

#include <iterator>

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "project/Block.h"
#include "project/Token.h"

namespace {

// Labels of the copy line; they differ in part from the list entries of the form.
constexpr const char* kEmissLabel[] = {"Sehr schadstoffarm", "Schadstoffarm", "Nicht schadstoffarm"};
constexpr const char* kAdditionLabel[] = {"lin", "log", "max"};

// The block in file order: 28 tokens, inputs and list states only.
constexpr BlockFeld<RaumDaten> kBlock[] = {
    &RaumDaten::RaumNr, &RaumDaten::RaumBez, &RaumDaten::UmschlFlaeche, &RaumDaten::FBFlaeche,
    &RaumDaten::Hoehe, &RaumDaten::Moeblierung, &RaumDaten::AnzPers, &RaumDaten::BelegFlaecheIdx,
    &RaumDaten::BelegFlaecheText, &RaumDaten::AlterIdx, &RaumDaten::AktIdx, &RaumDaten::AktText,
    &RaumDaten::CO2ZuIdx, &RaumDaten::CO2ZuText, &RaumDaten::CO2AuslegIdx, &RaumDaten::CO2AuslegText,
    &RaumDaten::CO2AnfIdx, &RaumDaten::CO2AnfText, &RaumDaten::BelegZeit, &RaumDaten::PersLuftrateIdx,
    &RaumDaten::PersLuftrateText, &RaumDaten::Merker, &RaumDaten::EmissKlasse, &RaumDaten::KatIdx,
    &RaumDaten::GebLuftrateText, &RaumDaten::RauchIdx, &RaumDaten::RauchText, &RaumDaten::AdditionArt,
};
static_assert(std::size(kBlock) == 28);

}  // namespace

void RaumDaten::appendBlock(std::string& out) const { BlockSchreiben(out, *this, kBlock); }

std::size_t RaumDaten::parseBlock(const std::string& text, std::size_t pos) {
    return BlockLesen(text, pos, *this, kBlock);
}

std::string RaumDaten::copyLine() const {
    std::string out;
    writeText(out, RaumNr);
    writeText(out, RaumBez);
    writeDouble(out, UmschlFlaeche);
    writeDouble(out, FBFlaeche);
    writeDouble(out, Hoehe);
    writeDouble(out, Moeblierung);
    writeDouble(out, AnzPers);
    writeDouble(out, BelegFlaeche);
    writeText(out, AlterLabel(AlterIdx));
    writeText(out, AktIdx < 0 ? AktText : AktLabel(AktIdx));
    writeDouble(out, CO2Zu);
    writeDouble(out, CO2Ausleg);
    writeDouble(out, CO2Anf);
    writeInt(out, BelegZeit);
    writeDouble(out, PersLuftrateErr);
    writeDouble(out, PersLuftrateGew);
    writeDouble(out, ProzUnzuf);
    writeText(out, labelAt(kEmissLabel, EmissKlasse));
    writeDouble(out, GebLuftrate);
    writeDouble(out, RauchLuftrate);
    writeDouble(out, FBFlaeche * Hoehe);
    writeDouble(out, VolRaumluft);
    writeDouble(out, PersGesamt);
    writeDouble(out, VolPers);
    writeDouble(out, VolGeb);
    // An addition that names none leaves its field out.
    if (AdditionArt >= 0 && AdditionArt < static_cast<int>(std::size(kAdditionLabel)))
        writeText(out, kAdditionLabel[AdditionArt]);
    writeDouble(out, VolGesamt);
    writeDouble(out, LW);
    writeDouble(out, VolMin());
    writeDouble(out, CO2Mittel);
    out += formatLf(CO2End);
    return out;
}

std::string RaumDaten::zoneRow() const {
    ZonenZeile z;
    z[1] = RaumNr;
    z[2] = RaumBez;
    z[3] = formatFixed(VolRaumluft, 3);
    z[4] = formatFixed(FBFlaeche, 3);
    z[5] = formatFixed(VolGesamt, 3);
    const std::string x(1, 'x');
    if (Merker & 1) z[8] = x;  // person rate from the CO2 balance
    else z[7] = x;             // chosen person rate
    if (VolGeb != 0) z[9] = x;
    return z.text();
}
