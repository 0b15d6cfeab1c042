/*
 * Tests the clipboard path that KeystrokeOutput uses for characters no key can type. The program
 * puts the character on the clipboard, pastes it with Ctrl+V, and afterwards restores every format
 * the user had copied. The first paste of a run is undone and pasted again, the path takes its
 * fixed waits, and a clipboard that cannot be written still pastes what it holds. Plain-text
 * paste, started directly or by the {!v} code, must leave no key held and must keep the user's
 * formats.
 */
#include "TypingFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ImageFormat = u"image/png"_s;
const QByteArray ImageBytes("\x89PNG picture", 12);

class ClipboardPath : public TypingFixture {
protected:
    // Places three formats on the clipboard, so restoring it must bring back more than just its
    // text.
    void UserCopiesTextAndPicture() {
        Desktop.Clipboard().SetText(u"mine"_s);
        Desktop.Clipboard().AddFormat(ImageFormat, ImageBytes);
        Desktop.Clipboard().AddFormat(u"text/html"_s, "<b>mine</b>");
    }
    // The presses of a key the program sent.
    int ProgramPresses(int key) const {
        int taps = 0;
        for (const SimKeyEvent& event : Desktop.KeyLog()) {
            // Counts only key-downs the program synthesised, so the user's own taps and all
            // key-ups are left out.
            taps += event.Synthetic && !event.KeyUp && event.VirtualKey == key ? 1 : 0;
        }
        return taps;
    }
};

TEST_F(ClipboardPath, CharacterWithoutKeyIsPastedAndTheWholeClipboardPutBack) {
    UserCopiesTextAndPicture();
    const ClipboardSnapshot before = Desktop.Clipboard().Content();
    // 'é' and 'ï' have no key on the US layout, so they must go through the clipboard, yet the
    // formats must match the snapshot afterwards.
    Output.TypeText(u"caf\u00e9 na\u00efve"_s);
    EXPECT_EQ(Target().Text(), u"caf\u00e9 na\u00efve"_s);
    EXPECT_EQ(Desktop.Clipboard().Content().Formats, before.Formats);
}

TEST_F(ClipboardPath, EmptyClipboardIsLeftEmpty) {
    Output.TypeText(u"\u00e9"_s);
    EXPECT_EQ(Target().Text(), u"\u00e9"_s);
    EXPECT_TRUE(Desktop.Clipboard().Content().IsEmpty());
}

// On the first clipboard character, Ctrl+V is pressed, undone with Ctrl+Z and pressed again, which
// is 2 V and 1 Z. FirstClipboardChar is then cleared, so the next character needs only one more V,
// giving totals of 3 and 1.
TEST_F(ClipboardPath, FirstPasteOfTheRunIsUndoneAndMadeAgain) {
    Output.TypeText(u"\u00e9"_s);
    EXPECT_EQ(ProgramPresses('V'), 2);
    EXPECT_EQ(ProgramPresses('Z'), 1);
    EXPECT_FALSE(Output.FirstClipboardChar);
    Output.TypeText(u"\u00e8"_s);
    EXPECT_EQ(ProgramPresses('V'), 3);
    EXPECT_EQ(ProgramPresses('Z'), 1);
    EXPECT_EQ(Target().Text(), u"\u00e9\u00e8"_s);
}

TEST_F(ClipboardPath, CharactersOutsideTheCodePageOrNeedingCtrlArePastedWhole) {
    // The euro sign and 'ő' lie outside the code page, the arrow and the emoji (a surrogate pair)
    // have no key, and U+0001 would need Ctrl. Each must arrive whole.
    const QString texts[] = {u"\u20ac"_s, u"\u0151"_s, u"\u2192"_s, u"\U0001F600"_s, u"\u0001"_s};
    for (const QString& text : texts) {
        Target().SetText({});
        Output.TypeText(text);
        EXPECT_EQ(Target().Text(), text) << text.toStdString();
    }
}

TEST_F(ClipboardPath, ClipboardPathTakesItsWaits) {
    Output.TypeText(u"\u00e9"_s);
    // Only the second call is timed, so the first character's undo-and-paste-again is not included
    // in the measurement.
    const double start = Seconds();
    Output.TypeText(u"\u00e9"_s);
    EXPECT_GE(Seconds() - start, 0.09 + 0.02);
}

TEST_F(ClipboardPath, UnusableClipboardPastesWhatItHolds) {
    Desktop.Clipboard().SetText(u"mine"_s);
    // The failing clipboard cannot take 'é', so the paste inserts the "mine" it already holds, and
    // that text stays on the clipboard.
    Desktop.Clipboard().SetFailing(true);
    Output.TypeText(u"a\u00e9b"_s);
    EXPECT_EQ(Target().Text(), u"amineb"_s);
    EXPECT_EQ(Desktop.Clipboard().Text(), u"mine"_s);
}

TEST_F(ClipboardPath, PlainTextPasteKeepsEverythingTheUserCopied) {
    UserCopiesTextAndPicture();
    const ClipboardSnapshot before = Desktop.Clipboard().Content();
    Output.PastePlainText(false);
    EXPECT_EQ(Target().Text(), u"mine"_s);
    EXPECT_EQ(Desktop.Clipboard().Content().Formats, before.Formats);
    EXPECT_EQ(KeysDown(), std::set<int>{});
}

TEST_F(ClipboardPath, PlainTextPasteCode) {
    UserCopiesTextAndPicture();
    // {!v} is the plain-text paste code. The image format must still be present afterwards.
    Output.TypeText(u"<{!v}>"_s);
    EXPECT_EQ(Target().Text(), u"<mine>"_s);
    EXPECT_TRUE(Desktop.Clipboard().HasFormat(ImageFormat));
    EXPECT_EQ(KeysDown(), std::set<int>{});
}

TEST_F(ClipboardPath, PlainTextPasteBringsTheTargetFirstWhenAsked) {
    Desktop.Clipboard().SetText(u"mine"_s);
    const WindowHandle other = Desktop.AddApplication(u"Other"_s);
    Desktop.FocusWindow(other);
    // PastePlainText(true) calls BringTargetToFront before pasting, so the editor gets the text
    // and the other window stays empty.
    Output.BringTargetToFront = [this] { Desktop.FocusWindow(Editor); };
    Output.PastePlainText(true);
    EXPECT_EQ(Target().Text(), u"mine"_s);
    EXPECT_EQ(Desktop.Application(other).Text(), QString());
}

} // namespace
