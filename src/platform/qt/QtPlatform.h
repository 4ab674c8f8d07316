#pragma once
// The desktop services on Qt 6: message boxes, clipboard, file dialogs,
// opening documents, the executable's path and modal dialogs.

#include <QPointer>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"

class QMessageBox;
class QSettings;
class QWidget;

namespace platform::qt {

class ChartWindows;
class DialogWindow;
class GuideWindow;

class QtPlatform : public BasicPlatform {
public:
    // Needs a QApplication. Installs itself and loads Qt's German texts for
    // the standard dialogs.
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // A box with only OK asked for while a window starts (before it is
    // shown) waits until the window is on the screen and then stands over
    // it, after the boxes asked for before it; a question shows the window
    // at once, then the boxes waiting, then itself.
    Answer messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) final;
    bool setClipboardText(const std::string& text) override;
    std::optional<std::string> openFileDialog(const std::string& filter) override;
    std::optional<std::string> saveFileDialog(const std::string& filter) override;
    void setFileDialogStart(const std::string& path) override { dialogStart_ = QString::fromStdString(path); }
    bool shellOpen(const std::string& path) override;
    bool showGuide() override;
    std::string modulePath() override;
    // The window is built, initialised and sized before it is shown, so
    // that it appears once at the size it keeps.
    int runModal(Dialog& dlg) override;
    // Runs `f` once the window starting now is on the screen; at once when
    // none is starting.
    void afterStart(std::function<void()> f);
    void showChart(const std::string& key, const charts::Chart& chart) override;
    void updateChart(const std::string& key, const charts::Chart& chart) override;
    bool chartOpen(const std::string& key) const override;
    // The chart windows and their module (loaded on the first chart).
    ChartWindows& chartWindows() const { return *charts_; }
    // In the bottom row of the main window, for four seconds.
    void showStatus(const std::string& text) override;
    // QSettings of the user ("Kavero", "Kavero": ~/.config/Kavero/Kavero.conf).
    // A missing or damaged file reads as no settings. A FIFO, a folder or a
    // device in its place is never opened (it could hold the start for
    // ever): a note on standard error, and the settings live in memory.
    std::string setting(const std::string& key) override;
    void setSetting(const std::string& key, const std::string& value) override;
    // Settings in this file instead (for tests); read when first asked for.
    void useSettingsFile(const QString& path);
    // Through the report module (loaded on the first report); a box says
    // when it cannot be loaded.
    bool printReport(const report::Bericht& bericht) override;
    void previewReport(const report::Bericht& bericht) override;
    std::optional<std::string> reportPdfDialog(const std::string& suggestion) override;
    std::string writeReportPdf(const report::Bericht& bericht, const std::string& path,
                               const std::string& project) override;

    // The window a box or dialog opens over: the innermost running modal window.
    QWidget* activeWindow() const;
    // The windows of the dialogs running now, outermost first.
    const std::vector<DialogWindow*>& windows() const { return windows_; }

    // The box messageBox shows, not yet shown, and what its closing means.
    static std::unique_ptr<QMessageBox> createMessageBox(const std::string& text, const std::string& caption,
                                                         Icon icon, Buttons buttons, QWidget* parent);
    static Answer answerOf(const QMessageBox& box, Buttons buttons);

    // "Name(*.EXT)|*.EXT||" -> "Name (*.EXT)" entries joined by ";;".
    static QString qtFilter(const std::string& filter);
    // The extensions the filter names (".INI").
    static std::vector<QString> filterExtensions(const std::string& filter);
    // The folder the save dialog starts in. While the program's folder (where
    // the default project file lies) may be written, empty: the toolkit
    // chooses. Otherwise, as for an installed program, the user's documents
    // folder, or the home folder when there is none.
    static QString saveDialogFolder(const QString& programFolder, const QString& documents, const QString& home);
    // What a file dialog is given to start in: `start` (a folder, or a file
    // whose folder opens with its name filled in) while its folder is there
    // (for saving: may be written; else the same name in the folder of
    // saveDialogFolder); without a start, saveDialogFolder's choice.
    static QString fileDialogStart(const QString& start, bool forSaving, const QString& programFolder,
                                   const QString& documents, const QString& home);

protected:
    // Shows the box and waits for the answer (messageBox decides when).
    virtual Answer showMessageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons);

private:
    // Shows the window that is starting, then what waited for it.
    void showStarting();

    std::vector<DialogWindow*> windows_;
    DialogWindow* starting_ = nullptr;               // initialised, not yet shown
    std::vector<std::function<void()>> afterStart_;  // waiting for it, in order
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<ChartWindows> charts_;
    QPointer<GuideWindow> guide_;
    // The window that was active when last asked (activeWindow).
    mutable QPointer<QWidget> lastActive_;
    QString dialogStart_;
    QString settingsFile_;
    std::unique_ptr<QSettings> settings_;
    std::map<std::string, std::string> inMemory_;  // when the file may not be used
    bool fileChecked_ = false, fileUsable_ = true;
    bool settingsFileUsable();
    QSettings& settings();
};

}  // namespace platform::qt
