/*
 * Does the room arithmetic that several pages share: minimum outdoor-air flow, CO2 emission, and
 * the first four columns of a zone row. The member overloads of the emission lead down to the
 * static one, which chooses between a typed number and CO2Abgabe. Results are returned and not
 * stored in the record.
 */
#include "pages/RaumDaten.h"

#include <algorithm>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Zwischenablage.h"

namespace {

// The copy lines' own short labels; the form's list entries are longer.
constexpr const char* kAlterLabel[] = {
    "< 1", "1 bis 3", "4 bis 6", "7 bis 9", "10 bis 14", ">= 15", "JGng 1-4", "JGng 5-13",
};
constexpr const char* kAktLabel[] = {
    "Ruhe",       "Leicht",     "Mäßig",    "Intensiv", "CO2 20 l/(h Pers.)", "CO2 13,6 l/(h Pers.)",
    "Unterricht", "Aufenthalt", "Bewegung",
};

}  // namespace

void RaumSpalten(ZonenZeile& z, const RaumDaten& raum, CopyFormat f) {
    z[1] = raum.RaumNr;
    z[2] = raum.RaumBez;
    z[3] = copyNumber(raum.VolRaumluft, 3, f);
    z[4] = copyNumber(raum.FBFlaeche, 3, f);
}

std::string AlterLabel(int alterIdx) { return labelAt(kAlterLabel, alterIdx); }
std::string AktLabel(int aktIdx) { return labelAt(kAktLabel, aktIdx); }

double RaumDaten::VolMin() const { return std::max(14.4 * PersGesamt, 0.54 * FBFlaeche); }

double RaumDaten::EmissionJePerson(int akt, int alter, double getippt, PersonenHinweise* hinweise) {
    return akt < 0 ? getippt : CO2Abgabe(akt, alter, hinweise);
}

double RaumDaten::EmissionJePerson(PersonenHinweise* hinweise) const {
    return EmissionJePerson(AktIdx, AlterIdx, AktWert, hinweise);
}

double RaumDaten::Emission(PersonenHinweise* hinweise) const {
    return PersGesamt == 0 ? 0 : EmissionJePerson(hinweise) * PersGesamt;
}

bool RaumDaten::BelowMinimum() const { return 14.4 * PersGesamt > VolGesamt || 0.54 * FBFlaeche > VolGesamt; }
