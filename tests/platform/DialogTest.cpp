// The dialog framework: controls, user actions, message map, observers.

#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/testing/FakePlatform.h"

using namespace platform;

namespace {

DialogTemplate probeTemplate() {
    DialogTemplate t;
    t.id = 500;
    Group g;
    g.rows.push_back(row("Text:", editDef(1, RightAlign)));
    g.rows.push_back(row("Liste:", comboDef(2, {"lin Linear", "max  Maximum", "log Logarithmisch"}, Sorted)));
    g.rows.push_back(row("Fest:", dropListDef(3, {"a", "b"})));
    g.rows.push_back(Row{{cell(checkBoxDef(4)), cell(resultDef(5, Bold))}});
    g.rows.push_back(Row{{cell(radioGroupDef(20, {{20, "eins"}, {21, "zwei"}}))}});
    g.rows.push_back(Row{{cell(listBoxDef(6))}});
    t.groups.push_back(g);
    t.buttons.push_back(buttonDef(10, "&Go"));
    return t;
}

class Probe : public Dialog {
public:
    Probe() : Dialog(probeTemplate()) {
        onClicked(10, &Probe::OnGo);
        onSelChange(2, &Probe::OnPick);
        onClicked(4, &Probe::OnCheck);
        onClicked(21, &Probe::OnRadio);
    }
    std::vector<std::string> log;
    bool okPressed = false;

private:
    void OnGo() { log.push_back("go"); }
    void OnPick() { log.push_back("pick " + std::to_string(combo(2).curSel())); }
    void OnCheck() { log.push_back(checkBox(4).checked() ? "checked" : "unchecked"); }
    void OnRadio() { log.push_back("radio " + std::to_string(radio(20).value())); }
    void OnOK() override { okPressed = true; }
};

TEST(Combo, SortedInsertIsCaseInsensitiveAndUmlautAware) {
    Probe p;
    auto& c = p.combo(2);
    EXPECT_EQ(c.entries(), (std::vector<std::string>{"lin Linear", "log Logarithmisch", "max  Maximum"}));
    EXPECT_EQ(c.addString("Lüftung"), 2);  // lin < Lüftung (ü as u) < max
    EXPECT_EQ(c.addString("Umkleideraum"), 4);
    EXPECT_EQ(c.addString("aaa"), 0);
}

TEST(Combo, SelectionAndTextFollowEachOther) {
    Probe p;
    auto& c = p.combo(2);
    EXPECT_TRUE(c.setCurSel(1));
    EXPECT_EQ(c.text(), "log Logarithmisch");
    EXPECT_FALSE(c.setCurSel(7));
    EXPECT_EQ(c.curSel(), -1);
    EXPECT_EQ(c.text(), "");

    p.userSelect(2, 2);
    EXPECT_EQ(c.text(), "max  Maximum");
    p.userType(2, "gemessen\t1\r\n2\x1f\x7f");
    EXPECT_EQ(c.curSel(), -1) << "typing leaves no selection";
    EXPECT_EQ(c.text(), "gemessen 1  2 \x7f") << "a typed tab, line break or other control character becomes a blank";
    EXPECT_EQ(c.count(), 3) << "a typed text is no entry";

    auto& d = p.combo(3);
    p.userType(3, "x");
    EXPECT_EQ(d.text(), "") << "a drop list has no edit part";
    c.resetContent();
    EXPECT_EQ(c.count(), 0);
    EXPECT_EQ(c.curSel(), -1);
}

TEST(UserActions, DispatchThroughTheMessageMap) {
    Probe p;
    p.userClick(10);
    p.userSelect(2, 1);
    p.userClick(4);
    p.userClick(4);
    p.userClick(21);
    EXPECT_EQ(p.log, (std::vector<std::string>{"go", "pick 1", "checked", "unchecked", "radio 1"}));
    EXPECT_EQ(p.radio(21).value(), 1) << "a radio button's id finds its group";

    p.control(10).enable(false);
    p.userClick(10);
    p.control(1).enable(false);
    p.userType(1, "ignored");
    EXPECT_EQ(p.log.size(), 5u) << "disabled controls take no user action";
    EXPECT_EQ(p.edit(1).text(), "");

    p.userKey(Key::Enter);
    EXPECT_TRUE(p.okPressed);
}

TEST(ListBox, MultipleSelectionByToggling) {
    Probe p;
    auto& l = p.listBox(6);
    l.addString("a");
    l.addString("b");
    l.addString("c");
    p.userToggleItem(6, 0);
    p.userToggleItem(6, 2);
    p.userToggleItem(6, 0);
    EXPECT_EQ(l.selectedIndices(), std::vector<int>{2});
}

struct Recorder : DialogObserver {
    std::vector<int> changed;
    int repaints = 0;
    int ended = -1;
    void controlChanged(Dialog&, int id) override { changed.push_back(id); }
    void repaint(Dialog&) override { ++repaints; }
    void dialogEnded(Dialog&, int result) override { ended = result; }
};

TEST(Observers, SeeEveryChangeARepaintAfterEachEventAndTheEnd) {
    Probe p;
    Recorder r;
    p.addObserver(&r);
    p.staticText(5).setText("155.4");
    p.control(2).setTooltip("Hinweis");
    p.userClick(10);
    EXPECT_EQ(r.changed, (std::vector<int>{5, 2}));
    EXPECT_EQ(r.repaints, 1);
    p.EndDialog(IDOK);
    EXPECT_EQ(r.ended, IDOK);
    EXPECT_TRUE(p.staticText(5).bold());
    EXPECT_TRUE(p.edit(1).hasFlag(RightAlign));
    p.removeObserver(&r);
    p.staticText(5).setText("x");
    EXPECT_EQ(r.changed.size(), 2u);
}

TEST(FakePlatform, RunsModalDialogsFromItsScript) {
    FakePlatform fake;
    Probe p;
    fake.modalScript = [](Dialog& d) { d.EndDialog(IDOK); };
    EXPECT_EQ(current().runModal(p), IDOK);
    EXPECT_TRUE(p.initialised());
    fake.modalScript = nullptr;
    EXPECT_EQ(current().runModal(p), IDCANCEL);
    fake.answers = {Answer::Yes};
    EXPECT_EQ(current().messageBox("?", "K", Icon::Question, Buttons::YesNoCancel), Answer::Yes);
    EXPECT_EQ(current().messageBox("?", "K", Icon::Question, Buttons::YesNoCancel), Answer::Cancel);
}

}  // namespace
