#pragma once
// The platform of the command-line tool: no windows at all. A message box is
// one line on standard error and is closed at once (a question as with
// "Abbrechen"), the clipboard is a text the tool reads back, no file dialog
// ever chooses a file, and no dialog, document or guide is shown.

#include <optional>
#include <string>

#include "platform/Platform.h"

namespace platform {

class HeadlessPlatform : public BasicPlatform {
public:
    // Installs itself, for the process or for the calling thread only;
    // `modulePath` stands for the executable (the captions of the main
    // window's boxes are its base name).
    enum class Scope { Process, Thread };
    explicit HeadlessPlatform(std::string modulePath, Scope scope = Scope::Process);
    ~HeadlessPlatform() override;  // uninstalls itself
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Writes "caption: text" with line breaks as blanks.
    Answer messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) override;
    bool setClipboardText(const std::string& text) override;
    std::optional<std::string> openFileDialog(const std::string& filter) override;
    std::optional<std::string> saveFileDialog(const std::string& filter) override;
    bool shellOpen(const std::string& path) override;
    bool showGuide() override;
    std::string modulePath() override;
    int runModal(Dialog& dlg) override;

    // While on, the lines of message boxes are kept and written together by
    // writeMessages (and when switched off or destroyed): one write for
    // many boxes. Off, each box is written at once.
    void collectMessages(bool on);
    void writeMessages();
    // The lines kept so far, handed over instead of written.
    std::string takeMessages();

    // The last text handed to the clipboard since clearClipboard.
    const std::optional<std::string>& clipboard() const { return clipboard_; }
    void clearClipboard() { clipboard_.reset(); }

private:
    std::string modulePath_;
    Scope scope_;
    std::optional<std::string> clipboard_;
    bool collect_ = false;
    std::string messages_;
};

}  // namespace platform
