// What a screen reader meets: every control of the main window, its pages
// and its windows has a name and, where a unit stands behind it, a
// description; the keyboard reaches every control of a page once, and the
// focused control scrolls into view.

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "app/CAboutDlg.h"
#include "app/CKaveroDlg.h"
#include "app/RaumBericht.h"
#include "pages/Seiten.h"
#include "pages/drehkipp/CTabDrehKipp.h"
#include "pages/feuausl/CFeuAusl.h"
#include "pages/feuausl/DlgWDPNEList.h"
#include "pages/hygausl/CTabRaum.h"
#include "platform/qt/Accessible.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "platform/qt/GuideWindow.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/charts/ChartWindows.h"
#include "qt/QtTestSupport.h"
#include "support/Arten.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace platform;
using kavero::test::retype;
using kavero::test::ScriptedQtPlatform;
using platform::qt::DialogView;
using platform::qt::DialogWindow;

namespace {

QString said(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(t) : QStringLiteral("<no interface>");
}

// Every widget inside `root` that the keyboard can reach, nameless or not.
std::vector<QWidget*> focusable(QWidget* root) {
    std::vector<QWidget*> out;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) out.push_back(w);
    return out;
}

std::string describeWidget(QWidget* w) {
    return (QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") +
            said(w, QAccessible::Value).left(40) + QStringLiteral("\" tooltip \"") + w->toolTip() +
            QStringLiteral("\""))
        .toStdString();
}

void expectAllNamed(QWidget* root, const std::string& where) {
    for (QWidget* w : focusable(root))
        EXPECT_FALSE(said(w, QAccessible::Name).isEmpty()) << where << ": " << describeWidget(w);
}

class Zugaenglich : public kavero::test::MainWindowTest {
protected:
    // Page `index`, shown as a click on its tab shows it.
    DialogView* page(int index) {
        DialogView* v = MainWindowTest::page(index);
        EXPECT_NE(v, nullptr) << index;
        return v;
    }
    template <class W>
    W* on(DialogView* view, int id) const {
        auto* w = qobject_cast<W*>(view->widgetFor(id));
        EXPECT_NE(w, nullptr) << "control " << id;
        return w;
    }
};

TEST_F(Zugaenglich, NoControlOfAnyPageOrWindowIsNameless) {
    for (int i = 0; i < tabs->count(); ++i) {
        DialogView* v = page(i);
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(focusable(v).empty());
        expectAllNamed(v, tabs->tabText(i).toStdString());
        EXPECT_EQ(said(tabs->widget(i), QAccessible::Name), tabs->tabText(i));
    }
    expectAllNamed(window.get(), "main window");

    DlgWDPNEList liste(61504, 29);
    DialogWindow listWindow(liste, window.get());
    listWindow.show();
    liste.initDialog();
    expectAllNamed(&listWindow, "list window");

    std::unique_ptr<qt::GuideWindow> guide(qt::GuideWindow::create(nullptr));
    ASSERT_NE(guide, nullptr);
    guide->show();
    expectAllNamed(guide.get(), "guide");
}

// Every kind of the kinds table in a row "label control unit": what a screen
// reader stops at says a name, its caption where the kinds table says its
// caption names it, else the label of its row; the unit describes it.
TEST(ZugaenglicheArten, EveryKindOfControlHasANameAndItsUnit) {
    for (const KindProperties& art : kKinds) {
        SCOPED_TRACE(art.name);
        const ControlSpec vorlage = beispielControl(art.kind, 100);
        DialogTemplate t;
        t.caption = "Probe";
        t.groups = {group("Gruppe", {row("Breite:", vorlage, "[m]")})};
        Dialog dlg(std::make_shared<const DialogTemplate>(std::move(t)));
        DialogWindow w(dlg);
        w.show();
        dlg.initDialog();
        QWidget* widget = w.view()->widgetFor(100);
        ASSERT_NE(widget, nullptr);
        // A radio group is read button by button.
        std::vector<QWidget*> gelesen;
        for (const RadioOption& r : vorlage.radios) gelesen.push_back(w.view()->widgetFor(r.id));
        if (gelesen.empty()) gelesen.push_back(widget);
        for (std::size_t i = 0; i < gelesen.size(); ++i) {
            const std::string name = said(gelesen[i], QAccessible::Name).toStdString();
            std::string erwartet = "Breite";
            if (art.kind == ControlKind::Radio) erwartet = vorlage.radios[i].caption;
            else if (art.captionNamesIt && !vorlage.caption.empty()) erwartet = vorlage.caption;
            EXPECT_NE(name.find(erwartet), std::string::npos) << "named \"" << name << "\"";
        }
        if (art.field) {
            EXPECT_EQ(said(widget, QAccessible::Description), QStringLiteral("[m]")) << "the unit describes it";
        }
    }
}

TEST_F(Zugaenglich, NamesComeFromTheLabelsAndDescriptionsFromTheUnits) {
    struct Fall {
        int page, id;
        const char* name;
        const char* description;
    };
    const Fall faelle[] = {
        {0, hygausl::IDC_UMSCHLFLAECHE, "Umschließungsfläche", "[m²]"},                  // edit
        {0, hygausl::IDC_BELEGFLAECHE, "Belegungsfläche", "[m²/Pers]"},                  // combo
        {0, hygausl::IDC_VOLMIN, "Mindestwert nach EN 16798-1, Ergebnis", "[m³/h]"},     // result
        {0, hygausl::IDC_ERRECHNET, "Personenluftrate aus CO2-Bilanz verwenden",         // check box: its caption
         "Haken für errechnete Personenluftrate setzen"},                                // no unit: its tooltip
        {0, hygausl::IDC_PERSLUFTRATEGEW, "Personenluftrate gewählt", "[m³/(h Pers)]"},  // behind it in its row
        {0, hygausl::IDC_BERECHNEN, "Berechnen",                                         // button: its tooltip
         "Liest alle Eingaben der Seite und berechnet ihre Ergebnisse."},
        {1, feuausl::IDC_HOEHENLAGE_RADIO, "Höhenlage eingeben",  // radio button
         "Luftdruck aus der Höhenlage berechnen oder selbst eingeben."},
        {1, feuausl::IDC_HOEHENLAGE, "Höhenlage", "[m]"},                           // the field it chooses
        {2, drehkipp::IDC_ZEITNACHLUEFT, "Zeit nach Lüftung", "min nach Lüftung"},  // two fields in a row
        {2, drehkipp::IDC_TEMPNACH, "Raumlufttemperatur nach Lüftung, Ergebnis", "[°C]"},
        {2, drehkipp::IDC_AKTIVITAET, "Aktivität der Personen", "[-, W/Pers]"},  // named by the template
    };
    for (const Fall& f : faelle) {
        DialogView* v = page(f.page);
        ASSERT_NE(v, nullptr);
        QWidget* w = v->widgetFor(f.id);
        ASSERT_NE(w, nullptr) << f.id;
        EXPECT_EQ(said(w, QAccessible::Name), QString::fromUtf8(f.name)) << f.id;
        EXPECT_EQ(said(w, QAccessible::Description), QString::fromUtf8(f.description)) << f.id;
    }
}

TEST_F(Zugaenglich, ARedResultSaysItFallsShortOfItsMinimumAsLongAsItIsRed) {
    DialogView* hyg = page(0);
    ASSERT_NE(hyg, nullptr);
    auto* gesamt = on<QLabel>(hyg, hygausl::IDC_VOLGESAMT);
    auto* rate = on<QComboBox>(hyg, hygausl::IDC_PERSLUFTRATEGEW);
    struct Schritt {
        const char* rate;
        QColor colour;
        const char* description;
    };
    for (const Schritt& s : {Schritt{"5", QColor(255, 0, 0), "[m³/h], unter dem Mindestwert"},
                             Schritt{"100", QColor(0, 0, 255), "[m³/h]"}}) {
        retype(rate->lineEdit(), QString::fromLatin1(s.rate));
        QTest::mouseClick(on<QPushButton>(hyg, hygausl::IDC_BERECHNEN), Qt::LeftButton);
        ASSERT_EQ(gesamt->palette().color(QPalette::WindowText), s.colour) << s.rate;
        EXPECT_EQ(said(gesamt, QAccessible::Name), QStringLiteral("Volumenstrom gesamt, Ergebnis"));
        EXPECT_EQ(said(gesamt, QAccessible::Description), QString::fromUtf8(s.description)) << s.rate;
        // The number is still said, as its value.
        EXPECT_FALSE(gesamt->text().isEmpty());
        EXPECT_EQ(said(gesamt, QAccessible::Value), gesamt->text());
    }
}

// A radio group is one stop (the arrow keys choose within it); every other enabled control is a stop of its own,
// in the order the page gives.
TEST_F(Zugaenglich, TabReachesEveryEnabledControlOfAPageOnceInThePagesOrder) {
    for (int i = 0; i < tabs->count(); ++i) {
        DialogView* v = page(i);
        ASSERT_NE(v, nullptr);
        const std::string name = tabs->tabText(i).toStdString();
        std::set<QWidget*> expected;
        std::set<QButtonGroup*> groups;
        for (QWidget* w : v->findChildren<QWidget*>()) {
            if (!w->isEnabled() || !w->isVisibleTo(v) || w->focusProxy()) continue;
            if (auto* rb = qobject_cast<QRadioButton*>(w); rb && rb->group()) groups.insert(rb->group());
            else if (w->focusPolicy() & Qt::TabFocus) expected.insert(w);
        }
        const Dialog& d = v->dialog();
        const std::vector<int>& order =
            d.dialogTemplate().tabOrder.empty() ? d.controlIds() : d.dialogTemplate().tabOrder;
        std::map<QWidget*, std::size_t> place;
        for (std::size_t k = 0; k < order.size(); ++k)
            if (QWidget* w = v->widgetFor(order[k])) place.emplace(w, k);

        v->focusFirst();
        std::vector<QWidget*> reached;
        for (std::size_t n = 0; n < expected.size() + 3; ++n) {
            QWidget* f = QApplication::focusWidget();
            if (!f || !v->isAncestorOf(f)) break;
            reached.push_back(f);
            QTest::keyClick(f, Qt::Key_Tab);
        }
        const std::set<QWidget*> once(reached.begin(), reached.end());
        EXPECT_EQ(once.size(), reached.size()) << name << ": a control twice";
        for (QButtonGroup* g : groups) {
            const auto buttons = g->buttons();
            EXPECT_TRUE(
                std::any_of(buttons.begin(), buttons.end(), [&](QAbstractButton* b) { return once.count(b); }))
                << name << ": radio group not reached " << said(buttons.front(), QAccessible::Name).toStdString();
        }
        for (QWidget* w : expected)
            EXPECT_TRUE(once.count(w)) << name << ": not reached " << said(w, QAccessible::Name).toStdString()
                                       << " " << describeWidget(w);
        for (std::size_t k = 1; k < reached.size(); ++k) {
            auto a = place.find(reached[k - 1]), b = place.find(reached[k]);
            if (a != place.end() && b != place.end()) {
                EXPECT_LT(a->second, b->second)
                    << name << ": " << said(reached[k], QAccessible::Name).toStdString();
            }
        }
    }
}

TEST_F(Zugaenglich, TheFocusedControlScrollsIntoView) {
    // A page in a scroll area too small for it, as on a small screen.
    DialogView* hyg = page(0);
    ASSERT_NE(hyg, nullptr);
    CKaveroDlg other;
    other.initDialog();
    QScrollArea area;
    auto* view = new DialogView(other.Tabs.Tab<CTabRaum>(), DialogView::Role::Page);
    area.setWidget(view);
    area.resize(300, 200);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.activateWindow();
    QWidget* last = view->widgetFor(hygausl::IDC_BERECHNEN);
    ASSERT_NE(last, nullptr);
    last->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), last);
    const QRect shown(view->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size());
    EXPECT_TRUE(shown.contains(last->geometry().center() + last->parentWidget()->mapTo(view, QPoint(0, 0))))
        << area.verticalScrollBar()->value();
}

// What a screen reader reads of a control as its value: the text of a field,
// the choice of a list, the number of a result.
QString valueOf(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

// The same text through the text interface, where the control has one.
QString textOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        iface = QAccessible::queryAccessibleInterface(c->lineEdit());
    QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

QAccessible::Role roleOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->role() : QAccessible::NoRole;
}

QPushButton* berechnen(DialogView* v) {
    for (auto* b : v->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Berechnen")) return b;
    return nullptr;
}

struct Gelesen {
    QWidget* widget;
    QString name;
};

// Every control of `root` a screen reader stops at or reads: the focusable
// ones and the results; each checked for a name, its role and its value.
std::vector<Gelesen> readAll(QWidget* root, const std::string& where) {
    std::vector<Gelesen> out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root->window()) || w->focusProxy()) continue;
        auto* label = qobject_cast<qt::ValueLabel*>(w);
        const bool result = label && w->accessibleName().endsWith(QStringLiteral(", Ergebnis"));
        if (!result && !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (qobject_cast<QTabBar*>(w) || qobject_cast<QTextBrowser*>(w) || w->inherits("QAbstractScrollArea") ||
            w->inherits("QScrollBar"))
            continue;
        const QString name = said(w, QAccessible::Name);
        const std::string what = where + ": " + name.toStdString();
        EXPECT_FALSE(name.isEmpty()) << where << ": " << describeWidget(w);
        const QAccessible::Role role = roleOf(w);
        if (qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(role, QAccessible::EditableText) << what;
        } else if (qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(role, QAccessible::ComboBox) << what;
        } else if (qobject_cast<QRadioButton*>(w)) {
            EXPECT_EQ(role, QAccessible::RadioButton) << what;
        } else if (qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(role, QAccessible::CheckBox) << what;
        } else if (qobject_cast<QPushButton*>(w)) {
            EXPECT_TRUE(role == QAccessible::Button || role == QAccessible::ButtonMenu) << what;
        } else if (label) {
            EXPECT_EQ(role, QAccessible::StaticText) << what;
        }
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || label) {
            EXPECT_EQ(said(w, QAccessible::Value), valueOf(w)) << what;
            EXPECT_EQ(textOf(w), valueOf(w)) << what;
        }
        out.push_back({w, name});
    }
    return out;
}

void expectUniqueNames(const std::vector<Gelesen>& read, const std::string& where) {
    std::map<QString, int> seen;
    for (const Gelesen& r : read) ++seen[r.name];
    for (const auto& [name, n] : seen)
        EXPECT_EQ(n, 1) << where << ": \"" << name.toStdString() << "\" " << n << " times";
}

// After "Berechnen" on every page, a screen reader reads every input and
// every result with its name and value, and no name twice in the window.
TEST_F(Zugaenglich, EveryPageReadsEachControlsNameAndValueAfterBerechnen) {
    const std::vector<Gelesen> bottom = readAll(window->view(), "main window");
    for (int i = 0; i < tabs->count(); ++i) {
        DialogView* v = page(i);
        ASSERT_NE(v, nullptr);
        if (QPushButton* b = berechnen(v)) QTest::mouseClick(b, Qt::LeftButton);
        const std::string where = tabs->tabText(i).toStdString();
        std::vector<Gelesen> read = readAll(v, where);
        int results = 0;
        for (const Gelesen& r : read)
            if (qobject_cast<QLabel*>(r.widget) && !valueOf(r.widget).isEmpty()) ++results;
        EXPECT_GT(results, 0) << where << ": results read";
        // The bottom row and the page are one window.
        std::vector<Gelesen> window;
        for (const Gelesen& r : bottom)
            if (!v->isAncestorOf(r.widget) && r.widget->isVisible()) window.push_back(r);
        window.insert(window.end(), read.begin(), read.end());
        expectUniqueNames(window, where);
    }
    EXPECT_TRUE(platform_.boxes.empty()) << platform_.boxTexts().front();

    DlgWDPNEList liste(61504, 29);
    DialogWindow listWindow(liste, window.get());
    listWindow.show();
    liste.initDialog();
    expectUniqueNames(readAll(&listWindow, "list window"), "list window");
}

// A drop-down list without an edit part says its choice and takes the focus
// when an assistive tool gives it.
TEST_F(Zugaenglich, ADropDownListSaysItsChoiceAndTakesTheFocusFromAnAssistiveTool) {
    DialogView* hyg = page(0);
    ASSERT_NE(hyg, nullptr);
    auto* alter = on<QComboBox>(hyg, hygausl::IDC_ALTER);
    ASSERT_FALSE(alter->isEditable());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(alter);
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), alter->currentText());
    ASSERT_NE(iface->actionInterface(), nullptr);
    for (QComboBox* c : {alter, on<QComboBox>(hyg, hygausl::IDC_PERSLUFTRATEGEW)}) {
        on<QWidget>(hyg, hygausl::IDC_ANZPERS)->setFocus();
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(c);
        ASSERT_TRUE(
            combo->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        combo->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_TRUE(c->hasFocus()) << said(c, QAccessible::Name).toStdString();
    }
}

// A text set through the accessibility interface, or pasted, counts as typed:
// the calculation takes it, and the title marks the change.
TEST_F(Zugaenglich, ATextSetThroughTheAccessibilityInterfaceIsCalculatedAndMarksTheChange) {
    DialogView* hyg = page(0);
    ASSERT_NE(hyg, nullptr);
    auto* anzahl = on<QLineEdit>(hyg, hygausl::IDC_ANZPERS);
    auto* rate = on<QComboBox>(hyg, hygausl::IDC_PERSLUFTRATEGEW)->lineEdit();
    struct Weg {
        const char* what;
        std::function<void(QLineEdit*, const QString&)> set;
    };
    const Weg wege[] = {
        {"editable text interface",
         [](QLineEdit* e, const QString& t) {
             QAccessibleEditableTextInterface* edit =
                 QAccessible::queryAccessibleInterface(e)->editableTextInterface();
             ASSERT_NE(edit, nullptr);
             edit->replaceText(0, static_cast<int>(e->text().size()), t);
         }},
        {"value",
         [](QLineEdit* e, const QString& t) {
             QAccessible::queryAccessibleInterface(e)->setText(QAccessible::Value, t);
         }},
        {"pasted",
         [](QLineEdit* e, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             e->selectAll();
             e->paste();
         }},
    };
    // What typing gives, to compare with.
    const auto copyLineAfter = [&](const std::function<void()>& set) {
        set();
        QTest::mouseClick(berechnen(hyg), Qt::LeftButton);
        QGuiApplication::clipboard()->clear();
        click(hyg, dlg.Tabs.Tab<CTabRaum>().AllesKopierenButton());
        return QGuiApplication::clipboard()->text();
    };
    const QString typedLine = copyLineAfter([&] {
        retype(anzahl, QStringLiteral("7"));
        retype(rate, QStringLiteral("40"));
    });
    const QString before = copyLineAfter([&] {
        retype(anzahl, QStringLiteral("2"));
        retype(rate, QStringLiteral("30"));
    });
    ASSERT_NE(typedLine, before);
    for (const Weg& w : wege) {
        copyLineAfter([&] {
            retype(anzahl, QStringLiteral("2"));
            retype(rate, QStringLiteral("30"));
        });
        dlg.setModified(false);
        ASSERT_FALSE(window->windowTitle().endsWith(QLatin1Char('*')));
        EXPECT_EQ(copyLineAfter([&] {
                      w.set(anzahl, QStringLiteral("7"));
                      w.set(rate, QStringLiteral("40"));
                  }),
                  typedLine)
            << w.what;
        EXPECT_TRUE(window->windowTitle().endsWith(QLatin1Char('*'))) << w.what;
    }
}

// The letter behind "&" in a caption, lower case; 0 without one.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// Every button of the window has an Alt+letter of its own; labels and check
// boxes that have one share none with them. The tabs have Alt+1 to Alt+5.
void expectUniqueMnemonics(QWidget* window, const std::string& where) {
    std::map<QChar, QStringList> keys;
    for (int i = 1; i <= 9; ++i) keys[QChar(u'0' + i)];
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) text = l->text();
        else continue;
        const QChar key = mnemonicOf(text);
        if (qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(key.isNull()) << where << ": no Alt+letter on \"" << text.toStdString() << "\"";
        }
        if (!key.isNull()) keys[key] << text;
    }
    for (const auto& [key, texts] : keys)
        EXPECT_LE(texts.size(), 1) << where << ": Alt+" << QString(key).toStdString() << " on "
                                   << texts.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Zugaenglich, EveryButtonOfEveryWindowHasAnAltLetterOfItsOwn) {
    for (int i = 0; i < tabs->count(); ++i) {
        ASSERT_NE(page(i), nullptr);
        expectUniqueMnemonics(window.get(), "main window, " + tabs->tabText(i).toStdString());
    }
    // The course's chart window, from "Verlauf" after a calculation.
    DialogView* hyg = page(0);
    QTest::mouseClick(berechnen(hyg), Qt::LeftButton);
    click(hyg, hygausl::IDC_VERLAUF);
    ASSERT_NE(platform_.chartWindows().window("HygAusl"), nullptr) << platform_.boxTexts().front();
    expectUniqueMnemonics(platform_.chartWindows().window("HygAusl")->widget(), "chart window");

    DlgWDPNEList liste(61504, 29);
    CAboutDlg info;
    CBerichtDlg bericht;
    for (Dialog* d : std::initializer_list<Dialog*>{&liste, &info, &bericht}) {
        DialogWindow w(*d, window.get());
        w.show();
        d->initDialog();
        expectUniqueMnemonics(&w, d->title());
    }
    for (Buttons b : {Buttons::Ok, Buttons::YesNoCancel}) {
        auto box = qt::QtPlatform::createMessageBox("Text", "Kavero", Icon::Question, b, nullptr);
        box->show();
        expectUniqueMnemonics(box.get(), "message box");
    }
}

// Alt and the page's number, Ctrl+Tab / Ctrl+PgDn and back switch the tabs
// from anywhere in the window, round the end; after the strip the first Tab
// reaches the page's first field.
TEST_F(Zugaenglich, TheKeyboardSwitchesTabsAndEntersThePageFirst) {
    window->activateWindow();
    QWidget* ok = window->view()->widgetFor(IDOK);
    const int n = static_cast<int>(std::size(kSeiten));
    ASSERT_EQ(tabs->count(), n);
    struct Taste {
        QKeyCombination keys;
        int from, to;
    };
    std::vector<Taste> tasten;
    for (int i = 0; i < n; ++i) {
        const int vor = (i + 1) % n, zurueck = (i + n - 1) % n;
        if (i < 9) tasten.push_back({Qt::ALT | Qt::Key(Qt::Key_1 + i), vor, i});
        tasten.push_back({Qt::CTRL | Qt::Key_Tab, i, vor});
        tasten.push_back({Qt::CTRL | Qt::Key_PageDown, i, vor});
        tasten.push_back({Qt::CTRL | Qt::Key_PageUp, i, zurueck});
        tasten.push_back({Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, i, zurueck});
    }
    for (const Taste& t : tasten) {
        ASSERT_NE(page(t.from), nullptr);
        ok->setFocus();
        QTest::keyClick(ok, t.keys.key(), t.keys.keyboardModifiers());
        EXPECT_EQ(tabs->currentIndex(), t.to)
            << QKeySequence(t.keys).toString().toStdString() << " from " << t.from;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        DialogView* v = page(i);
        ASSERT_NE(v, nullptr);
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
        QWidget* first = QApplication::focusWidget();
        v->focusFirst();
        EXPECT_EQ(first, QApplication::focusWidget())
            << tabs->tabText(i).toStdString() << ": " << (first ? describeWidget(first) : std::string("none"));
    }
}

// Alt+F opens the menu of the files used last, and a screen reader finds
// it, with its entries, among the program's windows while it is open.
TEST_F(Zugaenglich, TheMenuOfTheFilesUsedLastOpensWithAltAndIsExposed) {
    const QString datei = QDir(dir.path()).filePath(QStringLiteral("labor.INI"));
    // Saved once: now it is the file used last.
    platform_.files.push_back(datei.toStdString());
    click(window->view(), IDC_SPEICHERN);
    ASSERT_TRUE(QFile::exists(datei)) << (platform_.boxes.empty() ? "" : platform_.boxes.front().text);
    window->activateWindow();
    QWidget* oeffnen = window->view()->widgetFor(IDC_OEFFNEN);
    ASSERT_NE(qobject_cast<QPushButton*>(oeffnen)->menu(), nullptr);
    QStringList entries;
    QTimer::singleShot(50, [&] {
        // From the application down, as a screen reader looks.
        std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(qApp)};
        while (!open.empty()) {
            QAccessibleInterface* i = open.back();
            open.pop_back();
            if (i->role() == QAccessible::PopupMenu)
                for (int k = 0; k < i->childCount(); ++k) entries << i->child(k)->text(QAccessible::Name);
            else
                for (int k = 0; k < i->childCount(); ++k)
                    if (QAccessibleInterface* c = i->child(k); c && !c->state().invisible) open.push_back(c);
        }
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    ASSERT_FALSE(entries.isEmpty()) << "no open menu among the windows";
    EXPECT_TRUE(entries.contains(QStringLiteral("Datei wählen …")))
        << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const QString& e) { return e.endsWith(datei); }))
        << entries.join(QLatin1Char('|')).toStdString();
}

}  // namespace
