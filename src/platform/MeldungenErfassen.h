#pragma once
// While an instance lives, message boxes become lines of text in
// `meldungen` (line breaks as blanks) and are answered at once, as with
// "OK" or "Abbrechen"; every other service goes to the platform that was
// installed before, which is installed again at the end.

#include <string>
#include <vector>

#include "platform/ForwardingPlatform.h"

namespace platform {

class MeldungenErfassen : public TemporaryPlatform {
public:
    std::vector<std::string> meldungen;

    Answer messageBox(const std::string& text, const std::string&, Icon, Buttons buttons) override {
        std::string zeile = text;
        for (char& c : zeile)
            if (c == '\n' || c == '\r') c = ' ';
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        meldungen.push_back(std::move(zeile));
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
};

// While an instance lives, the program draws into no window beside its
// dialogs: charts and the status line go nowhere, every other service to the
// platform installed before. For a program that calculates rooms of its own
// (a building's rooms) while the window's charts are open: the window's
// chart of a page follows that page only.
class OhneFenster : public TemporaryPlatform {
public:
    void showChart(const std::string&, const charts::Chart&) override {}
    void updateChart(const std::string&, const charts::Chart&) override {}
    bool chartOpen(const std::string&) const override { return false; }
    void showStatus(const std::string&) override {}
};

}  // namespace platform
