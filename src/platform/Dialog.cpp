/*
 * Holds the state of a dialog's controls and turns user actions into state changes, notices to
 * observers and handler calls. A template is laid out into numbered slots (DialogLayout), and the
 * constructor builds its controls slot by slot into one memory block. The user... methods check
 * the action, set the control, mark the dialog modified where that applies and then dispatch to
 * the registered handler. Meanwhile inputChanged and stateChanged keep two records current: the
 * cached fingerprints and the list of changed slots, from which restoreFrom resets a used dialog
 * to a pristine one. A setter that bypasses them leaves a stale fingerprint or a control that is
 * not put back.
 */
#include "platform/Dialog.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// The collation of sorted lists: case-insensitive, German umlauts next to
// their base letters, as the desktop's sorted lists order them. Yields the
// folded bytes of a text one by one ("ß" as "ss"), -1 at its end.
class Gefaltet {
public:
    explicit Gefaltet(std::string_view s) : s_(s) {}
    int next() {
        // The second "s" of an "ß" is handed out before more bytes are read; 0 means nothing is
        // waiting.
        if (pending_) return std::exchange(pending_, 0);
        if (i_ >= s_.size()) return -1;
        auto c = static_cast<unsigned char>(s_[i_++]);
        // 0xC3 is the UTF-8 lead byte of the German umlauts and "ß". For another second byte, or
        // at the end of the text, 0xC3 itself is returned and the second byte follows on the next
        // call.
        if (c == 0xC3 && i_ < s_.size()) {
            switch (static_cast<unsigned char>(s_[i_])) {
                case 0xA4:
                case 0x84: ++i_; return 'a';  // ä Ä
                case 0xB6:
                case 0x96: ++i_; return 'o';  // ö Ö
                case 0xBC:
                case 0x9C: ++i_; return 'u';  // ü Ü
                case 0x9F:                    // ß
                    ++i_;
                    pending_ = 's';
                    return 's';
                default: break;
            }
        }
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        return c;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    int pending_ = 0;
};

// Whether `a` sorts before `b`: their folded bytes compared as unsigned, a
// prefix first.
bool sortsBefore(std::string_view a, std::string_view b) {
    // "Öl" and "Ofen" fold to o,l and o,f, so "Ofen" comes first. For "ab" and "abc" the third
    // step compares -1 with 'c', which puts the shorter text first.
    Gefaltet x(a), y(b);
    for (;;) {
        const int p = x.next();
        const int q = y.next();
        if (p != q) return p < q;
        // Both texts ended together, so they are equal. The answer must be false, since
        // std::upper_bound needs a strict order.
        if (p < 0) return false;
    }
}

// Expects `v` to be sorted by sortsBefore already. An entry that folds to the same bytes as
// existing ones goes behind them, so equal entries keep the order of their insertion. Returns the
// index of the new entry.
int sortedInsert(std::vector<std::string>& v, const std::string& s) {
    auto it = std::upper_bound(v.begin(), v.end(), s,
                               [](const std::string& k, const std::string& e) { return sortsBefore(k, e); });
    const auto at = it - v.begin();  // before the insert, which may reallocate
    v.insert(it, s);
    return static_cast<int>(at);
}

}  // namespace

// ---- Control ----

void Control::changed() { owner_.notifyChanged(id()); }

// Lists the slot for the next Dialog::restoreFrom. The flag is cleared on the first change after a
// restore, so further changes do not list the slot again; before the first restore nothing is
// listed, as that one copies every slot anyway.
void Control::stateChanged() {
    if (!restored_) return;
    restored_ = false;
    owner_.changedSlots_.push_back(slot_);
}

// For changes that inputFingerprint can see. Both cached levels must be dropped: with the dialog's
// own flag left set, inputFingerprint would return its old value without looking at the controls.
void Control::inputChanged() {
    fingerprinted_ = false;
    owner_.fingerprinted_ = false;
    stateChanged();
    // Statics flagged Result are left out, so that writing calculated results does not raise the
    // generation of the inputs.
    if (properties(kind()).input || (kind() == ControlKind::Static && !hasFlag(Result))) ++owner_.inputGeneration_;
}

void Control::enable(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    inputChanged();
    changed();
}

// A tooltip is no part of the fingerprint, hence stateChanged instead of inputChanged. tooltip_
// points to the text in use, here the control's own copy.
void Control::setTooltip(std::string text) {
    stateChanged();
    ownTooltip_ = std::move(text);
    tooltip_ = &ownTooltip_;
    changed();
}

void Edit::setText(std::string text) {
    // -1 says that the text does not come from a number; showsNumber then gives false until
    // setNumber is called.
    numberDecimals_ = -1;
    if (text != text_) inputChanged();
    text_ = std::move(text);
    changed();
}

void Edit::setNumber(double value, int decimals, std::string text, std::optional<double> readsAs) {
    // setText must come first, because it resets numberDecimals_ to -1.
    setText(std::move(text));
    std::memcpy(&numberBits_, &value, sizeof value);
    numberDecimals_ = decimals;
    readsAs_ = readsAs;
    // Two values can round to the same text, and then setText reports no change although the
    // stored bits differ. The slot is therefore listed here as well.
    stateChanged();
}

// Compares bit patterns, not values: 0.0 and -0.0 count as different, while a NaN matches the same
// NaN. A different number of decimals is also a mismatch, since the text would differ.
bool Edit::showsNumber(double value, int decimals) const {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return numberDecimals_ >= 0 && numberDecimals_ == decimals && numberBits_ == bits;
}

// ---- Combo ----

Combo::Combo(Dialog& owner, const ControlSpec& def) : Control(owner, def) {
    for (const auto& e : def.entries) {
        if (hasFlag(Sorted)) sortedInsert(own_, e);
        else own_.push_back(e);
    }
}

// Keeps just a pointer to the entries, so the list must outlive the control or its first change.
// createControl passes lists of the template or the layout, both of which the dialog holds.
Combo::Combo(Dialog& owner, const ControlSpec& def, const std::vector<std::string>& entries)
    : Control(owner, def), shared_(&entries) {}

// Copy on write: the shared list is copied into own_ before the first change, so that other
// dialogs of the same template do not see it. Code that changes entries has to go through here.
std::vector<std::string>& Combo::ownEntries() {
    if (shared_) {
        own_ = *shared_;
        shared_ = nullptr;
    }
    return own_;
}

void Combo::resetContent() {
    // Must be tested before anything is cleared; resetting a combo that is already empty then
    // leaves the fingerprint valid.
    if (count() != 0 || sel_ != -1 || !text_.empty()) inputChanged();
    entriesFingerprinted_ = false;
    // The shared list is dropped without being copied, as its entries are not needed any more.
    shared_ = nullptr;
    own_.clear();
    sel_ = -1;
    text_.clear();
    changed();
}

int Combo::addString(const std::string& s) {
    inputChanged();
    entriesFingerprinted_ = false;
    int at;
    std::vector<std::string>& entries = ownEntries();
    if (hasFlag(Sorted)) {
        at = sortedInsert(entries, s);
        // Keeps the selection on the same entry: with entry 2 selected, an insert at 1 moves it to
        // 3, while an insert at 3 leaves it at 2.
        if (sel_ >= at) ++sel_;
    } else {
        entries.push_back(s);
        at = count() - 1;
    }
    changed();
    return at;
}

// An index out of range clears both selection and text and returns false, so -1 serves to
// deselect.
bool Combo::setCurSel(int i) {
    bool ok = i >= 0 && i < count();
    const int sel = ok ? i : -1;
    const std::string* text = ok ? &entries()[static_cast<std::size_t>(i)] : nullptr;
    // The text is compared as well as the index, because setText can change the text of an
    // editable combo without touching sel_.
    if (sel != sel_ || (text ? *text != text_ : !text_.empty())) inputChanged();
    sel_ = sel;
    if (text) text_ = *text;
    else text_.clear();
    changed();
    return ok;
}

void Combo::setText(std::string text) {
    // A drop list shows only its entries.
    if (!editable()) return;
    // The selection stays as it is here; userType clears it itself when the user types.
    if (text != text_) inputChanged();
    text_ = std::move(text);
    changed();
}

// ---- ListBox ----

void ListBox::resetContent() {
    if (!entries_.empty()) inputChanged();
    entries_.clear();
    selected_.clear();
    changed();
}

int ListBox::addString(const std::string& s) {
    inputChanged();
    int at;
    if (hasFlag(Sorted)) {
        at = sortedInsert(entries_, s);
        // selected_ runs parallel to entries_. The flag is inserted at the same position, or the
        // selections behind it would slip to their neighbours.
        selected_.insert(selected_.begin() + at, false);
    } else {
        entries_.push_back(s);
        selected_.push_back(false);
        at = count() - 1;
    }
    changed();
    return at;
}

bool ListBox::selected(int i) const { return i >= 0 && i < count() && selected_[static_cast<std::size_t>(i)]; }

void ListBox::setSelected(int i, bool on) {
    if (i < 0 || i >= count()) return;
    if (selected_[static_cast<std::size_t>(i)] != on) inputChanged();
    selected_[static_cast<std::size_t>(i)] = on;
    changed();
}

// The indices come out in ascending order; the result is empty when nothing is selected.
std::vector<int> ListBox::selectedIndices() const {
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (selected_[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
}

void Static::setText(std::string text) {
    if (text != text_) inputChanged();
    text_ = std::move(text);
    changed();
}

void CheckBox::setChecked(bool on) {
    if (on != checked_) inputChanged();
    checked_ = on;
    changed();
}

void RadioGroup::setValue(int v) {
    // A value outside the options becomes -1, no option chosen.
    const int value = (v >= 0 && v < count()) ? v : -1;
    if (value != value_) inputChanged();
    value_ = value;
    changed();
}

// Turns the id of a single option into its index in the group, or -1 when the id is not an option.
// userClick needs this because an option's id leads to the group's control.
int RadioGroup::indexOf(int optionId) const {
    const auto& r = definition().radios;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].id == optionId) return static_cast<int>(i);
    return -1;
}

void Button::setMenu(std::vector<std::string> entries) {
    // Menu entries are not in the fingerprint, so the change is recorded for restoring alone.
    stateChanged();
    menu_ = std::move(entries);
    changed();
}

// ---- TabControl ----

TabControl::TabControl(Dialog& owner, const ControlSpec& def)
    : Control(owner, def), tabs_(def.entries), pages_(def.entries.size(), nullptr) {}

void TabControl::setTabs(std::vector<std::string> tabs) {
    tabs_ = std::move(tabs);
    // Pages stay at their index, not with their caption: surplus pages are dropped and new tabs
    // start without one.
    pages_.resize(tabs_.size(), nullptr);
    changed();
}

void TabControl::setPage(int index, Dialog* page) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    pages_[static_cast<std::size_t>(index)] = page;
    // User changes inside the page now also count as changes of the dialog that holds the tabs
    // (Dialog::userChanged). The page itself is merely pointed to, not owned.
    if (page) page->changesGoTo_ = &owner();
    changed();
}

Dialog* TabControl::page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<std::size_t>(index)];
}

void TabControl::setVisibleTab(int index) {
    visible_ = index;
    changed();
}

// ---- taking over another dialog's state ----

void Control::restoreFrom(const Control& other) {
    enabled_ = other.enabled_;
    // The cached fingerprint belongs to the state being copied, so it is taken along and need not
    // be calculated again.
    fingerprint_ = other.fingerprint_;
    fingerprinted_ = other.fingerprinted_;
    // A tooltip of the control's own must be copied and pointed to afresh. Copying the pointer
    // alone would leave it aimed at a string inside the other control.
    if (other.tooltip_ == &other.ownTooltip_) {
        ownTooltip_ = other.ownTooltip_;
        tooltip_ = &ownTooltip_;
    } else {
        ownTooltip_.clear();
        tooltip_ = other.tooltip_;  // the shared template's
    }
}

void Edit::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    // The cast relies on the other control being of the same kind. Dialog::restoreFrom ensures it
    // by demanding the same template and pairing controls by slot.
    const auto& o = static_cast<const Edit&>(other);
    text_ = o.text_;
    numberBits_ = o.numberBits_;
    numberDecimals_ = o.numberDecimals_;
    readsAs_ = o.readsAs_;
}

void Combo::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    const auto& o = static_cast<const Combo&>(other);
    // A combo still on shared entries needs no more than the pointer; the list itself is copied
    // only when the other combo has one of its own.
    shared_ = o.shared_;
    if (shared_) own_.clear();
    else own_ = o.own_;
    sel_ = o.sel_;
    text_ = o.text_;
    entriesFingerprint_ = o.entriesFingerprint_;
    entriesFingerprinted_ = o.entriesFingerprinted_;
}

void ListBox::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    const auto& o = static_cast<const ListBox&>(other);
    entries_ = o.entries_;
    selected_ = o.selected_;
}

void Static::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    text_ = static_cast<const Static&>(other).text_;
}

void CheckBox::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    checked_ = static_cast<const CheckBox&>(other).checked_;
}

void RadioGroup::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    value_ = static_cast<const RadioGroup&>(other).value_;
}

void Button::restoreFrom(const Control& other) {
    Control::restoreFrom(other);
    menu_ = static_cast<const Button&>(other).menu_;
}

// Its pages belong to its own dialog.
void TabControl::restoreFrom(const Control&) {
    std::fprintf(stderr, "kavero: control %d: a tab control is not restored\n", id());
    std::abort();
}

// The first call copies every slot, later ones just the slots changed since. Later calls must
// therefore pass a dialog in the same state as the first did, or unchanged controls would keep the
// old values. Handlers, observers and changesGoTo_ stay as they are, and no observer is told.
void Dialog::restoreFrom(const Dialog& pristine) {
    // Compares the template objects, not their contents; two dialogs made from separate copies of
    // one template do not match.
    if (pristine.template_ != template_) {
        std::fprintf(stderr, "kavero: dialog %d restored from another template\n", template_->id);
        std::abort();
    }
    auto restore = [&](std::size_t slot) {
        Control& c = *controls_[slot];
        if (c.restored_) return;
        c.restoreFrom(*pristine.controls_[slot]);
        // Set after the copy, so that the next change lists the slot again.
        c.restored_ = true;
    };
    if (everRestored_) {
        for (const std::uint32_t slot : changedSlots_) restore(slot);
    } else {
        for (std::size_t slot = 0; slot < controls_.size(); ++slot) restore(slot);
        everRestored_ = true;
    }
    changedSlots_.clear();
    initialised_ = pristine.initialised_;
    ended_ = pristine.ended_;
    result_ = pristine.result_;
    clickedTab_ = pristine.clickedTab_;
    chosenMenuEntry_ = pristine.chosenMenuEntry_;
    title_ = pristine.title_;
    modified_ = pristine.modified_;
    inputGeneration_ = pristine.inputGeneration_;
    fingerprint_ = pristine.fingerprint_;
    fingerprinted_ = pristine.fingerprinted_;
}

// ---- Dialog ----

// Where the controls of a template stand: their definitions in template
// order (groups, then buttons), the slot of each id (a radio button's id
// leads to its group) and the starting entries of sorted lists. Built once
// per cached template and shared by all its dialogs.
struct DialogLayout {
    // These point into the template, which must live as long as the layout is used.
    std::vector<const ControlSpec*> definitions;
    std::vector<int> order;
    std::vector<std::vector<std::string>> sortedEntries;  // per slot, sorted combos only
    std::vector<std::uint32_t> resultSlots;               // the statics that show results
    int firstId = 0;
    std::vector<int> slotById;                    // slot + 1 at id - firstId, 0 for none
    std::vector<std::pair<int, int>> slotSorted;  // (id, slot) when the ids spread too far for that
    // Where each control lies in the one block that holds them all.
    std::vector<std::size_t> offsets;
    std::size_t blockSize = 0;

    // Returns -1 for an unknown id. With firstId 1000, id 1005 reads entry 5; the stored value is
    // slot + 1, so an unused entry holds 0 and gives -1. The difference is taken in long long, as
    // ids far apart could overflow an int.
    int slotOf(int id) const {
        if (!slotById.empty()) {
            const auto at = static_cast<long long>(id) - firstId;
            if (at < 0 || at >= static_cast<long long>(slotById.size())) return -1;
            return slotById[static_cast<std::size_t>(at)] - 1;
        }
        auto it = std::lower_bound(slotSorted.begin(), slotSorted.end(), id,
                                   [](const auto& e, int key) { return e.first < key; });
        return (it != slotSorted.end() && it->first == id) ? it->second : -1;
    }
};

namespace {

// Size and alignment of the control class of a kind (Dialog::createControl).
std::pair<std::size_t, std::size_t> storageOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit: return {sizeof(Edit), alignof(Edit)};
        case ControlKind::Combo:
        case ControlKind::DropList: return {sizeof(Combo), alignof(Combo)};
        case ControlKind::ListBox: return {sizeof(ListBox), alignof(ListBox)};
        case ControlKind::Static: return {sizeof(Static), alignof(Static)};
        case ControlKind::CheckBox: return {sizeof(CheckBox), alignof(CheckBox)};
        case ControlKind::Radio: return {sizeof(RadioGroup), alignof(RadioGroup)};
        case ControlKind::Button: return {sizeof(Button), alignof(Button)};
        case ControlKind::Tab: return {sizeof(TabControl), alignof(TabControl)};
    }
    return {sizeof(Control), alignof(Control)};  // not reached: every kind has its case
}

std::shared_ptr<const DialogLayout> makeLayout(const DialogTemplate& t) {
    auto layout = std::make_shared<DialogLayout>();
    groupControls(t.groups, layout->definitions);
    for (const auto& b : t.buttons) layout->definitions.push_back(&b);
    const std::size_t n = layout->definitions.size();
    layout->sortedEntries.resize(n);
    std::vector<std::pair<int, int>> index;
    for (std::size_t slot = 0; slot < n; ++slot) {
        const ControlSpec& def = *layout->definitions[slot];
        layout->order.push_back(def.id);
        index.emplace_back(def.id, static_cast<int>(slot));
        // The option ids lead to the slot of the group. An option that shares the group's id is
        // skipped, or the check for duplicates below would stop the program.
        if (def.kind == ControlKind::Radio)
            for (const auto& o : def.radios)
                if (o.id != def.id) index.emplace_back(o.id, static_cast<int>(slot));
        if ((def.kind == ControlKind::Combo || def.kind == ControlKind::DropList) && (def.flags & Sorted))
            for (const auto& e : def.entries) sortedInsert(layout->sortedEntries[slot], e);
        if (def.kind == ControlKind::Static && (def.flags & Result))
            layout->resultSlots.push_back(static_cast<std::uint32_t>(slot));
        const auto [size, align] = storageOf(def.kind);
        // Rounds up to the next multiple of the alignment: at 20 bytes with alignment 8, (20 + 7)
        // / 8 * 8 gives 24.
        layout->blockSize = (layout->blockSize + align - 1) / align * align;
        layout->offsets.push_back(layout->blockSize);
        layout->blockSize += size;
    }
    // Sorting brings equal ids side by side for the duplicate check and is also the order in which
    // slotOf searches slotSorted.
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < index.size(); ++i) {
        if (index[i].first == index[i - 1].first) {
            std::fprintf(stderr, "kavero: dialog %d: control id %d used twice\n", t.id, index[i].first);
            std::abort();
        }
    }
    // A table by id where the ids lie close together, as a form numbers them
    // (the buttons OK and Cancel a thousand below the rest still do).
    if (!index.empty()) {
        const long long span = static_cast<long long>(index.back().first) - index.front().first + 1;
        // With 13 ids from 1 to 1010 the span is 1010, below 4 * 13 + 4096 = 4148, so a table is
        // built. Two ids 1 and 10000 span 10000, above 4104, and go into the sorted list instead.
        if (span <= 4 * static_cast<long long>(index.size()) + 4096) {
            layout->firstId = index.front().first;
            layout->slotById.assign(static_cast<std::size_t>(span), 0);
            for (const auto& [id, slot] : index)
                layout->slotById[static_cast<std::size_t>(id - layout->firstId)] = slot + 1;
        } else {
            layout->slotSorted = std::move(index);
        }
    }
    return layout;
}

// The layouts of the cached templates, by template.
std::map<const DialogTemplate*, std::shared_ptr<const DialogLayout>>& cachedLayouts() {
    static std::map<const DialogTemplate*, std::shared_ptr<const DialogLayout>> layouts;
    return layouts;
}

// Guards both caches: kavero-cli's workers build their dialogs side by side.
std::recursive_mutex& cacheMutex() {
    static std::recursive_mutex m;
    return m;
}

std::shared_ptr<const DialogLayout> layoutOf(const DialogTemplate& t) {
    {
        const std::lock_guard<std::recursive_mutex> lock(cacheMutex());
        const auto& cached = cachedLayouts();
        if (auto it = cached.find(&t); it != cached.end()) return it->second;
    }
    // A template outside the cache gets a layout of its own. It is not entered in the map, since
    // the template may be gone before the map is.
    return makeLayout(t);
}

// Tells each observer registered now; one that another removes or adds while
// they are told does not change who is told this time.
template <class F>
void tellObservers(const std::vector<DialogObserver*>& observers, F&& tell) {
    constexpr std::size_t kOnStack = 8;
    // Up to eight observers are copied to the stack, which spares an allocation at each change of
    // a control. An observer removed during the round is still told from the copy, so it must stay
    // alive until the round is over.
    if (observers.size() <= kOnStack) {
        DialogObserver* copy[kOnStack];
        const std::size_t n = observers.size();
        std::copy(observers.begin(), observers.end(), copy);
        for (std::size_t i = 0; i < n; ++i) tell(*copy[i]);
    } else {
        // A copy: an observer may leave the list while it is told.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::vector<DialogObserver*> copy = observers;
        for (DialogObserver* o : copy) tell(*o);
    }
}

}  // namespace

Dialog::Dialog(DialogTemplate tmpl) : Dialog(std::make_shared<const DialogTemplate>(std::move(tmpl))) {}

Dialog::Dialog(std::shared_ptr<const DialogTemplate> tmpl)
    : template_(std::move(tmpl)), layout_(layoutOf(*template_)) {
    // The offsets are aligned relative to the start of the block, so the start itself must suit
    // the strictest control class. An array of std::byte from new is aligned for std::max_align_t,
    // no further.
    static_assert(alignof(std::max_align_t) >= alignof(Combo) && alignof(std::max_align_t) >= alignof(TabControl));
    block_.reset(new std::byte[layout_->blockSize]);  // left uninitialised: each control is built into it
    // With the room reserved, the push_back in createControl cannot fail after a control is built,
    // which would leave that control without anyone to destroy it.
    controls_.reserve(layout_->definitions.size());
    // Copies for quick lookup, valid as long as layout_ is held. When the ids are spread too far
    // for a table, slotSpan_ is 0 and the search runs through slotSorted.
    slotById_ = layout_->slotById.data();
    slotSpan_ = layout_->slotById.size();
    firstId_ = layout_->firstId;
    try {
        for (std::size_t slot = 0; slot < layout_->definitions.size(); ++slot)
            createControl(*layout_->definitions[slot], slot);
    } catch (...) {
        // When a constructor throws, the destructor does not run. The controls built so far must
        // be destroyed by hand, because block_ frees only their memory.
        destroyControls();
        throw;
    }
}

void Dialog::destroyControls() {
    // The controls were built with placement new, so they are destroyed explicitly and not
    // deleted; their memory belongs to block_.
    for (Control* c : controls_) c->~Control();
    controls_.clear();
}

const std::vector<int>& Dialog::controlIds() const { return layout_->order; }

Control* Dialog::findSpread(int id) const {
    const int slot = layout_->slotOf(id);
    return slot < 0 ? nullptr : controls_[static_cast<std::size_t>(slot)];
}

void Dialog::wrongControl(int id, const char* what) {
    std::fprintf(stderr, "kavero: control %d is not a %s\n", id, what);
    std::abort();
}

std::shared_ptr<const DialogTemplate> cachedTemplate(DialogTemplate (*build)()) {
    static std::map<DialogTemplate (*)(), std::shared_ptr<const DialogTemplate>> cache;
    const std::lock_guard<std::recursive_mutex> lock(cacheMutex());
    // The reference stays valid even if build() adds further templates, as a std::map does not
    // move its elements. If build() throws, the entry remains null and the next call tries again.
    auto& t = cache[build];
    if (!t) {
        t = std::make_shared<const DialogTemplate>(build());
        // Entered under the same lock as the template, so another thread that gets the template
        // also finds its layout.
        cachedLayouts()[t.get()] = makeLayout(*t);
    }
    return t;
}

Dialog::~Dialog() { destroyControls(); }

namespace {
// Counts the dialogs that the user ended with OK after changing inputs in
// them, so that the dialog that opened one learns of it.
thread_local int acceptedChanges = 0;
}  // namespace

void Dialog::setTitle(std::string title) {
    if (title == this->title()) return;
    title_ = std::move(title);
    tellObservers(observers_, [this](DialogObserver& o) { o.titleChanged(*this); });
}

void Dialog::setModified(bool on) {
    if (modified_ == on) return;
    modified_ = on;
    OnModifiedChanged();
}

void Dialog::changedBy(const Control& c) {
    // Controls flagged Setting can be operated without marking the dialog as modified.
    if (!c.hasFlag(Setting)) userChanged();
}

// OnUserChanged runs for every user change, whereas OnModifiedChanged runs only when the flag
// flips. The change then climbs through changesGoTo_ from a tab page to the dialog around it.
void Dialog::userChanged() {
    setModified(true);
    OnUserChanged();
    if (changesGoTo_) changesGoTo_->userChanged();
}

void Dialog::createControl(const ControlSpec& def, std::size_t slot) {
    void* at = block_.get() + layout_->offsets[slot];
    Control* c = nullptr;
    switch (def.kind) {
        case ControlKind::Edit: c = new (at) Edit(*this, def); break;
        case ControlKind::Combo:
        case ControlKind::DropList:
            // The combo is given a reference to a list shared by the dialogs of this template;
            // sorted ones use the list that makeLayout has already put in order.
            c = new (at) Combo(*this, def, (def.flags & Sorted) ? layout_->sortedEntries[slot] : def.entries);
            break;
        case ControlKind::ListBox: c = new (at) ListBox(*this, def); break;
        case ControlKind::Static: c = new (at) Static(*this, def); break;
        case ControlKind::CheckBox: c = new (at) CheckBox(*this, def); break;
        case ControlKind::Radio: c = new (at) RadioGroup(*this, def); break;
        case ControlKind::Button: c = new (at) Button(*this, def); break;
        case ControlKind::Tab: c = new (at) TabControl(*this, def); break;
    }
    // Controls are created in slot order, so the position in controls_ equals the slot.
    // Control::slot_ and the lookups depend on it.
    controls_.push_back(c);
    c->slot_ = static_cast<std::uint32_t>(slot);
    // A list box has no shared entries. Adding them one by one through addString lets it apply
    // Sorted and keep the selection flags in step.
    if (def.kind == ControlKind::ListBox)
        for (const auto& e : def.entries) static_cast<ListBox*>(c)->addString(e);
}

namespace {

// A multiplicative hash over the values, eight bytes at a time; each text
// ends with its length so that no two sequences run together.
struct Fingerprint {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void number(std::uint64_t v) {
        // Depends on the order of the values as well as on the values. The shift feeds the high
        // bits back into the low ones, which the multiplication alone would not do.
        h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    void number(long long n) { number(static_cast<std::uint64_t>(n)); }
    void text(const std::string& s) {
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w;
            // Copied with memcpy because the text need not be aligned for an eight-byte read.
            std::memcpy(&w, s.data() + i, 8);
            number(w);
        }
        // The remaining 0 to 7 bytes are padded with zeros. An 11-byte text gives one full word,
        // one with 3 bytes and the length 11; the length also tells a text from the same text with
        // zero bytes at its end.
        std::uint64_t rest = 0;
        std::memcpy(&rest, s.data() + i, s.size() - i);
        number(rest);
        number(static_cast<std::uint64_t>(s.size()));
    }
};

}  // namespace

// Kept apart from the control's own fingerprint, so that a new selection or typed text does not
// hash a long list again. Code that changes the entries must reset entriesFingerprinted_, as
// addString and resetContent do.
std::uint64_t Combo::entriesFingerprint() const {
    if (!entriesFingerprinted_) {
        Fingerprint f;
        for (const std::string& e : entries()) f.text(e);
        f.number(static_cast<long long>(count()));
        entriesFingerprint_ = f.h;
        entriesFingerprinted_ = true;
    }
    return entriesFingerprint_;
}

namespace {

// What one control adds to the fingerprint.
std::uint64_t controlFingerprint(const Control& c) {
    Fingerprint f;
    f.number(static_cast<long long>(c.enabled()));
    switch (c.kind()) {
        case ControlKind::Edit: f.text(static_cast<const Edit&>(c).text()); break;
        case ControlKind::Combo:
        case ControlKind::DropList: {
            const auto& cb = static_cast<const Combo&>(c);
            f.number(static_cast<long long>(cb.curSel()));
            f.text(cb.text());
            f.number(cb.entriesFingerprint());
            break;
        }
        case ControlKind::ListBox: {
            const auto& lb = static_cast<const ListBox&>(c);
            for (int i = 0; i < lb.count(); ++i) {
                f.text(lb.entry(i));
                f.number(static_cast<long long>(lb.selected(i)));
            }
            f.number(static_cast<long long>(lb.count()));
            break;
        }
        case ControlKind::Static:
            if (!c.hasFlag(Result)) f.text(static_cast<const Static&>(c).text());
            break;
        case ControlKind::CheckBox:
            f.number(static_cast<long long>(static_cast<const CheckBox&>(c).checked()));
            break;
        case ControlKind::Radio:
            f.number(static_cast<long long>(static_cast<const RadioGroup&>(c).value()));
            break;
        case ControlKind::Button:
        case ControlKind::Tab: break;
    }
    return f.h;
}

}  // namespace

// Each control's share is kept until the control changes (Control::inputChanged).
std::uint64_t Dialog::inputFingerprint() const {
    // Although const, this fills caches in the dialog and its controls, so two threads must not
    // call it on one dialog at the same time.
    if (fingerprinted_) return fingerprint_;
    Fingerprint f;
    for (const Control* c : controls_) {
        if (!c->fingerprinted_) {
            c->fingerprint_ = controlFingerprint(*c);
            c->fingerprinted_ = true;
        }
        f.number(c->fingerprint_);
    }
    fingerprint_ = f.h;
    fingerprinted_ = true;
    return f.h;
}

void Dialog::clearResults() {
    for (const std::uint32_t slot : layout_->resultSlots) {
        auto& cell = static_cast<Static&>(*controls_[slot]);
        // setText notifies the observers even when nothing changes, so cells that are already
        // empty are passed over.
        if (!cell.text().empty()) cell.setText({});
    }
}

void Dialog::missingControl(int id) const {
    std::fprintf(stderr, "kavero: dialog %d has no control %d\n", template_->id, id);
    std::abort();
}

void Dialog::initDialog() {
    if (initialised_) return;
    // Set before OnInitDialog, so that a call made from within it returns at once.
    initialised_ = true;
    OnInitDialog();
    invalidate();
}

// handlers_ is sorted by event, then id. The result is the matching entry or the place to insert
// one, so callers must check which it is.
std::vector<Dialog::Handler>::iterator Dialog::handler(Event event, int id) {
    return std::lower_bound(handlers_.begin(), handlers_.end(), std::pair{event, id},
                            [](const Handler& h, const std::pair<Event, int>& key) {
                                return std::pair{h.event, h.id} < key;
                            });
}

// There is one handler per event and id; registering again replaces it. An entry holds either a
// function or a member, so the other is cleared, since dispatch prefers the member.
void Dialog::on(Event event, int id, std::function<void()> function) {
    auto it = handler(event, id);
    if (it == handlers_.end() || it->event != event || it->id != id)
        it = handlers_.insert(it, Handler{event, id, nullptr, nullptr});
    it->member = nullptr;
    it->function = std::move(function);
}

void Dialog::onMember(Event event, int id, void (Dialog::*member)()) {
    auto it = handler(event, id);
    if (it == handlers_.end() || it->event != event || it->id != id)
        it = handlers_.insert(it, Handler{event, id, nullptr, nullptr});
    it->member = member;
    it->function = nullptr;
}

// Runs the handler, if there is one, and asks for a repaint in either case.
void Dialog::dispatch(Event event, int id) {
    auto it = handler(event, id);
    if (it != handlers_.end() && it->event == event && it->id == id) {
        // A handler may change the map: run a copy.
        const auto member = it->member;
        const std::function<void()> function = member ? nullptr : it->function;
        // A dialog opened by the handler raises this count when it ends with OK after changes
        // (EndDialog). A different count afterwards means that the user changed something there,
        // which then counts as a change of this dialog too.
        const int acceptedBefore = acceptedChanges;
        if (member) (this->*member)();
        else function();
        if (acceptedChanges != acceptedBefore) userChanged();
    }
    invalidate();
}

std::string sanitizeTypedText(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

void Dialog::userType(int id, const std::string& typed) {
    const std::string text = sanitizeTypedText(typed);
    Control& c = control(id);
    if (!c.enabled()) return;
    if (auto* e = dynamic_cast<Edit*>(&c)) {
        e->setText(text);
    } else if (auto* cb = dynamic_cast<Combo*>(&c); cb && cb->editable()) {
        // setText reports a change of the text alone. Losing the selection changes the fingerprint
        // too, even when the typed text equals the selected entry.
        if (cb->sel_ != -1) cb->inputChanged();
        cb->sel_ = -1;
        cb->setText(text);
    } else {
        return;
    }
    // Before the handler runs, so that it finds the dialog already marked as modified.
    changedBy(c);
    dispatch(Event::EditChange, id);
}

void Dialog::userSelect(int id, int index) {
    Combo& cb = combo(id);
    if (!cb.enabled() || index < 0 || index >= cb.count()) return;
    // Must be determined before setCurSel. Choosing the selected entry again counts as a change if
    // other text had been typed over it; the handler is called either way.
    const bool other = index != cb.curSel() || cb.text() != cb.entry(index);
    cb.setCurSel(index);
    if (other) changedBy(cb);
    dispatch(Event::SelChange, id);
}

void Dialog::userClick(int id) {
    Control& c = control(id);
    if (!c.enabled()) return;
    if (auto* cb = dynamic_cast<CheckBox*>(&c)) {
        cb->setChecked(!cb->checked());
        changedBy(*cb);
    } else if (auto* rg = dynamic_cast<RadioGroup*>(&c)) {
        int i = rg->indexOf(id);
        if (i < 0) return;  // the group itself is no button
        // Compared before setValue overwrites the old value; clicking the chosen option again
        // calls the handler but is no change.
        if (i != rg->value()) changedBy(*rg);
        rg->setValue(i);
    } else if (!dynamic_cast<Button*>(&c)) {
        return;
    }
    // For a radio button this is the id of the clicked option, not of the group, so handlers are
    // registered per option.
    dispatch(Event::Clicked, id);
}

void Dialog::userToggleItem(int id, int index) {
    ListBox& lb = listBox(id);
    if (!lb.enabled() || index < 0 || index >= lb.count()) return;
    lb.setSelected(index, !lb.selected(index));
    changedBy(lb);
    dispatch(Event::SelChange, id);
}

void Dialog::userClickTab(int id, int index) {
    TabControl& t = tabControl(id);
    if (index < 0 || index >= static_cast<int>(t.tabs().size())) return;
    // Stored for the handler to read. The visible tab does not change here; that takes a call of
    // setVisibleTab.
    clickedTab_ = index;
    dispatch(Event::TabClick, id);
}

void Dialog::userChooseMenu(int id, int index) {
    Button& b = button(id);
    if (!b.enabled() || index < 0 || index >= static_cast<int>(b.menu().size())) return;
    // Must be set before dispatch, as the handler is given no arguments.
    chosenMenuEntry_ = index;
    dispatch(Event::MenuChoice, id);
}

void Dialog::userKey(Key key) {
    if (key == Key::Enter) OnOK();
    else OnCancel();
    invalidate();
}

std::optional<Rgb> Dialog::textColor(int) const { return std::nullopt; }
std::optional<Rgb> Dialog::backColor(int) const { return std::nullopt; }

void Dialog::EndDialog(int result) {
    ended_ = true;
    result_ = result;
    // Counted for the dispatch of the dialog that opened this one. Leaving with another result, or
    // with OK but without changes, does not mark the opener as modified.
    if (result == IDOK && modified_) ++acceptedChanges;
    tellObservers(observers_, [this, result](DialogObserver& o) { o.dialogEnded(*this, result); });
}

void Dialog::addObserver(DialogObserver* o) {
    // An observer added twice is entered once, so it is told once per change and one
    // removeObserver is enough.
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Dialog::removeObserver(DialogObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Dialog::notifyChanged(int id) {
    if (observers_.empty()) return;
    tellObservers(observers_, [this, id](DialogObserver& o) { o.controlChanged(*this, id); });
}

void Dialog::invalidate() {
    tellObservers(observers_, [this](DialogObserver& o) { o.repaint(*this); });
}

}  // namespace platform
