#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <utility>

#include "platform/Dialog.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(std::string modulePath) : modulePath_(std::move(modulePath)) { install(this); }

HeadlessPlatform::~HeadlessPlatform() {
    if (installed() && &current() == this) install(nullptr);
}

Answer HeadlessPlatform::messageBox(const std::string& text, const std::string& caption, Icon, Buttons buttons) {
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), line.c_str());
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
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
