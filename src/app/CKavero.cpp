#include "app/CKavero.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/Dialog.h"
#include "project/Projekt.h"

CKavero::CKavero() {
    besitz_.reserve(std::size(kSeiten));
    seiten_.reserve(std::size(kSeiten));
    for (const SeitenEintrag& e : kSeiten) {
        besitz_.push_back(e.erstellen());
        seiten_.push_back(besitz_.back().get());
        if (!raumSeite_ && seiten_.back()->IstRaum()) raumSeite_ = seiten_.back();
    }
    // Each calculation of the room hands it on to the other pages, in tab order.
    raumSeite_->RaumBerechnet = [this](const RaumDaten& raum) {
        for (Seite* seite : seiten_)
            if (seite != raumSeite_) seite->RaumUebernehmen(raum);
    };
    for (Seite* seite : seiten_)
        if (seite != raumSeite_) seite->RaumBerechnen = [this] { raumSeite_->Berechnen(); };
}

std::vector<std::string> CKavero::Tabtexte() const {
    std::vector<std::string> texte;
    texte.reserve(seiten_.size());
    for (const Seite* seite : seiten_) texte.push_back(seite->Tabtext());
    return texte;
}

void CKavero::KopierformatSetzen(CopyFormat f) {
    for (Seite* seite : seiten_) seite->KopierformatSetzen(f);
}

void CKavero::SeitenErstellen(platform::TabControl* tab) {
    sichtbar_ = 0;
    for (int i = 0; i < Anzahl(); ++i) {
        Seite* seite = seiten_[static_cast<std::size_t>(i)];
        seite->initDialog();
        if (tab) tab->setPage(i, seite);
        // Once the room's page is initialised, the pages that hold the room
        // from the start are linked to it.
        if (seite == raumSeite_)
            for (Seite* andere : seiten_) andere->RaumVerbinden(*raumSeite_->IstRaum());
    }
    if (tab) tab->setVisibleTab(0);
}

void CKavero::TabGeklickt(platform::TabControl& tab, int index) {
    if (index < 0 || index >= Anzahl() || index == sichtbar_) return;
    sichtbar_ = index;
    tab.setVisibleTab(index);
}

std::vector<ProjektSeite*> CKavero::ProjektSeiten() const { return {seiten_.begin(), seiten_.end()}; }

void CKavero::Vorgaben() {
    // The blocks of a fresh program, taken over as a loaded file is.
    std::string text;
    {
        CKavero frisch;
        frisch.SeitenErstellen(nullptr);
        text = ProjektText(frisch.ProjektSeiten());
    }
    ProjektUebernehmen(text, ProjektSeiten());
    projektdatei_.clear();
}

void CKavero::Zuruecksetzen(const CKavero& frisch) {
    for (std::size_t i = 0; i < seiten_.size(); ++i)
        seiten_[i]->Zuruecksetzen(*frisch.seiten_[i], &frisch.Raum(), &Raum());
    sichtbar_ = frisch.sichtbar_;
    projektdatei_ = frisch.projektdatei_;
}

FrischesProgramm::FrischesProgramm() {
    frisch_.SeitenErstellen(nullptr);
    arbeit_.SeitenErstellen(nullptr);
    // Each control keeps its share of the fingerprint that every calculation
    // takes; a reset hands it on with the control's state.
    for (const Seite* s : frisch_.Seiten()) s->inputFingerprint();
    // Once whole; from then on a reset takes over only what has changed.
    arbeit_.Zuruecksetzen(frisch_);
}

CKavero& FrischesProgramm::Neu() {
    if (std::exchange(benutzt_, true)) arbeit_.Zuruecksetzen(frisch_);
    return arbeit_;
}

bool CKavero::ProjektLaden(const std::string& path, bool* fehlt) {
    bool fehlte = false;
    const bool gelesen = ::ProjektLaden(path, ProjektSeiten(), &raumSeite_->IstRaum()->Merker, &fehlte);
    for (Seite* s : seiten_) s->BearbeitungVergessen();
    // Read and not missing: a file that was there (no second look at it).
    if (gelesen && !fehlte) projektdatei_ = path;
    if (fehlt) *fehlt = fehlte;
    return gelesen;
}

std::optional<std::string> CKavero::ProjektSpeichern(const std::string& appTitle) {
    auto path = ::ProjektSpeichern(ProjektSeiten(), appTitle);
    if (path) projektdatei_ = *path;
    return path;
}
