#pragma once
// Renders one dialog of our framework into Qt widgets and keeps both in step:
// what the user does goes to the dialog through its user* calls, and every
// change of a control object comes back through DialogObserver. Generic: it
// knows templates and control kinds, never a page.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayoutItem;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform::qt {

// Enter and Esc go to the dialog (its OnOK / OnCancel); true when `e` was one of them.
bool passDialogKey(Dialog& dlg, QKeyEvent* e);

class DialogView : public QWidget, public DialogObserver {
public:
    // A page sits inside a tab control; a window is the content of a modal window.
    enum class Role { Page, Window };

    DialogView(Dialog& dlg, Role role, QWidget* parent = nullptr);
    ~DialogView() override;

    Dialog& dialog() const { return dlg_; }
    Role role() const { return role_; }

    // The widget that shows control `id` (for a radio button id: that button),
    // nullptr when the template has none.
    QWidget* widgetFor(int id) const;
    // The view of page `index` of tab control `tabId`; nullptr until its tab
    // has been shown once.
    DialogView* pageView(int tabId, int index) const;

    // The tooltips that the label or unit texts `text` show, one for each
    // place the text stands (an empty one where it shows none).
    QStringList textToolTips(const QString& text) const;

    // Builds the pages of its tab controls that have not been shown yet
    // (otherwise built once the window has been painted).
    void buildPages();
    // The size its tab control asks for once every page is built; empty
    // before that, and for a view without one. (A view with more than one
    // tab control: the first.)
    QSize tabsSize() const;
    // Until its pages are built, its tab control is at least `size`: the
    // size it had when the window was last closed, so that a first frame
    // without the other pages shows it as large as the largest of them.
    void expectTabsSize(const QSize& size);
    // Keyboard focus to the first control that takes it.
    void focusFirst();

    // A window's bottom row on one line, or on two where the screen is narrow.
    void setButtonRowLines(int lines);
    int buttonRowLines() const { return buttonRowLines_; }

    // A quiet text in the button row of a window, under the texts on its
    // left, that goes again after `ms` milliseconds; a new one replaces it.
    // A view without texts in its button row shows none.
    void showStatus(const QString& text, int ms);
    QString statusText() const;

    // Runs when the dialog ends, and when its title changes (set by the
    // window that shows it).
    std::function<void(int)> onEnded;
    std::function<void()> onTitleChanged;

    // DialogObserver
    void controlChanged(Dialog& dlg, int id) override;
    void repaint(Dialog& dlg) override;
    void dialogEnded(Dialog& dlg, int result) override;
    void titleChanged(Dialog& dlg) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Binding;
    struct Shape;
    struct Kind;
    struct Kinds;  // the functions of each kind (ControlKinds.cpp)
    static const Kind& kindOf(ControlKind kind);
    Binding* tabBinding() const;  // its (first) tab control's, nullptr without one

    // building (DialogViewBuild.cpp)
    void build();
    void alignColumns();
    QWidget* buildGroup(const Group& g, QWidget* parent, std::vector<QGridLayout*>* grids);
    int buildRow(QGridLayout* grid, int rowIndex, const Row& row, QWidget* parent);
    void addField(QGridLayout* grid, int rowIndex, const ControlSpec& def, QWidget* w);
    int buildRadioRows(QGridLayout* grid, int rowIndex, const Row& row, QWidget* parent);
    void buildButtonRow(QWidget* parent, QBoxLayout* into);
    QWidget* createControl(const ControlSpec& def, QWidget* parent, bool fieldLook, bool inFieldColumn);
    QLabel* createText(const std::string& text, QWidget* parent);
    QLayoutItem* textItem(const std::string& text, QWidget* owner);
    void applyTabOrder();
    std::vector<QWidget*> focusChain() const;  // the controls in the keyboard's order

    // names for the accessibility interface (DialogViewNames.cpp)
    void nameRow(const Row& row, const Row* above, const std::string& groupTitle);
    void nameControl(const ControlSpec& def, const std::string& label, const std::string& unit,
                     const std::string& fallback);
    void describe(Binding& b);

    // dialog -> widgets (DialogViewSync.cpp)
    void sync(Binding& b);
    void showTooltip(Binding& b);
    void refreshColours(Binding& b);
    void refreshAllColours();
    DialogView* outermost();

    // widgets -> dialog (DialogViewInput.cpp)
    void typed(int id, const QString& text);
    void selected(int id, int index);
    void clicked(int id);
    void listSelectionChanged(int id);
    void tabChosen(int id, int index);
    void menuChosen(int id, int index);

    Dialog& dlg_;
    Role role_;
    std::map<int, std::unique_ptr<Binding>> bindings_;
    std::map<int, QWidget*> optionWidgets_;               // radio button id -> its button
    std::map<QWidget*, QObject*> textLayers_;             // who draws the labels and units standing in a widget
    std::vector<std::vector<QGridLayout*>> columnGrids_;  // the grids of the groups, by page column
    QWidget* buttonBar_ = nullptr;                        // a window's bottom row
    QWidget* barLeft_ = nullptr;                          // its texts and the status line
    std::vector<QWidget*> barButtons_, barExtras_;
    QWidget* extrasBar_ = nullptr;  // the line of barExtras_
    int buttonRowLines_ = 1;
    QLabel* status_ = nullptr;
    QTimer* statusTimer_ = nullptr;
    int syncing_ = 0;  // > 0 while the view follows the dialog
    int fieldHeight_ = 0;
    int fieldWidth_ = 0;
};

}  // namespace platform::qt
