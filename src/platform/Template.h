#pragma once
// A dialog template is plain data: groups of rows (label / control / unit
// cells) and a button row. The dialog creates its control objects from it;
// the Qt skin lays it out.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The kinds of control a template holds. What each kind is stands in the
// kinds table kKinds below; ARCHITECTURE.md ("Adding a control kind") lists
// every file a new kind touches. No switch over kinds has a default, so the
// compiler (-Werror=switch) stops at each one that misses the new value.
enum class ControlKind {
    Edit,      // one-line edit field
    Combo,     // drop-down list with an edit part
    DropList,  // drop-down list without an edit part
    ListBox,   // list box, multiple selection by toggling
    Static,    // result text (looks like a read-only field)
    CheckBox,
    Radio,  // a group of radio buttons, one form variable 0..n-1
    Button,
    Tab,  // tab control holding child dialogs as pages
};

// What each kind is, toolkit-free: one entry per kind, in the order of the
// enum (a test walks every kind through the report and the accessible names).
struct KindProperties {
    ControlKind kind;
    const char* name;     // for messages and tests
    bool input;           // the user enters a value (it needs a tooltip)
    bool field;           // shows a value: a line of the report
    bool captionNamesIt;  // its own caption is its accessible name
};
inline constexpr KindProperties kKinds[] = {
    {ControlKind::Edit, "Edit", true, true, false},         {ControlKind::Combo, "Combo", true, true, false},
    {ControlKind::DropList, "DropList", true, true, false}, {ControlKind::ListBox, "ListBox", true, true, false},
    {ControlKind::Static, "Static", false, true, false},    {ControlKind::CheckBox, "CheckBox", true, false, true},
    {ControlKind::Radio, "Radio", true, false, false},      {ControlKind::Button, "Button", false, false, true},
    {ControlKind::Tab, "Tab", false, false, false},
};
// The entry of `k`. The switch has no default: a new kind without its entry
// stops the build (-Werror=switch).
constexpr const KindProperties& properties(ControlKind k) {
    switch (k) {
        case ControlKind::Edit: return kKinds[0];
        case ControlKind::Combo: return kKinds[1];
        case ControlKind::DropList: return kKinds[2];
        case ControlKind::ListBox: return kKinds[3];
        case ControlKind::Static: return kKinds[4];
        case ControlKind::CheckBox: return kKinds[5];
        case ControlKind::Radio: return kKinds[6];
        case ControlKind::Button: return kKinds[7];
        case ControlKind::Tab: return kKinds[8];
    }
    return kKinds[0];  // not reached: every kind has its case
}
static_assert(
    [] {
        for (const KindProperties& p : kKinds)
            if (&properties(p.kind) != &p) return false;
        return true;
    }(),
    "kKinds holds each kind once, in the order of properties()");

enum ControlFlags : unsigned {
    RightAlign = 1u << 0,
    Sorted = 1u << 1,  // combo/list sorts on insert, case-insensitively
    Bold = 1u << 2,    // bold main result: weight 800, larger font
    DefaultButton = 1u << 3,
    Wide = 1u << 4,          // the skin gives the field more room
    Result = 1u << 5,        // a calculated result: the page shows it in blue
    Setting = 1u << 6,       // holds a setting of the program, not of the document:
                             // the user's changes of it leave the dialog unmodified
    UnderButtons = 1u << 7,  // a window's button that stands under the others,
                             // in the line of the window's other controls
};

struct RadioOption {
    int id = 0;
    std::string caption;
};

// A column of a list box: its entries are split at their tabs, one cell per
// column.
struct ListColumn {
    std::string title;
    bool rightAlign = false;  // numbers
};

struct ControlSpec {
    ControlKind kind = ControlKind::Static;
    int id = 0;
    std::string caption;  // button, check box
    unsigned flags = 0;
    std::vector<std::string> entries;   // list contents as the resource builds them
    std::vector<RadioOption> radios;    // radio group: one option per button id
    std::string tooltip{};              // shown while the pointer rests on the control
    std::vector<ListColumn> columns{};  // list box with column headers; empty: one column, no header
    std::string name{};                 // what a screen reader calls it where no label beside it says so
    std::string shortcut{};             // a button's key besides its mnemonic, e.g. "Ctrl+S"
};

// A cell is either a text (label, unit) or a control.
struct Cell {
    std::string text;
    bool isControl = false;
    ControlSpec control;
};

struct Row {
    std::vector<Cell> cells;
};

struct Group {
    std::string title;
    std::vector<Row> rows;
    std::vector<Group> groups;  // inner groups, laid out below the rows
    int column = 0;             // which column of the page the group stands in
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    std::vector<Group> groups;
    std::vector<ControlSpec> buttons;  // the button row, left to right
    std::vector<int> tabOrder;         // keyboard order; empty: template order
};

// ---- builders, so templates read like the form ----
// (named ...Def so that they never meet the dialog's accessors edit(),
// combo() ... inside a page class)

inline Cell label(std::string text) { return Cell{std::move(text), false, {}}; }
inline Cell cell(ControlSpec c) { return Cell{{}, true, std::move(c)}; }

inline ControlSpec editDef(int id, unsigned flags = 0) {
    return ControlSpec{ControlKind::Edit, id, {}, flags, {}, {}};
}
inline ControlSpec comboDef(int id, std::vector<std::string> entries, unsigned flags = 0) {
    return ControlSpec{ControlKind::Combo, id, {}, flags, std::move(entries), {}};
}
inline ControlSpec dropListDef(int id, std::vector<std::string> entries, unsigned flags = 0) {
    return ControlSpec{ControlKind::DropList, id, {}, flags, std::move(entries), {}};
}
inline ControlSpec listBoxDef(int id, unsigned flags = 0, std::vector<ListColumn> columns = {}) {
    ControlSpec c{ControlKind::ListBox, id, {}, flags, {}, {}};
    c.columns = std::move(columns);
    return c;
}
// A calculated result.
inline ControlSpec resultDef(int id, unsigned flags = 0) {
    return ControlSpec{ControlKind::Static, id, {}, flags | Result, {}, {}};
}
// A read-only text that is no result (e.g. data shown from elsewhere).
inline ControlSpec textDef(int id, unsigned flags = 0) {
    return ControlSpec{ControlKind::Static, id, {}, flags, {}, {}};
}
inline ControlSpec checkBoxDef(int id, std::string caption = {}) {
    return ControlSpec{ControlKind::CheckBox, id, std::move(caption), 0, {}, {}};
}
inline ControlSpec radioGroupDef(int id, std::vector<RadioOption> options) {
    return ControlSpec{ControlKind::Radio, id, {}, 0, {}, std::move(options)};
}
inline ControlSpec buttonDef(int id, std::string caption, unsigned flags = 0) {
    return ControlSpec{ControlKind::Button, id, std::move(caption), flags, {}, {}};
}
inline ControlSpec tabControlDef(int id, std::vector<std::string> tabs) {
    return ControlSpec{ControlKind::Tab, id, {}, 0, std::move(tabs), {}};
}

// The control with a tooltip.
inline ControlSpec tip(ControlSpec c, std::string text) {
    c.tooltip = std::move(text);
    return c;
}

// The control with the name a screen reader says for it, for a control
// that has no label of its own beside it.
inline ControlSpec named(ControlSpec c, std::string name) {
    c.name = std::move(name);
    return c;
}

// The usual row: label, control, unit.
inline Row row(std::string labelText, ControlSpec c, std::string unit = {}) {
    Row r;
    r.cells.push_back(label(std::move(labelText)));
    r.cells.push_back(cell(std::move(c)));
    if (!unit.empty()) r.cells.push_back(label(std::move(unit)));
    return r;
}
// A row of the control alone (check box, radio group).
inline Row controlRow(ControlSpec c) { return Row{{cell(std::move(c))}}; }
// A row of any cells.
inline Row cellRow(std::vector<Cell> cells) { return Row{std::move(cells)}; }

// A group box (untitled: no box) in page column `column`, with inner groups below its rows.
inline Group group(std::string title, std::vector<Row> rows, int column = 0, std::vector<Group> inner = {}) {
    Group g;
    g.title = std::move(title);
    g.rows = std::move(rows);
    g.groups = std::move(inner);
    g.column = column;
    return g;
}

// The controls of `groups` and their inner groups, in template order
// (each group's rows, then its inner groups); the template's buttons are
// not among them.
inline void groupControls(const std::vector<Group>& groups, std::vector<const ControlSpec*>& out) {
    for (const Group& g : groups) {
        for (const Row& r : g.rows)
            for (const Cell& c : r.cells)
                if (c.isControl) out.push_back(&c.control);
        groupControls(g.groups, out);
    }
}

}  // namespace platform
