#pragma once
// What every page of the main window is: a dialog of our framework that the
// project file can parse into, refresh, calculate and serialize. Seite also
// does what all pages do alike: the four buttons every page has, the link to
// the room of the HygAusl page and the colour of the result cells. A page
// derives from SeiteMit<its record>, below.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "charts/Chart.h"
#include "charts/Course.h"
#include "charts/HxDiagramm.h"
#include "common/Kopie.h"
#include "pages/Feld.h"
#include "physics/Personen.h"
#include "platform/Dialog.h"
#include "project/Projekt.h"

struct RaumDaten;

class Seite : public platform::Dialog, public ProjektSeite {
public:
    // The buttons every page has. "Berechnen" calculates; "Alles kopieren"
    // copies the copy line, "Zur Lüftungszone" the zone row and the value
    // button the page's main result, each after a calculation.
    struct Knoepfe {
        int Berechnen = 0;
        int AllesKopieren = 0;
        int WertKopieren = 0;
        int ZurZone = 0;
    };

    Seite(std::shared_ptr<const platform::DialogTemplate> vorlage, Knoepfe knoepfe);
    ~Seite() override;

    // Form -> record; false after the first field that holds no number (message 102 shown).
    virtual bool ReadInputs() = 0;

    // Calculates first, then appends the block or replaces `text` with the copy line.
    void Serialize(std::string& text, Ausgabe art) override;
    using ProjektSeite::Serialize;

    // The tab text: the template's caption.
    const std::string& Tabtext() const { return caption(); }

    // ---- the room of the HygAusl page ----
    // The room, on the page that holds it; nullptr on the others.
    virtual RaumDaten* IstRaum() { return nullptr; }
    // Set by the window. The room's page calls RaumBerechnet after each
    // calculation that read its form, with the room; the window hands the
    // room on to the other pages from there. A page that needs the room
    // calculated first calls RaumBerechnen.
    std::function<void(const RaumDaten&)> RaumBerechnet;
    std::function<void()> RaumBerechnen;
    // Before the other pages are initialised: a page that holds the room from
    // the start links it now.
    void RaumVerbinden(const RaumDaten& raum);
    // After each HygAusl calculation: the page shows the room in its room
    // fields; it is not recalculated.
    virtual void RaumUebernehmen(const RaumDaten& raum);

    // Whether the user has changed the page's inputs since the project was
    // loaded and calculated the page after that (by a button of the page):
    // what the report takes by default.
    bool Bearbeitet() const { return bearbeitet_; }
    // A project was loaded: nothing is changed yet.
    void BearbeitungVergessen() { geaendert_ = bearbeitet_ = false; }

    // How the copies of the page write numbers, as the window (or the
    // command line) chose; a decimal point until it is set.
    void KopierformatSetzen(CopyFormat f) { kopierformat_ = f; }
    CopyFormat Kopierformat() const { return kopierformat_; }

    // What "Alles kopieren" (`zone`: "Zur Lüftungszone") puts on the
    // clipboard, taken from the page's last calculation while nothing it read
    // has changed since: no value the page reads back from its controls (also
    // none that this calculation wrote) and not the room. Nothing when the
    // page has to calculate first; an empty text on a page without the room,
    // which copies nothing.
    std::optional<std::string> KopieOhneRechnen(bool zone) const;
    // Whether the page's last calculation still stands in that sense.
    bool RechnungSteht() const { return gerechnetBei_ == inputGeneration(); }

    // Back to the state of `frisch`, a page of the same class whose window
    // was created and that has not been used since: its controls, its record
    // and all it knows, as if this page had just been created (kavero-cli
    // and a building's rooms take one file after another so). A link to the
    // room `frischerRaum` (that of `frisch`'s program) becomes one to `raum`.
    virtual void Zuruecksetzen(const Seite& frisch, const RaumDaten* frischerRaum, const RaumDaten* raum);

    // The buttons the command-line tool presses.
    int AllesKopierenButton() const { return knoepfe_.AllesKopieren; }
    int ZonenButton() const { return knoepfe_.ZurZone; }
    int WertButton() const { return knoepfe_.WertKopieren; }

    // What the result cells show. Keine: never calculated; Gueltig: the
    // results of the inputs on screen; Veraltet: an input has changed since
    // (the cells grey, "Berechnen" marked); Abgebrochen: the last calculation
    // stopped with a message and left only what it could still say.
    enum class Stand { Keine, Gueltig, Veraltet, Abgebrochen };
    Stand ErgebnisStand() const { return stand_; }

    // Result cells are blue, grey while outdated.
    std::optional<platform::Rgb> textColor(int id) const override;
    // "Berechnen" stands out while the results are outdated.
    std::optional<platform::Rgb> backColor(int id) const override;

    // ---- the course over time, on the pages that compute one ----
    // The course of the last calculation that ran to its end; empty before
    // one, after one that stopped with a message, once the room it used has
    // been recalculated, and on pages without a course.
    virtual charts::Course Verlauf() const { return {}; }
    // The page computes a course (its button "Verlauf").
    bool HatVerlauf() const { return !verlaufFenster_.empty(); }
    // The page shows its air states in an h,x diagram.
    bool HatHx() const { return !hxFenster_.empty(); }
    // The course as the page's chart window shows it.
    virtual charts::Chart Verlaufsdiagramm() const { return {}; }

    // ---- the h,x diagram, on the pages whose air states it shows ----
    // The states of the last calculation that ran to its end, at the
    // page's pressure; no states before one, after one that stopped with a
    // message, and once the room it used has been recalculated.
    virtual std::optional<charts::HxZustaende> HxZustaende() const { return std::nullopt; }
    // The states on the diagram as the page's h,x window shows it; an
    // empty chart on pages without states.
    charts::Chart Zustandsdiagramm() const;

protected:
    // The record's texts, as the buttons and the project file take them;
    // without its room a page has no copy line and no zone row (empty).
    virtual void BlockSchreiben(std::string& text) const = 0;
    virtual std::string Kopierzeile(CopyFormat f) const = 0;
    virtual std::string Zonenzeile(CopyFormat f) const = 0;
    virtual std::string Kopierwert(CopyFormat f) const = 0;

    // What a room field of the page shows.
    enum class RaumWert { Nr, Bez, VolRaumluft, FBFlaeche, UmschlFlaeche };
    struct RaumFeld {
        int id;
        RaumWert wert;
    };
    // When the link of a page to the room is set: when the pages are created,
    // or with each HygAusl calculation (until then the page has no room).
    enum class RaumAb { Start, Berechnung };
    // Links the record's room pointer `link`. A page without the room copies
    // nothing with "Alles kopieren" and "Zur Lüftungszone".
    void RaumAnbinden(const RaumDaten*& link, RaumAb ab, std::vector<RaumFeld> felder);
    bool OhneRaum() const { return link_ && !*link_; }
    // The room as the last HygAusl calculation left it; before the first one
    // message 105 (with the page's name `seite`) and nullptr.
    const RaumDaten* BerechneterRaum(const char* seite) const;

    // Stands at the start of Berechnen: the result cells are emptied and the
    // results count as stopped until the calculation calls ErgebnisseBereit.
    class Berechnung {
    public:
        explicit Berechnung(Seite& seite);
        ~Berechnung();
        Berechnung(const Berechnung&) = delete;
        Berechnung& operator=(const Berechnung&) = delete;

    private:
        Seite& seite_;
    };
    void ErgebnisseBereit() { stand_ = Stand::Gueltig; }

    // The page has a course: its button `knopf` ("&Verlauf") calculates and
    // opens the chart window `fenster`.
    void VerlaufAnbieten(int knopf, std::string fenster);
    // Stands at the start of Berechnen: the course is void until the
    // calculation calls VerlaufBereit, and however it ends, an open chart
    // window of the page then shows what it left.
    class VerlaufNachfuehren {
    public:
        explicit VerlaufNachfuehren(Seite& seite);
        ~VerlaufNachfuehren();
        VerlaufNachfuehren(const VerlaufNachfuehren&) = delete;
        VerlaufNachfuehren& operator=(const VerlaufNachfuehren&) = delete;

    private:
        Seite& seite_;
    };
    void VerlaufBereit() { verlaufGueltig_ = true; }
    bool VerlaufGueltig() const { return verlaufGueltig_; }
    // "<was> – Raum <Nr> <Bez>", or `was` alone without a room or its name.
    static std::string DiagrammTitel(const std::string& was, const RaumDaten* raum);
    // A chart of `verlauf` titled "<was> – Raum <Nr> <Bez>", the time along
    // x and the first value column up y; a course without points gets the
    // note `ohne` instead.
    static charts::Chart VerlaufChart(const std::string& was, const RaumDaten* raum, const charts::Course& verlauf,
                                      std::string ohne = "kein Verlauf: nicht berechnet");

    // The page `seite` (its tab caption) shows its states on the h,x
    // diagram: its button `knopf` ("h,x-&Diagramm") calculates and opens
    // the chart window "<seite> h,x".
    void HxAnbieten(int knopf, std::string seite);
    // A heat load as its result cell shows it: a negative one is a cooling load and says so.
    static std::string LastText(double watt);
    // The hint for supply air above saturation: moisture content `x` [g/kg]
    // against `xSaett` at `temp` [°C].
    static std::string ZuluftUebersaettigt(double x, double xSaett, double temp);

    // Shows the hints of an occupant calculation as messages, in order.
    static void HinweiseZeigen(const PersonenHinweise& hinweise);

    // From now on the text `hinweis` shows the CO2 emission per person that
    // the activity combo and the age list mean, as the calculation takes it
    // (a typed activity: its leading number in l/h per person). It follows
    // every change of the two lists, by the user or by the program.
    void AbgabeVerfolgen(int aktivitaet, int alter, int hinweis);

    // From now on `zeigen` runs whenever one of the controls `ids` changes,
    // by the user or by the program, and once now.
    void Verfolgen(std::vector<int> ids, std::function<void()> zeigen);

    // The page counts as changed, and a change of the inputs outdates the results on screen.
    void OnUserChanged() override;

    // One number field of the field table, shown or read: the text with the
    // row's decimals; the number read as readDouble/readInt read it (message
    // 102 and false when none), then held to the row's limits.
    void FeldZeigen(int id, double wert, int stellen);
    void FeldZeigen(int id, int wert, int stellen);
    bool FeldLesen(int id, double& wert, std::string_view name, FeldGrenze grenze, bool komma);
    bool FeldLesen(int id, int& wert, std::string_view name, FeldGrenze grenze, bool komma);

    // `r` as a room of this program: nullptr stays, `frischerRaum` becomes `raum`.
    static const RaumDaten* RaumFuer(const RaumDaten* r, const RaumDaten* frischerRaum, const RaumDaten* raum);

    // Enter and Esc inside a page do nothing.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void KnopfHinweise();
    void AlterAnpassen();
    void OnBerechnen();
    void OnAllesKopieren();
    void OnWertKopieren();
    void OnZurLueftungszone();
    void OnVerlauf();
    void OnHx();
    // Opens the chart window, or redraws it only if it is open.
    void VerlaufZeigen(bool oeffnen);
    void HxZeigen(bool oeffnen);
    // Puts `text` on the clipboard and says in the status line what went there.
    void Kopieren(const std::string& text, const std::string& was);
    bool OhneRaumMelden() const;

    class Folgen;

    Knoepfe knoepfe_;
    CopyFormat kopierformat_;
    std::vector<std::unique_ptr<Folgen>> folgen_;
    int alterListe_ = 0, aktivitaetListe_ = 0;
    const RaumDaten** link_ = nullptr;
    RaumAb ab_ = RaumAb::Berechnung;
    std::vector<RaumFeld> raumFelder_;
    std::string verlaufFenster_;  // empty: the page has no course
    bool verlaufGueltig_ = false;
    bool geaendert_ = false, bearbeitet_ = false;
    // After a calculation by a button of the page: changed before, the page
    // now counts as worked on.
    void Benutzt();
    bool verlaufOeffnen_ = false;           // the running calculation came from "&Verlauf"
    std::string hxSeite_;                   // the page's name in the diagram's title
    std::string hxFenster_;                 // empty: the page has no h,x diagram
    bool hxOeffnen_ = false;                // the running calculation came from "h,x-&Diagramm"
    const RaumDaten* berechnet_ = nullptr;  // the room of the last HygAusl calculation
    Stand stand_ = Stand::Keine;
    // The dialog's input generation and fingerprint when the running
    // calculation began, and the generation after the last one when that
    // left every value it read as it was.
    std::uint64_t rechnungAb_ = 0, abdruckAb_ = 0;
    std::optional<std::uint64_t> gerechnetBei_;
    std::string raumStand_;  // the room as the page's room fields last showed it
};

// A page and its record `Daten`: the project block and the two clipboard
// lines are the record's. The page adds the value its value button copies.
template <class D>
class SeiteMit : public Seite {
public:
    using Seite::Seite;

    using DatenTyp = D;
    D Daten;

    // The record too; its room, linked or not, is this program's.
    void Zuruecksetzen(const Seite& frisch, const RaumDaten* frischerRaum, const RaumDaten* raum) override {
        Seite::Zuruecksetzen(frisch, frischerRaum, raum);
        Daten = static_cast<const SeiteMit&>(frisch).Daten;
        if constexpr (requires { Daten.Raum; }) Daten.Raum = RaumFuer(Daten.Raum, frischerRaum, raum);
    }

    std::size_t Parse(const std::string& text, std::size_t pos) override { return Daten.BlockLesen(text, pos); }

protected:
    // The rows of the page's field table, record -> form.
    void FelderZeigen(std::span<const Feld<D>> felder) {
        for (const Feld<D>& f : felder)
            std::visit([&](auto wert) { FeldZeigen(f.id, Daten.*wert, f.stellen); }, f.wert);
    }
    // The rows in order, form -> record; false at the first that holds no
    // number (the rows behind it keep their values).
    bool FelderLesen(std::span<const Feld<D>> felder) {
        for (const Feld<D>& f : felder)
            if (!std::visit([&](auto wert) { return FeldLesen(f.id, Daten.*wert, f.name, f.grenze, f.komma); },
                            f.wert))
                return false;
        return true;
    }

    void BlockSchreiben(std::string& text) const override { Daten.BlockSchreiben(text); }
    // The lines of a record other than the room take the linked room;
    // before the link there is no line to give.
    std::string Kopierzeile(CopyFormat f) const override {
        if constexpr (requires { Daten.Kopierzeile(f); }) return Daten.Kopierzeile(f);
        else return Daten.Raum ? Daten.Kopierzeile(*Daten.Raum, f) : std::string();
    }
    std::string Zonenzeile(CopyFormat f) const override {
        if constexpr (requires { Daten.Zonenzeile(f); }) return Daten.Zonenzeile(f);
        else return Daten.Raum ? Daten.Zonenzeile(*Daten.Raum, f) : std::string();
    }
};
