#include "app/RaumLaden.h"

#include "app/CKavero.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "pages/RaumDaten.h"
#include "platform/MeldungenErfassen.h"
#include "project/Datei.h"
#include "report/BerichtErstellen.h"

namespace gebaeude {

namespace {

// A value as the zone row shows it: three decimals.
double gerundet(double v) { return leadingDouble(formatFixed(v, 3)).value_or(0.0); }

// Each page's flow, in the order of the criteria.
std::array<double, kKriterien> seitenWerte(const CKavero& k) {
    return {k.Tab<CTabRaum>().Daten.VolGesamt, k.Tab<CFeuAusl>().Daten.VolFL, k.Tab<CTabDrehKipp>().Daten.VolFE,
            k.Tab<CTabSimu>().Daten.VolZu, k.Tab<CTabWetRoom>().Daten.VolAusl};
}

const std::string& ablAuslStandard() {
    static const std::string block = [] {
        std::string b;
        AblAuslDaten().BlockSchreiben(b);
        return b;
    }();
    return block;
}

std::string verbunden(const std::vector<std::string>& meldungen) {
    std::string out;
    for (const auto& m : meldungen) out += (out.empty() ? "" : " ") + m;
    return out;
}

}  // namespace

RaumWerte RaumLaden(const std::string& pfad) {
    RaumWerte w;
    platform::OhneFenster ohneFenster;  // the room is none of the window's
    platform::MeldungenErfassen erfassen;
    // A missing file counts as read for the program (it keeps its defaults);
    // for a building it is a room without values.
    if (LeseDatei(pfad).fehler() == DateiFehler::Fehlt) {
        w.fehler = FormatWithArgument(StringTableText(109), pfad);
        return w;
    }
    // One program for every room, put back to its start for each.
    static FrischesProgramm programm;
    CKavero* const kavero = &programm.Neu();
    if (!kavero->ProjektLaden(pfad)) {
        w.fehler = erfassen.meldungen.empty() ? FormatWithArgument(StringTableText(106), pfad)
                                              : verbunden(erfassen.meldungen);
        return w;
    }
    std::array<bool, kKriterien> lief;
    lief.fill(true);
    if (!erfassen.meldungen.empty()) {
        // Which page stopped: each calculated again, in tab order, with its
        // own messages.
        for (int i = 0; i < kKriterien; ++i) {
            erfassen.meldungen.clear();
            lief[static_cast<std::size_t>(i)] = report::SeiteBerechnen(kavero->Seite_(i));
            w.meldung[static_cast<std::size_t>(i)] = verbunden(erfassen.meldungen);
        }
    }
    const auto werte = seitenWerte(*kavero);
    for (std::size_t i = 0; i < werte.size(); ++i)
        if (lief[i]) w.wert[i] = gerundet(werte[i]);
    const RaumDaten& raum = kavero->Tab<CTabRaum>().Daten;
    w.nr = raum.RaumNr;
    w.bez = raum.RaumBez;
    w.volumen = gerundet(raum.VolRaumluft);
    w.flaeche = gerundet(raum.FBFlaeche);
    std::string block;
    kavero->Tab<CTabWetRoom>().Daten.BlockSchreiben(block);
    w.ablAuslGeaendert = block != ablAuslStandard();
    return w;
}

}  // namespace gebaeude
