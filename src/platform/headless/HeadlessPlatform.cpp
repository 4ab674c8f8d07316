#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <utility>

#include "platform/Dialog.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::string modulePath, Scope scope)
    : modulePath_(std::move(modulePath)), scope_(scope) {
    if (scope_ == Scope::Thread) installForThisThread(this);
    else install(this);
}

HeadlessPlatform::~HeadlessPlatform() {
    writeMessages();
    if (scope_ == Scope::Thread) installForThisThread(nullptr);
    else if (installed() && &current() == this) install(nullptr);
}

Answer HeadlessPlatform::messageBox(const std::string& text, const std::string& caption, Icon, Buttons buttons) {
    // As "%s: %s\n" writes them: each text up to a zero byte.
    messages_ += caption.c_str();
    messages_ += ": ";
    const std::size_t from = messages_.size();
    messages_ += text.c_str();
    for (std::size_t i = from; i < messages_.size(); ++i)
        if (messages_[i] == '\n' || messages_[i] == '\r') messages_[i] = ' ';
    messages_ += '\n';
    if (!collect_) writeMessages();
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

void HeadlessPlatform::collectMessages(bool on) {
    collect_ = on;
    if (!on) writeMessages();
}

std::string HeadlessPlatform::takeMessages() { return std::exchange(messages_, {}); }

void HeadlessPlatform::writeMessages() {
    if (messages_.empty()) return;
    std::fwrite(messages_.data(), 1, messages_.size(), stderr);
    messages_.clear();
}

bool HeadlessPlatform::setClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
}

std::optional<std::string> HeadlessPlatform::openFileDialog(const std::string&) { return std::nullopt; }
std::optional<std::string> HeadlessPlatform::saveFileDialog(const std::string&) { return std::nullopt; }
bool HeadlessPlatform::shellOpen(const std::string&) { return false; }
bool HeadlessPlatform::showGuide() { return false; }
std::string HeadlessPlatform::modulePath() { return modulePath_; }
int HeadlessPlatform::runModal(Dialog&) { return IDCANCEL; }

}  // namespace platform
