#pragma once
// The pages of the main window, in tab order: the one list of them. The
// window, the command line, the report, the help pictures and the tests
// iterate it. A page says the rest itself: its tab text is its template's
// caption, its course and its link to the room are set up by its
// constructor (VerlaufAnbieten, RaumAnbinden), its block and its lines are
// its record's.
//
// Adding a page: its folder under src/pages/ and its line below
// (ARCHITECTURE.md, "Adding a page").

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "pages/Seite.h"
#include "pages/ablausl/CTabWetRoom.h"
#include "pages/drehkipp/CTabDrehKipp.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/hygausl/CTabRaum.h"
#include "pages/simu/CTabSimu.h"
#include "platform/Dialog.h"
#include "platform/Template.h"

struct SeitenEintrag {
    std::string_view ordner;                // the page's folder under src/pages/
    platform::DialogTemplate (*vorlage)();  // its template; the caption is the tab text
    std::unique_ptr<Seite> (*erstellen)();

    // The tab text, without building a page.
    const std::string& tabtext() const { return platform::cachedTemplate(vorlage)->caption; }
};

template <class P>
std::unique_ptr<Seite> neueSeite() {
    // A page keeps what it knows in its record and in Seite, which a page
    // used again takes over (Seite::Zuruecksetzen); a member of its own
    // would not be reset.
    static_assert(sizeof(P) == sizeof(SeiteMit<typename P::DatenTyp>), "a page holds no members of its own");
    return std::make_unique<P>();
}

inline constexpr SeitenEintrag kSeiten[] = {
    {"hygausl", hygausl::Vorlage, neueSeite<CTabRaum>},       {"feuausl", feuausl::Vorlage, neueSeite<CFeuAusl>},
    {"drehkipp", drehkipp::Vorlage, neueSeite<CTabDrehKipp>}, {"simu", simu::Vorlage, neueSeite<CTabSimu>},
    {"ablausl", ablausl::Vorlage, neueSeite<CTabWetRoom>},
};

// The number of pages.
inline constexpr int kAnzahlSeiten = static_cast<int>(std::size(kSeiten));
