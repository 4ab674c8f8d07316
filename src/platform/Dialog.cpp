#include "platform/Dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Collation key for sorted lists: case-insensitive, German umlauts next to
// their base letters, as the desktop's sorted lists order them.
std::string sortKey(const std::string& s) {
    std::string k;
    k.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            auto d = static_cast<unsigned char>(s[i + 1]);
            const char* repl = nullptr;
            switch (d) {
                case 0xA4:
                case 0x84: repl = "a"; break;  // ä Ä
                case 0xB6:
                case 0x96: repl = "o"; break;  // ö Ö
                case 0xBC:
                case 0x9C: repl = "u"; break;   // ü Ü
                case 0x9F: repl = "ss"; break;  // ß
                default: break;
            }
            if (repl) {
                k += repl;
                ++i;
                continue;
            }
        }
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        k += static_cast<char>(c);
    }
    return k;
}

int sortedInsert(std::vector<std::string>& v, const std::string& s) {
    const std::string key = sortKey(s);
    auto it = std::upper_bound(v.begin(), v.end(), key,
                               [](const std::string& k, const std::string& e) { return k < sortKey(e); });
    const auto at = it - v.begin();  // before the insert, which may reallocate
    v.insert(it, s);
    return static_cast<int>(at);
}

[[noreturn]] void wrongControl(int id, const char* what) {
    std::fprintf(stderr, "kavero: control %d is not a %s\n", id, what);
    std::abort();
}

bool isKind(const Control& c, const Edit*) { return c.kind() == ControlKind::Edit; }
bool isKind(const Control& c, const Combo*) {
    return c.kind() == ControlKind::Combo || c.kind() == ControlKind::DropList;
}
bool isKind(const Control& c, const ListBox*) { return c.kind() == ControlKind::ListBox; }
bool isKind(const Control& c, const Static*) { return c.kind() == ControlKind::Static; }
bool isKind(const Control& c, const CheckBox*) { return c.kind() == ControlKind::CheckBox; }
bool isKind(const Control& c, const RadioGroup*) { return c.kind() == ControlKind::Radio; }
bool isKind(const Control& c, const Button*) { return c.kind() == ControlKind::Button; }
bool isKind(const Control& c, const TabControl*) { return c.kind() == ControlKind::Tab; }

// The kind decides the class (createControl), so a kind check is a safe cast.
template <class T>
T& as(Control& c, const char* what) {
    if (!isKind(c, static_cast<const T*>(nullptr))) wrongControl(c.id(), what);
    return static_cast<T&>(c);
}

}  // namespace

// ---- Control ----

void Control::changed() { owner_.notifyChanged(id()); }

void Control::inputChanged() {
    if (properties(kind()).input || (kind() == ControlKind::Static && !hasFlag(Result))) ++owner_.inputGeneration_;
}

void Control::enable(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    inputChanged();
    changed();
}

void Control::setTooltip(std::string text) {
    tooltip_ = std::move(text);
    changed();
}

void Edit::setText(std::string text) {
    if (text != text_) inputChanged();
    text_ = std::move(text);
    changed();
}

// ---- Combo ----

Combo::Combo(Dialog& owner, const ControlSpec& def) : Control(owner, def) {
    for (const auto& e : def.entries) {
        if (hasFlag(Sorted)) sortedInsert(entries_, e);
        else entries_.push_back(e);
    }
}

void Combo::resetContent() {
    if (!entries_.empty() || sel_ != -1 || !text_.empty()) inputChanged();
    entries_.clear();
    sel_ = -1;
    text_.clear();
    changed();
}

int Combo::addString(const std::string& s) {
    inputChanged();
    int at;
    if (hasFlag(Sorted)) {
        at = sortedInsert(entries_, s);
        if (sel_ >= at) ++sel_;
    } else {
        entries_.push_back(s);
        at = count() - 1;
    }
    changed();
    return at;
}

bool Combo::setCurSel(int i) {
    bool ok = i >= 0 && i < count();
    const int sel = ok ? i : -1;
    const std::string* text = ok ? &entries_[static_cast<std::size_t>(i)] : nullptr;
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
    const int value = (v >= 0 && v < count()) ? v : -1;
    if (value != value_) inputChanged();
    value_ = value;
    changed();
}

int RadioGroup::indexOf(int optionId) const {
    const auto& r = definition().radios;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].id == optionId) return static_cast<int>(i);
    return -1;
}

void Button::setMenu(std::vector<std::string> entries) {
    menu_ = std::move(entries);
    changed();
}

// ---- TabControl ----

TabControl::TabControl(Dialog& owner, const ControlSpec& def)
    : Control(owner, def), tabs_(def.entries), pages_(def.entries.size(), nullptr) {}

void TabControl::setTabs(std::vector<std::string> tabs) {
    tabs_ = std::move(tabs);
    pages_.resize(tabs_.size(), nullptr);
    changed();
}

void TabControl::setPage(int index, Dialog* page) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    pages_[static_cast<std::size_t>(index)] = page;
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

// ---- Dialog ----

Dialog::Dialog(DialogTemplate tmpl) : Dialog(std::make_shared<const DialogTemplate>(std::move(tmpl))) {}

Dialog::Dialog(std::shared_ptr<const DialogTemplate> tmpl) : template_(std::move(tmpl)) {
    createControls(template_->groups);
    for (const auto& b : template_->buttons) createControl(b);
    std::sort(index_.begin(), index_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < index_.size(); ++i) {
        if (index_[i].first == index_[i - 1].first) {
            std::fprintf(stderr, "kavero: dialog %d: control id %d used twice\n", template_->id, index_[i].first);
            std::abort();
        }
    }
}

Control* Dialog::find(int id) const {
    auto it =
        std::lower_bound(index_.begin(), index_.end(), id, [](const auto& e, int key) { return e.first < key; });
    return (it != index_.end() && it->first == id) ? it->second : nullptr;
}

std::shared_ptr<const DialogTemplate> cachedTemplate(DialogTemplate (*build)()) {
    static std::map<DialogTemplate (*)(), std::shared_ptr<const DialogTemplate>> cache;
    auto& t = cache[build];
    if (!t) t = std::make_shared<const DialogTemplate>(build());
    return t;
}

Dialog::~Dialog() = default;

namespace {
// Counts the dialogs that the user ended with OK after changing inputs in
// them, so that the dialog that opened one learns of it.
int acceptedChanges = 0;
}  // namespace

void Dialog::setTitle(std::string title) {
    if (title == this->title()) return;
    title_ = std::move(title);
    auto obs = observers_;
    for (auto* o : obs) o->titleChanged(*this);
}

void Dialog::setModified(bool on) {
    if (modified_ == on) return;
    modified_ = on;
    OnModifiedChanged();
}

void Dialog::changedBy(const Control& c) {
    if (!c.hasFlag(Setting)) userChanged();
}

void Dialog::userChanged() {
    setModified(true);
    OnUserChanged();
    if (changesGoTo_) changesGoTo_->userChanged();
}

void Dialog::createControls(const std::vector<Group>& groups) {
    for (const auto& g : groups) {
        for (const auto& r : g.rows)
            for (const auto& c : r.cells)
                if (c.isControl) createControl(c.control);
        createControls(g.groups);
    }
}

void Dialog::createControl(const ControlSpec& def) {
    std::unique_ptr<Control> c;
    switch (def.kind) {
        case ControlKind::Edit: c = std::make_unique<Edit>(*this, def); break;
        case ControlKind::Combo:
        case ControlKind::DropList: c = std::make_unique<Combo>(*this, def); break;
        case ControlKind::ListBox: {
            auto lb = std::make_unique<ListBox>(*this, def);
            for (const auto& e : def.entries) lb->addString(e);
            c = std::move(lb);
            break;
        }
        case ControlKind::Static: c = std::make_unique<Static>(*this, def); break;
        case ControlKind::CheckBox: c = std::make_unique<CheckBox>(*this, def); break;
        case ControlKind::Radio:
            c = std::make_unique<RadioGroup>(*this, def);
            for (const auto& o : def.radios)
                if (o.id != def.id) index_.emplace_back(o.id, c.get());
            break;
        case ControlKind::Button: c = std::make_unique<Button>(*this, def); break;
        case ControlKind::Tab: c = std::make_unique<TabControl>(*this, def); break;
    }
    order_.push_back(def.id);
    index_.emplace_back(def.id, c.get());
    owned_.push_back(std::move(c));
}

namespace {

// FNV-1a over the values, each ended so that no two sequences run together.
struct Fingerprint {
    std::uint64_t h = 14695981039346656037ull;
    void byte(unsigned char b) { h = (h ^ b) * 1099511628211ull; }
    void number(long long n) {
        for (int i = 0; i < 8; ++i)
            byte(static_cast<unsigned char>(static_cast<unsigned long long>(n) >> (8 * i)));
    }
    void text(const std::string& s) {
        for (char c : s) byte(static_cast<unsigned char>(c));
        number(static_cast<long long>(s.size()));
    }
};

}  // namespace

std::uint64_t Dialog::inputFingerprint() const {
    Fingerprint f;
    for (const auto& owned : owned_) {
        const Control& c = *owned;
        f.number(c.enabled());
        switch (c.kind()) {
            case ControlKind::Edit: f.text(static_cast<const Edit&>(c).text()); break;
            case ControlKind::Combo:
            case ControlKind::DropList: {
                const auto& cb = static_cast<const Combo&>(c);
                f.number(cb.curSel());
                f.text(cb.text());
                for (const std::string& e : cb.entries()) f.text(e);
                f.number(cb.count());
                break;
            }
            case ControlKind::ListBox: {
                const auto& lb = static_cast<const ListBox&>(c);
                for (int i = 0; i < lb.count(); ++i) {
                    f.text(lb.entry(i));
                    f.number(lb.selected(i));
                }
                f.number(lb.count());
                break;
            }
            case ControlKind::Static:
                if (!c.hasFlag(Result)) f.text(static_cast<const Static&>(c).text());
                break;
            case ControlKind::CheckBox: f.number(static_cast<const CheckBox&>(c).checked()); break;
            case ControlKind::Radio: f.number(static_cast<const RadioGroup&>(c).value()); break;
            case ControlKind::Button:
            case ControlKind::Tab: break;
        }
    }
    return f.h;
}

Control& Dialog::control(int id) const {
    Control* c = find(id);
    if (!c) {
        std::fprintf(stderr, "kavero: dialog %d has no control %d\n", template_->id, id);
        std::abort();
    }
    return *c;
}

Edit& Dialog::edit(int id) const { return as<Edit>(control(id), "edit"); }
Combo& Dialog::combo(int id) const { return as<Combo>(control(id), "combo box"); }
ListBox& Dialog::listBox(int id) const { return as<ListBox>(control(id), "list box"); }
Static& Dialog::staticText(int id) const { return as<Static>(control(id), "static"); }
CheckBox& Dialog::checkBox(int id) const { return as<CheckBox>(control(id), "check box"); }
RadioGroup& Dialog::radio(int id) const { return as<RadioGroup>(control(id), "radio group"); }
Button& Dialog::button(int id) const { return as<Button>(control(id), "button"); }
TabControl& Dialog::tabControl(int id) const { return as<TabControl>(control(id), "tab control"); }

void Dialog::initDialog() {
    if (initialised_) return;
    initialised_ = true;
    OnInitDialog();
    invalidate();
}

void Dialog::on(Event event, int id, std::function<void()> handler) {
    messageMap_[{event, id}] = std::move(handler);
}

void Dialog::dispatch(Event event, int id) {
    auto it = messageMap_.find({event, id});
    if (it != messageMap_.end()) {
        auto handler = it->second;  // a handler may change the map
        const int acceptedBefore = acceptedChanges;
        handler();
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
        if (cb->sel_ != -1) cb->inputChanged();
        cb->sel_ = -1;
        cb->setText(text);
    } else {
        return;
    }
    changedBy(c);
    dispatch(Event::EditChange, id);
}

void Dialog::userSelect(int id, int index) {
    Combo& cb = combo(id);
    if (!cb.enabled() || index < 0 || index >= cb.count()) return;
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
        if (i != rg->value()) changedBy(*rg);
        rg->setValue(i);
    } else if (!dynamic_cast<Button*>(&c)) {
        return;
    }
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
    clickedTab_ = index;
    dispatch(Event::TabClick, id);
}

void Dialog::userChooseMenu(int id, int index) {
    Button& b = button(id);
    if (!b.enabled() || index < 0 || index >= static_cast<int>(b.menu().size())) return;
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
    if (result == IDOK && modified_) ++acceptedChanges;
    auto obs = observers_;
    for (auto* o : obs) o->dialogEnded(*this, result);
}

void Dialog::addObserver(DialogObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Dialog::removeObserver(DialogObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Dialog::notifyChanged(int id) {
    auto obs = observers_;
    for (auto* o : obs) o->controlChanged(*this, id);
}

void Dialog::invalidate() {
    auto obs = observers_;
    for (auto* o : obs) o->repaint(*this);
}

}  // namespace platform
