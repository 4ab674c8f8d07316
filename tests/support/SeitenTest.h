#pragma once
// A page on the recording platform, linked to a room as the HygAusl page
// links it. The fixture of a page's tests sets up `raum` and calls starte().
// The HygAusl page holds the room itself: it is only initialised.

#include <gtest/gtest.h>

#include <string>

#include "pages/RaumDaten.h"
#include "platform/testing/FakePlatform.h"

template <class Page>
class SeitenTest : public ::testing::Test {
protected:
    // Links the room and initialises the window.
    void starte() { starte(page); }
    // The same for another page of the test, on the same platform and room.
    void starte(Page& p) {
        if constexpr (requires { p.Daten.Raum = &raum; }) p.Daten.Raum = &raum;
        p.initDialog();
    }

    std::string text(int id) const { return page.staticText(id).text(); }
    std::string feld(int id) const { return page.edit(id).text(); }

    platform::FakePlatform fake;
    RaumDaten raum;
    Page page;
};
