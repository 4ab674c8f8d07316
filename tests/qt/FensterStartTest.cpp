// The start of the main window: built, loaded and sized before it is shown,
// so that it appears once at its final size and does not change size after.

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/CKaveroDlg.h"
#include "pages/Seiten.h"
#include "platform/Dialog.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/FormStyle.h"
#include "qt/QtTestSupport.h"

using kavero::test::ScriptedQtPlatform;
using platform::qt::DialogWindow;

namespace {

// Watches the main window: its size when it is shown and every size it
// takes after that, and the same for its tab control.
class SizesAfterShow : public QObject {
public:
    bool shown = false;
    QSize atShow, tabsAtShow, tabsMinimumAtShow;
    std::vector<QSize> after, tabsAfter;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = dynamic_cast<DialogWindow*>(watched);
        if (w && !w->parentWidget()) {
            if (e->type() == QEvent::Show && !shown) {
                shown = true;
                atShow = w->size();
                tabs_ = w->view()->widgetFor(IDC_TAB);
                tabsAtShow = tabs_->size();
                tabsMinimumAtShow = tabs_->minimumSize();
            } else if (e->type() == QEvent::Resize && shown) {
                after.push_back(static_cast<QResizeEvent*>(e)->size());
            }
        }
        if (watched == tabs_ && e->type() == QEvent::Resize && shown)
            tabsAfter.push_back(static_cast<QResizeEvent*>(e)->size());
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* tabs_ = nullptr;
};

bool everyPageBuilt(const DialogWindow* w) {
    for (int i = 0; i < kAnzahlSeiten; ++i)
        if (!w->view()->pageView(IDC_TAB, i)) return false;
    return true;
}

// The first start (no place kept: the size of the largest page) and the
// next (where the first was closed).
TEST(FensterStart, TheMainWindowIsShownOnceAtItsFinalSize) {
    ScriptedQtPlatform platform_;
    QTemporaryDir dir;
    platform_.exePath = dir.filePath(QStringLiteral("Kavero")).toStdString();
    for (const char* start : {"first start", "next start"}) {
        CKaveroDlg dlg;
        SizesAfterShow sizes;
        qApp->installEventFilter(&sizes);
        bool allPages = false;
        QTimer::singleShot(0, [&] {
            DialogWindow* w = platform_.windows().back();
            // Every page is built (those not shown perhaps after the first
            // frame) and the window has had time to follow them.
            allPages = QTest::qWaitFor([w] { return everyPageBuilt(w); });
            QTest::qWait(100);
            dlg.userKey(platform::Key::Escape);
        });
        platform_.runModal(dlg);
        qApp->removeEventFilter(&sizes);
        EXPECT_TRUE(allPages) << start;
        ASSERT_TRUE(sizes.shown) << start;
        EXPECT_TRUE(sizes.after.empty())
            << start << ": shown at " << sizes.atShow.width() << "x" << sizes.atShow.height() << ", then "
            << sizes.after.size() << " sizes, the last " << sizes.after.back().width() << "x"
            << sizes.after.back().height();
        // The tab control as large as its largest page from the start,
        // though a later start builds the other pages after its first frame.
        EXPECT_TRUE(sizes.tabsAfter.empty())
            << start << ": tab control shown at " << sizes.tabsAtShow.width() << "x" << sizes.tabsAtShow.height()
            << ", then " << sizes.tabsAfter.size() << " sizes, the last " << sizes.tabsAfter.back().width() << "x"
            << sizes.tabsAfter.back().height();
    }
    EXPECT_FALSE(platform_.setting("Fenster/102").empty());
}

// The kept size of the tab control is a guess for the first frame: it holds
// the tab control only until the pages are built, so that one that no
// longer fits (other fonts) gives way to the real size; a damaged one holds
// nothing.
TEST(FensterStart, AKeptTabSizeGivesWayToTheRealOne) {
    ScriptedQtPlatform platform_;
    QTemporaryDir dir;
    platform_.exePath = dir.filePath(QStringLiteral("Kavero")).toStdString();
    auto start = [&](const std::function<void(QWidget * tabs)>& atEnd) {
        CKaveroDlg dlg;
        SizesAfterShow sizes;
        qApp->installEventFilter(&sizes);
        QTimer::singleShot(0, [&] {
            DialogWindow* w = platform_.windows().back();
            EXPECT_TRUE(QTest::qWaitFor([w] { return everyPageBuilt(w); }));
            atEnd(w->view()->widgetFor(IDC_TAB));
            dlg.userKey(platform::Key::Escape);
        });
        platform_.runModal(dlg);
        qApp->removeEventFilter(&sizes);
        return sizes.tabsMinimumAtShow;
    };
    QSize real;
    start([&](QWidget* tabs) { real = tabs->sizeHint(); });
    ASSERT_EQ(platform_.setting("Seiten/102"), std::to_string(real.width()) + "x" + std::to_string(real.height()));
    const std::pair<const char*, QSize> kept[] = {
        {"1500x900", {1500, 900}}, {"10x10", {10, 10}}, {"0x0", {}}, {"-5x10", {}},
        {"99999x99999", {}},       {"998", {}},         {"axb", {}}, {"", {}}};
    for (const auto& [text, held] : kept) {
        platform_.setSetting("Seiten/102", text);
        const QSize heldAtShow = start([&, text = text](QWidget* tabs) {
            EXPECT_EQ(tabs->minimumSize(), QSize(0, 0)) << text;
            EXPECT_TRUE(QTest::qWaitFor([&] { return tabs->size() == real; })) << text;
        });
        EXPECT_EQ(heldAtShow, held.isValid() ? held : QSize(0, 0)) << text;
    }
}

// Asks its boxes in its start, writing down what they answered.
class Gespraechig : public platform::Dialog {
public:
    struct Frage {
        std::string text;
        platform::Buttons buttons;
    };
    Gespraechig(std::vector<Frage> fragen, std::vector<std::string>& log)
        : Dialog(vorlage()), fragen_(std::move(fragen)), log_(log) {}

protected:
    void OnInitDialog() override {
        for (const Frage& f : fragen_) {
            const platform::Answer a =
                platform::current().messageBox(f.text, "Start", platform::Icon::Information, f.buttons);
            log_.push_back("answer " + f.text +
                           (a == platform::Answer::Yes  ? " Ja"
                            : a == platform::Answer::Ok ? " OK"
                                                        : " ?"));
        }
        log_.push_back("init done");
        EndDialog(platform::IDOK);
    }

private:
    static platform::DialogTemplate vorlage() {
        platform::DialogTemplate t;
        t.caption = "Start";
        t.buttons = {platform::buttonDef(platform::IDOK, "OK", platform::DefaultButton)};
        return t;
    }
    std::vector<Frage> fragen_;
    std::vector<std::string>& log_;
};

class ShowLog : public QObject {
public:
    explicit ShowLog(std::vector<std::string>& log) : log_(log) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && dynamic_cast<DialogWindow*>(watched)) log_.push_back("shown");
        return QObject::eventFilter(watched, e);
    }

private:
    std::vector<std::string>& log_;
};

// Notes of the start wait for the window and then stand over it in order; a
// question shows the window at once, after it the notes asked before, and
// gets its answer back into the start; a start with nothing to say that
// ends the dialog shows no window at all.
TEST(FensterStart, BoxesOfTheStartStandOverTheShownWindowInOrder) {
    using B = platform::Buttons;
    struct Case {
        const char* what;
        std::vector<Gespraechig::Frage> fragen;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"notes only",
         {{"eins", B::Ok}, {"zwei", B::Ok}},
         {"answer eins OK", "answer zwei OK", "init done", "shown", "box eins", "box zwei"}},
        {"a question among them",
         {{"eins", B::Ok}, {"zwei?", B::YesNoCancel}, {"drei", B::Ok}},
         {"answer eins OK", "shown", "box eins", "box zwei?", "answer zwei? Ja", "box drei", "answer drei OK",
          "init done"}},
        {"nothing to say", {}, {"init done"}},
    };
    for (const Case& c : cases) {
        ScriptedQtPlatform platform_;
        platform_.answers = {platform::Answer::Yes};
        std::vector<std::string> log;
        platform_.onBox = [&](const platform::RecordedBox& b) {
            const auto& w = platform_.windows();
            log.push_back("box " + b.text + (!w.empty() && w.back()->isVisible() ? "" : " (window hidden)"));
        };
        ShowLog shows(log);
        qApp->installEventFilter(&shows);
        Gespraechig dlg(c.fragen, log);
        EXPECT_EQ(platform_.runModal(dlg), platform::IDOK) << c.what;
        qApp->removeEventFilter(&shows);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

}  // namespace

// The tooltips of the page shown at the start are laid out once the first
// frame is on the screen, not before it; then every field has its own.
TEST(FensterStart, TooltipsFollowTheFirstFrame) {
    ScriptedQtPlatform platform_;
    QTemporaryDir dir;
    platform_.exePath = dir.filePath(QStringLiteral("Kavero")).toStdString();
    CKaveroDlg dlg;
    // The fields of the first page that have a tooltip, and what they show.
    auto fields = [](DialogWindow* w) {
        std::vector<std::pair<QWidget*, QString>> out;
        platform::qt::DialogView* page = w->view()->pageView(IDC_TAB, 0);
        if (!page) return out;
        for (int id : page->dialog().controlIds()) {
            const std::string& tip = page->dialog().control(id).tooltip();
            if (QWidget* f = page->widgetFor(id); f && !tip.empty())
                out.emplace_back(f, platform::qt::tooltipText(QString::fromStdString(tip)));
        }
        return out;
    };
    struct FirstPaint : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::Paint && seen) {
                auto* w = qobject_cast<QWidget*>(watched);
                if (auto* main = w ? dynamic_cast<DialogWindow*>(w->window()) : nullptr;
                    main && !main->parentWidget())
                    std::exchange(seen, nullptr)();
            }
            return QObject::eventFilter(watched, e);
        }
    } firstPaint;
    int shownAtFirstPaint = -1;
    firstPaint.seen = [&] {
        shownAtFirstPaint = 0;
        for (const auto& [field, tip] : fields(platform_.windows().back()))
            if (!field->toolTip().isEmpty()) ++shownAtFirstPaint;
    };
    qApp->installEventFilter(&firstPaint);
    std::size_t count = 0;
    bool allShown = false;
    QTimer::singleShot(0, [&] {
        DialogWindow* w = platform_.windows().back();
        count = fields(w).size();
        allShown = QTest::qWaitFor([&] {
            if (shownAtFirstPaint < 0) return false;
            for (const auto& [field, tip] : fields(w))
                if (field->toolTip() != tip) return false;
            return true;
        });
        dlg.userKey(platform::Key::Escape);
    });
    platform_.runModal(dlg);
    qApp->removeEventFilter(&firstPaint);
    EXPECT_GT(count, 10u);
    EXPECT_EQ(shownAtFirstPaint, 0) << "tooltips laid out before the first frame";
    EXPECT_TRUE(allShown);
}
