// The command-line tool's platform: boxes as lines on standard error,
// questions closed as cancelled, the clipboard kept, no files, no windows.

#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/headless/HeadlessPlatform.h"

using namespace platform;

namespace {

TEST(HeadlessPlatform, BoxesAreLinesOnStandardErrorAndClose) {
    HeadlessPlatform headless("kavero-cli");
    ASSERT_EQ(&current(), &headless);
    testing::internal::CaptureStderr();
    EXPECT_EQ(current().messageBox("Zeile 1\nZeile 2\r\nEnde", "Fehler", Icon::Error, Buttons::Ok), Answer::Ok);
    EXPECT_EQ(current().messageBox("Speichern?", "kavero-cli", Icon::Question, Buttons::YesNoCancel),
              Answer::Cancel);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fehler: Zeile 1 Zeile 2  Ende\nkavero-cli: Speichern?\n");
}

TEST(HeadlessPlatform, CollectedBoxesLeaveTogetherInOrder) {
    testing::internal::CaptureStderr();
    {
        HeadlessPlatform headless("kavero-cli");
        headless.collectMessages(true);
        current().messageBox("eins\nzwei", "Fehler", Icon::Error, Buttons::Ok);
        current().messageBox("drei", "Hinweis", Icon::Information, Buttons::Ok);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing before writeMessages";
        testing::internal::CaptureStderr();
        headless.writeMessages();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fehler: eins zwei\nHinweis: drei\n");
        testing::internal::CaptureStderr();
        current().messageBox("vier", "Fehler", Icon::Error, Buttons::Ok);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Fehler: vier\n") << "written when the platform ends";
}

TEST(HeadlessPlatform, KeepsTheClipboardAndOffersNothingElse) {
    {
        HeadlessPlatform headless("/opt/x/kavero-cli");
        EXPECT_FALSE(headless.clipboard());
        EXPECT_TRUE(current().setClipboardText("a\tb"));
        EXPECT_TRUE(current().setClipboardText("c"));
        EXPECT_EQ(headless.clipboard(), "c");
        headless.clearClipboard();
        EXPECT_FALSE(headless.clipboard());

        EXPECT_FALSE(current().openFileDialog("Kavero(*.INI)|*.INI||"));
        EXPECT_FALSE(current().saveFileDialog("Kavero(*.INI)|*.INI||"));
        EXPECT_FALSE(current().shellOpen("/opt/x/kavero-cli.pdf"));
        EXPECT_FALSE(current().showGuide());
        EXPECT_EQ(current().modulePath(), "/opt/x/kavero-cli");
        Dialog dlg{DialogTemplate{}};
        EXPECT_EQ(current().runModal(dlg), IDCANCEL);
        EXPECT_FALSE(dlg.initialised()) << "no dialog is shown";
    }
    EXPECT_FALSE(installed());
}

}  // namespace
