/*
 * Turns the room record into text and back: the block for the project, the line of cells for
 * copying and the row for the ventilation zone. One table of member pointers drives both writing
 * and reading of the block, so the two keep the same order. The copy line and the zone row read
 * results from the record and calculate next to nothing themselves, so they need a calculation to
 * have run before. Without a room-air volume, cells that depend on it stay empty.
 */
#include "pages/hygausl/HygAuslDaten.h"

#include <iterator>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Zwischenablage.h"
#include "project/Block.h"

namespace {

// Labels of the copy line; they differ in part from the list entries of the form.
constexpr const char* kEmissLabel[] = {"Sehr schadstoffarm", "Schadstoffarm", "Nicht schadstoffarm"};
constexpr const char* kAdditionLabel[] = {"lin", "log", "max"};

// The block in file order: 28 tokens, inputs and list states only.
constexpr BlockFeld<RaumDaten> kBlock[] = {
    &RaumDaten::RaumNr,          &RaumDaten::RaumBez,         &RaumDaten::UmschlFlaeche,
    &RaumDaten::FBFlaeche,       &RaumDaten::Hoehe,           &RaumDaten::Moeblierung,
    &RaumDaten::AnzPers,         &RaumDaten::BelegFlaecheIdx, &RaumDaten::BelegFlaecheText,
    &RaumDaten::AlterIdx,        &RaumDaten::AktIdx,          &RaumDaten::AktText,
    &RaumDaten::CO2ZuIdx,        &RaumDaten::CO2ZuText,       &RaumDaten::CO2AuslegIdx,
    &RaumDaten::CO2AuslegText,   &RaumDaten::CO2AnfIdx,       &RaumDaten::CO2AnfText,
    &RaumDaten::BelegZeit,       &RaumDaten::PersLuftrateIdx, &RaumDaten::PersLuftrateText,
    &RaumDaten::Merker,          &RaumDaten::EmissKlasse,     &RaumDaten::KatIdx,
    &RaumDaten::GebLuftrateText, &RaumDaten::RauchIdx,        &RaumDaten::RauchText,
    &RaumDaten::AdditionArt,
};
// The table order is the format itself: a field moved or inserted here shifts the later tokens for
// blocks already written.
static_assert(std::size(kBlock) == 28);

}  // namespace

void RaumDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t RaumDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string RaumDaten::Kopierzeile(CopyFormat f) const {
    std::string out;
    copyCell(out, RaumNr);
    copyCell(out, RaumBez);
    copyDouble(out, UmschlFlaeche, f);
    copyDouble(out, FBFlaeche, f);
    copyDouble(out, Hoehe, f);
    copyDouble(out, Moeblierung, f);
    copyDouble(out, AnzPers, f);
    copyDouble(out, BelegFlaeche, f);
    copyCell(out, AlterLabel(AlterIdx));
    // A negative index means the activity was typed, so the typed text stands in for the list
    // label.
    copyCell(out, AktIdx < 0 ? AktText : AktLabel(AktIdx));
    copyDouble(out, CO2Zu, f);
    copyDouble(out, CO2Ausleg, f);
    copyDouble(out, CO2Anf, f);
    copyInt(out, BelegZeit);
    // Without a room-air volume the flows and the balance have no value: empty cells.
    const bool ohne = OhneVolumen();
    const auto ergebnis = [&out, ohne, f](double v) {
        if (ohne) copyCell(out, "");
        else copyDouble(out, v, f);
    };
    ergebnis(PersLuftrateErr);
    copyDouble(out, PersLuftrateGew, f);
    if (OhnePersonen()) copyCell(out, "");
    else copyDouble(out, ProzUnzuf, f);
    copyCell(out, labelAt(kEmissLabel, EmissKlasse));
    copyDouble(out, GebLuftrate, f);
    copyDouble(out, RauchLuftrate, f);
    // Geometric volume, with the furniture share still in it; the next cell holds the reduced
    // room-air volume.
    copyDouble(out, FBFlaeche * Hoehe, f);
    copyDouble(out, VolRaumluft, f);
    copyDouble(out, PersGesamt, f);
    ergebnis(VolPers);
    ergebnis(VolGeb);
    // An addition that names none keeps its field, empty.
    copyCell(out, labelAt(kAdditionLabel, AdditionArt));
    ergebnis(VolGesamt);
    ergebnis(LW);
    copyDouble(out, VolMin(), f);
    ergebnis(CO2Mittel);
    // The last value is appended with copyNumber instead of the cell helpers, and without a volume
    // nothing is appended.
    if (!ohne) out += copyNumber(CO2End, 6, f);
    return out;
}

std::string RaumDaten::Zonenzeile(CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, *this, f);
    if (!OhneVolumen()) z[5] = copyNumber(VolGesamt, 3, f);
    const std::string x(1, 'x');
    // Bit 0 of Merker decides, so exactly one of the cells 7 and 8 gets its mark.
    if (Merker & 1) z[8] = x;  // person rate from the CO2 balance
    else z[7] = x;             // chosen person rate
    if (VolGeb != 0) z[9] = x;
    return z.text();
}
