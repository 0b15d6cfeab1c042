// The main window's appearance on the simulated desktop: the colour window and the default colours,
// the font size, the rectangle remembered at exit and restored at start, the tip of the day, the
// introduction, help and About, and the program's own windows kept out of the target tracking.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "platform/VirtualKeys.h"
#include "settings/SettingsLine.h"
#include "shortforms/frmEdit.h"
#include "ui/Appearance.h"
#include "ui/Colours.h"
#include "ui/MainWindowEvents.h"
#include "ui/TipsFile.h"
#include "ui/WindowPlacement.h"
#include "ui/frmColor.h"
#include "ui/frmPFDisp.h"
#include "ui/frmTip.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using E = MainWindowEvent;

// Each test starts the program on a fixture settings database and drives it through events and the
// simulated desktop. After each event, Raise runs two harness passes so its effects land before
// the checks.
class AppearanceTest : public ::testing::Test {
protected:
    // Writes the settings line, with the given numbered fields replaced, into DOrArure.dta before
    // starting. An ASSERT inside a helper returns only from the helper, so the test body goes on
    // after a failed start.
    void Start(const std::map<int, QByteArray>& fields = {}, const QString& commandLine = {}) {
        harness.WriteFile(QStringLiteral("DOrArure.dta"), FixtureDatabase(FixtureSettingsLine(fields)));
        ASSERT_TRUE(harness.Start(commandLine));
    }
    void Raise(MainWindowEvent event) {
        harness.App->MainWindow().Events().Raise(event);
        harness.RunPasses(2);
    }
    frmZarozuv& Window() { return harness.App->MainWindow(); }
    Settings& Setting() { return harness.App->Setting; }
    // Closes the main window, answering the question about the settings.
    void CloseAndSave() {
        // The answer is queued before the close because the question comes up during it.
        harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
        harness.CloseMainWindow();
    }
    QString SettingsField(int field) {
        const QByteArray bytes = harness.ReadFile(QStringLiteral("DOrArure.dta"));
        // Fields are 1-based and separated by spaces on the first line, up to its first CR. value
        // gives an empty string for a field past the end, so field 4 of "a b c 123" is "123" and
        // field 9 is "".
        return QString::fromLatin1(bytes.left(bytes.indexOf('\r'))).split(u' ').value(field - 1);
    }

    ProgramHarness harness;
};

TEST_F(AppearanceTest, ColourWindowRecoloursTheSurfacesAndStoresWhatChanged) {
    // Field 6 is the stored left edge in twips, as the rectangle test shows, so 9000 leaves space
    // for the colour window to open to the left of the main window.
    Start({{6, "9000"}}); // room on the main window's left
    Raise(E::mnuAdjustColor_Click);
    frmColor& colours = harness.App->Looks().ColourWindow();
    ASSERT_TRUE(colours.isVisible());
    EXPECT_EQ(colours.windowTitle(), QStringLiteral("Adjust Color"));
    EXPECT_TRUE(colours.chkMainWindow->isChecked());
    // Shown as desktops write colours: red, green, blue.
    EXPECT_EQ(colours.lblHex->text(), QStringLiteral("#9090FF"));
    EXPECT_EQ(colours.lblDec->text(), QStringLiteral("RGB: 144, 144, 255"));
    EXPECT_EQ(colours.vsbBlue->value(), 0xFF);
    // Its right edge meets the main window's left edge.
    EXPECT_EQ(colours.frameGeometry().right() + 1, Window().frameGeometry().left());

    // Setting red to 0x20 changes only the low byte: 0xFF9090 becomes 0xFF9020, which is checked
    // on the display box and, after closing, in MainColour.
    colours.vsbRed->setValue(0x20);
    EXPECT_EQ(Window().txtDisplay->palette().color(QPalette::Base), QColor(0x20, 0x90, 0xFF));
    EXPECT_EQ(colours.lblHex->text(), QStringLiteral("#2090FF"));

    frmPFDisp& panel = harness.App->Panel();
    ASSERT_FALSE(panel.isVisible());
    // Switching to the panel brings the hidden panel up so its colour can be seen.
    colours.chkDisplayPanel->click();
    EXPECT_FALSE(colours.chkMainWindow->isChecked());
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(colours.Colour(), Colours::DefaultPanel);
    colours.vsbGreen->setValue(0);
    EXPECT_EQ(panel.Colour(), 0x3C00FB);

    // Moving the bars alone does not mark the settings changed; closing the window does, as
    // checked below.
    EXPECT_FALSE(harness.App->SettingsChanged);
    colours.close();
    harness.RunPasses(2);
    EXPECT_EQ(Setting().MainColour, 0xFF9020);
    EXPECT_EQ(Setting().PanelColour, 0x3C00FB);
    EXPECT_EQ(Setting().PickColour, Colours::DefaultPick);
    EXPECT_TRUE(harness.App->SettingsChanged);
    EXPECT_FALSE(panel.isVisible()); // hidden again, as it was

    CloseAndSave();
    // Colours are stored as decimals: field 4 holds the main colour and field 21 the panel colour.
    EXPECT_EQ(SettingsField(4), QString::number(0xFF9020));
    EXPECT_EQ(SettingsField(21), QString::number(0x3C00FB));
}

TEST_F(AppearanceTest, ColourWindowClosedUnchangedChangesNothingAndLeavesAShownPanelShown) {
    Start({{19, "0"}, {20, "2"}}); // the panel in use and always visible
    frmPFDisp& panel = harness.App->Panel();
    ASSERT_TRUE(panel.isVisible());
    Raise(E::mnuAdjustColor_Click);
    harness.App->Looks().ColourWindow().chkDisplayPanel->click();
    harness.App->Looks().ColourWindow().close();
    // Only the switch was used and no bar moved, so closing marks nothing changed and leaves the
    // panel as it was.
    EXPECT_FALSE(harness.App->SettingsChanged);
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(AppearanceTest, DefaultColoursAndFontSizes) {
    struct Case {
        MainWindowEvent Item;
        bool CommandLine;
        bool Changed;
    };
    // Each case starts a fresh program with fields 4, 9 and 21 set away from the defaults, raises
    // one menu item and checks whether the settings were marked changed; the command-line cases
    // pass a position at start.
    const Case cases[] = {
        {E::mnuDefCol_Click, false, true},       {E::mnuDefPickColor_Click, false, true},
        {E::mnuDefDispColor_Click, false, true}, {E::mnuDefCol_Click, true, false},
        {E::mnuMedium_Click, false, true},       {E::mnuLarge_Click, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.Item)) + (c.CommandLine ? " with a command-line position" : ""));
        // A fresh harness for each case keeps one case's settings from carrying into the next.
        ProgramHarness fresh;
        fresh.WriteFile(QStringLiteral("DOrArure.dta"),
                        FixtureDatabase(FixtureSettingsLine({{4, "1"}, {9, "2"}, {21, "3"}})));
        ASSERT_TRUE(fresh.Start(c.CommandLine ? QStringLiteral("400 300 7000") : QString()));
        fresh.App->MainWindow().Events().Raise(c.Item);
        const Settings& s = fresh.App->Setting;
        EXPECT_EQ(fresh.App->SettingsChanged, c.Changed);
        if (c.Item == E::mnuDefCol_Click) {
            EXPECT_EQ(s.MainColour, Colours::DefaultMain);
            EXPECT_EQ(fresh.App->MainWindow().txtDisplay->palette().color(QPalette::Base),
                      Colours::ColourOf(Colours::DefaultMain));
        } else if (c.Item == E::mnuDefPickColor_Click) {
            EXPECT_EQ(s.PickColour, Colours::DefaultPick);
        } else if (c.Item == E::mnuDefDispColor_Click) {
            EXPECT_EQ(s.PanelColour, Colours::DefaultPanel);
            EXPECT_EQ(fresh.App->Panel().Colour(), Colours::DefaultPanel);
        } else {
            // Medium is 10 points and large is 12, against the default of 8.
            const int points = c.Item == E::mnuMedium_Click ? 10 : 12;
            EXPECT_EQ(s.MainFontSize, points);
            EXPECT_EQ(fresh.App->MainWindow().txtDisplay->font().pointSize(), points);
            EXPECT_EQ(fresh.App->MainWindow().txtAux->font().pointSize(), points);
            EXPECT_EQ(fresh.App->Editor().txtExpTo->font().pointSize(), points) << "the editor follows";
        }
    }
}

TEST_F(AppearanceTest, RectangleIsRememberedAtExitAndRestoredOnScreenAtStart) {
    Start();
    const WindowRect start = harness.App->Looks().StartRectangle();
    // The arguments are top, left, height and width: 1500, 3000, 9000, and a width 1500 more than
    // at start.
    Window().SetRectangleTwips(1500, 3000, 9000, start.Width + 1500);
    CloseAndSave();
    // Fields 5 to 8 hold top, left, height and width, in that order.
    EXPECT_EQ(SettingsField(5), QStringLiteral("1500"));
    EXPECT_EQ(SettingsField(6), QStringLiteral("3000"));
    EXPECT_EQ(SettingsField(7), QStringLiteral("9000"));
    EXPECT_EQ(SettingsField(8), QString::number(start.Width + 1500));

    ASSERT_TRUE(harness.Start());
    const TwipsRect restored = Window().RectangleTwips();
    // TwipsRect lists left, top, width and height, so the same values come back as {3000, 1500,
    // width, 9000}.
    EXPECT_EQ(restored, (TwipsRect{3000, 1500, start.Width + 1500, 9000}));
    // Closed where it opened: nothing to remember, nothing to ask.
    const std::size_t questions = harness.Desktop.Questions().Log().size();
    harness.CloseMainWindow();
    // The question log gained no entry, so the close asked nothing.
    EXPECT_EQ(harness.Desktop.Questions().Log().size(), questions);
}

TEST_F(AppearanceTest, RectangleOfAScreenThatIsGoneIsBroughtBackWhole) {
    harness.Desktop.Screen().WorkAreaPixels = QRect(0, 30, 1280, 994);
    // A top of -2000 and a left of 30000 twips lie outside the 1280-pixel-wide work area; the
    // window must come back wholly inside it.
    Start({{5, "-2000"}, {6, "30000"}});
    const TwipsRect rect = Window().RectangleTwips();
    const QRect workArea = harness.Desktop.Platform().WorkAreaTwips();
    EXPECT_TRUE(workArea.contains(QRect(rect.Left, rect.Top, rect.Width, rect.Height)))
        << rect.Left << " " << rect.Top << " " << rect.Width << " " << rect.Height;
}

TEST_F(AppearanceTest, DefaultPlaceIsBelowTheWorkAreasTopRightCornerWithTheDefaultWidth) {
    harness.Desktop.Screen().WorkAreaPixels = QRect(0, 27, 1280, 997);
    Start({{5, "440"}, {6, ""}}); // the shipped settings: the default place
    const QRect workArea = harness.Desktop.Platform().WorkAreaTwips();
    const TwipsRect opened = Window().RectangleTwips();
    // QRect::right is the last pixel inside, so the window's right edge meets right() + 1.
    EXPECT_EQ(opened.Left + opened.Width, workArea.right() + 1);
    EXPECT_EQ(opened.Top, workArea.top() + WindowPlacement::TitleBarClearance);
    EXPECT_FALSE(harness.App->SettingsChanged);
    // The panel, never placed, stands beside the main window.
    EXPECT_EQ(harness.App->Panel().Left() + harness.App->Panel().PanelWidth(), opened.Left);

    // Made wider and moved, then back to the default: the left edge follows the default width.
    Window().SetRectangleTwips(3000, 300, 9000, 14000);
    Raise(E::mnuReturnDefPos_Click);
    const TwipsRect back = Window().RectangleTwips();
    EXPECT_EQ(back.Width, opened.Width);
    EXPECT_EQ(back.Left + back.Width, workArea.right() + 1);
    // The default width is stored as MainWidth and marks the settings changed.
    EXPECT_EQ(Setting().MainWidth, opened.Width);
    EXPECT_TRUE(harness.App->SettingsChanged);

    Window().SetRectangleTwips(3000, 300, 9000, 14000);
    Raise(E::mnuReturnStartup_Click);
    // Returning to the start-up place restores exactly the rectangle the window opened with.
    EXPECT_EQ(Window().RectangleTwips(), opened);
}

TEST_F(AppearanceTest, TipOfTheDayPagesAndItsFileStaysIntactOverTenCloses) {
    harness.UseShippedFolder();
    const QByteArray shipped = harness.ReadFile(TipsFile::FileName);
    // The tips file begins with the number of the tip to show, here 1, on a line of its own.
    ASSERT_TRUE(shipped.startsWith("1\r\n"));
    // Field 14 set to 1 makes the tip of the day appear at start.
    harness.WriteFile(QStringLiteral("DOrArure.dta"), FixtureDatabase(FixtureSettingsLine({{14, "1"}})));
    ASSERT_TRUE(harness.Start());
    frmTip& tip = harness.App->Looks().TipWindow();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Zadeduza Tip of the Day"));
    EXPECT_EQ(tip.lblTipNumber->text(), QStringLiteral("Tip 1"));
    EXPECT_TRUE(tip.lblTip->text().startsWith(QStringLiteral("Type a short form")));
    tip.cmdPrevious->click();
    // Previous from tip 1 wraps round to the last tip, 19.
    EXPECT_EQ(tip.lblTipNumber->text(), QStringLiteral("Tip 19"));
    tip.cmdNext->click();
    tip.cmdNext->click();
    // Next twice from 19 wraps past the end to 1, then on to 2.
    EXPECT_EQ(tip.lblTipNumber->text(), QStringLiteral("Tip 2"));
    // The tip's own window never becomes the target of typed text.
    harness.Desktop.FocusWindow(harness.Desktop.Platform().HandleOfWindow(tip));
    harness.RunPasses(3);
    // Focusing the tip window leaves the editor as the target of typed text.
    EXPECT_EQ(harness.App->TargetWindow(), harness.Editor);

    for (int close = 1; close <= 10; ++close) {
        SCOPED_TRACE(close);
        if (close > 1) {
            // The window is shown again for each later close; the first close uses the window
            // shown at start.
            harness.App->Looks().ShowTip();
        }
        tip.cmdOK->click();
        harness.RunPasses(1);
        // Only the leading number changes. shipped.mid(1) drops the one-digit 1, and close k
        // stores k + 2, so the tenth close stores 12 followed by the same tips.
        const QByteArray after = harness.ReadFile(TipsFile::FileName);
        // The first showed tip 2 (paged to), each later one the tip the close before stored.
        EXPECT_EQ(after, QByteArray::number(close + 2) + shipped.mid(1));
    }
}

TEST_F(AppearanceTest, DontShowTipsSwitchesTheSettingBothWays) {
    Start({{14, "1"}});
    frmTip& tip = harness.App->Looks().TipWindow();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.lblTip->text(), QString()); // the fixture folder has no tips
    tip.chkNoTips->click();
    EXPECT_FALSE(Setting().ShowTipOfDay);
    EXPECT_TRUE(harness.App->SettingsChanged);
    // A second click turns the setting back on.
    tip.chkNoTips->click();
    EXPECT_TRUE(Setting().ShowTipOfDay);
    tip.close();
    EXPECT_TRUE(harness.ReadFile(TipsFile::FileName).isEmpty()); // no tips: nothing written
}

TEST_F(AppearanceTest, EveryWindowOfTheProgramIsKeptOutOfTheTargetTracking) {
    Start();
    Raise(E::mnuAdjustColor_Click);
    QWidget dialog; // a window of the program that registered nowhere, as a message box
    dialog.setWindowTitle(QStringLiteral("A question"));
    dialog.show();
    // The colour window, the unregistered dialog and the main window each take the focus in turn,
    // and none of them may become the target.
    for (QWidget* own : {static_cast<QWidget*>(&harness.App->Looks().ColourWindow()), &dialog,
                         static_cast<QWidget*>(&Window())}) {
        SCOPED_TRACE(own->windowTitle().toStdString());
        ASSERT_TRUE(harness.Desktop.FocusWindow(harness.Desktop.Platform().HandleOfWindow(*own)));
        harness.RunPasses(3);
        EXPECT_EQ(harness.App->TargetWindow(), harness.Editor);
    }
    // An outside application, by contrast, becomes the target once it has the focus.
    const WindowHandle other = harness.Desktop.AddApplication(QStringLiteral("Other - Editor"));
    harness.Desktop.FocusWindow(other);
    harness.RunPasses(3);
    EXPECT_EQ(harness.App->TargetWindow(), other);
}

TEST_F(AppearanceTest, IntroductionAtStartToggledByItsButtonAndNeverTwice) {
    Start();
    const QString intro = QStringLiteral("Zadeduza works with your 'clips':");
    // The introduction appears exactly once at start.
    EXPECT_EQ(Window().DisplayText().count(intro), 1);
    // The button toggles: the first click empties the display, and the second shows the
    // introduction once again.
    Window().cmdIntro->click();
    EXPECT_EQ(Window().DisplayText(), QString());
    Window().cmdIntro->click();
    EXPECT_EQ(Window().DisplayText().count(intro), 1);
    for (int turn = 0; turn < 2; ++turn) { // off, then on again (no passes: paused, the loop waits for F9)
        Window().Events().Raise(E::mnuExpandOffOn_Click);
        EXPECT_EQ(Window().DisplayText().count(intro), 1) << turn;
    }
}

TEST_F(AppearanceTest, F9LaysTheBottomRowOutForThePausedExpanderAndBack) {
    Start();
    ASSERT_FALSE(Window().cmdAtoZ[0]->isHidden());
    // While paused the program waits inside its suspended mode: what the user sees comes on the clock.
    bool lettersShown = true;
    QString introCaption;
    // At 100 the callback samples the window while the pause holds; at 300 a second F9 ends the
    // pause.
    harness.Desktop.Clock().After(100, [&] {
        lettersShown = !Window().cmdAtoZ[0]->isHidden();
        introCaption = Window().cmdIntro->text();
    });
    harness.Desktop.Clock().After(300, [this] { harness.Desktop.Tap(Vk::F9); });
    harness.Tap(Vk::F9);
    EXPECT_FALSE(lettersShown);
    // While paused, the intro button reads Introduction and the letter row is hidden; afterwards
    // both return to their usual state.
    EXPECT_EQ(introCaption, QStringLiteral("Introduction"));
    EXPECT_FALSE(Window().cmdAtoZ[0]->isHidden());
    EXPECT_EQ(Window().cmdIntro->text(), QStringLiteral("Intr"));
}

TEST_F(AppearanceTest, HelpOpensTheManualAndAboutNamesTheVersion) {
    harness.UseShippedFolder();
    ASSERT_TRUE(harness.Start());
    // The manual is opened as a help file from the program's folder.
    Raise(E::mnuHowToUse_Click);
    const auto& opened = harness.Desktop.Programs().Log();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].HelpFile);
    EXPECT_TRUE(opened[0].Succeeded);
    EXPECT_EQ(opened[0].Program, harness.FolderPath() + QStringLiteral("/VODero.html"));

    Raise(E::mnuAboutDezidez_Click);
    const QuestionShown& about = harness.Desktop.Questions().Log().back();
    // The title and the text name the same release.
    EXPECT_EQ(about.Title, QStringLiteral("Zadeduza " ZADEDUZA_VERSION));
    EXPECT_TRUE(about.Prompt.startsWith(QStringLiteral("Zadeduza for Linux " ZADEDUZA_VERSION ":")))
        << about.Prompt.toStdString();
    EXPECT_EQ(about.Icon, MsgIcon::Information);
    EXPECT_TRUE(about.Prompt.contains(QStringLiteral("Contact:")));

    // A folder without the manual and a desktop that cannot show it: the user is told.
    harness.Desktop.Programs().SetMissing(harness.FolderPath() + QStringLiteral("/VODero.html"));
    Raise(E::mnuHowToUse_Click);
    EXPECT_TRUE(
        harness.Desktop.Questions().Log().back().Prompt.contains(QStringLiteral("could not be opened")));
}

} // namespace
