#include "app/CKavero.h"

#include "platform/Dialog.h"
#include "project/Projekt.h"

CKavero::CKavero() : seiten_{&HygAusl, &FeuAusl, &DrehKipp, &Simu, &AblAusl} {
    HygAusl.SeiteSimu = &Simu;
    HygAusl.SeiteFeuAusl = &FeuAusl;
    HygAusl.SeiteDrehKipp = &DrehKipp;
    HygAusl.SeiteAblAusl = &AblAusl;
}

void CKavero::SeitenErstellen(platform::TabControl* tab) {
    sichtbar_ = 0;
    for (int i = 0; i < kAnzahl; ++i) {
        seiten_[static_cast<std::size_t>(i)]->initDialog();
        if (tab) tab->setPage(i, seiten_[static_cast<std::size_t>(i)]);
    }
    if (tab) tab->setVisibleTab(0);
}

void CKavero::TabGeklickt(platform::TabControl& tab, int index) {
    if (index < 0 || index >= kAnzahl || index == sichtbar_) return;
    sichtbar_ = index;
    tab.setVisibleTab(index);
}

std::vector<ProjektSeite*> CKavero::ProjektSeiten() const {
    return {seiten_.begin(), seiten_.end()};
}

bool CKavero::ProjektLaden(const std::string& path) {
    return ::ProjektLaden(path, ProjektSeiten(), &HygAusl.Daten.Merker);
}

void CKavero::ProjektSpeichern(const std::string& appTitle) { ::ProjektSpeichern(ProjektSeiten(), appTitle); }
