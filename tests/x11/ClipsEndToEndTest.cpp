// The clips and the commands that borrow the clipboard, on a real X server, following the README and
// the manual: CCPaste on a selection in a real editor (a Qt one and a Tk one), the paragraph sort, and
// the clip menu's clicks and Alt + P right after Ctrl + C. The user's clipboard, in all its formats,
// is what it was afterwards.

#include "AccessibleProgramFixture.h"
#include "ChildProcess.h"
#include "ProgramUnderTest.h"
#include "WaitFor.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <X11/keysym.h>

namespace x11test {
namespace {

const QString HtmlFormat = QStringLiteral("text/html");
const QString TextFormat = QStringLiteral("text/plain");
const QString PictureFormat = QStringLiteral("image/png");

QByteArray PngPicture() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A Tk text widget, the editor whose Right arrow on a selection moves one character past the caret
// instead of to the selection's end. It writes its whole text to the file named first on its command
// line, anew every 50 ms.
constexpr char TkEditorScript[] = R"(
set statePath [lindex $argv 0]
wm title . "Tk editor"
text .t -width 60 -height 10
pack .t
focus -force .t
proc report {} {
    set f [open $::statePath.part w]
    fconfigure $f -encoding utf-8 -translation lf
    puts -nonewline $f [.t get 1.0 end-1c]
    close $f
    file rename -force $::statePath.part $::statePath
    after 50 report
}
after 50 report
)";

class ClipsEndToEndTest : public AccessibleProgramFixture {
protected:
    // With the Calc Sheet's buttons shown ("Use CalcSheet", bit 2 of the first field).
    void ShowCalcSheetButtons() {
        ASSERT_TRUE(ReplaceSettingsField(folder_.path() + QStringLiteral("/DOrArure.dta"), 1, "2"));
    }

    // The user's own copy on the clipboard, made by another application (this test) in three formats.
    ClipboardSnapshot UsersCopy() const {
        ClipboardSnapshot copy;
        copy.Formats = {{TextFormat, QByteArray("the user's own copy")},
                        {HtmlFormat, QByteArray("<b>the user's own copy</b>")},
                        {PictureFormat, PngPicture()}};
        return copy;
    }
    // The clipboard holds the user's copy in each of its formats, whoever offers it now.
    void ExpectUsersCopy(const char* after) {
        bool same = false;
        ClipboardSnapshot now;
        WaitFor(
            [&] {
                now = Platform().SaveClipboard();
                const auto data = [&now](const QString& format) {
                    for (const auto& [type, bytes] : now.Formats)
                        if (type == format)
                            return bytes;
                    return QByteArray();
                };
                same = data(TextFormat) == "the user's own copy" &&
                       data(HtmlFormat) == "<b>the user's own copy</b>" &&
                       QImage::fromData(data(PictureFormat), "PNG") == QImage::fromData(PngPicture(), "PNG");
                return same;
            },
            Pump());
        EXPECT_TRUE(same) << "after " << after << " the clipboard holds " << now.Formats.size()
                          << " formats, text \"" << Platform().GetClipboardText().toStdString() << "\"";
    }

    QByteArray ClipFile() const {
        QFile file(folder_.path() + QStringLiteral("/VEVadar.dta"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void ExpectClipFile(const QByteArray& contents) {
        EXPECT_TRUE(WaitFor([&] { return ClipFile() == contents; }, Pump())) << ClipFile().toStdString();
    }

    // Clicks, with a pointer button, the line of the clip menu that begins with `line`. Qt's plain text
    // box places every character on its first line for the accessibility bus, so the line is found by
    // its number below the first, one line's height apart, after the box's document margin.
    void ClickMenuLine(const Accessible& menu, const QString& line, unsigned int button) {
        constexpr int DocumentMargin = 4;
        const QString text = tree_->Text(menu).value_or(QString());
        const qsizetype start = text.indexOf(QLatin1Char('\n') + line) + 1;
        ASSERT_GT(start, 0) << line.toStdString() << " is not in the menu: " << text.toStdString();
        const auto first = tree_->CharacterExtents(menu, static_cast<int>(start));
        ASSERT_TRUE(first && first->height() > 0) << "no place for " << line.toStdString();
        const auto lineNumber = static_cast<int>(text.left(start).count(QLatin1Char('\n')));
        const int y = first->top() + DocumentMargin + lineNumber * first->height() + first->height() / 2;
        user_->ClickAt(first->center().x() + 10, y, button);
    }
    // Waits for the question, then answers it with the button of that caption.
    void Answer(const QString& question, const QString& button) {
        EXPECT_TRUE(tree_->WaitUntilShowing(AccessibleRole::Label, question)) << question.toStdString();
        ASSERT_NO_FATAL_FAILURE(Press(AccessibleRole::PushButton, button));
        EXPECT_TRUE(WaitFor([&] { return !tree_->Find(AccessibleRole::Label, question); }, Pump()));
    }
};

// The manual: "Select text in any document and click CCPaste: Zadeduza copies it, calculates it and
// types the result back." Then "Edit → Sort Selection by Paragraph ... sorts the lines of the
// selected text and types them back." What the user had copied before is on the clipboard again.
TEST_F(ClipsEndToEndTest, CCPasteAndTheSortTypeTheirResultAndLeaveTheUsersClipboard) {
    ASSERT_NO_FATAL_FAILURE(ShowCalcSheetButtons());
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    ASSERT_TRUE(Platform().RestoreClipboard(UsersCopy()));
    user_->Type(QStringLiteral("Fuel 60\nNotes after."));
    ExpectTargetText(QStringLiteral("Fuel 60\nNotes after."));

    // The first line with its line break: Ctrl + Home, Shift + Down.
    user_->Tap(XK_Home, XK_Control_L);
    user_->Tap(XK_Down, XK_Shift_L);
    ASSERT_NO_FATAL_FAILURE(Press(AccessibleRole::PushButton, QStringLiteral("CCPaste")));
    ExpectTargetText(QStringLiteral("Fuel 60 = 60.00\nNotes after."));
    ExpectUsersCopy("CCPaste");

    user_->TapWithControl(XK_a);
    ASSERT_NO_FATAL_FAILURE(
        Press(AccessibleRole::MenuItem, QStringLiteral("Sort Selection by Paragraph, Decreasing")));
    ExpectTargetText(QStringLiteral("Notes after.\nFuel 60 = 60.00"));
    ExpectUsersCopy("the sort");
    // The borrowed copies are no clips.
    EXPECT_FALSE(ClipFile().contains("Fuel"));
}

// In a Tk text a Right arrow on a selection moves one character past the caret: the total must
// still land at the selection's end.
TEST_F(ClipsEndToEndTest, CCPasteInATkEditorPutsTheTotalAtTheEndOfTheSelection) {
    ASSERT_TRUE(ProgramInstalled("wish")) << "Tk's wish is missing: scripts/install-packages.sh installs it";
    ASSERT_NO_FATAL_FAILURE(ShowCalcSheetButtons());
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    QTemporaryDir tkFolder;
    ASSERT_TRUE(tkFolder.isValid());
    const QString script = tkFolder.filePath(QStringLiteral("editor.tcl"));
    const QString state = tkFolder.filePath(QStringLiteral("text"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(TkEditorScript);
    }
    QProcess tk;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(DisplayName()));
    tk.setProcessEnvironment(environment);
    tk.start(QStringLiteral("wish"), {script, state});
    const auto tkText = [&state] {
        QFile file(state);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(none)");
    };
    ASSERT_TRUE(WaitFor([&] { return tkText().isEmpty(); }, Pump())) << "the Tk editor did not start";
    user_ = std::make_unique<SimulatedUser>(DisplayName(), Pump(), std::chrono::milliseconds(40));
    ASSERT_TRUE(user_->Connected());

    user_->Type(QStringLiteral("2+3\ntotal\nend"));
    EXPECT_TRUE(
        WaitFor([&] { return tkText() == QStringLiteral("2+3\ntotal\nend"); }, Pump(), TypingTimeoutMs))
        << tkText().toStdString();
    // "2+3", the line break and "total": Ctrl + Home, Shift + Down, Shift + End.
    user_->Tap(XK_Home, XK_Control_L);
    user_->Tap(XK_Down, XK_Shift_L);
    user_->Tap(XK_End, XK_Shift_L);
    ASSERT_NO_FATAL_FAILURE(Press(AccessibleRole::PushButton, QStringLiteral("CCPaste")));
    EXPECT_TRUE(WaitFor([&] { return tkText() == QStringLiteral("2+3\ntotal = 5.00\nend"); }, Pump(),
                        TypingTimeoutMs))
        << tkText().toStdString();
    tk.terminate();
    tk.waitForFinished(5000);
}

// The README: "every Ctrl + C and Ctrl + X in any application keeps the copied text ... "MPaste" or
// Alt + P shows them over the display box: a click types one into the application you were in ... a
// right click deletes it." The box is ticked for a new user; Alt + P right after Ctrl + C shows the
// menu; a right click asks about its clip at once and leaves nothing for the next click.
TEST_F(ClipsEndToEndTest, TheClipMenuAfterCtrlCAltPAndItsClicks) {
    ASSERT_NO_FATAL_FAILURE(StartProgramAndTarget());
    const auto menu = tree_->Find(AccessibleRole::Text, QStringLiteral("Clip menu"));
    ASSERT_TRUE(menu) << "the clip menu's box is not there";
    user_->Type(QStringLiteral("old stone"));
    ExpectTargetText(QStringLiteral("old stone"));
    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);
    ExpectClipFile("Clips::old stone|#|\r\n");
    user_->Type(QStringLiteral("green river"));
    ExpectTargetText(QStringLiteral("green river"));
    user_->TapWithControl(XK_a);
    user_->TapWithControl(XK_c);
    ExpectClipFile("Clips::old stone|#|green river|#|\r\n");

    user_->Tap(XK_p, XK_Alt_L);
    EXPECT_TRUE(WaitFor([&] { return tree_->Showing(*menu); }, Pump())) << "the clip menu is not up";
    ASSERT_NO_FATAL_FAILURE(ClickMenuLine(*menu, QStringLiteral("green river"), 3));
    ASSERT_NO_FATAL_FAILURE(
        Answer(QStringLiteral("Do you want to delete the clip \"green river\"?"), QStringLiteral("No")));
    ASSERT_NO_FATAL_FAILURE(ClickMenuLine(*menu, QStringLiteral("»Clear list"), 1));
    ASSERT_NO_FATAL_FAILURE(Answer(
        QStringLiteral("Do you want to clear all clips from the Zadeduza Clipboard?"), QStringLiteral("No")));
    ASSERT_NO_FATAL_FAILURE(ClickMenuLine(*menu, QStringLiteral("old stone"), 1));
    ExpectTargetText(QStringLiteral("old stone"));
    ExpectClipFile("Clips::old stone|#|green river|#|\r\n");

    user_->Tap(XK_p, XK_Alt_L);
    EXPECT_TRUE(WaitFor([&] { return !tree_->Showing(*menu); }, Pump())) << "the clip menu stayed";
}

} // namespace
} // namespace x11test
