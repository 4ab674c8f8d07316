#pragma once
// A page on the recording platform, linked to a room as the HygAusl page
// links it. The fixture of a page's tests sets up `raum` and calls starte().

#include <gtest/gtest.h>

#include <string>

#include "pages/RaumDaten.h"
#include "platform/testing/FakePlatform.h"

template <class Page>
class SeitenTest : public ::testing::Test {
protected:
    // Links the room and initialises the window.
    void starte() {
        page.Daten.Raum = &raum;
        page.initDialog();
    }

    std::string text(int id) const { return page.staticText(id).text(); }
    std::string feld(int id) const { return page.edit(id).text(); }

    platform::FakePlatform fake;
    RaumDaten raum;
    Page page;
};
