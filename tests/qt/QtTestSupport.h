#pragma once
// What the widget tests share: a Qt platform whose message boxes and file
// dialogs answer from a script, and input helpers.

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CKaveroDlg.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/charts/ChartWindows.h"
#include "platform/testing/FakePlatform.h"

namespace kavero::test {

// The real Qt platform, except that boxes and file dialogs are answered here
// instead of waiting for a user.
class ScriptedQtPlatform : public platform::qt::QtPlatform {
public:
    // The chart module as built, not beside the test program.
    ScriptedQtPlatform() { chartWindows().setModulePath(QStringLiteral(KAVERO_CHART_MODULE_FILE)); }

    std::vector<platform::RecordedBox> boxes;
    std::deque<platform::Answer> answers;  // for Ja/Nein/Abbrechen boxes; default Abbrechen
    std::deque<std::optional<std::string>> files;
    std::vector<std::string> opened;
    bool shellOpenResult = true;
    std::string exePath;  // empty: the real one
    // Runs while a box "is open", e.g. to look at the windows behind it.
    std::function<void(const platform::RecordedBox&)> onBox;

    platform::Answer showMessageBox(const std::string& text, const std::string& caption, platform::Icon icon,
                                    platform::Buttons buttons) override {
        boxes.push_back({text, caption, icon, buttons});
        if (onBox) onBox(boxes.back());
        if (buttons == platform::Buttons::Ok) return platform::Answer::Ok;
        if (answers.empty()) return platform::Answer::Cancel;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<std::string> fileStarts;  // where each file dialog started
    std::optional<std::string> openFileDialog(const std::string&) override { return nextFile(); }
    std::optional<std::string> saveFileDialog(const std::string&) override { return nextFile(); }
    void setFileDialogStart(const std::string& path) override { start_ = path; }
    bool shellOpen(const std::string& path) override {
        opened.push_back(path);
        return shellOpenResult;
    }
    std::string modulePath() override { return exePath.empty() ? QtPlatform::modulePath() : exePath; }
    // Settings stay in the test: tests run side by side.
    std::map<std::string, std::string> settings;
    std::string setting(const std::string& key) override { return settings[key]; }
    void setSetting(const std::string& key, const std::string& value) override { settings[key] = value; }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : boxes) out.push_back(b.text);
        return out;
    }

private:
    std::string start_;
    std::optional<std::string> nextFile() {
        fileStarts.push_back(start_);
        if (files.empty()) return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
};

// Types text as keys; QTest::keyClicks cannot send characters outside ASCII.
inline void typeText(QWidget* w, const QString& s) {
    for (QChar ch : s) {
        if (ch.unicode() < 128) QTest::keyClick(w, ch.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Replaces a line edit's text as a user would: select all, type.
inline void retype(QLineEdit* e, const QString& s) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    typeText(e, s);
}

// The main window open on the screen as runModal opens it, without its
// loop, with the default project of an empty folder; boxes of the start
// are forgotten.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_.exePath = QDir(dir.path()).filePath("Kavero").toStdString();
        window = std::make_unique<platform::qt::DialogWindow>(dlg);
        window->show();
        dlg.initDialog();
        window->fitAndCentre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        tabs = qobject_cast<QTabWidget*>(window->view()->widgetFor(IDC_TAB));
        ASSERT_NE(tabs, nullptr);
        platform_.boxes.clear();
    }
    void TearDown() override { window.reset(); }

    // Shows tab `index` as a mouse click on the strip does.
    platform::qt::DialogView* page(int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return window->view()->pageView(IDC_TAB, index);
    }
    static void click(platform::qt::DialogView* view, int id) {
        auto* b = qobject_cast<QPushButton*>(view->widgetFor(id));
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    QTemporaryDir dir;
    ScriptedQtPlatform platform_;
    CKaveroDlg dlg;
    std::unique_ptr<platform::qt::DialogWindow> window;
    QTabWidget* tabs = nullptr;
};

}  // namespace kavero::test
