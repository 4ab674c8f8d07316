#pragma once
// The inside of DialogView, shared by the files it is made of:
//   DialogView.cpp        construction and lookups
//   DialogViewBuild.cpp   the template laid out as widgets
//   ControlKinds.cpp      each control kind: its widget, and how it shows its control
//   DialogViewSync.cpp    dialog -> widgets: changes, colours
//   DialogViewInput.cpp   widgets -> dialog: what the user did
//   DialogViewNames.cpp   what the accessibility interface says for each control
//   ViewWidgets.h         the helper widgets

#include <QPalette>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/DialogView.h"

namespace platform::qt {

class FieldLabel;
class TextItem;

struct DialogView::Binding {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    QWidget* widget = nullptr;  // the widget that stands for the control (a container for radios)
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr;
    QTreeWidget* list = nullptr;
    FieldLabel* label = nullptr;
    QCheckBox* check = nullptr;
    QButtonGroup* radios = nullptr;
    std::vector<QRadioButton*> radioButtons;
    std::vector<QLabel*> labelWidgets;  // the texts before it in its row: they show its tooltip
    std::vector<TextItem*> labelTexts;
    QPushButton* button = nullptr;
    QTabWidget* tabs = nullptr;

    std::vector<std::string> entries;  // list contents the widget shows
    std::vector<std::string> tabTexts;
    std::vector<Dialog*> pageDialogs;
    std::vector<QWidget*> pagePlaces;
    std::vector<DialogView*> pageViews;
    bool pagesBuilt = false;                        // every page built, none waits for the first frame
    bool sizeExpected = false;                      // held at the size it had before (expectTabsSize)
    std::vector<std::vector<QWidget*>> pageChains;  // each page's controls in the keyboard's order
    int shownTab = -1;

    int fieldWidth = 0;  // the width the control has at least
    int listRows = 0;    // a list shows at least these rows
    bool alone = false;  // the only cell of its row
    std::string tooltip;
    bool tooltipLater = false;   // shown once the window's first frame is on the screen
    bool result = false;         // a calculated result
    bool readOnlyField = false;  // a text shown like a field that takes no input
    QString accessibleUnit;      // its description, unless it falls short of its minimum
    bool belowMinimum = false;   // shown red on a page
    QPalette basePalette;
    bool coloured = false;
    std::optional<Rgb> fg, bg;
};

// Where a new control stands and how large it is.
struct DialogView::Shape {
    int width = 0;               // the width it has at least
    bool right = false;          // right-aligned text
    bool fieldLook = false;      // stands in a label row, looks like a field
    bool inFieldColumn = false;  // stands in the field column
};

// What the view does for one control kind (see kindOf in ControlKinds.cpp).
struct DialogView::Kind {
    // Creates the widget (at least b.widget) and connects the user's actions
    // to typed / selected / clicked / listSelectionChanged / tabChosen.
    void (*create)(DialogView& view, Binding& b, const ControlSpec& def, const Shape& shape, QWidget* parent);
    // Makes the widget show the control object's state (text, entries, value).
    void (*show)(DialogView& view, Binding& b);
    bool takesFocus = true;  // stands in the keyboard order
    bool coloured = true;    // follows the dialog's colour answers
};

// A row of a radio group followed by one control (with its unit texts) per
// radio button: the cells [first, end) of each button's control; empty for
// a row of another shape.
std::vector<std::pair<std::size_t, std::size_t>> radioParts(const Row& row);

// While it lives, the view follows the dialog and ignores the widgets' signals.
struct Syncing {
    explicit Syncing(int& n) : n_(n) { ++n_; }
    ~Syncing() { --n_; }
    int& n_;
};

}  // namespace platform::qt
