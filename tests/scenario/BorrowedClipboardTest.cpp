// The commands that copy the selection of the application the user works in to read it (the Calc
// Sheet's buttons and the paragraph sort) borrow the clipboard: afterwards it holds again everything
// the user had copied, in every format, and the borrowed copy never becomes a clip.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "ui/frmZarozuv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString HtmlFormat = QStringLiteral("text/html");
const QString PictureFormat = QStringLiteral("image/png");
const QString FilesFormat = QStringLiteral("text/uri-list");

// Field 1 = 2: the Calc Sheet's buttons are shown; field 11 = 1: Ctrl + C's are kept as clips.
QByteArray Line() {
    return FixtureSettingsLine({{1, "2"}, {11, "1"}});
}

} // namespace

TEST(BorrowedClipboard, EveryCommandThatCopiesTheSelectionPutsTheUsersClipboardBack) {
    using enum MainWindowEvent;
    const struct {
        const char* Name;
        std::function<void(SimClipboard&)> Fill;
    } clipboards[] = {
        {"text", [](SimClipboard& c) { c.SetText(QStringLiteral("the user's copy")); }},
        {"text, HTML and a picture",
         [](SimClipboard& c) {
             c.SetText(QStringLiteral("the user's copy"));
             c.AddFormat(HtmlFormat, "<b>the user's copy</b>");
             c.AddFormat(PictureFormat, QByteArray("\x89PNG picture", 12));
         }},
        {"files", [](SimClipboard& c) { c.AddFormat(FilesFormat, "file:///home/ann/plan.txt\r\n"); }},
        {"nothing", [](SimClipboard& c) { c.Clear(); }},
    };
    const struct {
        MainWindowEvent Command;
        const char* Document; // all of it selected
        const char* Result;
    } commands[] = {
        {cmdCCPaste_Click, "Rent 500 Food 200", "Rent 500 Food 200 = 700.00"},
        {cmdSelectCalc_Click, ": a 2 {} b 3 {}", ": a 2 {2.00} b 3 {3.00}5.00"},
        {cmdDisplay_Click, ": Apples 3*0.5 |\nTotal = ", "Apples 3       1.50\nTotal = 1.50"},
        {mnuSortIncr_Click, "pear\nApple", "Apple\npear"},
        {mnuSortDecr_Click, "Apple\npear", "pear\nApple"},
        {cmdCCPaste_Click, "", ""}, // nothing selected
        {mnuSortIncr_Click, "", ""},
    };
    for (const auto& clipboard : clipboards) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(clipboard.Name) + ", " + std::string(NameOf(command.Command)) + ", \"" +
                         command.Document + "\"");
            ProgramHarness harness;
            harness.WriteFile("DOrArure.dta", FixtureDatabase(Line()));
            ASSERT_TRUE(harness.Start());
            SimApplication& editor = harness.Desktop.Application(harness.Editor);
            clipboard.Fill(harness.Desktop.Clipboard());
            const ClipboardSnapshot before = harness.Desktop.Clipboard().Content();
            const QString document = QString::fromUtf8(command.Document);
            editor.SetText(document);
            editor.Select(0, static_cast<int>(document.size()));

            harness.App->MainWindow().Events().Raise(command.Command);
            harness.RunPasses(3);

            EXPECT_EQ(editor.Text(), QString::fromUtf8(command.Result));
            EXPECT_EQ(harness.Desktop.Clipboard().Content().Formats, before.Formats);
            EXPECT_TRUE(harness.App->Clips.Clips().empty());
        }
    }
}
