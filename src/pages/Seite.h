#pragma once
// What every page of the main window is: a dialog of our framework that the
// project file can parse into, refresh, calculate and serialize.

#include <cstddef>
#include <string>

#include "platform/Dialog.h"
#include "project/Projekt.h"

struct RaumDaten;

class Seite : public platform::Dialog, public ProjektSeite {
public:
    using Dialog::Dialog;

    // Form -> record; false after the first field that holds no number (message 102 shown).
    virtual bool ReadInputs() = 0;

    // The link to the room described on the HygAusl page. Pages that take the
    // room from there keep it in their record; the others ignore it.
    virtual void SetRaum(const RaumDaten* raum) { (void)raum; }
    virtual const RaumDaten* GetRaum() const { return nullptr; }

    // The page's "Alles kopieren" and "Zur Lüftungszone" buttons (the
    // command-line tool presses them).
    virtual int AllesKopierenButton() const = 0;
    virtual int ZonenButton() const = 0;

protected:
    // Enter and Esc inside a page do nothing.
    void OnOK() override {}
    void OnCancel() override {}
};
