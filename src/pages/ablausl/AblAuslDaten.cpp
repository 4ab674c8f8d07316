/*
 * Turns the wet-room record into its texts: the project block, the copy line, the zone row and the
 * single value for the clipboard. One field table serves both writing and reading, so the two
 * cannot disagree on the order. The air-change figures are derived on demand from VolAusl and the
 * linked room, while the two lines take their room columns from the parameter; SeiteMit passes the
 * linked room, so both describe the same one.
 */
#include "pages/ablausl/AblAuslDaten.h"

#include <iterator>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "project/Block.h"

namespace {

// The block in file order.
constexpr BlockFeld<AblAuslDaten> kBlock[] = {
    &AblAuslDaten::GebArt,    &AblAuslDaten::Optionen, &AblAuslDaten::HauptIdx,
    &AblAuslDaten::NassArtEN, &AblAuslDaten::KatIdx,   &AblAuslDaten::NassArtRL,
    &AblAuslDaten::BetrFall,  &AblAuslDaten::SanRaum,  &AblAuslDaten::LWRate,
};
static_assert(std::size(kBlock) == 9);

// Labels of the copy line; they are shorter than the list entries.
constexpr const char* kHauptLabel[] = {"1", "2", "3", "4", ">= 5"};
constexpr const char* kNassArtENLabel[] = {"Küche", "Bad/Dusche", "andere", "Toilette 1/NE", "Toilette >=2/NE"};
constexpr const char* kKatLabel[] = {"I", "II", "III", "IV"};
constexpr const char* kNassArtRLLabel[] = {"Küche", "Kochnische", "Bad", "Toilette"};
// The column asks "demand-controlled?": mode B is the yes.
constexpr const char* kBetrFallLabel[] = {"Nein", "Ja"};
// The order is that of the sorted list on the form, where "Umkleideraum" stands before
// "Waschraum", not the order in which the template supplies the entries.
constexpr const char* kSanRaumLabel[] = {"Keiner", "Toilette", "Umkleide", "Waschraum"};

const char* jaNein(bool on) { return on ? "Ja" : "Nein"; }

double volumen(const RaumDaten* raum) { return raum ? raum->VolRaumluft : 0.0; }

}  // namespace

double AblAuslDaten::Luftwechsel() const {
    const double v = volumen(Raum);
    return v != 0.0 ? VolAusl / v : 0.0;
}

double AblAuslDaten::ZeitLuftwechsel() const {
    const double lw = Luftwechsel();
    // With 200 m³/h in a room of 50 m³ the air changes 4 times an hour, so one change takes 60 / 4
    // = 15 min.
    return lw != 0.0 ? 60.0 / lw : 0.0;
}

void AblAuslDaten::BlockSchreiben(std::string& out) const { ::BlockSchreiben(out, *this, kBlock); }

std::size_t AblAuslDaten::BlockLesen(const std::string& text, std::size_t pos) {
    return ::BlockLesen(text, pos, *this, kBlock);
}

std::string AblAuslDaten::Kopierzeile(const RaumDaten& raum, CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, raum, f);
    // Only the inputs that the chosen rule used are filled in: a windowless dwelling sets columns
    // 5, 10 and 11 and leaves 6 to 9 alone.
    if (GebArt == 0) {
        z[5] = jaNein(fensterlos());
        if (!fensterlos()) {
            z[6] = labelAt(kHauptLabel, HauptIdx);
            z[7] = labelAt(kNassArtENLabel, NassArtEN);
            z[8] = labelAt(kKatLabel, KatIdx);
            z[9] = jaNein(dunstabzug());
        } else {
            z[10] = labelAt(kNassArtRLLabel, NassArtRL);
            z[11] = labelAt(kBetrFallLabel, BetrFall);
        }
    } else {
        z[12] = labelAt(kSanRaumLabel, SanRaum);
        if (SanRaum == 0) z[13] = copyNumber(LWRate, 3, f);
    }
    z[14] = copyNumber(VolAusl, 3, f);
    z[15] = copyNumber(ZeitLuftwechsel(), 3, f);
    z[16] = copyNumber(Luftwechsel(), 3, f);
    return z.text();
}

std::string AblAuslDaten::Zonenzeile(const RaumDaten& raum, CopyFormat f) const {
    ZonenZeile z;
    RaumSpalten(z, raum, f);
    z[6] = copyNumber(VolAusl, 3, f);
    int spalte;
    // Column 12 marks the EN rates, 13 the guideline, 14 the floor-area rule and 15 the air-change
    // rate, the same four cases that Rechnen tells apart.
    if (GebArt == 0) spalte = fensterlos() ? 13 : 12;
    else spalte = SanRaum != 0 ? 14 : 15;
    z[spalte] = "x";
    return z.text();
}

std::string AblAuslDaten::volAuslText(CopyFormat f) const { return copyNumber(VolAusl, 1, f); }
