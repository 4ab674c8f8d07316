#pragma once
// Recording platform for tests (never part of the program or the command-line
// tool): remembers every message box and clipboard text, answers boxes and
// dialogs from a script.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "charts/Chart.h"
#include "platform/Bericht.h"
#include "platform/Platform.h"

namespace platform {

struct RecordedBox {
    std::string text;
    std::string caption;
    Icon icon;
    Buttons buttons;
};

// A chart handed to a chart window.
struct RecordedChart {
    std::string key;
    charts::Chart chart;
    bool raised;  // showChart (opened or brought to the front), not a redraw
};

class FakePlatform : public BasicPlatform {
public:
    FakePlatform();            // installs itself
    ~FakePlatform() override;  // uninstalls itself

    Answer messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) override;
    bool setClipboardText(const std::string& text) override;
    std::optional<std::string> openFileDialog(const std::string& filter) override;
    std::optional<std::string> saveFileDialog(const std::string& filter) override;
    bool shellOpen(const std::string& path) override;
    bool showGuide() override;
    std::string modulePath() override;
    int runModal(Dialog& dlg) override;
    void setFileDialogStart(const std::string& path) override { dialogStart = path; }
    void showChart(const std::string& key, const charts::Chart& chart) override;
    void updateChart(const std::string& key, const charts::Chart& chart) override;
    bool chartOpen(const std::string& key) const override;
    void showStatus(const std::string& text) override { statusTexts.push_back(text); }
    std::string setting(const std::string& key) override;
    void setSetting(const std::string& key, const std::string& value) override { settings[key] = value; }
    bool printReport(const report::Bericht& bericht) override;
    void previewReport(const report::Bericht& bericht) override;
    std::optional<std::string> reportPdfDialog(const std::string& suggestion) override;
    std::string writeReportPdf(const report::Bericht& bericht, const std::string& path,
                               const std::string& project) override;

    // ---- what happened ----
    std::vector<RecordedBox> boxes;
    std::vector<std::string> clipboardTexts;      // every text handed to the clipboard
    std::optional<std::string> clipboard;         // current clipboard content
    std::vector<std::string> opened;              // shellOpen paths
    int guidesShown = 0;                          // showGuide calls
    std::vector<std::string> fileFilters;         // filters of the file dialogs shown
    std::vector<std::string> fileStarts;          // where each of them started
    std::string dialogStart;                      // as set by setFileDialogStart
    std::vector<RecordedChart> charts;            // every chart shown or redrawn, in order
    std::vector<std::string> openCharts;          // keys of the open chart windows; erase one to close it
    std::vector<std::string> statusTexts;         // every text of the status line
    std::map<std::string, std::string> settings;  // kept across clear()
    // "print", "preview", "pdf dialog", "write PATH" for each report service asked
    std::vector<std::string> reportCalls;
    std::optional<report::Bericht> lastReport;  // the last report printed, previewed or written
    std::vector<std::string> pdfSuggestions;    // what each PDF dialog started with

    // ---- the script ----
    std::deque<Answer> answers;                    // for YesNoCancel boxes; default Cancel
    std::deque<std::optional<std::string>> files;  // file dialogs; empty: cancelled
    bool clipboardBusy = false;                    // another program holds the clipboard
    bool shellOpenResult = true;
    bool showGuideResult = true;
    std::string exePath = "/opt/kavero/Kavero";
    // Drives a modal dialog as the user would; when it does not end the dialog,
    // the dialog counts as cancelled.
    std::function<void(Dialog&)> modalScript;
    // The PDF dialogs, as `files` (empty: cancelled), and the reason a PDF
    // could not be written (empty: written).
    std::deque<std::optional<std::string>> pdfFiles;
    std::string writeReportFailure;
    // Called for every box, e.g. to print it.
    std::function<void(const RecordedBox&)> onBox;

    // Convenience for assertions.
    std::vector<std::string> boxTexts() const;
    void clear();
};

}  // namespace platform
