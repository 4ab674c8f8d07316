// The generic renderer on small dialogs of its own: widgets and control
// objects in step both ways, colours, keys, tabs and the modal run.

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/qt/DialogView.h"
#include "platform/qt/DialogWindow.h"
#include "qt/QtTestSupport.h"

using namespace platform;
using kavero::test::retype;
using kavero::test::ScriptedQtPlatform;
using kavero::test::typeText;
using platform::qt::DialogView;
using platform::qt::DialogWindow;
using platform::qt::QtPlatform;

namespace {

enum : int {
    NAME = 10,
    WERT = 11,
    LISTE = 12,
    AUSWAHL = 13,
    ERGEBNIS = 14,
    GESAMT = 15,
    HAKEN = 16,
    ART = 17,
    ART_B = 18,
    MEHRFACH = 20,
    RECHNEN = 30,
    TAB = 40,
};

DialogTemplate formularVorlage() {
    DialogTemplate t;
    t.id = 900;
    t.caption = "Formular";
    Group ein{"Eingaben", {}, {}, 0};
    ein.rows = {
        row("&Name:", editDef(NAME)),
        row("Wert:", editDef(WERT, RightAlign), "[m³/h]"),
        row("Liste:", comboDef(LISTE, {"450 normale Außenluft", "600 verkehrsreich"}), "[ppm]"),
        row("Auswahl:", dropListDef(AUSWAHL, {"Eins", "Zwei", "Drei"})),
        row("Mehrfach:", listBoxDef(MEHRFACH)),
    };
    Group aus{"Ergebnisse", {}, {}, 1};
    Row haken;
    haken.cells = {cell(checkBoxDef(HAKEN, "&Haken"))};
    Row art;
    art.cells = {cell(radioGroupDef(ART, {{ART, "&A"}, {ART_B, "&B"}}))};
    aus.rows = {row("Ergebnis:", resultDef(ERGEBNIS, RightAlign), "[1/h]"),
                row("Gesamt:", resultDef(GESAMT, Bold), "[m³/h]"), haken, art};
    t.groups = {ein, aus};
    t.buttons = {buttonDef(RECHNEN, "&Rechnen")};
    return t;
}

// A page-like dialog: counts what reaches it; Enter and Esc do nothing else.
class Formular : public Dialog {
public:
    Formular() : Dialog(formularVorlage()) {
        on(Event::EditChange, NAME, [this] { ++nameChanges; });
        on(Event::Clicked, RECHNEN, [this] {
            ++rechnen;
            staticText(ERGEBNIS).setText("3.70");
        });
        for (auto* l : {"Alpha", "Beta", "Gamma"}) listBox(MEHRFACH).addString(l);
    }
    int nameChanges = 0, rechnen = 0, okKeys = 0, cancelKeys = 0;
    bool unterMinimum = false;

    std::optional<Rgb> textColor(int id) const override {
        if (id == ERGEBNIS || id == GESAMT) return unterMinimum ? kRed : kBlue;
        return std::nullopt;
    }
    std::optional<Rgb> backColor(int id) const override {
        if (id == GESAMT) return kYellow;
        return std::nullopt;
    }

protected:
    void OnOK() override { ++okKeys; }
    void OnCancel() override { ++cancelKeys; }
};

// A main-window-like dialog: a tab control over three pages; the third tab
// refuses to be chosen. OK counts, Esc ends.
class Rahmen : public Dialog {
public:
    Rahmen() : Dialog(vorlage()) {
        on(Event::TabClick, TAB, [this] {
            ++tabClicks;
            if (clickedTab() != 2) tabControl(TAB).setVisibleTab(clickedTab());
        });
        on(Event::Clicked, IDCANCEL, [this] { EndDialog(IDCANCEL); });
    }
    Formular seiten[3];
    int okKeys = 0, tabClicks = 0;

protected:
    void OnInitDialog() override {
        TabControl& t = tabControl(TAB);
        t.setTabs({"Erste", "Zweite", "Dritte"});
        for (int i = 0; i < 3; ++i) {
            seiten[i].initDialog();
            t.setPage(i, &seiten[i]);
        }
        t.setVisibleTab(0);
        staticText(99).setText("Herausgeber");
    }
    void OnOK() override { ++okKeys; }
    void OnCancel() override { EndDialog(IDCANCEL); }

private:
    static DialogTemplate vorlage() {
        DialogTemplate t;
        t.id = 901;
        t.caption = "Rahmen";
        Group g;
        g.rows.push_back(Row{{cell(platform::tabControlDef(TAB, {}))}});
        t.groups.push_back(g);
        t.buttons = {platform::resultDef(99, Bold), platform::buttonDef(IDOK, "OK", DefaultButton),
                     platform::buttonDef(IDCANCEL, "Abbrechen")};
        return t;
    }
};

template <class W>
W* widget(DialogView* v, int id) {
    auto* w = qobject_cast<W*>(v->widgetFor(id));
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

class RendererTest : public ::testing::Test {
protected:
    ScriptedQtPlatform platform_;
};

// ---- one dialog, both directions ----

class FormularTest : public RendererTest {
protected:
    void SetUp() override {
        form.initDialog();
        window = std::make_unique<DialogWindow>(form);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = window->view();
    }
    Formular form;
    std::unique_ptr<DialogWindow> window;
    DialogView* view = nullptr;
};

TEST_F(FormularTest, TypedTextReachesTheEditAndRefreshesReachTheWidget) {
    auto* name = widget<QLineEdit>(view, NAME);
    retype(name, "Küche 2");
    EXPECT_EQ(form.edit(NAME).text(), "Küche 2");
    EXPECT_GT(form.nameChanges, 0);

    const int changes = form.nameChanges;
    form.edit(NAME).setText("Bad");
    EXPECT_EQ(name->text(), QStringLiteral("Bad"));
    EXPECT_EQ(form.nameChanges, changes) << "a refresh from the program is no user edit";

    form.control(NAME).enable(false);
    EXPECT_FALSE(name->isEnabled());
    form.control(NAME).setTooltip("Hinweis <b>nicht</b> fett");
    EXPECT_TRUE(name->toolTip().contains(QStringLiteral("&lt;b&gt;"))) << "tooltips are plain text";
}

TEST_F(FormularTest, TextFieldsTakeOnlyWhatWindows1252Holds) {
    auto* name = widget<QLineEdit>(view, NAME);
    retype(name, QStringLiteral("5 €→m³"));
    EXPECT_EQ(form.edit(NAME).text(), "5 €m³");

    // A paste keeps what fits; a tab becomes a blank.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\u2192b\tc"));
    name->selectAll();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.edit(NAME).text(), "ab c");

    auto* liste = widget<QComboBox>(view, LISTE);
    retype(liste->lineEdit(), QStringLiteral("7\u2713"));
    EXPECT_EQ(form.combo(LISTE).text(), "7");
}

TEST_F(FormularTest, EditableComboReportsTypedTextWithoutSelection) {
    auto* liste = widget<QComboBox>(view, LISTE);
    form.combo(LISTE).setCurSel(1);
    EXPECT_EQ(liste->currentText(), QStringLiteral("600 verkehrsreich"));

    // Typed exactly like an entry: still typed, and no new entry, also after
    // Enter and after leaving the field.
    retype(liste->lineEdit(), QStringLiteral("450 normale Außenluft"));
    QTest::keyClick(liste->lineEdit(), Qt::Key_Return);
    widget<QLineEdit>(view, NAME)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.combo(LISTE).curSel(), -1);
    EXPECT_EQ(form.combo(LISTE).text(), "450 normale Außenluft");
    EXPECT_EQ(liste->count(), 2);

    // Choosing an entry: selection and text.
    auto* auswahl = widget<QComboBox>(view, AUSWAHL);
    form.combo(AUSWAHL).setCurSel(0);
    auswahl->setFocus();
    QTest::keyClick(auswahl, Qt::Key_Down);
    EXPECT_EQ(form.combo(AUSWAHL).curSel(), 1);
    EXPECT_EQ(form.combo(AUSWAHL).text(), "Zwei");

    // A list rebuilt by the program is rebuilt in the widget.
    form.combo(LISTE).resetContent();
    form.combo(LISTE).addString("1000 Pettenkofer");
    form.combo(LISTE).setCurSel(0);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->currentText(), QStringLiteral("1000 Pettenkofer"));
}

TEST_F(FormularTest, CheckBoxRadiosAndListBoxFollowBothWays) {
    auto* haken = widget<QCheckBox>(view, HAKEN);
    QTest::mouseClick(haken, Qt::LeftButton);
    EXPECT_TRUE(form.checkBox(HAKEN).checked());
    form.checkBox(HAKEN).setChecked(false);
    EXPECT_FALSE(haken->isChecked());

    auto* b = widget<QRadioButton>(view, ART_B);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(form.radio(ART).value(), 1);
    form.radio(ART).setValue(-1);
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(view, ART)->isChecked());

    auto* liste = widget<QTreeWidget>(view, MEHRFACH);
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    const QPoint beta = liste->visualItemRect(liste->topLevelItem(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_EQ(form.listBox(MEHRFACH).selectedIndices(), std::vector<int>{1});
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, beta);
    EXPECT_TRUE(form.listBox(MEHRFACH).selectedIndices().empty());
    form.listBox(MEHRFACH).setSelected(2, true);
    EXPECT_TRUE(liste->topLevelItem(2)->isSelected());
}

TEST_F(FormularTest, ResultsLookLikeFieldsInTheColoursTheDialogAsks) {
    QTest::mouseClick(widget<QPushButton>(view, RECHNEN), Qt::LeftButton);
    auto* ergebnis = widget<QLabel>(view, ERGEBNIS);
    EXPECT_EQ(form.rechnen, 1);
    EXPECT_EQ(ergebnis->text(), QStringLiteral("3.70"));
    EXPECT_NE(ergebnis->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(ergebnis->alignment() & Qt::AlignRight);
    EXPECT_EQ(ergebnis->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The colour is asked again at every repaint.
    form.unterMinimum = true;
    form.invalidate();
    EXPECT_EQ(ergebnis->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    auto* gesamt = widget<QLabel>(view, GESAMT);
    EXPECT_EQ(gesamt->font().weight(), 800);
    EXPECT_GT(QFontInfo(gesamt->font()).pixelSize(), QFontInfo(ergebnis->font()).pixelSize());
    EXPECT_EQ(gesamt->palette().color(QPalette::Window), QColor(255, 255, 0));
    // The field fills itself with it inside its frame (drawn without the
    // background Qt would lay under any widget).
    QImage shown(gesamt->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    gesamt->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 3), QColor(255, 255, 0));
}

TEST_F(FormularTest, MnemonicsLeadToTheirControls) {
    QLabel* nameLabel = nullptr;
    for (auto* l : view->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("&Name:")) nameLabel = l;
    ASSERT_NE(nameLabel, nullptr);
    EXPECT_EQ(nameLabel->buddy(), view->widgetFor(NAME));
    EXPECT_EQ(widget<QPushButton>(view, RECHNEN)->text(), QStringLiteral("&Rechnen"));
}

TEST_F(FormularTest, CloseBoxIsEscAndADialogWhoseEscDoesNothingStaysOpen) {
    window->close();
    EXPECT_EQ(form.cancelKeys, 1);
    EXPECT_FALSE(form.ended());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FormularTest, TheWindowDoesNotStretchItsControls) {
    const std::vector<int> ids = {NAME, WERT, LISTE, ERGEBNIS, RECHNEN};
    std::vector<QRect> before;
    for (int id : ids) before.push_back(view->widgetFor(id)->geometry());
    window->resize(window->width() + 300, window->height() + 200);
    QApplication::processEvents();
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(view->widgetFor(ids[i])->geometry().size(), before[i].size()) << "control " << ids[i];
}

// ---- tab control and pages ----

class RahmenTest : public RendererTest {
protected:
    void SetUp() override {
        window = std::make_unique<DialogWindow>(rahmen);
        window->show();
        rahmen.initDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        view = window->view();
        tabs = widget<QTabWidget>(view, TAB);
    }
    void clickTab(int index) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    }
    Rahmen rahmen;
    std::unique_ptr<DialogWindow> window;
    DialogView* view = nullptr;
    QTabWidget* tabs = nullptr;
};

TEST_F(RahmenTest, MouseOnATabAsksTheDialogAndBuildsThePageWhenFirstShown) {
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_NE(view->pageView(TAB, 0), nullptr);
    EXPECT_EQ(view->pageView(TAB, 1), nullptr) << "a page not shown yet has no widgets";

    clickTab(1);
    EXPECT_EQ(rahmen.tabClicks, 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    DialogView* zweite = view->pageView(TAB, 1);
    ASSERT_NE(zweite, nullptr);
    EXPECT_TRUE(zweite->isAncestorOf(QApplication::focusWidget())) << "the new page has the focus";

    // The dialog refuses tab 2: the strip stays where the dialog is.
    clickTab(2);
    EXPECT_EQ(rahmen.tabClicks, 2);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(view->pageView(TAB, 2), nullptr);

    // Keys switch through the dialog too.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(rahmen.tabClicks, 3);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(RahmenTest, EnterAndEscInsideAPageStayInThePage) {
    auto* name = widget<QLineEdit>(view->pageView(TAB, 0), NAME);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Escape);
    auto* liste = widget<QComboBox>(view->pageView(TAB, 0), LISTE);
    QTest::keyClick(liste->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(rahmen.seiten[0].okKeys, 1);
    EXPECT_EQ(rahmen.seiten[0].cancelKeys, 2);
    EXPECT_EQ(rahmen.okKeys, 0);
    EXPECT_FALSE(rahmen.ended());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RahmenTest, EnterOnTheWindowsOwnButtonsIsOkAndEscEndsIt) {
    auto* abbrechen = widget<QPushButton>(view, IDCANCEL);
    abbrechen->setFocus();
    QTest::keyClick(abbrechen, Qt::Key_Return);
    EXPECT_EQ(rahmen.okKeys, 1) << "Enter means OK, not the focused button";
    EXPECT_FALSE(rahmen.ended());

    QTest::keyClick(abbrechen, Qt::Key_Escape);
    EXPECT_TRUE(rahmen.ended());
    EXPECT_EQ(rahmen.result(), IDCANCEL);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RahmenTest, ColoursOfAllPagesAreAskedWhenAnyDialogRepaints) {
    clickTab(1);
    auto* ergebnis = widget<QLabel>(view->pageView(TAB, 1), ERGEBNIS);
    EXPECT_EQ(ergebnis->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Another dialog's action changes what this page would answer.
    rahmen.seiten[1].unterMinimum = true;
    rahmen.invalidate();
    EXPECT_EQ(ergebnis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// ---- the modal run ----

// Shows a box from its initialisation, then ends or waits.
class StartDialog : public Dialog {
public:
    explicit StartDialog(bool endAtStart) : Dialog(vorlage()), endAtStart_(endAtStart) {
        on(Event::Clicked, IDOK, [this] { EndDialog(IDOK); });
    }

protected:
    void OnInitDialog() override {
        current().messageBox("Datei fehlt", "Start", Icon::Information, Buttons::Ok);
        if (endAtStart_) EndDialog(7);
    }

private:
    static DialogTemplate vorlage() {
        DialogTemplate t;
        t.caption = "Start";
        t.buttons = {platform::buttonDef(IDOK, "OK", DefaultButton)};
        return t;
    }
    bool endAtStart_;
};

TEST_F(RendererTest, RunModalShowsTheWindowBeforeItsStartUpMessages) {
    StartDialog dlg(true);
    bool windowOpenDuringBox = false;
    platform_.onBox = [&](const RecordedBox&) {
        windowOpenDuringBox = !platform_.windows().empty() && platform_.windows().back()->isVisible();
    };
    EXPECT_EQ(platform_.runModal(dlg), 7);
    EXPECT_TRUE(windowOpenDuringBox);
    EXPECT_TRUE(platform_.windows().empty());
}

TEST_F(RendererTest, RunModalRunsUntilTheDialogEnds) {
    StartDialog dlg(false);
    // Acts on our own window once the modal loop runs (no message box involved).
    QTimer::singleShot(0, [&] {
        ASSERT_FALSE(platform_.windows().empty());
        auto* ok = qobject_cast<QPushButton*>(platform_.windows().back()->view()->widgetFor(IDOK));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(platform_.runModal(dlg), IDOK);
}

// ---- the other services ----

TEST(QtPlatformTest, MessageBoxesSpeakGermanAndShowPlainText) {
    auto box = QtPlatform::createMessageBox("Raum <01-12> speichern?", "Kavero", Icon::Question,
                                            Buttons::YesNoCancel, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Kavero"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(QtPlatform::answerOf(*box, Buttons::YesNoCancel), Answer::Cancel) << "closed without a button";

    auto ok = QtPlatform::createMessageBox("x", "Fehler", Icon::Error, Buttons::Ok, nullptr);
    EXPECT_EQ(ok->icon(), QMessageBox::Critical);
    ASSERT_EQ(ok->buttons().size(), 1);
    EXPECT_EQ(ok->buttons().front()->text(), QStringLiteral("&OK"));
    // A screen reader announces a box as an alert.
    for (QMessageBox* b : {box.get(), ok.get()})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b)->role(), QAccessible::AlertMessage);
}

TEST(QtPlatformTest, ClassicFilterBecomesQtFilterAndExtension) {
    EXPECT_EQ(QtPlatform::qtFilter("Kavero(*.INI)|*.INI||"), QStringLiteral("Kavero (*.INI)"));
    EXPECT_EQ(QtPlatform::filterExtensions("Kavero(*.INI)|*.INI||"), std::vector<QString>{QStringLiteral(".INI")});
    EXPECT_EQ(QtPlatform::qtFilter("Text|*.txt;*.csv|Alle (*.*)|*.*||"),
              QStringLiteral("Text (*.txt *.csv);;Alle (*.*)"));
    EXPECT_EQ(QtPlatform::filterExtensions("Alle (*.*)|*.*||"), std::vector<QString>{});
}

TEST_F(RendererTest, ClipboardTakesPlainTextAndModulePathIsTheExecutable) {
    QtPlatform& real = platform_;
    EXPECT_TRUE(real.setClipboardText("3.70\tm³"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3.70\tm³"));
    EXPECT_EQ(real.QtPlatform::modulePath(), QCoreApplication::applicationFilePath().toStdString());
}

// Numbers stand right in their fields, typed ones as well as chosen ones;
// texts stay on the left.
TEST_F(RendererTest, RightAlignedEditsAndEditableCombos) {
    DialogTemplate t;
    t.caption = "Zahlen";
    Group g;
    g.rows = {
        row("Text:", editDef(NAME)),
        row("Zahl:", editDef(WERT, RightAlign), "[m³/h]"),
        row("Vorgabe:", comboDef(LISTE, {"450 normal"}, RightAlign), "[ppm]"),
        row("Bezeichnung:", comboDef(AUSWAHL, {"Büro"})),
    };
    t.groups = {g};
    Dialog dlg(t);
    dlg.initDialog();
    DialogWindow window(dlg);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    DialogView* v = window.view();

    EXPECT_TRUE(widget<QLineEdit>(v, WERT)->alignment() & Qt::AlignRight);
    EXPECT_FALSE(widget<QLineEdit>(v, NAME)->alignment() & Qt::AlignRight);
    auto* vorgabe = widget<QComboBox>(v, LISTE);
    ASSERT_NE(vorgabe->lineEdit(), nullptr);
    EXPECT_TRUE(vorgabe->lineEdit()->alignment() & Qt::AlignRight);
    auto* bezeichnung = widget<QComboBox>(v, AUSWAHL);
    ASSERT_NE(bezeichnung->lineEdit(), nullptr);
    EXPECT_FALSE(bezeichnung->lineEdit()->alignment() & Qt::AlignRight);
}

}  // namespace
