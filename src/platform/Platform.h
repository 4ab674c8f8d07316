#pragma once
// Desktop services a page may ask for. One process-wide instance is installed
// at start: the Qt one in the program, the headless one in the command-line
// tool, the recording fake in tests.

#include <optional>
#include <string>

namespace charts {
struct Chart;
}
namespace report {
struct Bericht;
}

namespace platform {

class Dialog;

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// Every service is pure here, so that a platform that hands services on to
// another (ForwardingPlatform.h) cannot miss one: the build stops. What a
// platform without a service does stands in BasicPlatform below.
class Platform {
public:
    virtual ~Platform() = default;

    // Modal box; returns when it is closed.
    virtual Answer messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) = 0;
    // Plain text to the clipboard; false when the clipboard could not be taken.
    virtual bool setClipboardText(const std::string& text) = 0;
    // `filter` in the classic form "Name(*.EXT)|*.EXT||". The open dialog only
    // accepts an existing file; the save dialog asks before overwriting.
    virtual std::optional<std::string> openFileDialog(const std::string& filter) = 0;
    virtual std::optional<std::string> saveFileDialog(const std::string& filter) = 0;
    // Where the file dialogs start from now on: a folder, or a file whose
    // folder they open and whose name the save dialog suggests. Empty: where
    // the platform chooses.
    virtual void setFileDialogStart(const std::string& path) = 0;
    // Opens a document in the desktop's viewer; false on failure.
    virtual bool shellOpen(const std::string& path) = 0;
    // Shows the program's built-in guide in a window of its own, not modal;
    // a second call brings the same window to the front. False when the
    // program has no guide.
    virtual bool showGuide() = 0;
    // Full path of the running executable.
    virtual std::string modulePath() = 0;
    // Shows `dlg` as a modal dialog (initialising it first) and returns the
    // result it was ended with (IDCANCEL when it was closed otherwise).
    virtual int runModal(Dialog& dlg) = 0;

    // Charts live in windows of their own beside the dialogs: one window per
    // `key` (e.g. a page), not modal. A platform without windows shows nothing.
    //
    // Shows the chart in the key's window, opening it or bringing it to the front.
    virtual void showChart(const std::string& key, const charts::Chart& chart) = 0;
    // Redraws the key's window with the chart if it is open; does not raise it.
    virtual void updateChart(const std::string& key, const charts::Chart& chart) = 0;
    // The key's window is open (shown and not closed by the user since).
    virtual bool chartOpen(const std::string& key) const = 0;

    // Replaces the file at `path` by `bytes` as every file of the program is
    // saved (a temporary file renamed over it; never a FIFO or a device). An
    // empty text on success, otherwise the reason in German.
    virtual std::string writeFile(const std::string& path, const std::string& bytes) = 0;

    // A quiet text in the main window's bottom row that goes again after a
    // few seconds (what a copy command copied).
    virtual void showStatus(const std::string& text) = 0;

    // The user's settings, kept between runs: the value stored under `key`,
    // empty when there is none.
    virtual std::string setting(const std::string& key) = 0;
    virtual void setSetting(const std::string& key, const std::string& value) = 0;

    // Reports (platform/Bericht.h) on paper or in a PDF, over the window
    // that is active. A platform without them prints nothing.
    //
    // The print dialog, then the printer; false when cancelled or failed.
    virtual bool printReport(const report::Bericht& bericht) = 0;
    // The print preview, from which the user may print.
    virtual void previewReport(const report::Bericht& bericht) = 0;
    // A save dialog for a PDF that starts with `suggestion`; nothing when
    // cancelled. The path ends in ".pdf".
    virtual std::optional<std::string> reportPdfDialog(const std::string& suggestion) = 0;
    // Writes the report as a PDF at `path`, never over `project` (the file it
    // is made of); an empty text on success, otherwise the reason in German.
    virtual std::string writeReportPdf(const report::Bericht& bericht, const std::string& path,
                                       const std::string& project) = 0;
};

// The services a platform may lack, as a platform without them does them:
// no chart windows, no status line, no settings kept, no reports, the file
// dialogs start where they choose; files are saved by the program's own
// routine.
class BasicPlatform : public Platform {
public:
    void setFileDialogStart(const std::string& path) override { (void)path; }
    void showChart(const std::string& key, const charts::Chart& chart) override;
    void updateChart(const std::string& key, const charts::Chart& chart) override;
    bool chartOpen(const std::string& key) const override;
    std::string writeFile(const std::string& path, const std::string& bytes) override;
    void showStatus(const std::string& text) override { (void)text; }
    std::string setting(const std::string& key) override {
        (void)key;
        return {};
    }
    void setSetting(const std::string& key, const std::string& value) override {
        (void)key;
        (void)value;
    }
    bool printReport(const report::Bericht& bericht) override;
    void previewReport(const report::Bericht& bericht) override;
    std::optional<std::string> reportPdfDialog(const std::string& suggestion) override;
    std::string writeReportPdf(const report::Bericht& bericht, const std::string& path,
                               const std::string& project) override;
};

// The installed instance. Installing nullptr uninstalls.
Platform& current();
void install(Platform* p);
bool installed();
// A platform for the calling thread only, which current() gives there in
// front of the process's (a worker of kavero-cli); nullptr ends it.
void installForThisThread(Platform* p);

}  // namespace platform
