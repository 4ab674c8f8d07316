// The dialog framework: controls, user actions, message map, observers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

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

// What the dialog may read back counts, whoever changes it; the same value
// written again and a result do not.
TEST(Dialog, InputGenerationCountsChangedValuesOnly) {
    Probe p;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"same text", [&] { p.edit(1).setText(""); }},
        {"result", [&] { p.staticText(5).setText("42"); }},
        {"same selection", [&] { p.combo(3).setCurSel(-1); }},
        {"unchecked again", [&] { p.checkBox(4).setChecked(false); }},
        {"still enabled", [&] { p.edit(1).enable(true); }},
        {"tooltip", [&] { p.edit(1).setTooltip("Hilfe"); }},
        {"click without handler change", [&] { p.userClick(10); }},
    };
    const std::uint64_t start = p.inputGeneration();
    for (const auto& [what, step] : steps) {
        step();
        EXPECT_EQ(p.inputGeneration(), start) << what;
    }
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { p.edit(1).setText("7"); }},
        {"typed", [&] { p.userType(1, "8"); }},
        {"selection", [&] { p.combo(3).setCurSel(1); }},
        {"chosen", [&] { p.combo(2).setCurSel(0); }},
        {"its own text typed", [&] { p.userType(2, p.combo(2).text()); }},
        {"entry", [&] { p.combo(2).addString("neu"); }},
        {"check", [&] { p.userClick(4); }},
        {"radio", [&] { p.radio(20).setValue(1); }},
        {"list", [&] { p.listBox(6).addString("x"); }},
        {"list selection", [&] { p.listBox(6).setSelected(0, true); }},
        {"disabled", [&] { p.edit(1).enable(false); }},
    };
    for (const auto& [what, step] : changes) {
        const std::uint64_t before = p.inputGeneration();
        const std::uint64_t fingerprintBefore = p.inputFingerprint();
        step();
        EXPECT_GT(p.inputGeneration(), before) << what;
        EXPECT_NE(p.inputFingerprint(), fingerprintBefore) << what;
    }
    // The fingerprint tells values that came back from values that changed.
    const std::uint64_t now = p.inputFingerprint();
    p.edit(1).enable(true);
    p.edit(1).enable(false);
    p.combo(3).resetContent();
    p.combo(3).addString("a");
    p.combo(3).addString("b");
    p.combo(3).setCurSel(1);
    EXPECT_EQ(p.inputFingerprint(), now);
    p.combo(3).setCurSel(0);
    EXPECT_NE(p.inputFingerprint(), now);
}

// A field knows the number it shows only until its text is set otherwise:
// a typed "20.00" must become "20.0" again when 20 is shown with one decimal.
TEST(Edit, KnowsTheNumberItShowsUntilTheTextIsSetOtherwise) {
    Probe p;
    Edit& e = p.edit(1);
    e.setNumber(20.0, 1, "20.0");
    EXPECT_TRUE(e.showsNumber(20.0, 1));
    EXPECT_FALSE(e.showsNumber(20.0, 2));
    EXPECT_FALSE(e.showsNumber(20.000001, 1)) << "the same text, another number";
    e.setNumber(0.0, 1, "0.0");
    EXPECT_FALSE(e.showsNumber(-0.0, 1));
    const std::pair<const char*, std::function<void()>> forget[] = {
        {"typed", [&] { p.userType(1, "20.00"); }},
        {"set", [&] { e.setText("20.0"); }},
    };
    for (const auto& [what, step] : forget) {
        e.setNumber(20.0, 1, "20.0", 20.0);
        EXPECT_EQ(e.textReadsAs(), 20.0);
        step();
        EXPECT_FALSE(e.showsNumber(20.0, 1)) << what;
        EXPECT_FALSE(e.textReadsAs()) << what << ": a typed text is read, not remembered";
    }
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
    EXPECT_EQ(c.text(), "gemessen 1  2 \x7f")
        << "a typed tab, line break or other control character becomes a blank";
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

namespace {

// A dialog with a tab whose page is a Probe; "Go" on the page opens another
// Probe, which the script changes (or not) and ends.
DialogTemplate hostTemplate() {
    DialogTemplate t;
    t.id = 501;
    t.groups.push_back(Group{"", {controlRow(tabControlDef(30, {"Seite"}))}, {}, 0});
    return t;
}

class Host : public Dialog {
public:
    Host() : Dialog(hostTemplate()) { tabControl(30).setPage(0, &page); }
    Probe page;
    int modifiedChanges = 0;

protected:
    void OnModifiedChanged() override { ++modifiedChanges; }
};

}  // namespace

TEST(Modified, OnlyTheUsersChangesCountAndReachTheDialogOfTheTab) {
    struct Case {
        const char* what;
        std::function<void(Probe&)> act;
        bool changes;
    };
    const Case cases[] = {
        {"typing", [](Probe& p) { p.userType(1, "2,5"); }, true},
        {"typing into a combo", [](Probe& p) { p.userType(2, "x"); }, true},
        {"choosing another entry", [](Probe& p) { p.userSelect(3, 1); }, true},
        {"choosing the entry shown",
         [](Probe& p) {
             p.combo(3).setCurSel(1);
             p.userSelect(3, 1);
         },
         false},
        {"a check box", [](Probe& p) { p.userClick(4); }, true},
        {"another radio button", [](Probe& p) { p.userClick(21); }, true},
        {"the radio button checked",
         [](Probe& p) {
             p.radio(20).setValue(1);
             p.userClick(21);
         },
         false},
        {"a list entry", [](Probe& p) { p.userToggleItem(6, 0); }, true},
        {"a button", [](Probe& p) { p.userClick(10); }, false},
        {"Enter", [](Probe& p) { p.userKey(Key::Enter); }, false},
        {"a disabled field",
         [](Probe& p) {
             p.control(1).enable(false);
             p.userType(1, "9");
         },
         false},
        {"what the program writes",
         [](Probe& p) {
             p.edit(1).setText("7");
             p.combo(2).setCurSel(0);
             p.checkBox(4).setChecked(true);
             p.staticText(5).setText("1.0");
         },
         false},
    };
    for (const Case& c : cases) {
        Probe p;
        p.listBox(6).addString("a");
        c.act(p);
        EXPECT_EQ(p.modified(), c.changes) << c.what;

        Host host;
        host.page.listBox(6).addString("a");
        c.act(host.page);
        EXPECT_EQ(host.modified(), c.changes) << c.what << " on a page";
    }

    // Once cleared, the next change counts again.
    Host host;
    host.page.userType(1, "1");
    host.setModified(false);
    host.page.userType(1, "2");
    EXPECT_TRUE(host.modified());
    EXPECT_EQ(host.modifiedChanges, 3);
}

// Its "Go" runs another dialog from inside the page's handler.
struct Opener : Probe {
    Opener() { onClicked(10, &Opener::Open); }
    void Open() {
        Probe other;
        platform::current().runModal(other);
    }
};

TEST(Modified, ADialogAcceptedAfterAChangeChangesTheOneThatOpenedIt) {
    FakePlatform fake;
    struct Case {
        const char* what;
        bool change;
        int end;
        bool changes;
    };
    for (const Case& c :
         {Case{"changed and OK", true, IDOK, true}, Case{"changed and cancelled", true, IDCANCEL, false},
          Case{"OK alone", false, IDOK, false}}) {
        fake.modalScript = [&](Dialog& d) {
            if (c.change) d.userType(1, "3");
            d.EndDialog(c.end);
        };
        Host host;
        Opener opener;
        host.tabControl(30).setPage(0, &opener);
        opener.userClick(10);
        EXPECT_EQ(opener.modified(), c.changes) << c.what;
        EXPECT_EQ(host.modified(), c.changes) << c.what;
    }
}
