#include "common/Eingabe.h"

#include <algorithm>

#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "platform/Dialog.h"

namespace {

const std::string kKeinText;

// The text of a field as it stands, without a copy.
const std::string& textOf(const platform::Dialog& dlg, int id) {
    using platform::ControlKind;
    const platform::Control& c = dlg.control(id);
    switch (c.kind()) {
        case ControlKind::Edit: return static_cast<const platform::Edit&>(c).text();
        case ControlKind::Combo:
        case ControlKind::DropList: return static_cast<const platform::Combo&>(c).text();
        case ControlKind::Static: return static_cast<const platform::Static&>(c).text();
        case ControlKind::ListBox:
        case ControlKind::CheckBox:
        case ControlKind::Radio:
        case ControlKind::Button:
        case ControlKind::Tab: break;
    }
    return kKeinText;
}

}  // namespace

std::string fieldText(const platform::Dialog& dlg, int id) { return textOf(dlg, id); }

bool readDoubleText(const std::string& text, double& field, std::string_view name) {
    field = 0;
    auto v = leadingDouble(text);
    if (!v) return Meldung(102, true, name);
    field = *v;
    return true;
}

bool readIntText(const std::string& text, int& field, std::string_view name) {
    field = 0;
    auto v = leadingInt(text);
    if (!v) return Meldung(102, true, name);
    field = *v;
    return true;
}

bool readDouble(const platform::Dialog& dlg, int id, double& field, std::string_view name, bool replaceComma) {
    // A field showing a number knows what its text reads as.
    const platform::Control& c = dlg.control(id);
    if (c.kind() == platform::ControlKind::Edit)
        if (const std::optional<double> v = static_cast<const platform::Edit&>(c).textReadsAs()) {
            field = *v;
            return true;
        }
    const std::string& text = textOf(dlg, id);
    if (replaceComma && text.find(',') != std::string::npos)
        return readDoubleText(commaToPoint(text), field, name);
    return readDoubleText(text, field, name);
}

bool readInt(const platform::Dialog& dlg, int id, int& field, std::string_view name, bool replaceComma) {
    const std::string& text = textOf(dlg, id);
    if (replaceComma && text.find(',') != std::string::npos) return readIntText(commaToPoint(text), field, name);
    return readIntText(text, field, name);
}

namespace {

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

bool sameWords(std::string_view a, std::string_view b) {
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return klein(x) == klein(y); });
}

// An entry's words behind its leading number.
std::string_view entryWords(std::string_view entry) {
    std::size_t i = 0;
    if (leadingDouble(entry)) {
        i = entry.find(' ');
        if (i == std::string_view::npos) return {};
    }
    return trimmed(entry.substr(i));
}

}  // namespace

bool selectNamedPreset(platform::Dialog& dlg, int id) {
    platform::Combo& c = dlg.combo(id);
    if (c.curSel() >= 0) return false;
    const std::string typed = commaToPoint(c.text());
    if (leadingDouble(typed)) return false;
    const std::string_view words = trimmed(typed);
    if (words.empty()) return false;
    for (int i = 0; i < c.count(); ++i) {
        if (sameWords(entryWords(c.entry(i)), words)) {
            c.setCurSel(i);
            return true;
        }
    }
    return false;
}

std::string readPreset(const platform::Dialog& dlg, int id, int& index, std::string& text, bool replaceComma) {
    std::string t = fieldText(dlg, id);
    if (replaceComma) t = commaToPoint(std::move(t));
    index = dlg.combo(id).curSel();
    if (index < 0) text = t;
    else text.clear();
    return t;
}

bool readPresetNumber(const platform::Dialog& dlg, int id, int& index, double& value, std::string& text,
                      std::string_view name, FailedValue failed, bool replaceComma) {
    std::string t = fieldText(dlg, id);
    if (replaceComma) t = commaToPoint(std::move(t));
    index = dlg.combo(id).curSel();
    const auto v = leadingDouble(t);
    if (!v) {
        if (failed == FailedValue::Zero) value = 0;
        return Meldung(102, true, name);
    }
    value = *v;
    if (index < 0) text = std::move(t);
    else text.clear();
    return true;
}

void showPreset(platform::Dialog& dlg, int id, int index, const std::string& text) {
    auto& cb = dlg.combo(id);
    cb.setCurSel(index);
    if (index < 0) cb.setText(text);
}
