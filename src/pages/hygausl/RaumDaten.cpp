/*
 * Calculates the hygienic air rate of a room and writes the room as block, copy line and zone row.
 * RaumBerechnen takes the inputs already in the record through volume and occupants to the person
 * flow, the building flow, their total and finally the CO2 levels, each step using the one before.
 * The text methods and the minimum check only read what it stored, so they belong after it. Block
 * writing and reading share one member table, whose order is the format.
 */
#include "pages/hygausl/RaumDaten.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/Eingabe.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "physics/Personen.h"
#include "project/Block.h"
#include "project/Token.h"

namespace {

// Labels of the copy line; they differ in part from the list entries of the form.
constexpr const char* kAlterLabel[] = {
    "< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15", "JGng 1-4", "JGng 5-13",
};
constexpr const char* kAktLabel[] = {
    "Ruhe",       "Leicht",     "Mäßig",    "Intensiv", "CO2 20 l/(h Pers.)", "CO2 13,6 l/(h Pers.)",
    "Unterricht", "Aufenthalt", "Bewegung",
};
constexpr const char* kEmissLabel[] = {"Sehr schadstoffarm", "Schadstoffarm", "Nicht schadstoffarm"};
constexpr const char* kAdditionLabel[] = {"lin", "log", "max"};

constexpr int kAdditionLin = 0;
constexpr int kAdditionLog = 1;
constexpr int kAdditionMax = 2;

// The block in file order.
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

// Smooth maximum of two flows on the scale of the larger flow's decade.
double LogAddition(double geb, double pers) {
    // A missing flow must not take part in the logarithm, where it would still count as 10^0. With
    // 0 and 100 the formula would give 100 * log10(1 + 10) = 104.1 instead of 100.
    if (pers == 0) return geb;
    if (geb == 0) return pers;
    // A flow below zero (negative persons or rates typed) has no decade; the
    // decade then comes from the other flow, or is 0.
    double k = 0;
    // Tells "no decade yet" from decade 0. Two flows of 0.05 and 0.02 have decade -1, which a
    // plain maximum against the initial 0 would lose.
    bool hatDekade = false;
    for (double v : {geb, pers}) {
        if (v > 0) {
            const double d = std::trunc(std::log10(v));
            k = hatDekade ? std::max(k, d) : d;
            hatDekade = true;
        }
    }
    const double s = std::pow(10.0, k);
    // Dividing by the decade keeps the exponents below 10 for positive flows, so the powers stay
    // finite. For 50 and 200 the scale is 100, and 100 * log10(10^0.5 + 10^2) gives about 201.4;
    // two equal flows of 100 give 130.1.
    const double summe = s * std::log10(std::pow(10.0, geb / s) + std::pow(10.0, pers / s));
    // Two large negative flows underflow to log10(0).
    return std::isfinite(summe) ? summe : std::max(geb, pers);
}

}  // namespace

void RaumDaten::RaumBerechnen() {
    // Cleared before the early return below, so that a room without volume does not keep flows
    // from an earlier calculation.
    PersLuftrateErr = 0;
    ProzUnzuf = 0;
    VolPers = 0;
    VolGeb = 0;
    VolGesamt = 0;
    LW = 0;

    // Moeblierung is a percentage: 10 % in a room of 60 m² and 3 m height leaves 0.9 * 180 = 162
    // m³.
    VolRaumluft = (1 - Moeblierung / 100) * FBFlaeche * Hoehe;
    // Occupants from the floor area and typed persons add up: 60 m² at 2 m² per person plus 1
    // typed gives 31. An area per person of 0 means that only the typed number counts.
    PersGesamt = (BelegFlaeche != 0 ? FBFlaeche / BelegFlaeche : 0) + AnzPers;
    if (VolRaumluft == 0) return;

    const bool ausBilanz = (Merker & 1) != 0;
    double E = 0;  // l/h, all occupants
    if (PersGesamt != 0) {
        // A typed activity brings its own emission per person, and the age then plays no part.
        const double e = AktIdx < 0 ? AktWert : CO2Abgabe(AktIdx, AlterIdx);
        E = e * PersGesamt;
        // Worked out even when the chosen rate applies, because PersLuftrateErr reports the
        // balance result in both cases.
        const double Q = LuftrateBelegung(VolRaumluft, E, CO2Zu, CO2Ausleg, CO2Anf, BelegZeit);
        VolPers = ausBilanz ? Q : PersGesamt * PersLuftrateGew;
        PersLuftrateErr = Q / PersGesamt;
        // The rate actually used; the chosen one stays as typed.
        if (ausBilanz) PersLuftrateGew = VolPers / PersGesamt;
        // Has to follow the assignment above, so that the percentage belongs to the rate in use.
        ProzUnzuf = Unzufriedene(PersLuftrateGew);
    }

    // A typed rate (index -1) stays as read.
    if (KatIdx >= 0) GebLuftrate = LuftrateGebaeude(KatIdx, EmissKlasse);
    if (RauchIdx >= 0) RauchLuftrate = LuftrateRauchen(KatIdx, RauchIdx);
    // Both rates are per m² of floor: 1.2 and 0 over 60 m² give 72 m³/h.
    VolGeb = (GebLuftrate + RauchLuftrate) * FBFlaeche;

    switch (AdditionArt) {
        case kAdditionLin: VolGesamt = VolPers + VolGeb; break;
        case kAdditionLog: VolGesamt = LogAddition(VolGeb, VolPers); break;
        case kAdditionMax: VolGesamt = std::max(VolPers, VolGeb); break;
        default: break;  // nothing chosen: no total
    }

    LW = VolGesamt / VolRaumluft;
    // Without occupants E is still 0, and the level then moves only from the start value towards
    // the supply air.
    CO2Mittel = CO2KonzMittel(VolRaumluft, VolGesamt, CO2Zu, E, CO2Anf, BelegZeit);
    CO2End = CO2KonzEnde(VolRaumluft, VolGesamt, CO2Zu, CO2Anf, E, BelegZeit);
}

// The larger of a share per person and a share per floor area: 31 persons on 60 m² need max(446.4,
// 32.4) = 446.4 m³/h.
double RaumDaten::VolMin() const { return std::max(14.4 * PersGesamt, 0.54 * FBFlaeche); }

// Either share alone is enough to fall short; a total equal to the minimum does not count as
// below.
bool RaumDaten::BelowMinimum() const {
    return 14.4 * PersGesamt > VolGesamt || 0.54 * FBFlaeche > VolGesamt;
}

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
    writeText(out, labelAt(kAlterLabel, AlterIdx));
    writeText(out, AktIdx < 0 ? AktText : labelAt(kAktLabel, AktIdx));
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

// Exactly one of the cells 7 and 8 is marked, by bit 0 of Merker, and cell 9 only with a building
// flow other than 0.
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
