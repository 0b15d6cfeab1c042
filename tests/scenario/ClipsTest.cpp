// The clip store and the clip menu on the simulated desktop: copies made in the editor enter the
// store and its file, and the menu types them back.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "platform/VirtualKeys.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Letter key codes are taken as consecutive from Vk::A, so 'C' - 'A' = 2 gives the code two past
// A; KeyP is fifteen past A in the same way.
constexpr int KeyC = Vk::A + ('C' - 'A');
constexpr int KeyP = Vk::A + ('P' - 'A');
// The file that the clip store writes after each change and reads at start; ClipFile() reads it
// back raw.
const QString ClipFileName = QStringLiteral("VEVadar.dta");
const QString PictureFormat = QStringLiteral("image/png");
// The length 12 is given explicitly, so all twelve bytes of the literal, including the first one,
// become the content of a non-text clipboard format.
const QByteArray Picture("\x89PNG picture", 12);

using Texts = std::vector<QString>;

// Field 11: the Ctrl + C capture; field 23: the expander.
QByteArray Line(bool captureCtrlC = true, bool expanderEnabled = true) {
    // With both defaults on, ClipScenario() starts with Ctrl + C capture and the expander running,
    // which is the setup most tests use.
    return FixtureSettingsLine({{11, captureCtrlC ? "1" : "0"}, {23, expanderEnabled ? "1" : "0"}});
}

// A program with the editor in front, and what the user does with clips.
struct ClipScenario {
    // `start` false: the test schedules the user's actions on the clock and starts the program itself
    // (in the suspended mode the program runs until its window is closed).
    explicit ClipScenario(const QByteArray& settingsLine = Line(), const QByteArray& clipFile = {},
                          bool start = true) {
        // The database is written before Start() so that the program reads these settings on its
        // first run.
        harness.WriteFile("DOrArure.dta", FixtureDatabase(settingsLine));
        // An empty clipFile writes nothing, so the program starts with no clip file at all rather
        // than with an empty one.
        if (!clipFile.isEmpty()) {
            harness.WriteFile(ClipFileName, clipFile);
        }
        // started stays false both when the caller defers the start and when Start() fails, so
        // tests that expect a running program assert on it first.
        started = start && harness.Start();
    }

    // The editor is looked up through the harness handle on each call, so it follows whichever
    // window the harness currently calls its editor.
    SimApplication& Editor() { return harness.Desktop.Application(harness.Editor); }
    SimClipboard& Clipboard() { return harness.Desktop.Clipboard(); }

    // The user selects the whole text of the editor and presses Ctrl + C.
    void CopyInEditor(const QString& text) {
        Editor().SetText(text);
        // Selecting from 0 to the full length makes the following Ctrl + C copy exactly `text`,
        // which is what the tests then expect to find in the store.
        Editor().Select(0, static_cast<int>(text.size()));
        harness.Chord({Vk::Control, KeyC});
    }
    // Fires a main window event directly, without a widget click, and then runs three passes so
    // the program can handle it and redraw the menu before the test looks.
    void Raise(MainWindowEvent event, int argument = 0) {
        harness.App->MainWindow().Events().Raise(event, argument);
        harness.RunPasses(3);
    }

    // The store's order is oldest first: after the thirteenth clip, front() is the oldest survivor
    // and back() is the newest.
    Texts Stored() const { return harness.App->Clips.Clips(); }
    // Empty while the clip menu is closed; the tests use an empty text as the sign that the menu
    // is gone.
    QString MenuText() { return harness.App->MainWindow().AuxText(); }
    QByteArray ClipFile() const { return harness.ReadFile(ClipFileName); }

    // A press with a button on line n of the clip menu (1 = the first clip), holding the keys: the
    // press reaches the menu's box as the desktop delivers it, carrying its button and modifiers.
    void ClickMenuLine(int n, MouseAction button = MouseAction::LeftDown,
                       std::initializer_list<int> held = {}) {
        SimDesktop& desktop = harness.Desktop;
        // Held keys are turned into modifiers: Vk::Shift gives ShiftModifier and any other key is
        // counted as Control.
        Qt::KeyboardModifiers modifiers;
        for (const int key : held) {
            desktop.Press(key);
            modifiers |= key == Vk::Shift ? Qt::ShiftModifier : Qt::ControlModifier;
        }
        // The desktop's button state goes down before the press is delivered and up after it, so
        // the key states agree with the Qt event in this helper.
        desktop.MouseButton(button);
        // The three lines of help and an empty one come first.
        PressOnMenuBox(n + 3, button == MouseAction::LeftDown ? Qt::LeftButton : Qt::RightButton, modifiers);
        // Each button-down action is matched with its own up action; anything other than LeftDown
        // is treated as the right button.
        desktop.MouseButton(button == MouseAction::LeftDown ? MouseAction::LeftUp : MouseAction::RightUp);
        for (const int key : held) {
            desktop.Release(key);
        }
        // Held keys are released only after the press and release have been sent, so the handler
        // sees them down during the click.
        harness.RunPasses(3);
    }
    // A press and release on line `overlayLine` of the menu's box (0 = its first line).
    void PressOnMenuBox(int overlayLine, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        frmZarozuv& window = harness.App->MainWindow();
        QWidget* viewport = window.txtAux->viewport();
        // Converts the line's middle from twips to pixels and subtracts the viewport's offset
        // inside the box to get viewport coordinates; for example, 1800 twips at 15 twips per
        // pixel with the viewport at y 2 gives 118. Integer division truncates.
        const int yPixels =
            window.AuxLineMiddleTwips(overlayLine) / harness.Desktop.Platform().TwipsPerPixelY() -
            viewport->y();
        // x = 4 puts the click just inside the left edge, on the line's text.
        const QPointF at(4, yPixels);
        // The press carries the button both as the changed button and as the held buttons; the
        // release below carries NoButton as the held set, because nothing is down after it.
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), button, button, modifiers);
        // sendEvent delivers the event synchronously, so the menu has seen the press before the
        // release is built.
        QCoreApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), button, Qt::NoButton,
                            modifiers);
        QCoreApplication::sendEvent(viewport, &release);
    }

    ProgramHarness harness;
    bool started = false;
};

} // namespace

// Each Ctrl + C both adds to the store and rewrites the file at once, so the file is checked
// before any close. The menu lists a multi-line clip by its first line followed by "...".
TEST(Clips, CtrlCInTheEditorStoresTheClipAndWritesTheFileAtOnce) {
    ClipScenario s;
    ASSERT_TRUE(s.started);

    s.CopyInEditor(QStringLiteral("first clip"));
    s.CopyInEditor(QStringLiteral("second\r\nclip"));

    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("first clip"), QStringLiteral("second\r\nclip")}));
    // The file format is "Clips::", then each clip followed by "|#|", then CR LF; the clip's own
    // CR LF is kept inside it.
    EXPECT_EQ(s.ClipFile(), QByteArray("Clips::first clip|#|second\r\nclip|#|\r\n"));
    EXPECT_TRUE(s.MenuText().contains(QStringLiteral("\r\n\r\nfirst clip\r\nsecond...\r\n\r\n»Paste All")));
    // The clipboard keeps the last copy, as an ordinary copy would.
    EXPECT_EQ(s.Clipboard().Text(), QStringLiteral("second\r\nclip"));
}

// The user holds Ctrl from the copy through a V tap. If Ctrl had been lifted during the capture,
// the tap would type a letter over the selection; the text staying "kept" shows a paste happened
// instead.
TEST(Clips, CtrlStaysDownForTheUsersNextKeyAfterACapture) {
    ClipScenario s;
    ASSERT_TRUE(s.started);
    SimDesktop& desktop = s.harness.Desktop;
    s.Editor().SetText(QStringLiteral("kept"));
    s.Editor().Select(0, 4);
    desktop.Press(Vk::Control);
    // One pass between steps lets the program see Ctrl down on its own before C arrives, as on a
    // real keyboard.
    s.harness.RunPasses(1);
    desktop.Press(KeyC);
    s.harness.RunPasses(1);
    desktop.Release(KeyC);
    s.harness.RunPasses(3);
    desktop.Tap(Vk::A + ('V' - 'A')); // Ctrl + V with Ctrl still held since the copy
    desktop.Release(Vk::Control);
    s.harness.RunPasses(3);

    EXPECT_EQ(s.Stored(), Texts{QStringLiteral("kept")});
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("kept"));
}

TEST(Clips, CtrlCIsCapturedWhileTheExpanderIsOff) {
    // The start is deferred: in the suspended mode Start() returns only after the window closes at
    // 900, so every user action is put on the clock beforehand.
    ClipScenario s(Line(true, false), {}, false);
    SimDesktop& desktop = s.harness.Desktop;
    QByteArray fileWhileRunning;
    desktop.Clock().After(100, [&s] {
        s.Editor().SetText(QStringLiteral("suspended copy"));
        s.Editor().Select(0, 14);
    });
    desktop.Clock().After(150, [&desktop] { desktop.Press(Vk::Control); });
    desktop.Clock().After(200, [&desktop] { desktop.Press(KeyC); });
    desktop.Clock().After(300, [&desktop] {
        desktop.Release(KeyC);
        desktop.Release(Vk::Control);
    });
    // The file is read at 500, while the program is still running, to show that it is written at
    // capture time and not at close.
    desktop.Clock().After(500, [&] { fileWhileRunning = s.ClipFile(); });
    desktop.Clock().After(900, [&s] { s.harness.App->MainWindow().close(); });
    ASSERT_TRUE(s.harness.Start());

    EXPECT_EQ(s.Stored(), Texts{QStringLiteral("suspended copy")});
    EXPECT_EQ(fileWhileRunning, QByteArray("Clips::suspended copy|#|\r\n"));
}

// Copying "one" again does not add a second entry and keeps it in first place. Then "clip 3" to
// "clip 13" make 13 distinct clips against 12 slots, so the oldest, "one", is dropped and "two"
// becomes the front.
TEST(Clips, ADuplicateKeepsItsSlotAndTheThirteenthClipPushesOutTheOldest) {
    ClipScenario s;
    ASSERT_TRUE(s.started);
    s.CopyInEditor(QStringLiteral("one"));
    s.CopyInEditor(QStringLiteral("two"));
    s.CopyInEditor(QStringLiteral("one"));
    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_TRUE(s.MenuText().contains(QStringLiteral("\r\none\r\ntwo\r\n"))); // shown again

    for (int i = 3; i <= 13; ++i) {
        s.CopyInEditor(QStringLiteral("clip %1").arg(i));
    }
    const Texts stored = s.Stored();
    ASSERT_EQ(stored.size(), 12u);
    EXPECT_EQ(stored.front(), QStringLiteral("two"));
    EXPECT_EQ(stored.back(), QStringLiteral("clip 13"));
}

// The limit is inclusive: 4000 characters are stored and 4001 are not. When nothing is stored, no
// menu is shown either.
TEST(Clips, TextsOfUpTo4000CharactersAreStored) {
    const struct {
        int Length;
        bool Stored;
    } cases[] = {{4000, true}, {4001, false}};
    for (const auto& c : cases) {
        ClipScenario s;
        ASSERT_TRUE(s.started);
        s.CopyInEditor(QString(c.Length, u'x'));
        EXPECT_EQ(s.Stored().size(), c.Stored ? 1u : 0u) << c.Length;
        EXPECT_EQ(s.MenuText().isEmpty(), !c.Stored) << c.Length;
    }
}

TEST(Clips, WithTheCheckBoxClearedCtrlCLeavesTheStoreAloneButCopyAndCutStore) {
    // The check box follows field 11: cleared, Ctrl + C still reaches the clipboard, but only the
    // copy button and the Cut menu item add to the store.
    ClipScenario s(Line(false));
    ASSERT_TRUE(s.started);
    EXPECT_FALSE(s.harness.App->MainWindow().chkIncWinClip->isChecked());
    s.CopyInEditor(QStringLiteral("only for the clipboard"));
    EXPECT_TRUE(s.Stored().empty());
    EXPECT_EQ(s.Clipboard().Text(), QStringLiteral("only for the clipboard"));

    s.Editor().SetText(QStringLiteral("copied cut"));
    s.Editor().Select(0, 6);
    s.Raise(MainWindowEvent::cmdCopy_Click);
    // Characters 7 to 10 of "copied cut" are "cut"; the cut removes them, leaving "copied " with
    // its trailing space.
    s.Editor().Select(7, 10);
    s.Raise(MainWindowEvent::mnuCut_Click);
    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("copied"), QStringLiteral("cut")}));
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("copied "));
    EXPECT_EQ(s.Clipboard().Text(), QStringLiteral("cut")); // a cut text stays on the clipboard

    // Clicking the check box changes the setting at once, so the very next Ctrl + C is stored.
    s.harness.App->MainWindow().chkIncWinClip->click();
    EXPECT_TRUE(s.harness.App->Setting.CopyCtrlCToClips);
    s.CopyInEditor(QStringLiteral("now stored"));
    EXPECT_EQ(s.Stored().back(), QStringLiteral("now stored"));
}

// In every case, including an empty clipboard and a picture-only one, the copy button stores the
// selection but gives back the clipboard's formats as they were. The selection collapses to its
// end: characters 5 to 9 are "this", so the caret ends at 9.
TEST(Clips, TheCopyButtonLeavesTheClipboardAsItWasAndCollapsesTheSelection) {
    const struct {
        const char* Name;
        std::function<void(SimClipboard&)> Fill;
    } cases[] = {
        {"text", [](SimClipboard& c) { c.SetText(QStringLiteral("the user's clip")); }},
        {"picture", [](SimClipboard& c) { c.AddFormat(PictureFormat, Picture); }},
        {"text and picture",
         [](SimClipboard& c) {
             c.SetText(QStringLiteral("the user's clip"));
             c.AddFormat(PictureFormat, Picture);
         }},
        {"nothing", [](SimClipboard& c) { c.Clear(); }},
    };
    for (const auto& c : cases) {
        ClipScenario s;
        ASSERT_TRUE(s.started);
        c.Fill(s.Clipboard());
        const ClipboardSnapshot before = s.Clipboard().Content();
        s.Editor().SetText(QStringLiteral("copy this word"));
        s.Editor().Select(5, 9);

        s.Raise(MainWindowEvent::cmdCopy_Click);

        EXPECT_EQ(s.Stored(), Texts{QStringLiteral("this")}) << c.Name;
        EXPECT_EQ(s.Clipboard().Content().Formats, before.Formats) << c.Name;
        EXPECT_EQ(s.Editor().SelectedText(), QString()) << c.Name;
        EXPECT_EQ(s.Editor().Caret(), 9) << c.Name;
        EXPECT_EQ(s.Editor().Text(), QStringLiteral("copy this word")) << c.Name;
    }
}

TEST(Clips, CopyToClipsGivesTheCopiedTextAndLeavesItOnTheClipboardForACalculation) {
    ClipScenario s;
    ASSERT_TRUE(s.started);
    s.Clipboard().SetText(QStringLiteral("before"));
    s.Editor().SetText(QStringLiteral("a = 2 | b"));
    s.Editor().Select(0, 9);

    // The selected text contains "=" and "|", and the result flags it as a sheet. This path leaves
    // the text on the clipboard, adds nothing to the store, and keeps the selection.
    const ClipCapture::CopiedText copied = s.harness.App->ClipsCapture().CopyToClips({true, false});

    EXPECT_EQ(copied.Text, QStringLiteral("a = 2 | b"));
    EXPECT_TRUE(copied.IsCalcSheet);
    EXPECT_EQ(s.Clipboard().Text(), QStringLiteral("a = 2 | b"));
    EXPECT_TRUE(s.Stored().empty());
    EXPECT_EQ(s.Editor().SelectedText(), QStringLiteral("a = 2 | b")); // a sheet stays selected
}

// A hint of "secret", with or without a trailing newline, keeps the clipboard's text out of the
// store and the file; no hint, or any other hint, lets it in. Ctrl + C with nothing selected and
// then the copy button both find the same clipboard text, and the duplicate rule leaves one slot
// when it is stored.
TEST(Clips, ACopyThatAPasswordManagerMarksSecretIsNeverStored) {
    const struct {
        QByteArray Hint;
        bool Stored;
    } cases[] = {{"secret", false}, {"secret\n", false}, {"", true}, {"public", true}};
    for (const auto& c : cases) {
        ClipScenario s;
        ASSERT_TRUE(s.started);
        // The password manager put its copy there; Ctrl + C with nothing selected leaves it.
        s.Clipboard().SetText(QStringLiteral("hunter2"));
        if (!c.Hint.isEmpty()) {
            s.Clipboard().AddFormat(ClipCapture::SecretHintFormat, c.Hint);
        }
        s.Editor().SetText(QStringLiteral("nothing selected"));
        s.harness.Chord({Vk::Control, KeyC});
        s.Raise(MainWindowEvent::cmdCopy_Click);

        EXPECT_EQ(s.Stored().size(), c.Stored ? 1u : 0u) << c.Hint.constData();
        EXPECT_EQ(s.ClipFile().contains("hunter2"), c.Stored) << c.Hint.constData();
    }
}

// A clip containing the separator is written as it is, so the file reads the same after close. On
// the next start that text splits into two clips, "left" and "right".
TEST(Clips, TheClipFileIsReadAtStartAndASeparatorInsideAClipSplitsItThen) {
    ClipScenario s(Line(), "Clips::old one|#|old\r\ntwo|#|\r\n");
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("old one"), QStringLiteral("old\r\ntwo")}));
    s.CopyInEditor(QStringLiteral("left|#|right"));
    EXPECT_EQ(s.ClipFile(), QByteArray("Clips::old one|#|old\r\ntwo|#|left|#|right|#|\r\n"));
    s.harness.CloseMainWindow();
    EXPECT_EQ(s.ClipFile(), QByteArray("Clips::old one|#|old\r\ntwo|#|left|#|right|#|\r\n"));

    ASSERT_TRUE(s.harness.Start());
    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("old one"), QStringLiteral("old\r\ntwo"),
                                 QStringLiteral("left"), QStringLiteral("right")}));
}

// Shift changes the case depending on the clip: "hello world" becomes "HELLO WORLD", while "HELLO
// WORLD" becomes "Hello world". The clip's CR LF is typed as one Enter ("x\n"), and the empty line
// under the clips types nothing.
TEST(Clips, AClickOnAClipTypesItAndShiftChangesItsCase) {
    const struct {
        int Line;
        bool Shift;
        const char* Typed;
    } cases[] = {
        {1, false, "hello world"}, {1, true, "HELLO WORLD"}, {2, true, "Hello world"},
        {3, false, "x\n"},         {4, false, ""}, // the empty line under the clips
    };
    for (const auto& c : cases) {
        ClipScenario s(Line(), "Clips::hello world|#|HELLO WORLD|#|x\r\n|#|\r\n");
        ASSERT_TRUE(s.started);
        s.Raise(MainWindowEvent::cmdMPaste_Click);
        ASSERT_FALSE(s.MenuText().isEmpty());

        s.ClickMenuLine(c.Line, MouseAction::LeftDown,
                        c.Shift ? std::initializer_list<int>{Vk::Shift} : std::initializer_list<int>{});

        EXPECT_EQ(s.Editor().Text(), QString::fromUtf8(c.Typed)) << c.Line << " shift " << c.Shift;
        EXPECT_FALSE(s.MenuText().isEmpty()); // pasting leaves the menu open
    }
}

TEST(Clips, PasteAllJoinsTheClipsBySpacesOrLines) {
    const struct {
        int LineAfterClips; // 1: "»Paste All", 2: "»Paste all as a list"
        bool Shift;
        const char* Typed;
    } cases[] = {
        {1, false, "a b x\n "},
        {2, false, "a\nb\nx\n\n"},
        {1, true, "A B X\n "},
    };
    for (const auto& c : cases) {
        ClipScenario s(Line(), "Clips::a|#|b|#|x\r\n|#|\r\n");
        ASSERT_TRUE(s.started);
        s.Raise(MainWindowEvent::cmdMPaste_Click);
        s.ClickMenuLine(3 + 1 + c.LineAfterClips, MouseAction::LeftDown,
                        c.Shift ? std::initializer_list<int>{Vk::Shift} : std::initializer_list<int>{});
        EXPECT_EQ(s.Editor().Text(), QString::fromUtf8(c.Typed)) << c.LineAfterClips << " shift " << c.Shift;
    }
}

// Answering No keeps the clip; answering Yes removes it and rewrites the file. Neither types
// anything. With only one clip left, a right click asks nothing, so the question log's size does
// not change.
TEST(Clips, ARightClickDeletesAClipAfterAskingButNeverTheOnlyOne) {
    ClipScenario s(Line(), "Clips::keep|#|drop|#|\r\n");
    ASSERT_TRUE(s.started);
    s.Raise(MainWindowEvent::cmdMPaste_Click);
    s.harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::No);
    s.ClickMenuLine(2, MouseAction::RightDown);
    EXPECT_EQ(s.Stored().size(), 2u);

    s.harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
    s.ClickMenuLine(2, MouseAction::RightDown);
    EXPECT_EQ(s.Stored(), Texts{QStringLiteral("keep")});
    EXPECT_EQ(s.ClipFile(), QByteArray("Clips::keep|#|\r\n"));
    EXPECT_EQ(s.harness.Desktop.Questions().Log().back().Prompt,
              QStringLiteral("Do you want to delete the clip \"drop\"?"));
    EXPECT_TRUE(s.MenuText().contains(QStringLiteral("\r\nkeep\r\n\r\n»Paste All")));
    EXPECT_EQ(s.Editor().Text(), QString()); // nothing typed

    const std::size_t questions = s.harness.Desktop.Questions().Log().size();
    s.ClickMenuLine(1, MouseAction::RightDown);
    EXPECT_EQ(s.Stored(), Texts{QStringLiteral("keep")});
    EXPECT_EQ(s.harness.Desktop.Questions().Log().size(), questions);
}

// The press itself says which button it was: the key states may show the button only later (on the
// real desktop its raw event can come after the press), and nothing of one press is left for the next.
TEST(Clips, ARightClickAsksAtOnceAndTheNextLeftClickDoesWhatItsLineSays) {
    // With clips "keep" and "drop", the overlay lines are 4 keep, 5 drop, 6 empty, 7 Paste All, 8
    // the list form and 9 Clear list; the presses below are aimed by that layout.
    ClipScenario s(Line(), "Clips::keep|#|drop|#|\r\n");
    ASSERT_TRUE(s.started);
    s.Raise(MainWindowEvent::cmdMPaste_Click);
    SimQuestions& questions = s.harness.Desktop.Questions();
    const std::size_t before = questions.Log().size();

    questions.AnswerMessageBox(MsgAnswer::No);
    s.PressOnMenuBox(2 + 4 - 1, Qt::RightButton); // "drop", the button not shown in the key states
    s.harness.RunPasses(3);
    ASSERT_EQ(questions.Log().size(), before + 1);
    EXPECT_EQ(questions.Log().back().Prompt, QStringLiteral("Do you want to delete the clip \"drop\"?"));

    questions.AnswerMessageBox(MsgAnswer::No);
    s.PressOnMenuBox(2 + 4 + 3, Qt::LeftButton); // "»Clear list"
    s.harness.RunPasses(3);
    ASSERT_EQ(questions.Log().size(), before + 2);
    EXPECT_EQ(questions.Log().back().Prompt,
              QStringLiteral("Do you want to clear all clips from the Zadeduza Clipboard?"));

    // This left press follows two answered questions; it types "keep" without asking anything, and
    // both clips remain in the store.
    s.PressOnMenuBox(1 + 4 - 1, Qt::LeftButton); // "keep"
    s.harness.RunPasses(3);
    EXPECT_EQ(questions.Log().size(), before + 2);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("keep"));
    EXPECT_EQ(s.Stored(), (Texts{QStringLiteral("keep"), QStringLiteral("drop")}));
}

// A new clip shows the menu by itself; Alt + P right after the copy must not close it unseen. Each
// Alt + P shows the menu where the user sees it, the next one closes it, also while the main window
// is minimised (it comes up for the menu and goes back down with it).
TEST(Clips, EveryAltPShowsTheMenuAlsoRightAfterACtrlC) {
    // A copy shows the menu without raising a minimised window. The first Alt + P keeps that menu
    // shown and brings the window up, the second closes it and returns the window to its earlier
    // state, and the third shows it again. The editor text is never touched.
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "shown");
        ClipScenario s;
        ASSERT_TRUE(s.started);
        frmZarozuv& window = s.harness.App->MainWindow();
        SimDesktop& desktop = s.harness.Desktop;
        if (minimised) {
            window.showMinimized();
        }
        s.CopyInEditor(QStringLiteral("copied"));
        ASSERT_EQ(s.Stored(), Texts{QStringLiteral("copied")});
        EXPECT_EQ(window.isMinimized(), minimised); // a copy does not bring the window up

        struct Seen {
            bool Menu;
            bool Minimised;
        };
        std::vector<Seen> seen;
        for (int i = 0; i < 3; ++i) {
            // Chord waits for P to come up, so the release is put on the clock before the chord
            // starts.
            desktop.Clock().After(100, [&desktop] {
                desktop.Release(KeyP);
                desktop.Release(Vk::Menu);
            });
            s.harness.Chord({Vk::Menu, KeyP});
            seen.push_back({s.MenuText().contains(QStringLiteral("\r\ncopied\r\n")), window.isMinimized()});
        }
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_TRUE(seen[0].Menu);
        EXPECT_FALSE(seen[0].Minimised);
        EXPECT_FALSE(seen[1].Menu);
        EXPECT_EQ(seen[1].Minimised, minimised);
        EXPECT_TRUE(seen[2].Menu);
        EXPECT_FALSE(seen[2].Minimised);
        EXPECT_EQ(s.Editor().Text(), QStringLiteral("copied"));
    }
}

TEST(Clips, TheEmptyMenuSaysWhetherCopiesAreKeptAndHowToKeepThem) {
    // `kept` drives the capture setting; only with capture off does the empty menu add the line
    // saying no clips are kept and the hint about the check box.
    for (const bool kept : {true, false}) {
        ClipScenario s(Line(kept));
        ASSERT_TRUE(s.started);
        s.Raise(MainWindowEvent::cmdMPaste_Click);
        const QString shown = s.harness.App->MainWindow().DisplayText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("              Zadeduza Clipboard"))) << kept;
        EXPECT_EQ(shown.contains(QStringLiteral("No clips are kept now")), !kept) << kept;
        EXPECT_EQ(shown.contains(QStringLiteral("small check box beside the letter buttons")), !kept) << kept;
    }
}

TEST(Clips, ClearListEmptiesTheStoreAndShowsTheHelp) {
    ClipScenario s(Line(), "Clips::a|#|b|#|\r\n");
    ASSERT_TRUE(s.started);
    s.Raise(MainWindowEvent::cmdMPaste_Click);
    s.harness.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes);
    s.ClickMenuLine(2 + 1 + 3); // two clips, the empty line, two paste commands
    EXPECT_TRUE(s.Stored().empty());
    EXPECT_EQ(s.ClipFile(), QByteArray("Clips::\r\n"));
    EXPECT_TRUE(s.MenuText().isEmpty());
    EXPECT_TRUE(s.harness.App->MainWindow().DisplayText().startsWith(
        QStringLiteral("              Zadeduza Clipboard\r\n\r\nThe Zadeduza Clipboard is empty.")));
    EXPECT_EQ(s.Editor().Text(), QString());
}

TEST(Clips, AltPTogglesTheMenuWhileTheExpanderRunsAndLeavesTheTextAlone) {
    ClipScenario s(Line(), "Clips::a|#|\r\n");
    ASSERT_TRUE(s.started);
    SimDesktop& desktop = s.harness.Desktop;
    // "ab" typed before the chords must stay in the editor unchanged, showing that Alt + P types
    // nothing into it.
    s.harness.Type(QStringLiteral("ab"));
    std::vector<QString> menus;
    for (int i = 0; i < 2; ++i) {
        // The program waits for P to come up, yielding: the user lets go of it meanwhile.
        desktop.Clock().After(100, [&desktop] {
            desktop.Release(KeyP);
            desktop.Release(Vk::Menu);
        });
        s.harness.Chord({Vk::Menu, KeyP});
        menus.push_back(s.MenuText());
    }
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_TRUE(menus[0].contains(QStringLiteral("\r\na\r\n")));
    EXPECT_EQ(menus[1], QString());
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("ab"));
}

TEST(Clips, AltPTogglesTheMenuWhileTheExpanderIsOff) {
    ClipScenario s(Line(true, false), "Clips::a|#|\r\n", false);
    SimDesktop& desktop = s.harness.Desktop;
    std::vector<QString> menus;
    // Each round presses Alt, then P 50 ms later, releases both at 150, and reads the menu at 250,
    // after the program has handled the release; the second round starts at 400.
    for (const int start : {100, 400}) {
        desktop.Clock().After(start, [&desktop] { desktop.Press(Vk::Menu); });
        desktop.Clock().After(start + 50, [&desktop] { desktop.Press(KeyP); });
        desktop.Clock().After(start + 150, [&desktop] {
            desktop.Release(KeyP);
            desktop.Release(Vk::Menu);
        });
        desktop.Clock().After(start + 250, [&] { menus.push_back(s.MenuText()); });
    }
    desktop.Clock().After(900, [&s] { s.harness.App->MainWindow().close(); });
    ASSERT_TRUE(s.harness.Start());

    ASSERT_EQ(menus.size(), 2u);
    EXPECT_TRUE(menus[0].contains(QStringLiteral("\r\na\r\n")));
    EXPECT_EQ(menus[1], QString());
}

TEST(Clips, TypingALetterClosesTheMenu) {
    ClipScenario s(Line(), "Clips::a|#|\r\n");
    ASSERT_TRUE(s.started);
    s.Raise(MainWindowEvent::cmdMPaste_Click);
    ASSERT_TRUE(s.harness.App->ClipsMenu().ClipMenuShown);
    // The digit "1" leaves the menu shown, while the letter "x" closes it and empties its text.
    s.harness.Type(QStringLiteral("1"));
    EXPECT_TRUE(s.harness.App->ClipsMenu().ClipMenuShown);
    s.harness.Type(QStringLiteral("x"));
    EXPECT_FALSE(s.harness.App->ClipsMenu().ClipMenuShown);
    EXPECT_TRUE(s.MenuText().isEmpty());
}

// The Edit menu's Paste sends Ctrl + V to the editor, which takes the text from the simulated
// clipboard.
TEST(Clips, TheEditMenusPasteTypesCtrlV) {
    ClipScenario s;
    ASSERT_TRUE(s.started);
    s.Clipboard().SetText(QStringLiteral("pasted"));
    s.Raise(MainWindowEvent::mnuPaste_Click);
    EXPECT_EQ(s.Editor().Text(), QStringLiteral("pasted"));
}
