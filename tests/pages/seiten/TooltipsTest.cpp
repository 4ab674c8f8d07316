// Tooltips of every page: every input explains itself, the texts the
// pages have always had stay as they were, and the person inputs say that
// they add up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pages/Seiten.h"
#include "platform/testing/FakePlatform.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

bool istEingabe(ControlKind k) { return platform::properties(k).input; }

TEST(Tooltips, EveryInputOfEveryPageHasOneAndTheWindowShowsIt) {
    platform::FakePlatform fake;
    for (const SeitenEintrag& art : kSeiten) {
        SCOPED_TRACE(art.tabtext());
        auto page = art.erstellen();
        page->initDialog();
        std::vector<const ControlSpec*> controls;
        platform::groupControls(page->dialogTemplate().groups, controls);
        int eingaben = 0;
        for (const ControlSpec* c : controls) {
            if (istEingabe(c->kind)) {
                ++eingaben;
                EXPECT_FALSE(c->tooltip.empty()) << "control " << c->id << " has no tooltip";
            }
            EXPECT_EQ(page->control(c->id).tooltip(), c->tooltip) << c->id;
        }
        EXPECT_GT(eingaben, 0);
    }
}

// Every button of every page says what it does, the copy buttons what they copy.
TEST(Tooltips, EveryButtonSaysWhatItDoes) {
    platform::FakePlatform fake;
    for (const SeitenEintrag& art : kSeiten) {
        SCOPED_TRACE(art.tabtext());
        auto page = art.erstellen();
        page->initDialog();
        std::vector<const ControlSpec*> controls;
        platform::groupControls(page->dialogTemplate().groups, controls);
        for (const ControlSpec& b : page->dialogTemplate().buttons) controls.push_back(&b);
        int knoepfe = 0;
        for (const ControlSpec* c : controls) {
            if (c->kind != ControlKind::Button) continue;
            ++knoepfe;
            const std::string& tip = page->control(c->id).tooltip();
            EXPECT_FALSE(tip.empty()) << c->caption;
            if (c->caption.find("opieren") != std::string::npos ||
                c->caption.find("Lüftungszone") != std::string::npos) {
                EXPECT_NE(tip.find("Zwischenablage"), std::string::npos) << c->caption;
            }
        }
        EXPECT_GE(knoepfe, 4);
    }
    CTabRaum hyg;
    EXPECT_NE(hyg.control(hygausl::IDC_N_KOPIEREN).tooltip().find("den Wert n "), std::string::npos);
}

// The texts as the pages have always shown them.
TEST(Tooltips, TheOldTextsStayWordForWord) {
    platform::FakePlatform fake;
    struct Alt {
        const char* seite;
        int id;
        const char* text;
    };
    const Alt alte[] = {
        {"HygAusl", hygausl::IDC_UMSCHLFLAECHE,
         "Nur für Fensterlüftung benötigt. Für kubische Räume: FBUmfang*Höhe+2*FBFläche. quad = für quadr. "
         "FB-Fläche"},
        {"HygAusl", hygausl::IDC_HOEHE, "Für schräge Deckenfläche mittl. Höhe = VolRaum_tats./FBFläche"},
        {"HygAusl", hygausl::IDC_ERRECHNET, "Haken für errechnete Personenluftrate setzen"},
        {"HygAusl", hygausl::IDC_VOLGESAMT,
         "Rot bedeutet Unterschreitung nach EN 16798-1 der Mindestluftrate für Personen oder Baustoffemissionen"},
        {"HygAusl", hygausl::IDC_VOLMIN,
         "Nach EN 16798-1 Maximum aus Mindestluftrate für Personen oder Baustoffemissionen"},
        {"HygAusl", hygausl::IDC_ALTER, "Jahrgangsstufe für VDI 6040-2"},
        {"HygAusl", hygausl::IDC_AKTIVITAET, "Alternativ: Eingabe CO2-Produktion in l/(h Pers.)"},
        {"FeuAusl", feuausl::IDC_FRSI,
         "0,70 Mindestwert nach DIN 4108-2, Wärmeschutz nach DIN 1946-6: 0,59 gering, 0,72 hoch"},
        {"FeuAusl", feuausl::IDC_PHIKRITBAUTEIL, "80% Schimmelpilzvermeidung, 100% Tauwasserbildung"},
        {"FeuAusl", feuausl::IDC_INDIVLAST, "4,2 Geschirrspülen, 14,6 Kochen mit Erdgas"},
        {"FeuAusl", feuausl::IDC_TEMPABLUFT, "die an Wärme-/Feuchterückgewinnung ankommt"},
        {"FeuAusl", feuausl::IDC_PHIABLUFT, "die an Wärme-/Feuchterückgewinnung ankommt"},
        {"DrehKipp", drehkipp::IDC_TEMPRAUM,
         "Für Berechnung der Raumlufttemperaturänderung wird dieser Wert gleich der mittleren raumseitigen "
         "Oberflächentemperatur gesetzt."},
        {"DrehKipp", drehkipp::IDC_WINDGESCHW, "Beachte Zusammenhang mit Infiltration."},
        {"DrehKipp", drehkipp::IDC_OEFFBREITE, "Maueröffnungsmaß abzüglich Rahmen."},
        {"DrehKipp", drehkipp::IDC_OEFFHOEHE, "Maueröffnungsmaß abzüglich Rollladenkasten und Rahmen."},
        {"DrehKipp", drehkipp::IDC_OEFFWEITE, "Tiefe der lichten Öffnung am oberen Ende des Fensterflügels."},
        {"DrehKipp", drehkipp::IDC_FENSTERANZ, "Nur in eine Fassadenrichtung."},
        {"DrehKipp", drehkipp::IDC_LUEFTDAUER, "Nur für Raumlufttemperaturänderung benötigt."},
        {"DrehKipp", drehkipp::IDC_KONVWQ, "Z.B. konvektive Restwärme des ausgeschalteten Heizkörpers"},
        {"DrehKipp", drehkipp::IDC_VOLSOLL, "Nur für Öffnungszeiten benötigt. Z.B. Maximum (HygAusl, FeuAusl)."},
        {"DrehKipp", drehkipp::IDC_OEFFZEITTAG, "mehrmals täglich gleichmäßig verteilen (z.B. 2-3mal)"},
        {"Simu", simu::IDC_CO2MITTEL, "innerhalb der Belegungszeit"},
        {"Simu", simu::IDC_PHIEND, "sollte zwischen 40 und 60 % liegen"},
        {"Simu", simu::IDC_TEMPZU, "Aussenlufttemp. oder aus Wärmerückgewinnung"},
        {"Simu", simu::IDC_FEUCHTEZU, "Aussenluftfeuchtegehalt oder aus Feuchterückgewinnung"},
        {"Simu", simu::IDC_FAKTSPEICH,
         "= 0: Keine, = 1: Nur Raumluft, = 10: Raumluft und alle Bauteile, = 9*(1-A0/ARU)+1 A0 [m² ohne "
         "Speicherung] ARU [m² Raumumschl.]"},
        {"Simu", simu::IDC_FEUCHTELAST,
         "tägl. Feuchtelast auf BelegZeit = tägl. mittl. Feuchtelast * 1440/BelegZeit"},
        {"AblAusl", ablausl::IDC_FENSTERLOS,
         "Für fensterlose Nassräume gilt die Bauaufsichtliche Richtlinie über die Lüftung fensterloser Küchen, "
         "Bäder und Toilettenräume"},
        {"AblAusl", ablausl::IDC_HAUPTRAEUME,
         "Haupträume sind z.B. Wohn-, Schlaf-, Gäste-, Arbeits-, Kinderzimmer"},
        {"AblAusl", ablausl::IDC_DUNSTABZUG, "ermöglicht Kategorie IV"},
    };
    for (const SeitenEintrag& art : kSeiten) {
        auto page = art.erstellen();
        page->initDialog();
        for (const Alt& a : alte) {
            if (a.seite == art.tabtext()) {
                EXPECT_EQ(page->control(a.id).tooltip(), a.text) << art.tabtext() << " " << a.id;
            }
        }
    }
}

TEST(Tooltips, BothPersonInputsSayTheyAddUp) {
    platform::FakePlatform fake;
    CTabRaum page;
    page.initDialog();
    const std::string summe = "Anzahl Personen = Anzahl der Personen + FB-Fläche / Belegungsfläche";
    for (int id : {hygausl::IDC_ANZPERS, hygausl::IDC_BELEGFLAECHE})
        EXPECT_NE(page.control(id).tooltip().find(summe), std::string::npos) << id;
}

}  // namespace
