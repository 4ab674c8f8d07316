/*
 * Carries what the calculation pages share: the wiring of their buttons, the link to the room, the
 * state of the results, number fields, copies and chart windows. The button handlers run Berechnen
 * first and copy or draw afterwards, so what they put out follows the current input. Two scope
 * guards frame a calculation: Berechnung marks the page as stopped and clears its results,
 * VerlaufNachfuehren brings the charts up to date on the way out. stand_ drives the colours, while
 * gerechnetBei_ ties the results to an input generation. User input or a changed linked room turns
 * valid results into outdated ones.
 */
#include "pages/Seite.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "common/Eingabe.h"
#include "common/Kopie.h"
#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "common/Zwischenablage.h"
#include "pages/RaumDaten.h"
#include "platform/Platform.h"

namespace {

std::string spalten(const std::string& zeile) {
    return "(" + formatUnsigned(static_cast<unsigned>(copyColumns(zeile))) + " Spalten)";
}

// What the value button copies, as its caption names it: "&VolZu kopieren" -> "VolZu".
std::string wertName(std::string caption) {
    // The mnemonic mark goes first, since it may sit inside the suffix: "VolZu &kopieren" ends in
    // " kopieren" only without it. A caption without the suffix is kept whole.
    std::erase(caption, '&');
    for (const char* wort : {" kopieren", " Kopieren"})
        if (caption.ends_with(wort)) caption.resize(caption.size() - std::char_traits<char>::length(wort));
    return caption;
}

}  // namespace

Seite::Seite(std::shared_ptr<const platform::DialogTemplate> vorlage, Knoepfe knoepfe)
    : Dialog(std::move(vorlage)), knoepfe_(knoepfe) {
    onClicked(knoepfe_.Berechnen, &Seite::OnBerechnen);
    onClicked(knoepfe_.AllesKopieren, &Seite::OnAllesKopieren);
    onClicked(knoepfe_.WertKopieren, &Seite::OnWertKopieren);
    onClicked(knoepfe_.ZurZone, &Seite::OnZurLueftungszone);
    KnopfHinweise();
}

// What each shared button does, where the template says nothing of its own.
void Seite::KnopfHinweise() {
    auto hinweis = [this](int id, std::string text) {
        if (id && has(id) && control(id).tooltip().empty()) control(id).setTooltip(std::move(text));
    };
    hinweis(knoepfe_.Berechnen, "Liest alle Eingaben der Seite und berechnet ihre Ergebnisse.");
    hinweis(knoepfe_.AllesKopieren,
            "Berechnet die Seite und kopiert alle Eingaben und Ergebnisse als eine Zeile, durch Tabulatoren "
            "getrennt, in die Zwischenablage.");
    // Tested here as well, because the caption is read to build the argument, before the lambda
    // can turn a missing button away.
    if (knoepfe_.WertKopieren && has(knoepfe_.WertKopieren))
        hinweis(knoepfe_.WertKopieren, "Berechnet die Seite und kopiert den Wert " +
                                           wertName(button(knoepfe_.WertKopieren).caption()) +
                                           " in die Zwischenablage.");
    hinweis(knoepfe_.ZurZone,
            "Berechnet die Seite und kopiert ihre Zeile für die Tabelle der Lüftungszone (16 Spalten) in die "
            "Zwischenablage.");
}

Seite::~Seite() = default;

// Watches the page for changes of some of its controls.
class Seite::Folgen : public platform::DialogObserver {
public:
    // Registers with the page and runs zeigen at once, so the display is right before the first
    // change; the controls it reads must exist by then. The page holds this object's address,
    // which is why it cannot be copied and lives behind a unique_ptr in folgen_.
    Folgen(Seite& seite, std::vector<int> ids, std::function<void()> zeigen)
        : seite_(seite), ids_(std::move(ids)), zeigen_(std::move(zeigen)) {
        seite_.addObserver(this);
        zeigen_();
    }
    ~Folgen() override { seite_.removeObserver(this); }
    Folgen(const Folgen&) = delete;
    Folgen& operator=(const Folgen&) = delete;

    void controlChanged(platform::Dialog&, int id) override {
        if (std::find(ids_.begin(), ids_.end(), id) != ids_.end()) zeigen_();
    }
    void repaint(platform::Dialog&) override {}
    void dialogEnded(platform::Dialog&, int) override {}

private:
    Seite& seite_;
    std::vector<int> ids_;
    std::function<void()> zeigen_;
};

void Seite::Verfolgen(std::vector<int> ids, std::function<void()> zeigen) {
    folgen_.push_back(std::make_unique<Folgen>(*this, std::move(ids), std::move(zeigen)));
}

void Seite::AbgabeVerfolgen(int aktivitaet, int alter, int hinweis) {
    Verfolgen({aktivitaet, alter}, [this, aktivitaet, alter, hinweis] {
        const platform::Combo& akt = combo(aktivitaet);
        // Only a typed activity is read here; a text without a number counts as 0. "13,6" becomes
        // 13.6, which EmissionJePerson hands back for a selection below 0, and the hint reads "≙
        // 13.6 l/h je Person".
        const double getippt = akt.curSel() < 0 ? leadingDouble(commaToPoint(akt.text())).value_or(0.0) : 0.0;
        const double e = RaumDaten::EmissionJePerson(akt.curSel(), combo(alter).curSel(), getippt);
        staticText(hinweis).setText("≙ " + formatFixed(e, 1) + " l/h je Person");
    });
    alterListe_ = alter;
    aktivitaetListe_ = aktivitaet;
    onSelChange(aktivitaet, &Seite::AlterAnpassen);
    onSelChange(alter, &Seite::AlterAnpassen);
}

namespace {

// Entries of the age and activity lists of HygAusl and Simu.
constexpr int kAlterErwachsen = 5;       // ">= 15"
// The indices are those of kAlterLabel and kAktLabel in RaumDaten.cpp. A new or moved list entry
// must be followed here, or AlterAnpassen corrects the wrong choice.
constexpr int kErsteJahrgangsstufe = 6;  // "Jahrgangsstufe 1-4"
constexpr int kJahrgangsstufe513 = 7;    // "Jahrgangsstufe 5-13"
constexpr int kAktNWG = 4, kAktSZ = 5;   // the fixed emissions of EN 16798-1
constexpr int kErsteRaumart = 6, kLetzteRaumart = 8;

}  // namespace

// The same rule as the calculation's, applied when the user chooses: the
// two fixed emissions hold for adults, the room kinds for school grades.
void Seite::AlterAnpassen() {
    platform::Combo& alter = combo(alterListe_);
    const platform::Combo& akt = combo(aktivitaetListe_);
    const int a = akt.curSel();
    int neu = alter.curSel();
    std::string grund;
    // A typed activity has a negative index and meets neither branch. Activity 4 with age 2 gives
    // age 5; activity 6 with age 2 gives age 7, while 6 with 6 stays, since a school grade is
    // already chosen. An age without a selection is corrected too.
    if ((a == kAktNWG || a == kAktSZ) && neu != kAlterErwachsen) {
        neu = kAlterErwachsen;
        grund = "gilt nach EN 16798-1 nur für Erwachsene";
    } else if (a >= kErsteRaumart && a <= kLetzteRaumart && neu < kErsteJahrgangsstufe) {
        neu = kJahrgangsstufe513;
        grund = "gilt nach VDI 6040-2 nur für Jahrgangsstufen";
    }
    // A list too short for the new entry is left alone. A corrected pair meets neither condition
    // again, so a repeated call ends here without a second status text.
    if (neu == alter.curSel() || neu >= alter.count()) return;
    alter.setCurSel(neu);
    if (platform::installed())
        platform::current().showStatus("Alter auf „" + alter.entry(neu) + "“ gesetzt: „" + akt.entry(a) + "“ " +
                                       grund + ".");
}

// Calculates before either output, so the text comes from the fields as they stand. The copy line
// replaces what `text` held, while BlockSchreiben works on the caller's string itself.
void Seite::Serialize(std::string& text, Ausgabe art) {
    Berechnen();
    if (art == Ausgabe::Projektblock) BlockSchreiben(text);
    else text = Kopierzeile(kopierformat_);
}

// Keeps the address of the page's own pointer, not a room, so that RaumVerbinden and
// RaumUebernehmen can set it later; that pointer must live as long as the page uses it.
void Seite::RaumAnbinden(const RaumDaten*& link, RaumAb ab, std::vector<RaumFeld> felder) {
    link_ = &link;
    ab_ = ab;
    raumFelder_ = std::move(felder);
}

void Seite::RaumVerbinden(const RaumDaten& raum) {
    if (link_ && ab_ == RaumAb::Start) *link_ = &raum;
}

// A page linked from the start shows the room it is linked to. Its course
// was computed with the room as it was.
void Seite::RaumUebernehmen(const RaumDaten& raum) {
    // Done before the link is tested, so that a page without a link learns the room too and
    // forgets the input state its last calculation belonged to.
    berechnet_ = &raum;
    gerechnetBei_.reset();
    if (!link_) return;
    verlaufGueltig_ = false;
    if (ab_ == RaumAb::Berechnung) *link_ = &raum;
    const RaumDaten* r = *link_;
    if (!r) return;
    // Results of another room are outdated.
    const std::string neu = r->RaumNr + '\t' + r->RaumBez + '\t' + formatLf(r->VolRaumluft) + '\t' +
                            formatLf(r->FBFlaeche) + '\t' + formatLf(r->UmschlFlaeche);
    // The exchange comes first in the condition, so the new room state is stored whatever stand_
    // is. The tabs keep number "1" with name "2" apart from number "12" without a name.
    // Differences that six decimals do not show outdate nothing.
    if (std::exchange(raumStand_, neu) != neu && stand_ == Stand::Gueltig) {
        stand_ = Stand::Veraltet;
        invalidate();
    }
    for (const RaumFeld& f : raumFelder_) {
        std::string text;
        switch (f.wert) {
            case RaumWert::Nr: text = r->RaumNr; break;
            case RaumWert::Bez: text = r->RaumBez; break;
            case RaumWert::VolRaumluft: text = formatFixed(r->VolRaumluft, 2); break;
            case RaumWert::FBFlaeche: text = formatFixed(r->FBFlaeche, 2); break;
            case RaumWert::UmschlFlaeche: text = formatFixed(r->UmschlFlaeche, 2); break;
        }
        staticText(f.id).setText(std::move(text));
    }
}

namespace {

constexpr platform::Rgb kVeraltet{128, 128, 128};
constexpr platform::Rgb kNeuBerechnen{255, 200, 110};

}  // namespace

std::optional<platform::Rgb> Seite::textColor(int id) const {
    if (has(id) && control(id).hasFlag(platform::Result))
        return stand_ == Stand::Veraltet ? kVeraltet : platform::kBlue;
    return Dialog::textColor(id);
}

std::optional<platform::Rgb> Seite::backColor(int id) const {
    if (id == knoepfe_.Berechnen && stand_ == Stand::Veraltet) return kNeuBerechnen;
    return Dialog::backColor(id);
}

void Seite::OnUserChanged() {
    geaendert_ = true;
    // Without a calculation there is nothing to outdate, and an outdated page needs no further
    // redraw. A stopped calculation does become outdated, which gives the Berechnen button its
    // colour. geaendert_ is set above this return so that it records the change in each state.
    if (stand_ == Stand::Keine || stand_ == Stand::Veraltet) return;
    stand_ = Stand::Veraltet;
    invalidate();
}

// The input state is recorded before clearResults touches the page. stand_ starts as Abgebrochen,
// so a calculation that returns early leaves the page marked as stopped without doing anything for
// it.
Seite::Berechnung::Berechnung(Seite& seite) : seite_(seite) {
    seite_.rechnungAb_ = seite_.inputGeneration();
    seite_.abdruckAb_ = seite_.inputFingerprint();
    seite_.stand_ = Stand::Abgebrochen;
    seite_.clearResults();
}

// Runs for stopped calculations too, since stand_ is not asked. The fingerprint is taken only when
// the generation has moved on. If both differ, the input is no longer what was calculated, and
// gerechnetBei_ is emptied.
Seite::Berechnung::~Berechnung() {
    // Values written during the calculation may have come back to what it read.
    if (seite_.inputGeneration() == seite_.rechnungAb_ || seite_.inputFingerprint() == seite_.abdruckAb_)
        seite_.gerechnetBei_ = seite_.inputGeneration();
    else seite_.gerechnetBei_.reset();
    seite_.invalidate();
}

// No value means the caller has to calculate first; an empty string means there is no room and so
// nothing to copy. The two must be kept apart.
std::optional<std::string> Seite::KopieOhneRechnen(bool zone) const {
    if (!RechnungSteht()) return std::nullopt;
    if (OhneRaum()) return std::string();
    return zone ? Zonenzeile(kopierformat_) : Kopierzeile(kopierformat_);
}

void Seite::Zuruecksetzen(const Seite& frisch, const RaumDaten* frischerRaum, const RaumDaten* raum) {
    if (typeid(frisch) != typeid(*this)) std::abort();
    restoreFrom(frisch);
    // What the constructor set (buttons, followers, links, windows) is the
    // same on both; the rest is what use changes.
    kopierformat_ = frisch.kopierformat_;
    verlaufGueltig_ = frisch.verlaufGueltig_;
    geaendert_ = frisch.geaendert_;
    bearbeitet_ = frisch.bearbeitet_;
    verlaufOeffnen_ = frisch.verlaufOeffnen_;
    hxOeffnen_ = frisch.hxOeffnen_;
    // The fresh page's pointer names the fresh room; copied as it is, it would tie this page to
    // that object. RaumFuer swaps it for `raum` and leaves null as null.
    berechnet_ = RaumFuer(frisch.berechnet_, frischerRaum, raum);
    stand_ = frisch.stand_;
    rechnungAb_ = frisch.rechnungAb_;
    abdruckAb_ = frisch.abdruckAb_;
    gerechnetBei_ = frisch.gerechnetBei_;
    raumStand_ = frisch.raumStand_;
}

const RaumDaten* Seite::RaumFuer(const RaumDaten* r, const RaumDaten* frischerRaum, const RaumDaten* raum) {
    if (!r) return nullptr;
    if (r != frischerRaum) std::abort();  // a page knows no other room
    return raum;
}

// The same number again leaves the field as it is: its text would be the same.
void Seite::FeldZeigen(int id, double wert, int stellen) {
    platform::Edit& feld = edit(id);
    if (feld.showsNumber(wert, stellen)) return;
    std::optional<double> liest;
    std::string text = formatFixed(wert, stellen, liest);
    feld.setNumber(wert, stellen, std::move(text), liest);
}

// The unused parameter keeps the call the same for both kinds of number a Feld row can point to.
void Seite::FeldZeigen(int id, int wert, int /*stellen*/) { edit(id).setText(formatInt(wert)); }

// When the number cannot be read, the limits are not applied. A readable value is held to them
// without a message from here: with klemmen(0, 100) a typed 120 goes into the record as 100.
bool Seite::FeldLesen(int id, double& wert, std::string_view name, FeldGrenze grenze, bool komma) {
    if (!readDouble(*this, id, wert, name, komma)) return false;
    wert = grenze.anwenden(wert);
    return true;
}

bool Seite::FeldLesen(int id, int& wert, std::string_view name, FeldGrenze grenze, bool komma) {
    if (!readInt(*this, id, wert, name, komma)) return false;
    wert = grenze.anwenden(wert);
    return true;
}

std::string Seite::LastText(double watt) {
    const std::string text = formatFixed(watt, 1);
    return watt < 0 && text != "-0.0" ? text + " (Kühllast)" : text;
}

std::string Seite::ZuluftUebersaettigt(double x, double xSaett, double temp) {
    return "Zuluft übersättigt: " + formatFixed(x, 1) + " g/kg bei " + formatFixed(temp, 1) +
           " °C, gesättigt wären " + formatFixed(xSaett, 1) +
           " g/kg. Gerechnet wird mit dem eingegebenen "
           "Feuchtegehalt (Nebel).";
}

void Seite::HinweiseZeigen(const PersonenHinweise& hinweise) {
    for (PersonenHinweis h : hinweise) {
        switch (h) {
            case PersonenHinweis::RaumartWaehlen: Meldung(110, false, ""); break;
            case PersonenHinweis::KeineKonvergenz: Meldung(103, false, "Iteration Belegung"); break;
        }
    }
}

void Seite::VerlaufAnbieten(int knopf, std::string fenster) {
    verlaufFenster_ = std::move(fenster);
    onClicked(knopf, &Seite::OnVerlauf);
    if (control(knopf).tooltip().empty())
        control(knopf).setTooltip(
            "Berechnet die Seite und zeigt den Verlauf über die Zeit als Diagramm in einem eigenen Fenster; es "
            "folgt jeder weiteren Berechnung.");
}

Seite::VerlaufNachfuehren::VerlaufNachfuehren(Seite& seite) : seite_(seite) { seite_.verlaufGueltig_ = false; }

// Serves both charts on each way out of the calculation. Taking the two requests back tells
// OnVerlauf and OnHx that they have been dealt with.
Seite::VerlaufNachfuehren::~VerlaufNachfuehren() {
    seite_.VerlaufZeigen(std::exchange(seite_.verlaufOeffnen_, false));
    seite_.HxZeigen(std::exchange(seite_.hxOeffnen_, false));
}

void Seite::VerlaufZeigen(bool oeffnen) {
    if (verlaufFenster_.empty() || !platform::installed()) return;
    platform::Platform& p = platform::current();
    // Without a request only a window that is already open is redrawn, so a plain calculation
    // opens none.
    if (oeffnen) p.showChart(verlaufFenster_, Verlaufsdiagramm());
    else if (p.chartOpen(verlaufFenster_)) p.updateChart(verlaufFenster_, Verlaufsdiagramm());
}

void Seite::HxAnbieten(int knopf, std::string seite) {
    hxSeite_ = std::move(seite);
    hxFenster_ = hxSeite_ + " h,x";
    onClicked(knopf, &Seite::OnHx);
    if (control(knopf).tooltip().empty())
        control(knopf).setTooltip(
            "Berechnet die Seite und zeigt ihre Luftzustände im h,x-Diagramm nach Mollier in einem eigenen "
            "Fenster; es folgt jeder weiteren Berechnung.");
}

void Seite::HxZeigen(bool oeffnen) {
    if (hxFenster_.empty() || !platform::installed()) return;
    platform::Platform& p = platform::current();
    if (oeffnen) p.showChart(hxFenster_, Zustandsdiagramm());
    else if (p.chartOpen(hxFenster_)) p.updateChart(hxFenster_, Zustandsdiagramm());
}

void Seite::OnHx() {
    hxOeffnen_ = true;
    Berechnen();
    // Still set only if no VerlaufNachfuehren ended during Berechnen; the window is then opened
    // here. Testing the flag avoids showing it twice.
    if (std::exchange(hxOeffnen_, false)) HxZeigen(true);
}

charts::Chart Seite::Zustandsdiagramm() const {
    const std::optional<charts::HxZustaende> z = HxZustaende();
    // No value gives an entirely empty chart, whereas an empty list of states still gives one with
    // title, axes and a note.
    if (!z) return {};
    charts::Chart c;
    c.title = DiagrammTitel("h,x-Diagramm " + hxSeite_, link_ && *link_ ? *link_ : berechnet_);
    if (z->zustaende.empty()) c.note = "keine Zustände: nicht berechnet";
    c.text = "Luftdruck " + formatFixed(z->druck / 100, 0) + " hPa";
    c.x = {"Feuchtegehalt x", "g/kg", {}, {}, 0};
    c.y = {"Temperatur t", "°C", {}, {}, 0};
    c.hx = std::make_shared<const charts::HxDiagramm>(charts::HxDiagrammErstellen(*z));
    return c;
}

std::string Seite::DiagrammTitel(const std::string& was, const RaumDaten* raum) {
    std::string titel = was;
    if (raum) {
        // The blank is set only between two texts: "01-12" and "Sekreteriat" add " – Raum 01-12
        // Sekreteriat", a name alone gets no extra blank, and with both empty the title stays as
        // it was.
        std::string name = raum->RaumNr;
        if (!raum->RaumBez.empty()) name += (name.empty() ? "" : " ") + raum->RaumBez;
        if (!name.empty()) titel += " – Raum " + name;
    }
    return titel;
}

charts::Chart Seite::VerlaufChart(const std::string& was, const RaumDaten* raum, const charts::Course& verlauf,
                                  std::string ohne) {
    charts::Chart c;
    c.title = DiagrammTitel(was, raum);
    c.x = charts::axisOf(verlauf, 0);
    c.y = charts::axisOf(verlauf, 1);
    if (verlauf.empty()) c.note = std::move(ohne);
    return c;
}

// Calculates as "&Berechnen" does; the end of the calculation opens the window.
void Seite::OnVerlauf() {
    verlaufOeffnen_ = true;
    Berechnen();
    Benutzt();
    if (std::exchange(verlaufOeffnen_, false)) VerlaufZeigen(true);
}

// Null, after message 105, as long as the page has taken over no room; callers have to test for
// it.
const RaumDaten* Seite::BerechneterRaum(const char* seite) const {
    if (!berechnet_) Meldung(105, false, seite);
    return berechnet_;
}

void Seite::OnBerechnen() {
    Berechnen();
    Benutzt();
}

void Seite::Benutzt() {
    // Calculating or copying an untouched page leaves bearbeitet_ as it was; it takes a change by
    // the user followed by a use.
    if (geaendert_) bearbeitet_ = true;
}

void Seite::Kopieren(const std::string& text, const std::string& was) {
    const bool kopiert = InZwischenablage(*this, text);
    platform::current().showStatus(kopiert ? was : "Nichts kopiert: Die Zwischenablage ist belegt");
}

// A page without the room copies nothing; the status line says why.
bool Seite::OhneRaumMelden() const {
    if (!OhneRaum()) return false;
    platform::current().showStatus(std::string("Nichts kopiert: ") + StringTableText(105));
    return true;
}

// The copies take the record as it is, also when the calculation stopped with a message.
void Seite::OnAllesKopieren() {
    std::string text;
    Serialize(text, Ausgabe::Kopierzeile);
    Benutzt();
    if (!OhneRaumMelden()) Kopieren(text, "Alle Werte kopiert " + spalten(text));
}

void Seite::OnWertKopieren() {
    Berechnen();
    Benutzt();
    const std::string wert = Kopierwert(kopierformat_);
    Kopieren(wert, wertName(button(knoepfe_.WertKopieren).caption()) + " kopiert: " + wert);
}

void Seite::OnZurLueftungszone() {
    Berechnen();
    Benutzt();
    // Benutzt has run before this return, so a changed page counts as edited even when nothing is
    // copied.
    if (OhneRaumMelden()) return;
    const std::string zeile = Zonenzeile(kopierformat_);
    Kopieren(zeile, "Zeile für die Lüftungszone kopiert " + spalten(zeile));
}
