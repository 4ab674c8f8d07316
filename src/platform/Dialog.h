#pragma once
// Our dialog framework: a dialog holds control objects by numeric id, reacts
// to user events through a message map of its own and tells observers (the Qt
// view) about every change so that they can follow.
//
// Page code changes controls through the plain setters (no event is sent, as
// when a program sets a control); the user* functions of Dialog act as the
// user would and send the event to the message map.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Template.h"

namespace platform {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};

// Dialog results as the classic framework numbers them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

class Dialog;
struct DialogLayout;

// Typed and pasted texts never carry a tab, a line break or another control
// character (below 0x20) into a record: each becomes a blank, so that no
// token of the project file can shift and no copy splits into two lines.
std::string sanitizeTypedText(std::string text);

// The template that `build` returns, built once and then shared: a page
// constructed again (every file of kavero-cli) does not build its form anew.
std::shared_ptr<const DialogTemplate> cachedTemplate(DialogTemplate (*build)());

class Control {
public:
    // `def` lives in the dialog's template, which outlives the control.
    // The tooltip is the template's until one is set.
    Control(Dialog& owner, const ControlSpec& def) : owner_(owner), def_(&def), tooltip_(&def.tooltip) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int id() const { return def_->id; }
    ControlKind kind() const { return def_->kind; }
    const ControlSpec& definition() const { return *def_; }
    bool hasFlag(unsigned f) const { return (def_->flags & f) != 0; }

    bool enabled() const { return enabled_; }
    void enable(bool on);
    const std::string& tooltip() const { return *tooltip_; }
    void setTooltip(std::string text);

protected:
    void changed();
    // A value that the dialog may read back has changed (see Dialog::inputGeneration).
    void inputChanged();
    Dialog& owner() const { return owner_; }
    // Takes over the state of `other`, the same control of another dialog
    // of the same template (Dialog::restoreFrom); nobody is told.
    virtual void restoreFrom(const Control& other);
    // A state that is no input value has changed (the next restore takes it over).
    void stateChanged();

private:
    friend class Dialog;
    Dialog& owner_;
    // The control's share of Dialog::inputFingerprint, kept until its value changes.
    mutable std::uint64_t fingerprint_ = 0;
    mutable bool fingerprinted_ = false;
    // Unchanged since Dialog::restoreFrom took over its state; its slot in
    // the dialog.
    bool restored_ = false;
    std::uint32_t slot_ = 0;
    const ControlSpec* def_;
    bool enabled_ = true;
    const std::string* tooltip_;  // the template's or ownTooltip_
    std::string ownTooltip_;
};

class Edit : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // A number shown with `decimals`: `text` is how it reads. While nothing
    // else has set the text, showsNumber() tells that number (bit for bit)
    // from others, so that showing it again needs no new text.
    // `readsAs` is the number the text reads as, where the caller knows it;
    // textReadsAs() tells it while the text stands.
    void setNumber(double value, int decimals, std::string text, std::optional<double> readsAs = {});
    bool showsNumber(double value, int decimals) const;
    std::optional<double> textReadsAs() const { return numberDecimals_ >= 0 ? readsAs_ : std::optional<double>{}; }

private:
    void restoreFrom(const Control& other) override;
    std::string text_;
    std::uint64_t numberBits_ = 0;
    int numberDecimals_ = -1;  // -1: the text was not set as a number
    std::optional<double> readsAs_;
};

// Drop-down list, with (Combo) or without (DropList) an edit part.
class Combo : public Control {
public:
    Combo(Dialog& owner, const ControlSpec& def);
    // Starting with `entries`, which outlive the control and are shared
    // until the list changes.
    Combo(Dialog& owner, const ControlSpec& def, const std::vector<std::string>& entries);
    bool editable() const { return kind() == ControlKind::Combo; }

    int count() const { return static_cast<int>(entries().size()); }
    const std::string& entry(int i) const { return entries().at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& entries() const { return shared_ ? *shared_ : own_; }
    void resetContent();                  // no entries, no selection, empty text
    int addString(const std::string& s);  // sorted lists insert in order; returns the index

    int curSel() const { return sel_; }
    // Selects entry i and shows its text. An index the list does not have
    // leaves it without selection and with an empty edit part; returns false then.
    bool setCurSel(int i);
    // Text of the edit part: the entry's text when one is selected, else what
    // was typed or set.
    const std::string& text() const { return text_; }
    void setText(std::string text);  // the selection stays as it is
    // The entries' share of Dialog::inputFingerprint.
    std::uint64_t entriesFingerprint() const;

private:
    void restoreFrom(const Control& other) override;
    friend class Dialog;
    std::vector<std::string>& ownEntries();  // copies the shared entries first
    const std::vector<std::string>* shared_ = nullptr;
    std::vector<std::string> own_;
    int sel_ = -1;
    std::string text_;
    // The entries' share of the fingerprint, kept until the list changes.
    mutable std::uint64_t entriesFingerprint_ = 0;
    mutable bool entriesFingerprinted_ = false;
};

// List box with multiple selection by toggling.
class ListBox : public Control {
public:
    using Control::Control;
    int count() const { return static_cast<int>(entries_.size()); }
    const std::string& entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    const std::vector<std::string>& entries() const { return entries_; }
    void resetContent();
    int addString(const std::string& s);
    bool selected(int i) const;
    void setSelected(int i, bool on);
    std::vector<int> selectedIndices() const;

private:
    void restoreFrom(const Control& other) override;
    std::vector<std::string> entries_;
    std::vector<bool> selected_;
};

class Static : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool bold() const { return hasFlag(Bold); }

private:
    void restoreFrom(const Control& other) override;
    std::string text_;
};

class CheckBox : public Control {
public:
    using Control::Control;
    bool checked() const { return checked_; }
    void setChecked(bool on);

private:
    void restoreFrom(const Control& other) override;
    bool checked_ = false;
};

// The buttons of one radio group; value() is the index of the checked one, -1 for none.
class RadioGroup : public Control {
public:
    using Control::Control;
    int value() const { return value_; }
    void setValue(int v);
    int count() const { return static_cast<int>(definition().radios.size()); }
    int indexOf(int optionId) const;  // -1 when the id is not one of its buttons

private:
    void restoreFrom(const Control& other) override;
    int value_ = -1;
};

class Button : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return definition().caption; }
    // Entries of a menu the button opens. Without entries a click is the
    // button's Clicked; with them the first menu entry stands for that click
    // and choosing entry i (0-based, in `menu()`) sends MenuChoice.
    const std::vector<std::string>& menu() const { return menu_; }
    void setMenu(std::vector<std::string> entries);

private:
    void restoreFrom(const Control& other) override;
    std::vector<std::string> menu_;
};

// Tab control: tab captions and the child dialogs shown as pages.
class TabControl : public Control {
public:
    TabControl(Dialog& owner, const ControlSpec& def);
    const std::vector<std::string>& tabs() const { return tabs_; }
    void setTabs(std::vector<std::string> tabs);
    // The page's changes by the user count as changes of the tab's dialog.
    void setPage(int index, Dialog* page);
    Dialog* page(int index) const;
    // The tab shown in front (what the view displays).
    int visibleTab() const { return visible_; }
    void setVisibleTab(int index);

private:
    void restoreFrom(const Control& other) override;
    std::vector<std::string> tabs_;
    std::vector<Dialog*> pages_;
    int visible_ = 0;
};

enum class Event { Clicked, SelChange, EditChange, TabClick, MenuChoice };
enum class Key { Enter, Escape };

class DialogObserver {
public:
    virtual ~DialogObserver() = default;
    virtual void controlChanged(Dialog& dlg, int id) = 0;
    // Colours or other paint-time answers may have changed.
    virtual void repaint(Dialog& dlg) = 0;
    virtual void dialogEnded(Dialog& dlg, int result) = 0;
    virtual void titleChanged(Dialog& dlg) { (void)dlg; }
};

class Dialog {
public:
    explicit Dialog(DialogTemplate tmpl);
    // A template shared by every dialog built from it (see cachedTemplate).
    explicit Dialog(std::shared_ptr<const DialogTemplate> tmpl);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const DialogTemplate& dialogTemplate() const { return *template_; }
    const std::string& caption() const { return template_->caption; }
    // The window's title: the caption unless the dialog sets another.
    const std::string& title() const { return title_ ? *title_ : caption(); }
    void setTitle(std::string title);

    // Whether the user has changed an input since the last setModified(false):
    // typed, chose an entry, checked, toggled a list entry, or accepted a
    // dialog opened from here in which such a change was made. What the
    // program writes into controls never counts.
    bool modified() const { return modified_; }
    void setModified(bool on);

    // Counts the changes of what the dialog may read back from its controls,
    // by the user or by the program: the value of an input (and whether it is
    // enabled) and the text of a static that is no result. Writing the value
    // a control already holds is no change; results are never read back.
    std::uint64_t inputGeneration() const { return inputGeneration_; }
    // A hash of those values as they are now: equal after changes that
    // brought every one back (a field disabled and enabled again, a list
    // filled anew with the same entries).
    std::uint64_t inputFingerprint() const;

    // The pages look their controls up by id at every step, so these stand
    // here, inline; a wrong id or kind is a programming error and aborts.
    bool has(int id) const { return find(id) != nullptr; }
    Control& control(int id) const {
        Control* c = find(id);
        if (!c) missingControl(id);
        return *c;
    }
    Edit& edit(int id) const { return checked<Edit>(id, ControlKind::Edit, ControlKind::Edit, "edit"); }
    Combo& combo(int id) const {  // Combo and DropList
        return checked<Combo>(id, ControlKind::Combo, ControlKind::DropList, "combo box");
    }
    ListBox& listBox(int id) const {
        return checked<ListBox>(id, ControlKind::ListBox, ControlKind::ListBox, "list box");
    }
    Static& staticText(int id) const {
        return checked<Static>(id, ControlKind::Static, ControlKind::Static, "static");
    }
    CheckBox& checkBox(int id) const {
        return checked<CheckBox>(id, ControlKind::CheckBox, ControlKind::CheckBox, "check box");
    }
    RadioGroup& radio(int id) const {  // by the group's id or any of its buttons' ids
        return checked<RadioGroup>(id, ControlKind::Radio, ControlKind::Radio, "radio group");
    }
    Button& button(int id) const {
        return checked<Button>(id, ControlKind::Button, ControlKind::Button, "button");
    }
    TabControl& tabControl(int id) const {
        return checked<TabControl>(id, ControlKind::Tab, ControlKind::Tab, "tab control");
    }
    // Ids of all controls in template order (groups, then buttons).
    const std::vector<int>& controlIds() const;

    // Window initialisation; runs once, when the window is created.
    void initDialog();
    bool initialised() const { return initialised_; }

    // ---- user actions: change the control as the user would, then dispatch ----
    void userType(int id, const std::string& text);  // edit, or the edit part of a combo (selection -1)
    void userSelect(int id, int index);              // choose an entry of a combo or drop list
    void userClick(int id);                          // button; check box toggles; radio button checks
    void userToggleItem(int id, int index);          // list box entry
    void userClickTab(int id, int index);
    void userChooseMenu(int id, int index);  // entry of a button's menu
    void userKey(Key key);                   // Enter -> OnOK, Esc -> OnCancel

    // Colour answers, asked by the view whenever it paints. Default: none.
    virtual std::optional<Rgb> textColor(int id) const;
    virtual std::optional<Rgb> backColor(int id) const;

    // Modal end.
    void EndDialog(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }
    void resetEnd() {
        ended_ = false;
        result_ = 0;
    }

    void addObserver(DialogObserver* o);
    void removeObserver(DialogObserver* o);
    void notifyChanged(int id);
    void invalidate();  // ask observers to repaint
    // Empties every result cell (a static with the flag Result); a cell
    // that is empty already is left as it is.
    void clearResults();

    // Takes over the whole state of `pristine`, a dialog built from the same
    // cached template: every control's value, entries, enabled state and
    // tooltip, and the dialog's own (initialised, modified, input generation,
    // title, end). The message map and the observers stay as they are and are
    // not told: meant for dialogs without a view, used for one file after
    // another. A control that has not changed since it was last restored is
    // left as it is, so `pristine` must be the same dialog every time and
    // must not change. A dialog with a tab control has pages of its own and
    // is not restored (abort).
    void restoreFrom(const Dialog& pristine);

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() {}
    virtual void OnCancel() {}
    // After modified() has changed.
    virtual void OnModifiedChanged() {}
    // After each change of an input by the user (not only the first).
    virtual void OnUserChanged() {}

    // Message map entries: `handler` runs when `event` arrives for control `id`.
    void on(Event event, int id, std::function<void()> handler);
    // A member function of the dialog's class D as the handler.
    template <class D>
    void onClicked(int id, void (D::*fn)()) {
        onMember(Event::Clicked, id, static_cast<void (Dialog::*)()>(fn));
    }
    template <class D>
    void onSelChange(int id, void (D::*fn)()) {
        onMember(Event::SelChange, id, static_cast<void (Dialog::*)()>(fn));
    }
    template <class D>
    void onEditChange(int id, void (D::*fn)()) {
        onMember(Event::EditChange, id, static_cast<void (Dialog::*)()>(fn));
    }

    // The tab that the last tab click chose (for the TabClick handler).
    int clickedTab() const { return clickedTab_; }
    // The menu entry that the last MenuChoice chose.
    int chosenMenuEntry() const { return chosenMenuEntry_; }

    // A handler that fills inputs at the user's request: it counts as the
    // user's own change, up to the window that shows this dialog.
    void markChangedByUser() { userChanged(); }

private:
    void onMember(Event event, int id, void (Dialog::*member)());
    void createControl(const ControlSpec& def, std::size_t slot);
    void dispatch(Event event, int id);
    void userChanged();
    void changedBy(const Control& c);  // a user's change of `c`
    friend class TabControl;

    std::shared_ptr<const DialogTemplate> template_;
    Control* find(int id) const {
        const auto at = static_cast<unsigned long long>(static_cast<long long>(id) - firstId_);
        if (at < slotSpan_) {
            const int slot = slotById_[at];
            return slot ? controls_[static_cast<std::size_t>(slot - 1)] : nullptr;
        }
        return slotSpan_ ? nullptr : findSpread(id);
    }
    Control* findSpread(int id) const;  // the ids spread too far for a table
    template <class T>
    T& checked(int id, ControlKind kind, ControlKind alsoKind, const char* what) const {
        Control& c = control(id);
        if (c.kind() != kind && c.kind() != alsoKind) wrongControl(id, what);
        return static_cast<T&>(c);
    }
    [[noreturn]] void missingControl(int id) const;
    [[noreturn]] static void wrongControl(int id, const char* what);

    // Where each control stands (shared by the dialogs of a cached template)
    // and the controls in that order.
    std::shared_ptr<const DialogLayout> layout_;
    std::unique_ptr<std::byte[]> block_;  // every control, built in place
    std::vector<Control*> controls_;
    // The layout's table of slots by id (slot + 1, 0 for none), or none.
    const int* slotById_ = nullptr;
    std::size_t slotSpan_ = 0;
    int firstId_ = 0;
    void destroyControls();
    // The message map, sorted by event and id: a member function of the
    // dialog or a function.
    struct Handler {
        Event event;
        int id;
        void (Dialog::*member)() = nullptr;
        std::function<void()> function;
    };
    std::vector<Handler> handlers_;
    std::vector<Handler>::iterator handler(Event event, int id);
    std::vector<DialogObserver*> observers_;
    bool initialised_ = false;
    bool ended_ = false;
    int result_ = 0;
    int clickedTab_ = -1;
    int chosenMenuEntry_ = -1;
    std::optional<std::string> title_;
    bool modified_ = false;
    std::uint64_t inputGeneration_ = 0;
    // inputFingerprint() while no control changed since (Control::inputChanged).
    mutable std::uint64_t fingerprint_ = 0;
    mutable bool fingerprinted_ = false;
    // The slots of the controls changed since the last restoreFrom, after
    // the first (which takes over every control).
    std::vector<std::uint32_t> changedSlots_;
    bool everRestored_ = false;
    friend class Control;
    Dialog* changesGoTo_ = nullptr;  // the dialog whose tab shows this one
};

}  // namespace platform
