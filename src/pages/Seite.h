#pragma once
// What every page of the main window is: a dialog of our framework that the
// project file can parse into, refresh, calculate and serialize. Seite also
// does what all pages do alike: the four buttons every page has, the link to
// the room of the HygAusl page and the colour of the result cells.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // ---- the room of the HygAusl page ----
    // Before the other pages are initialised: a page that holds the room from
    // the start links it now.
    void RaumVerbinden(const RaumDaten& raum);
    // After each HygAusl calculation: the page shows the room in its room
    // fields; it is not recalculated.
    virtual void RaumUebernehmen(const RaumDaten& raum);

    // The buttons the command-line tool presses.
    int AllesKopierenButton() const { return knoepfe_.AllesKopieren; }
    int ZonenButton() const { return knoepfe_.ZurZone; }
    int WertButton() const { return knoepfe_.WertKopieren; }

    // Result cells are blue.
    std::optional<platform::Rgb> textColor(int id) const override;

protected:
    // The record's texts, as the buttons and the project file take them.
    virtual void BlockSchreiben(std::string& text) const = 0;
    virtual std::string Kopierzeile() const = 0;
    virtual std::string Zonenzeile() const = 0;
    virtual std::string Kopierwert() const = 0;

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

    // Shows the hints of an occupant calculation as messages, in order.
    static void HinweiseZeigen(const PersonenHinweise& hinweise);

    // From now on the text `hinweis` shows the CO2 emission per person that
    // the activity combo and the age list mean, as the calculation takes it
    // (a typed activity: its leading number in l/h per person). It follows
    // every change of the two lists, by the user or by the program.
    void AbgabeVerfolgen(int aktivitaet, int alter, int hinweis);

    // Enter and Esc inside a page do nothing.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnBerechnen();
    void OnAllesKopieren();
    void OnWertKopieren();
    void OnZurLueftungszone();
    // Puts `text` on the clipboard and says in the status line what went there.
    void Kopieren(const std::string& text, const std::string& was);
    bool OhneRaumMelden() const;

    class Abgabe;

    Knoepfe knoepfe_;
    std::unique_ptr<Abgabe> abgabe_;
    const RaumDaten** link_ = nullptr;
    RaumAb ab_ = RaumAb::Berechnung;
    std::vector<RaumFeld> raumFelder_;
    const RaumDaten* berechnet_ = nullptr;  // the room of the last HygAusl calculation
};
