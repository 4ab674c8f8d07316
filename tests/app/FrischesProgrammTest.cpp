// kavero-cli and a building's rooms take one file after another in one
// program whose pages are put back to their fresh state for every file. For
// each file that must give what a freshly started program gives, whatever
// the file before it and the user did: the same state right after the reset,
// the same messages, copies, courses and plans after loading.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CKavero.h"
#include "charts/Course.h"
#include "common/Kopie.h"
#include "pages/Seiten.h"
#include "platform/Dialog.h"
#include "platform/testing/FakePlatform.h"
#include "project/Projekt.h"
#include "support/Projektreihe.h"

namespace {

using platform::ControlKind;

// Everything a program's pages hold that a user or a copy could tell apart.
std::string zustand(const CKavero& kavero) {
    std::string z;
    for (const Seite* s : kavero.Seiten()) {
        z += s->Tabtext() + ": stand " + std::to_string(static_cast<int>(s->ErgebnisStand())) + " bearbeitet " +
             std::to_string(s->Bearbeitet()) + " steht " + std::to_string(s->RechnungSteht()) + " geaendert " +
             std::to_string(s->modified()) + " generation " + std::to_string(s->inputGeneration()) + " init " +
             std::to_string(s->initialised()) + " titel " + s->title() + " verlauf " +
             std::to_string(s->Verlauf().size()) + " hx " + std::to_string(s->HxZustaende().has_value()) +
             " format " + std::to_string(s->Kopierformat().decimalComma) + '\n';
        for (int id : s->controlIds()) {
            const platform::Control& c = s->control(id);
            z += std::to_string(id) + (c.enabled() ? " an " : " aus ") + c.tooltip() + " |";
            switch (c.kind()) {
                case ControlKind::Edit: z += s->edit(id).text(); break;
                case ControlKind::Combo:
                case ControlKind::DropList: {
                    const platform::Combo& cb = s->combo(id);
                    z += std::to_string(cb.curSel()) + ' ' + cb.text();
                    for (const std::string& e : cb.entries()) z += '/' + e;
                    break;
                }
                case ControlKind::ListBox:
                    for (int i = 0; i < s->listBox(id).count(); ++i)
                        z += s->listBox(id).entry(i) + (s->listBox(id).selected(i) ? "+" : "-");
                    break;
                case ControlKind::Static: z += s->staticText(id).text(); break;
                case ControlKind::CheckBox: z += std::to_string(s->checkBox(id).checked()); break;
                case ControlKind::Radio: z += std::to_string(s->radio(id).value()); break;
                case ControlKind::Button:
                    for (const std::string& e : s->button(id).menu()) z += '/' + e;
                    break;
                case ControlKind::Tab: break;
            }
            z += '\n';
        }
    }
    return z;
}

// What project `text` gives: the messages of loading, then per page its
// copy line, zone row and value (each by its button) with their messages,
// its course, and DrehKipp's plans and window models.
std::string ergebnis(CKavero& kavero, platform::FakePlatform& fake, const std::string& text) {
    fake.clear();
    ProjektUebernehmen(text, kavero.ProjektSeiten());
    std::string e;
    const auto meldungen = [&] {
        for (const std::string& m : fake.boxTexts()) e += "! " + m + '\n';
        fake.clear();
    };
    meldungen();
    for (Seite* s : kavero.Seiten()) {
        for (const bool zone : {false, true})
            if (const std::optional<std::string> ohne = s->KopieOhneRechnen(zone)) e += "ohne " + *ohne + '\n';
        for (const int knopf : {s->AllesKopierenButton(), s->ZonenButton(), s->WertButton()}) {
            fake.clipboard.reset();
            s->userClick(knopf);
            e += s->Tabtext() + ' ' + fake.clipboard.value_or("-") + '\n';
            meldungen();
        }
        e += charts::courseText(s->Verlauf());
    }
    CTabDrehKipp& dk = kavero.Tab<CTabDrehKipp>();
    for (const auto& plan : {dk.PlanBerechnen(), dk.VorsichtigenPlanBerechnen()})
        e += plan ? plan->Tabelle(kavero.Kopierformat()) + plan->Urteilstext() + '\n' : "kein Plan\n";
    if (const auto v = dk.VergleichBerechnen())
        for (const auto& m : v->Modelle) e += m.Name + ' ' + copyNumber(m.Strom, 1, kavero.Kopierformat()) + '\n';
    meldungen();
    return e;
}

// What a user may do after a file: type into and choose in every input,
// tick every box, press every page's "Berechnen".
void benutzen(CKavero& kavero, int k) {
    for (Seite* s : kavero.Seiten()) {
        for (int id : s->controlIds()) {
            const platform::Control& c = s->control(id);
            if (!c.enabled()) continue;
            switch (c.kind()) {
                case ControlKind::Edit: s->userType(id, k % 2 ? "12,5" : "-3"); break;
                case ControlKind::Combo: s->userType(id, "7 eigene"); break;
                case ControlKind::DropList:
                    if (s->combo(id).count() > 0) s->userSelect(id, k % s->combo(id).count());
                    break;
                case ControlKind::CheckBox: s->userClick(id); break;
                default: break;
            }
        }
    }
    for (Seite* s : kavero.Seiten()) s->Berechnen();
}

TEST(FrischesProgramm, EveryFileAsInAFreshlyStartedProgram) {
    platform::FakePlatform fake;
    const Projektreihe projekt;
    std::string frischerZustand;
    {
        CKavero frisch;
        frisch.SeitenErstellen(nullptr);
        frischerZustand = zustand(frisch);
    }
    FrischesProgramm programm;
    for (int k = 0; k < 300; ++k) {
        const CopyFormat format{k % 3 == 1};
        CKavero& wieder = programm.Neu();
        ASSERT_EQ(zustand(wieder), frischerZustand) << "after project " << k - 1;
        wieder.KopierformatSetzen(format);
        const std::string mitReset = ergebnis(wieder, fake, projekt(k));

        CKavero frisch;
        frisch.KopierformatSetzen(format);
        frisch.SeitenErstellen(nullptr);
        ASSERT_EQ(mitReset, ergebnis(frisch, fake, projekt(k))) << "project " << k << ":\n" << projekt(k);
        // Every second program is used on before the next file.
        if (k % 2) benutzen(wieder, k);
        fake.clear();
    }
}

}  // namespace
