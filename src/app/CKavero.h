#pragma once
// The tab control of the main window: owns the pages of the page table
// (pages/Seiten.h), knows them in tab order, switches between them and
// loads/saves the project file over them.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/Seite.h"
#include "pages/Seiten.h"

namespace platform {
class TabControl;
}

class CKavero {
public:
    // Constructs the pages in tab order; the room's page hands its room to
    // the others after each of its calculations.
    CKavero();
    CKavero(const CKavero&) = delete;
    CKavero& operator=(const CKavero&) = delete;

    // The pages in tab order.
    const std::vector<Seite*>& Seiten() const { return seiten_; }
    Seite& Seite_(int tab) const { return *seiten_.at(static_cast<std::size_t>(tab)); }
    int Anzahl() const { return static_cast<int>(seiten_.size()); }
    // The tab texts in tab order.
    std::vector<std::string> Tabtexte() const;
    // The page of class P.
    template <class P>
    P& Tab() const {
        for (Seite* s : seiten_)
            if (auto* p = dynamic_cast<P*>(s)) return *p;
        std::abort();  // every page class of the table is there
    }
    // The room, as the room's page holds it.
    const RaumDaten& Raum() const { return *raumSeite_->IstRaum(); }
    // The page that holds the room.
    Seite& RaumSeite() const { return *raumSeite_; }

    // How the copies of every page write numbers (the window's "Dezimalkomma
    // beim Kopieren", kavero-cli's --komma).
    void KopierformatSetzen(CopyFormat f);
    CopyFormat Kopierformat() const { return raumSeite_->Kopierformat(); }

    int Sichtbar() const { return sichtbar_; }

    // Creates the pages' windows in tab order (each page's initialisation runs
    // then, the room's page first among those that need it) and shows page 0.
    // With a tab control the pages become its pages.
    void SeitenErstellen(platform::TabControl* tab);
    // A mouse click on tab `index`: hide the visible page, show the other one.
    void TabGeklickt(platform::TabControl& tab, int index);

    // Loads the project file; once it has been read, it is the project the report
    // names. `*fehlt` (when given) tells whether the file was missing.
    bool ProjektLaden(const std::string& path, bool* fehlt = nullptr);
    const std::string& Projektdatei() const { return projektdatei_; }
    // The path written; nothing when cancelled or failed.
    std::optional<std::string> ProjektSpeichern(const std::string& appTitle);
    std::vector<ProjektSeite*> ProjektSeiten() const;
    // Every page back to its defaults, refreshed and calculated; no project file.
    void Vorgaben();

    // Back to the state of `frisch`, a program whose pages were created
    // without a tab control and that has not been used since: as if this
    // program had just been started so (see Seite::Zuruecksetzen).
    void Zuruecksetzen(const CKavero& frisch);

private:
    std::vector<std::unique_ptr<Seite>> besitz_;
    std::vector<Seite*> seiten_;
    Seite* raumSeite_ = nullptr;
    int sichtbar_ = 0;
    std::string projektdatei_;
};

// A program as it stands after its start, for one file after another
// (kavero-cli, the rooms of a building). Its pages are built once and put
// back to that state for every file, which costs a fraction of building
// them anew; what a file gives is the same either way.
class FrischesProgramm {
public:
    FrischesProgramm();
    // The program as just started, its pages created without a tab control.
    CKavero& Neu();

private:
    CKavero frisch_, arbeit_;
    bool benutzt_ = false;
};
