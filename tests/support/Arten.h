#pragma once
// One control of each kind, as a template builds it: for the tests that walk
// every kind of the kinds table (platform::kKinds).

#include "platform/Template.h"

inline platform::ControlSpec beispielControl(platform::ControlKind k, int id) {
    using namespace platform;
    switch (k) {
        case ControlKind::Edit: return editDef(id);
        case ControlKind::Combo: return comboDef(id, {"a", "b"});
        case ControlKind::DropList: return dropListDef(id, {"a", "b"});
        case ControlKind::ListBox: return listBoxDef(id);
        case ControlKind::Static: return textDef(id);
        case ControlKind::CheckBox: return checkBoxDef(id);
        case ControlKind::Radio: return radioGroupDef(id, {{id, "eins"}, {id + 1, "zwei"}});
        case ControlKind::Button: return buttonDef(id, "Knopf");
        case ControlKind::Tab: return tabControlDef(id, {"Seite"});
    }
    return {};
}
