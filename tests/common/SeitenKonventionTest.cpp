// Messages, the input-read convention, preset lists, clipboard and zone rows.

#include <gtest/gtest.h>

#include "common/Eingabe.h"
#include "common/Meldung.h"
#include "common/Zwischenablage.h"
#include "platform/Dialog.h"
#include "platform/testing/FakePlatform.h"
#include "text/Cp1252.h"

using namespace platform;

namespace {

TEST(Meldung, TextCaptionIconAndResult) {
    FakePlatform fake;
    // The second argument sets the result, not the look of the box: true gives false back here,
    // while 105 below is passed false, returns true and still shows as an error.
    EXPECT_FALSE(Meldung(102, true, "Raumhöhe"));
    EXPECT_TRUE(Meldung(110, false, ""));
    EXPECT_TRUE(Meldung(105, false, "Simu"));
    EXPECT_TRUE(Meldung(999, false, ""));
    ASSERT_EQ(fake.boxes.size(), 4u);
    EXPECT_EQ(fake.boxes[0].text, "Ungültige Zahleneingabe in Raumhöhe");
    // An error, whatever its argument, says so by caption and icon; a hint is information.
    struct Art {
        const char* caption;
        Icon icon;
    };
    const Art erwartet[] = {
        {"Fehler", Icon::Error}, {"Hinweis", Icon::Information}, {"Fehler", Icon::Error}, {"Fehler", Icon::Error}};
    EXPECT_EQ(fake.boxes[1].text, "Bei Jahrgangsstufe für Aktivität Raumart wählen");
    EXPECT_EQ(fake.boxes[2].text, "Erst Berechnung in HygAusl durchführen");
    EXPECT_EQ(fake.boxes[3].text, "ID 999\n");
    for (std::size_t i = 0; i < fake.boxes.size(); ++i) {
        EXPECT_EQ(fake.boxes[i].caption, erwartet[i].caption) << i;
        EXPECT_EQ(fake.boxes[i].icon, erwartet[i].icon) << i;
        EXPECT_EQ(fake.boxes[i].buttons, Buttons::Ok);
    }
}

// Builds a form with edit field 1 and combo box 2. The list entries begin with their value, so the
// tests can read 450 or 600 from the entry text.
DialogTemplate formTemplate() {
    DialogTemplate t;
    Group g;
    g.rows.push_back(row("Höhe:", editDef(1)));
    g.rows.push_back(row("Zuluft:", comboDef(2, {"450 normale Außenluft", "600 verkehrsreich"})));
    t.groups.push_back(g);
    return t;
}

class Form : public Dialog {
public:
    Form() : Dialog(formTemplate()) {}
};

TEST(InputRead, NumberAtTheStartWithCommaReplaced) {
    FakePlatform fake;
    Form f;
    double v = 9;
    f.edit(1).setText("2,5 m");
    EXPECT_TRUE(readDouble(f, 1, v, "Höhe"));
    EXPECT_EQ(v, 2.5);
    f.edit(1).setText("2,5");
    // With false the comma stays, reading stops there and 2 is the result. That still counts as
    // success, since a number at the start is enough.
    EXPECT_TRUE(readDouble(f, 1, v, "Höhe", false));
    EXPECT_EQ(v, 2.0);
    EXPECT_TRUE(fake.boxes.empty());

    // One text has its number too late, the other is empty. Both fail with one message each and
    // overwrite the 9 with 0.
    for (const char* bad : {"m 2,5", ""}) {
        v = 9;
        f.edit(1).setText(bad);
        EXPECT_FALSE(readDouble(f, 1, v, "Höhe"));
        EXPECT_EQ(v, 0.0) << "the failed field stays 0";
    }
    ASSERT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.boxes[1].text, "Ungültige Zahleneingabe in Höhe");

    int n = 7;
    // An integer ends at the separator without rounding, so 5,7 gives 5, not 6.
    f.edit(1).setText("5,7");
    EXPECT_TRUE(readInt(f, 1, n, "Zeit"));
    EXPECT_EQ(n, 5);
}

TEST(PresetList, EntryEmptiesTheTextTypedTextIsKept) {
    FakePlatform fake;
    Form f;
    int idx = 5;
    std::string text = "alt";
    double value = 0;
    f.combo(2).setCurSel(0);
    EXPECT_TRUE(readDoubleText(readPreset(f, 2, idx, text), value, "Zuluft"));
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(value, 450.0);

    // Typing the exact text of an entry does not select it: the index becomes -1 and the text
    // carries the value.
    f.userType(2, "450 normale Außenluft");
    EXPECT_TRUE(readDoubleText(readPreset(f, 2, idx, text), value, "Zuluft"));
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(text, "450 normale Außenluft");
    EXPECT_EQ(value, 450.0);

    f.userType(2, "412,5 gemessen");
    readPreset(f, 2, idx, text);
    EXPECT_EQ(text, "412.5 gemessen") << "texts are kept after the comma replacement";

    showPreset(f, 2, -1, "500 typed");
    EXPECT_EQ(f.combo(2).curSel(), -1);
    EXPECT_EQ(f.combo(2).text(), "500 typed");
    // The list has entries 0 and 1. Index 7 clears the field, and the text passed along is not
    // used in its place.
    showPreset(f, 2, 7, "ignored");
    EXPECT_EQ(f.combo(2).curSel(), -1);
    EXPECT_EQ(f.combo(2).text(), "") << "an index the list lacks leaves an empty field";
    showPreset(f, 2, 1, "ignored");
    EXPECT_EQ(f.combo(2).text(), "600 verkehrsreich");
}

// A preset number: the selection, the number, the typed text; a text
// without a number leaves the record as the caller chose (0 or the value
// before) and the typed text as it was.
TEST(PresetList, PresetNumberReadsOrLeavesWhatTheCallerChose) {
    struct {
        const char* name;
        int sel;  // selected entry, or -1 for `typed`
        const char* typed;
        // Tells what value becomes when no number is found: Zero writes 0, Kept leaves the 9 set
        // below.
        FailedValue failed;
        bool comma;  // commas read as points
        bool ok;
        int idx;
        double value;
        const char* text;
    } const faelle[] = {
        {"entry", 1, "", FailedValue::Zero, true, true, 1, 600, ""},
        {"typed with comma", -1, "412,5 gemessen", FailedValue::Kept, true, true, -1, 412.5, "412.5 gemessen"},
        {"comma kept", -1, "412,5 gemessen", FailedValue::Zero, false, true, -1, 412, "412,5 gemessen"},
        {"no number, zeroed", -1, "viel", FailedValue::Zero, true, false, -1, 0, "alt"},
        {"no number, kept", -1, "viel", FailedValue::Kept, true, false, -1, 9, "alt"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        FakePlatform fake;
        Form f;
        if (fall.sel >= 0) f.combo(2).setCurSel(fall.sel);
        else f.userType(2, fall.typed);
        // The start values differ from the successful results, so the table tells written from
        // kept. The index becomes -1 even when the number fails.
        int idx = 5;
        double value = 9;
        std::string text = "alt";
        EXPECT_EQ(readPresetNumber(f, 2, idx, value, text, "Zuluft", fall.failed, fall.comma), fall.ok);
        EXPECT_EQ(idx, fall.idx);
        EXPECT_EQ(value, fall.value);
        EXPECT_EQ(text, fall.text);
        EXPECT_EQ(fake.boxTexts(), fall.ok ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Ungültige Zahleneingabe in Zuluft"});
    }
}

TEST(Clipboard, BusyClipboardIsSilentAndKeepsItsContent) {
    FakePlatform fake;
    Form f;
    InZwischenablage(f, "3.70");
    fake.clipboardBusy = true;
    InZwischenablage(f, "4.00");
    EXPECT_EQ(fake.clipboard, "3.70");
    EXPECT_TRUE(fake.boxes.empty());
}

TEST(ZoneRow, SixteenColumnsNoLineBreak) {
    // Columns count from 1. Sixteen columns need fifteen tabs: one before column 2, eight up to
    // column 10 and six after it, so empty columns keep their place.
    ZonenZeile z;
    z[1] = "01-12";
    z[2] = "Sekreteriat";
    z[10] = "x";
    EXPECT_EQ(z.text(), "01-12\tSekreteriat\t\t\t\t\t\t\t\tx\t\t\t\t\t\t");
}

TEST(Cp1252, RoundTripAndUnrepresentable) {
    const std::string all = "Möblierung ² ³ µ € „“ ß Ä";
    EXPECT_TRUE(fitsCp1252(all));
    const std::string bytes = utf8ToCp1252(all);
    // ö takes two bytes in UTF-8 but one here, so it is bytes[1]. The cast is needed because a
    // signed char would compare 0xF6 as a negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF6);
    EXPECT_EQ(cp1252ToUtf8(bytes), all);
    EXPECT_FALSE(fitsCp1252("Δp"));
    // Δ is two bytes in UTF-8 yet becomes a single question mark: the replacement counts
    // characters, not bytes.
    EXPECT_EQ(utf8ToCp1252("Δp"), "?p");
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?") << "a cut sequence is no character";
    // The length 5 keeps the zero byte and the c in the string; without it the text would end
    // after b. Tab and zero byte each become a space.
    EXPECT_EQ(sanitizeTypedText(std::string("a\tb\0c", 5)), "a b c");
}

}  // namespace
