/*
 * Checks that a simulated editor application reacts to keys the way a text editor does, whether
 * the keys come from the simulated user through the desktop or from the program through
 * Platform::keybd_event. The fixture adds one editor and focuses it, so typed keys reach it
 * without further setup. The tests cover typing, selection with Shift, clipboard chords, undo,
 * Caps Lock, caret movement and the rule that only the foreground application gets keys.
 */
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

// Letter keys are named by their capital character codes, such as 'C' for the C key.
constexpr int KeyC = 'C';
constexpr int KeyV = 'V';
constexpr int KeyX = 'X';

class SimApplicationTest : public ::testing::Test {
protected:
    SimApplicationTest() { Desktop.FocusWindow(Editor); }

    void TapTimes(int virtualKey, int count) {
        for (int i = 0; i < count; ++i) {
            Desktop.Tap(virtualKey);
        }
    }
    SimApplication& Target() { return Desktop.Application(Editor); }

    SimDesktop Desktop;
    // Desktop is declared before Editor, so it exists when this initialiser calls it, and the
    // constructor body can then focus the editor.
    WindowHandle Editor = Desktop.AddApplication(QStringLiteral("Notes"));
};

// Shift+Home from the end of "about " selects 0 to 6 with the caret at the start; the paste at the
// end gives "about about ", and undo takes back only that paste, leaving the caret at 6.
TEST_F(SimApplicationTest, ObeysTypingSelectionCopyPasteAndUndo) {
    Desktop.TypeText(QStringLiteral("abt"));
    TapTimes(Vk::Back, 3);
    Desktop.TypeText(QStringLiteral("about "));
    EXPECT_EQ(Target().Text(), QStringLiteral("about "));

    Desktop.Press(Vk::Shift);
    Desktop.Tap(Vk::Home);
    Desktop.Release(Vk::Shift);
    EXPECT_EQ(Target().Selection(), std::make_pair(0, 6));
    EXPECT_EQ(Target().Caret(), 0);

    Desktop.Chord({Vk::Control, KeyC});
    EXPECT_EQ(Desktop.Clipboard().Text(), QStringLiteral("about "));
    Desktop.Tap(Vk::End);
    Desktop.Chord({Vk::Control, KeyV});
    EXPECT_EQ(Target().Text(), QStringLiteral("about about "));
    Desktop.Chord({Vk::Control, Vk::Z});
    EXPECT_EQ(Target().Text(), QStringLiteral("about "));
    EXPECT_EQ(Target().Caret(), 6);
}

// Seven key events reach the editor: Shift and A give "A", the '1' key gives "1", Return gives a
// line feed and Tab a tab, even though the last three are never released.
TEST_F(SimApplicationTest, ProgramKeysTypeLikeTheUsers) {
    Platform& program = Desktop.Platform();
    program.keybd_event(Vk::Shift, false);
    program.keybd_event(Vk::A, false);
    program.keybd_event(Vk::A, true);
    program.keybd_event(Vk::Shift, true);
    program.keybd_event(Vk::Digit0 + 1, false);
    program.keybd_event(Vk::Return, false);
    program.keybd_event(Vk::Tab, false);
    EXPECT_EQ(Target().Text(), QStringLiteral("A1\n\t"));
    EXPECT_EQ(Target().KeyLog().size(), 7U);
}

// The helper presses and releases Control around each key, so Control must be up again at the end;
// undo removes the pasted "é" without touching the typed "caf".
TEST_F(SimApplicationTest, PasteThenUndoTakesBackOnlyThePaste) {
    Platform& program = Desktop.Platform();
    const auto ctrlTap = [&](int virtualKey) {
        program.keybd_event(Vk::Control, false);
        program.keybd_event(virtualKey, false);
        program.keybd_event(virtualKey, true);
        program.keybd_event(Vk::Control, true);
    };
    Desktop.TypeText(QStringLiteral("caf"));
    Desktop.Clipboard().SetText(QStringLiteral("é"));
    ctrlTap(KeyV);
    ctrlTap(Vk::Z);
    EXPECT_EQ(Target().Text(), QStringLiteral("caf"));
    ctrlTap(KeyV);
    EXPECT_EQ(Target().Text(), QStringLiteral("café"));
    EXPECT_FALSE(Desktop.IsDown(Vk::Control));
}

// Caps Lock swaps the case of letters, a to A and B to b, while "1" and "!" come through as typed.
TEST_F(SimApplicationTest, CapsLockInvertsLettersOnly) {
    Desktop.Tap(Vk::Capital);
    Desktop.TypeText(QStringLiteral("aB1!"));
    EXPECT_EQ(Target().Text(), QStringLiteral("Ab1!"));
}

// In "one two\nthree", Ctrl+Right moves from 0 to 4, the start of "two"; Down keeps column 4 on
// the line that starts at 8, giving 12; Up and Shift+End then select "two" for the cut.
TEST_F(SimApplicationTest, CutDeleteAndMovementKeys) {
    Target().SetText(QStringLiteral("one two\nthree"));
    Desktop.Chord({Vk::Control, Vk::A});
    EXPECT_EQ(Target().SelectedText(), Target().Text());
    Desktop.Tap(Vk::Left); // collapses to the start
    Desktop.Chord({Vk::Control, Vk::Right});
    EXPECT_EQ(Target().Caret(), 4);
    Desktop.Tap(Vk::Down);
    EXPECT_EQ(Target().Caret(), 12);
    Desktop.Tap(Vk::Up);
    Desktop.Press(Vk::Shift);
    Desktop.Tap(Vk::End);
    Desktop.Release(Vk::Shift);
    Desktop.Chord({Vk::Control, KeyX});
    EXPECT_EQ(Desktop.Clipboard().Text(), QStringLiteral("two"));
    Desktop.Tap(Vk::Delete); // joins the lines
    EXPECT_EQ(Target().Text(), QStringLiteral("one three"));
}

// Ctrl+1, Alt+A, Ctrl+Alt with the quote key and F9 all reach the editor but must not insert text.
TEST_F(SimApplicationTest, KeysWithCtrlOrAltThatAnEditorIgnoresTypeNothing) {
    Target().SetText(QStringLiteral("x"));
    Desktop.Chord({Vk::Control, Vk::Digit0 + 1});
    Desktop.Chord({Vk::Menu, Vk::A});
    Desktop.Chord({Vk::Control, Vk::Menu, Vk::Quote});
    Desktop.Tap(Vk::F9);
    EXPECT_EQ(Target().Text(), QStringLiteral("x"));
}

// Copy with nothing selected must leave "kept" on the clipboard; the first undo takes back the
// Backspace and the second finds no edit left.
TEST_F(SimApplicationTest, CopyWithoutSelectionKeepsTheClipboardAndUndoWithoutEditsDoesNothing) {
    Desktop.Clipboard().SetText(QStringLiteral("kept"));
    Target().SetText(QStringLiteral("text"));
    Desktop.Chord({Vk::Control, KeyC});
    Desktop.Chord({Vk::Control, Vk::Z});
    Desktop.Tap(Vk::Back);
    Desktop.Chord({Vk::Control, Vk::Z});
    Desktop.Chord({Vk::Control, Vk::Z});
    EXPECT_EQ(Desktop.Clipboard().Text(), QStringLiteral("kept"));
    EXPECT_EQ(Target().Text(), QStringLiteral("text"));
}

TEST_F(SimApplicationTest, KeysGoOnlyToTheForegroundApplication) {
    const WindowHandle other = Desktop.AddApplication(QStringLiteral("Other"));
    Desktop.TypeText(QStringLiteral("a"));
    Desktop.FocusWindow(other);
    Desktop.TypeText(QStringLiteral("b"));
    EXPECT_EQ(Target().Text(), QStringLiteral("a"));
    EXPECT_EQ(Desktop.Application(other).Text(), QStringLiteral("b"));
}

} // namespace
