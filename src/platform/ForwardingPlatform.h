#pragma once
// A platform that hands every service on to another one, the inner
// platform. A platform that changes a few services while it is installed
// derives from it and overrides only those; every other service, one added
// later among them, still reaches the inner platform. A service of Platform
// that is not forwarded here leaves this class abstract, and the build stops.

#include <optional>
#include <string>
#include <type_traits>

#include "platform/Platform.h"

namespace platform {

class ForwardingPlatform : public Platform {
public:
    explicit ForwardingPlatform(Platform& inner) : inner_(inner) {}
    ForwardingPlatform(const ForwardingPlatform&) = delete;
    ForwardingPlatform& operator=(const ForwardingPlatform&) = delete;

    Answer messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) override {
        return inner_.messageBox(text, caption, icon, buttons);
    }
    bool setClipboardText(const std::string& text) override { return inner_.setClipboardText(text); }
    std::optional<std::string> openFileDialog(const std::string& filter) override {
        return inner_.openFileDialog(filter);
    }
    std::optional<std::string> saveFileDialog(const std::string& filter) override {
        return inner_.saveFileDialog(filter);
    }
    void setFileDialogStart(const std::string& path) override { inner_.setFileDialogStart(path); }
    bool shellOpen(const std::string& path) override { return inner_.shellOpen(path); }
    bool showGuide() override { return inner_.showGuide(); }
    std::string modulePath() override { return inner_.modulePath(); }
    int runModal(Dialog& dlg) override { return inner_.runModal(dlg); }
    void showChart(const std::string& key, const charts::Chart& chart) override { inner_.showChart(key, chart); }
    void updateChart(const std::string& key, const charts::Chart& chart) override {
        inner_.updateChart(key, chart);
    }
    bool chartOpen(const std::string& key) const override { return inner_.chartOpen(key); }
    std::string writeFile(const std::string& path, const std::string& bytes) override {
        return inner_.writeFile(path, bytes);
    }
    void showStatus(const std::string& text) override { inner_.showStatus(text); }
    std::string setting(const std::string& key) override { return inner_.setting(key); }
    void setSetting(const std::string& key, const std::string& value) override { inner_.setSetting(key, value); }
    bool printReport(const report::Bericht& bericht) override { return inner_.printReport(bericht); }
    void previewReport(const report::Bericht& bericht) override { inner_.previewReport(bericht); }
    std::optional<std::string> reportPdfDialog(const std::string& suggestion) override {
        return inner_.reportPdfDialog(suggestion);
    }
    std::string writeReportPdf(const report::Bericht& bericht, const std::string& path,
                               const std::string& project) override {
        return inner_.writeReportPdf(bericht, path, project);
    }

protected:
    Platform& inner() const { return inner_; }

private:
    Platform& inner_;
};

static_assert(!std::is_abstract_v<ForwardingPlatform>,
              "ForwardingPlatform must forward every service of Platform");

// A forwarding platform over the one installed when it is made: it installs
// itself for as long as it lives and then installs that one again.
class TemporaryPlatform : public ForwardingPlatform {
protected:
    TemporaryPlatform() : ForwardingPlatform(current()) { install(this); }
    ~TemporaryPlatform() override { install(&inner()); }
};

}  // namespace platform
