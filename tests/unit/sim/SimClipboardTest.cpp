/*
 * Checks the simulated clipboard as the program sees it through Platform. A saved snapshot keeps
 * every format, restoring puts them all back, and restoring an empty snapshot empties the
 * clipboard. A clipboard set to fail refuses every access and keeps its content.
 */
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

class SimClipboardTest : public ::testing::Test {
protected:
    SimDesktop Desktop;
    Platform& Program = Desktop.Platform();
    // An arbitrary byte payload, stored under the image/png format to stand for non-text content.
    const QByteArray Png = QByteArrayLiteral("\x89PNG\r\n");
};

TEST_F(SimClipboardTest, SaveAndRestoreKeepEveryFormat) {
    Desktop.Clipboard().SetText(QStringLiteral("café"));
    Desktop.Clipboard().AddFormat(QStringLiteral("image/png"), Png);
    const ClipboardSnapshot saved = Program.SaveClipboard();
    ASSERT_EQ(saved.Formats.size(), 2U);

    // Setting text replaces the whole content with a single format, so the snapshot is the only
    // way back to both formats.
    EXPECT_TRUE(Program.SetClipboardText(QStringLiteral("word")));
    EXPECT_EQ(Desktop.Clipboard().Content().Formats.size(), 1U);
    EXPECT_TRUE(Program.RestoreClipboard(saved));
    EXPECT_EQ(Program.GetClipboardText(), QStringLiteral("café"));
    EXPECT_TRUE(Desktop.Clipboard().HasFormat(QStringLiteral("image/png")));

    EXPECT_TRUE(Program.RestoreClipboard({}));
    EXPECT_TRUE(Desktop.Clipboard().Content().IsEmpty());
}

TEST_F(SimClipboardTest, ImageOnlyClipboardHasNoText) {
    Desktop.Clipboard().SetContent({{{QStringLiteral("image/png"), Png}}});
    EXPECT_EQ(Program.GetClipboardText(), QString());
}

// While failing, reads return empty and every write returns false.
TEST_F(SimClipboardTest, FailingAccessesChangeNothingAndReadEmpty) {
    Desktop.Clipboard().SetText(QStringLiteral("mine"));
    Desktop.Clipboard().SetFailing(true);
    EXPECT_EQ(Program.GetClipboardText(), QString());
    EXPECT_TRUE(Program.SaveClipboard().IsEmpty());
    EXPECT_FALSE(Program.ClearClipboard());
    EXPECT_FALSE(Program.SetClipboardText(QStringLiteral("other")));
    EXPECT_FALSE(Program.RestoreClipboard({}));
    EXPECT_EQ(Desktop.Clipboard().Text(), QStringLiteral("mine"));
}

} // namespace
