// Platforms installed over another one for a while: what they keep and what
// they hand on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "charts/Chart.h"
#include "platform/Bericht.h"
#include "platform/Dialog.h"
#include "platform/MeldungenErfassen.h"

using namespace platform;

namespace {

// Notes the name of every service asked of it. Derived from Platform itself,
// so that a new service does not build here before it has its line below.
class Protokoll : public Platform {
public:
    mutable std::vector<std::string> gerufen;

    Answer messageBox(const std::string&, const std::string&, Icon, Buttons) override {
        return ruf("messageBox"), Answer::Yes;
    }
    bool setClipboardText(const std::string&) override { return ruf("setClipboardText"), true; }
    std::optional<std::string> openFileDialog(const std::string&) override {
        return ruf("openFileDialog"), "a.INI";
    }
    std::optional<std::string> saveFileDialog(const std::string&) override {
        return ruf("saveFileDialog"), "b.INI";
    }
    void setFileDialogStart(const std::string&) override { ruf("setFileDialogStart"); }
    bool shellOpen(const std::string&) override { return ruf("shellOpen"), true; }
    bool showGuide() override { return ruf("showGuide"), true; }
    std::string modulePath() override { return ruf("modulePath"), "/opt/x"; }
    int runModal(Dialog&) override { return ruf("runModal"), 7; }
    void showChart(const std::string&, const charts::Chart&) override { ruf("showChart"); }
    void updateChart(const std::string&, const charts::Chart&) override { ruf("updateChart"); }
    bool chartOpen(const std::string&) const override { return ruf("chartOpen"), true; }
    std::string writeFile(const std::string&, const std::string&) override { return ruf("writeFile"), "voll"; }
    void showStatus(const std::string&) override { ruf("showStatus"); }
    std::string setting(const std::string&) override { return ruf("setting"), "1"; }
    void setSetting(const std::string&, const std::string&) override { ruf("setSetting"); }
    bool printReport(const report::Bericht&) override { return ruf("printReport"), true; }
    void previewReport(const report::Bericht&) override { ruf("previewReport"); }
    std::optional<std::string> reportPdfDialog(const std::string&) override {
        return ruf("reportPdfDialog"), "c.pdf";
    }
    std::string writeReportPdf(const report::Bericht&, const std::string&, const std::string&) override {
        return ruf("writeReportPdf"), "voll";
    }

private:
    void ruf(const char* name) const { gerufen.emplace_back(name); }
};

// Every service once through the installed platform; each returns what the
// recording platform answers when it gets there.
struct Dienst {
    const char* name;
    std::function<bool()> rufen;  // true: the recording platform's answer came back
};

std::vector<Dienst> alleDienste() {
    static DialogTemplate leer;
    return {
        {"messageBox",
         [] { return current().messageBox("Text", "T", Icon::Warning, Buttons::YesNoCancel) == Answer::Yes; }},
        {"setClipboardText", [] { return current().setClipboardText("x"); }},
        {"openFileDialog", [] { return current().openFileDialog("*.INI") == "a.INI"; }},
        {"saveFileDialog", [] { return current().saveFileDialog("*.INI") == "b.INI"; }},
        {"setFileDialogStart", [] { return current().setFileDialogStart("/tmp"), true; }},
        {"shellOpen", [] { return current().shellOpen("h.pdf"); }},
        {"showGuide", [] { return current().showGuide(); }},
        {"modulePath", [] { return current().modulePath() == "/opt/x"; }},
        {"runModal",
         [] {
             Dialog d(leer);
             return current().runModal(d) == 7;
         }},
        {"showChart", [] { return current().showChart("k", charts::Chart{}), true; }},
        {"updateChart", [] { return current().updateChart("k", charts::Chart{}), true; }},
        {"chartOpen", [] { return current().chartOpen("k"); }},
        {"writeFile", [] { return current().writeFile("f", "b") == "voll"; }},
        {"showStatus", [] { return current().showStatus("s"), true; }},
        {"setting", [] { return current().setting("k") == "1"; }},
        {"setSetting", [] { return current().setSetting("k", "v"), true; }},
        {"printReport", [] { return current().printReport(report::Bericht{}); }},
        {"previewReport", [] { return current().previewReport(report::Bericht{}), true; }},
        {"reportPdfDialog", [] { return current().reportPdfDialog("b.pdf") == "c.pdf"; }},
        {"writeReportPdf", [] { return current().writeReportPdf(report::Bericht{}, "c.pdf", "b.INI") == "voll"; }},
    };
}

// Which services reach the platform below while `Davor` is installed over it.
template <class Davor>
std::vector<std::string> durchgereicht(Protokoll& unten) {
    std::vector<std::string> angekommen;
    Davor davor;
    EXPECT_EQ(&current(), &davor);
    for (const Dienst& d : alleDienste()) {
        unten.gerufen.clear();
        const bool antwort = d.rufen();
        if (unten.gerufen == std::vector<std::string>{d.name}) {
            EXPECT_TRUE(antwort) << d.name << ": the answer of the platform below is lost";
            angekommen.push_back(d.name);
        } else {
            EXPECT_TRUE(unten.gerufen.empty()) << d.name << " reached the platform below as another service";
        }
    }
    return angekommen;
}

std::vector<std::string> alleAusser(std::vector<std::string> ohne) {
    std::vector<std::string> out;
    for (const Dienst& d : alleDienste())
        if (std::find(ohne.begin(), ohne.end(), d.name) == ohne.end()) out.push_back(d.name);
    return out;
}

TEST(Weiterleitung, MessagesAreCapturedAndEveryOtherServiceIsHandedOn) {
    Protokoll unten;
    install(&unten);
    std::vector<std::string> meldungen;
    {
        MeldungenErfassen erfassen;
        EXPECT_EQ(current().messageBox("Zeile 1\nZeile 2\n", "T", Icon::Error, Buttons::Ok), Answer::Ok);
        EXPECT_EQ(current().messageBox("Frage?", "T", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
        meldungen = erfassen.meldungen;
    }
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Zeile 1 Zeile 2", "Frage?"}));
    EXPECT_TRUE(unten.gerufen.empty());
    EXPECT_EQ(durchgereicht<MeldungenErfassen>(unten), alleAusser({"messageBox"}));
    EXPECT_EQ(&current(), &unten);
    install(nullptr);
}

TEST(Weiterleitung, WithoutWindowsChartsAndStatusGoNowhere) {
    Protokoll unten;
    install(&unten);
    EXPECT_EQ(durchgereicht<OhneFenster>(unten),
              alleAusser({"showChart", "updateChart", "chartOpen", "showStatus"}));
    {
        OhneFenster ohne;
        EXPECT_FALSE(current().chartOpen("k"));
    }
    // Nested as a building loads its rooms: the inner one goes first.
    unten.gerufen.clear();
    {
        OhneFenster ohne;
        MeldungenErfassen erfassen;
        current().messageBox("m", "T", Icon::Warning, Buttons::Ok);
        current().updateChart("k", charts::Chart{});
        current().setSetting("k", "v");
        EXPECT_EQ(erfassen.meldungen, std::vector<std::string>{"m"});
    }
    EXPECT_EQ(unten.gerufen, (std::vector<std::string>{"setSetting"}));
    EXPECT_EQ(&current(), &unten);
    install(nullptr);
}

}  // namespace
