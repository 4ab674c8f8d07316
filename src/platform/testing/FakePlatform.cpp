#include "platform/testing/FakePlatform.h"

#include <algorithm>

#include "platform/Dialog.h"

namespace platform {

FakePlatform::FakePlatform() { install(this); }

FakePlatform::~FakePlatform() {
    if (installed() && &current() == this) install(nullptr);
}

Answer FakePlatform::messageBox(const std::string& text, const std::string& caption, Icon icon, Buttons buttons) {
    boxes.push_back({text, caption, icon, buttons});
    if (onBox) onBox(boxes.back());
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

bool FakePlatform::setClipboardText(const std::string& text) {
    if (clipboardBusy) return false;
    clipboardTexts.push_back(text);
    clipboard = text;
    return true;
}

std::optional<std::string> FakePlatform::openFileDialog(const std::string& filter) {
    fileFilters.push_back(filter);
    fileStarts.push_back(dialogStart);
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::string> FakePlatform::saveFileDialog(const std::string& filter) {
    return openFileDialog(filter);
}

bool FakePlatform::shellOpen(const std::string& path) {
    opened.push_back(path);
    return shellOpenResult;
}

bool FakePlatform::showGuide() {
    ++guidesShown;
    return showGuideResult;
}

std::string FakePlatform::modulePath() { return exePath; }

int FakePlatform::runModal(Dialog& dlg) {
    dlg.resetEnd();
    dlg.initDialog();
    if (modalScript) modalScript(dlg);
    return dlg.ended() ? dlg.result() : IDCANCEL;
}

void FakePlatform::showChart(const std::string& key, const charts::Chart& chart) {
    charts.push_back({key, chart, true});
    if (!chartOpen(key)) openCharts.push_back(key);
}

void FakePlatform::updateChart(const std::string& key, const charts::Chart& chart) {
    if (chartOpen(key)) charts.push_back({key, chart, false});
}

bool FakePlatform::chartOpen(const std::string& key) const {
    return std::find(openCharts.begin(), openCharts.end(), key) != openCharts.end();
}

std::string FakePlatform::setting(const std::string& key) {
    auto it = settings.find(key);
    return it == settings.end() ? std::string() : it->second;
}

bool FakePlatform::printReport(const report::Bericht& bericht) {
    reportCalls.emplace_back("print");
    lastReport = bericht;
    return true;
}

void FakePlatform::previewReport(const report::Bericht& bericht) {
    reportCalls.emplace_back("preview");
    lastReport = bericht;
}

std::optional<std::string> FakePlatform::reportPdfDialog(const std::string& suggestion) {
    reportCalls.emplace_back("pdf dialog");
    pdfSuggestions.push_back(suggestion);
    if (pdfFiles.empty()) return std::nullopt;
    auto f = pdfFiles.front();
    pdfFiles.pop_front();
    return f;
}

std::string FakePlatform::writeReportPdf(const report::Bericht& bericht, const std::string& path,
                                         const std::string&) {
    reportCalls.push_back("write " + path);
    lastReport = bericht;
    return writeReportFailure;
}

std::vector<std::string> FakePlatform::boxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b.text);
    return out;
}

void FakePlatform::clear() {
    boxes.clear();
    clipboardTexts.clear();
    clipboard.reset();
    opened.clear();
    guidesShown = 0;
    fileFilters.clear();
    fileStarts.clear();
    charts.clear();
    statusTexts.clear();
    reportCalls.clear();
    lastReport.reset();
    pdfSuggestions.clear();
}

}  // namespace platform
