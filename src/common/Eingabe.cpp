#include "common/Eingabe.h"

#include "common/Meldung.h"
#include "common/Zahlen.h"
#include "platform/Dialog.h"

std::string fieldText(const platform::Dialog& dlg, int id) {
    using platform::ControlKind;
    const auto& c = dlg.control(id);
    switch (c.kind()) {
        case ControlKind::Edit: return dlg.edit(id).text();
        case ControlKind::Combo:
        case ControlKind::DropList: return dlg.combo(id).text();
        case ControlKind::Static: return dlg.staticText(id).text();
        default: return {};
    }
}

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
    std::string text = fieldText(dlg, id);
    if (replaceComma) text = commaToPoint(std::move(text));
    return readDoubleText(text, field, name);
}

bool readInt(const platform::Dialog& dlg, int id, int& field, std::string_view name, bool replaceComma) {
    std::string text = fieldText(dlg, id);
    if (replaceComma) text = commaToPoint(std::move(text));
    return readIntText(text, field, name);
}

std::string readPreset(const platform::Dialog& dlg, int id, int& index, std::string& text, bool replaceComma) {
    std::string t = fieldText(dlg, id);
    if (replaceComma) t = commaToPoint(std::move(t));
    index = dlg.combo(id).curSel();
    if (index < 0) text = t;
    else text.clear();
    return t;
}

void showPreset(platform::Dialog& dlg, int id, int index, const std::string& text) {
    auto& cb = dlg.combo(id);
    cb.setCurSel(index);
    if (index < 0) cb.setText(text);
}
