// Feedback while the user types: the look-ahead list, missed short forms and their activation, the
// typing statistics, the spaces keys and the sequential print, on the simulated desktop.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/SpacesKeysEvents.h"
#include "expander/WordCapture.h"
#include "platform/VirtualKeys.h"
#include "typing/frmDat.h"
#include "typing/frmInit.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each entry is a short form, its expansion and a marker; "abc" alone starts with the middle-dot
// marker, the same mark the activation test expects written after "about" once "ab" is activated.
// "zp" expands to the sequential-print code that the last test reads as a running number.
const std::vector<FixtureEntry> Entries = {
    {"ab", "about", ""},     {"abc", "alphabet", "\u00B7"},
    {"abd", "abdomen", ""},  {"abdo", "abdominal", ""},
    {"abt", "about", ""},    {"cf", "cafe\u00A1\u00E9", ""},
    {"dnt", "don't", ""},    {"th", "the", ""},
    {"ty", "thank you", ""}, {"tyv", "thank you very much", ""},
    {"zp", "{Zp}", ""},
};

// The defaults are the plain start the tests build on: look-ahead on, vocabulary level 9, no
// statistics boxes, both spaces keys at zero spaces, and activation by use on.
struct Options {
    bool LookAhead = true;
    int Level = 9;
    bool StatsWhileTyping = false;
    bool StatsAtClose = false;
    int CtrlSpace = 0;
    int CtrlQuote = 0;
    bool ActivateUsedWords = true;
};

// No expansion display (field 19 bit 1 turns the display in place off); field 2 holds the look-ahead,
// field 14 bit 1 turns activation by use off, fields 15 and 16 hold the statistics switches and the
// vocabulary level, fields 17 and 18 the spaces.
QByteArray Line(const Options& o) {
    // Field 16 packs two values as level times ten plus the close-statistics flag. For example,
    // level 9 with statistics at close gives "91", and level 9 alone gives "90". That second value
    // is what the closing test reads back after the user answers No.
    return FixtureSettingsLine({{2, o.LookAhead ? "1" : "0"},
                                {14, o.ActivateUsedWords ? "0" : "2"},
                                {15, o.StatsWhileTyping ? "1" : "0"},
                                {16, QByteArray::number(o.Level * 10 + (o.StatsAtClose ? 1 : 0))},
                                {17, QByteArray::number(o.CtrlQuote)},
                                {18, QByteArray::number(o.CtrlSpace)},
                                {19, "2"}});
}

// Holds one harness per test, and Start gives it a database built from the options. Tests that
// need several settings in one test start a fresh harness for each case instead, because the
// settings are only read when the program starts.
class TypingFeedback : public ::testing::Test {
protected:
    void Start(const Options& options) {
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(options), Entries));
        ASSERT_TRUE(harness.Start());
    }
    frmZarozuv& Window() { return harness.App->MainWindow(); }
    // The main window's display, where the look-ahead list, activation messages and running
    // statistics appear.
    QString Display() { return Window().DisplayText(); }

    ProgramHarness harness;
};

// Display lines are "short form, tab, expansion", joined by CRLF. At level 9, typing "ab" lists
// abc, abd and abt, then an empty line, then abdo. Lowering the level shrinks the list until only
// the pre-activated "abc" is left.
TEST_F(TypingFeedback, LookAheadListsTheLongerShortFormsWhileTyping) {
    const struct {
        const char* typed;
        int level;
        const char* shows;
    } cases[] = {
        {"ab", 9, "abc\talphabet\u00B7\r\nabd\tabdomen\r\nabt\tabout\r\n\r\nabdo\tabdominal"},
        {"ab", 2, "abc\talphabet\u00B7\r\n"},
        {"ab", 0, "abc\talphabet\r\n"}, // the activated marker is not shown at levels 0 and 1
        {"t", 9, "th\tthe\r\nty\tthank you"},
        {"abdo", 9, "\r\n"}, // nothing longer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at level " + std::to_string(c.level));
        // The level is fixed when the program starts, so each case needs its own program.
        // RunPasses(30) gives the look-ahead time to fill the display before it is read.
        ProgramHarness fresh;
        fresh.WriteFile("DOrArure.dta", FixtureDatabase(Line({.Level = c.level}), Entries));
        ASSERT_TRUE(fresh.Start());
        fresh.Type(QString::fromUtf8(c.typed));
        fresh.RunPasses(30);
        EXPECT_EQ(fresh.App->MainWindow().DisplayText().toStdString(), c.shows);
    }
}

// One harness through three steps. After "a" the list begins at "ab". Adding "bd" narrows it to
// the one longer form. The space that ends the word leaves the last list on show rather than
// clearing it.
TEST_F(TypingFeedback, LookAheadStartsAgainWithEachLetterAndStopsAtTheWordEnd) {
    Start({});
    harness.Type(QStringLiteral("a"));
    harness.RunPasses(30);
    EXPECT_TRUE(Display().startsWith(QStringLiteral("ab\tabout")));
    harness.Type(QStringLiteral("bd"));
    harness.RunPasses(30);
    EXPECT_EQ(Display(), QStringLiteral("abdo\tabdominal\r\n"));
    harness.Type(QStringLiteral(" "));
    harness.RunPasses(30);
    EXPECT_EQ(Display(), QStringLiteral("abdo\tabdominal\r\n"));
}

// With look-ahead off and level 2, a word typed in full puts its short form in the aux box, not
// the display. The next word end empties the box, and the word itself is left as typed.
TEST_F(TypingFeedback, AWordTypedInFullReportsItsShortForm) {
    Start({.LookAhead = false, .Level = 2});
    harness.Type(QStringLiteral("about "));
    EXPECT_EQ(Window().AuxText(), QStringLiteral("Missed short form:\r\n\r\nab\tabout"));
    // Gone at the next word end.
    harness.Type(QStringLiteral("so "));
    EXPECT_EQ(Window().AuxText(), QString());
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about so "));
}

// At level 1, "ab" is not offered, so typing "about" activates it. From then on "ab " expands.
// Closing writes the entry back to the database with the middle-dot marker.
TEST_F(TypingFeedback, AShortFormBeyondTheLevelIsActivatedAndWorksFromThenOn) {
    Start({.LookAhead = true, .Level = 1});
    harness.Type(QStringLiteral("about "));
    EXPECT_EQ(Display(), QStringLiteral("Short form activated:\r\n\r\nab\tabout"));
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about about "));
    EXPECT_EQ(harness.App->Capture().ActivatedThisSession(), QStringLiteral("ab\tabout\r\n"));
    harness.CloseMainWindow();
    EXPECT_TRUE(harness.ReadFile("DOrArure.dta").contains("\r\nab\tabout\xB7\r\n"));
}

// All three cases share one program, so "Also activated this session" grows with each phrase and
// lists the earlier ones in short-form order. The single phrase "thank you" activates both ty and
// tyv.
TEST_F(TypingFeedback, PhrasesContractionsAndForeignWords) {
    Start({.LookAhead = true, .Level = 1});
    const struct {
        const char* typed;
        const char* shows;
    } cases[] = {
        {"thank you ", "Short forms activated:\r\n\r\nty\tthank you\r\ntyv\tthank you very much"},
        {"don't ", "Short form activated:\r\n\r\ndnt\tdon't\r\n\r\n\r\nAlso activated this session:\r\n\r\n"
                   "ty\tthank you\r\ntyv\tthank you very much\r\n"},
        {"cafe ", "Short form activated:\r\n\r\ncf\tcaf\u00E9\r\n\r\n\r\nAlso activated this session:\r\n\r\n"
                  "dnt\tdon't\r\nty\tthank you\r\ntyv\tthank you very much\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        harness.Type(QString::fromUtf8(c.typed));
        EXPECT_EQ(Display().toStdString(), c.shows);
    }
    // Each is now usable: the short form expands.
    harness.Desktop.Application(harness.Editor).SetText({});
    harness.Type(QStringLiteral("tyv "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("thank you very much "));
}

// Clicks the middle of each of the first six aux lines, past the message's length. Afterwards the
// editor keeps only the typed word, and both clips stay in place.
TEST_F(TypingFeedback, AClickOnTheMessageNeverPastesAClip) {
    Start({.LookAhead = false, .Level = 2});
    harness.App->Clips.SetClips({QStringLiteral("first clip"), QStringLiteral("second clip")});
    harness.Type(QStringLiteral("about "));
    ASSERT_FALSE(Window().AuxText().isEmpty());
    for (int line = 0; line < 6; ++line) {
        Window().Events().Raise(MainWindowEvent::txtAux_MouseDown, Window().AuxLineMiddleTwips(line));
    }
    harness.RunPasses();
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));
    EXPECT_EQ(harness.App->Clips.Clips().size(), 2u);
}

// Activation is off, so typing the expansion "so" is not taken as a missed short form. Only "ab "
// counts as an expansion here.
TEST_F(TypingFeedback, StatisticsOfAScriptedSession) {
    Start({.LookAhead = true, .Level = 9, .StatsWhileTyping = true, .ActivateUsedWords = false});
    // A key every 0.3 s, and a minute's pause before the second word.
    const QString keys = QStringLiteral("ab so ");
    // Keys are scheduled from one second after the clock's current time.
    double at = harness.Desktop.Clock().ElapsedSeconds() + 1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Index 3 is the "s" that begins the second word, so it comes 60.3 s after the previous
        // key. The other keys come 0.3 s apart.
        at += i == 3 ? 60.3 : 0.3;
        harness.Desktop.Clock().At(at, [this, c = keys[i]] { harness.Desktop.TypeChar(c); });
    }
    // Runs one pass at a time until the clock has typed every scheduled key, so each key is
    // handled at its own time.
    while (harness.Desktop.Clock().PendingActions() > 0) {
        harness.RunPasses(1);
    }
    harness.RunPasses(10);
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about so "));
    // 6 keystrokes in 0.2 + 5 x 0.3 = 1.7 s (the pause counts as 0.3): 6 x 12 / 1.7 = 42.4 wpm typed,
    // and with the 2 keystrokes "ab " saved 8 x 12 / 1.7 = 56.5 wpm; 2 of 8 is 25%.
    const QString expected =
        QStringLiteral("So far this session:\r\n\r\nYour typing speed is: 42 wpm\r\n"
                       "Typing speed with Zadeduza: 56 wpm\r\nCharacters produced: 8\r\n"
                       "Characters typed in: 6\r\nKeystrokes saved: 2\r\nEffort saved: 25%\r\n"
                       "Expansions: 1");
    EXPECT_EQ(Display(), expected);

    // The log box repeats the session statistics, then adds counts taken from the whole database.
    Window().Events().Raise(MainWindowEvent::mnuPosition_Click);
    const auto& log = harness.Desktop.Questions().Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Title, QStringLiteral("Zadeduza Log"));
    EXPECT_EQ(log[0].Icon, MsgIcon::Question);
    EXPECT_EQ(log[0].Prompt,
              expected + QStringLiteral("\r\n\r\nTotal number of short forms in Zadeduza: 32\r\n"
                                        "Number of Activated short forms: 1\r\n"
                                        "Number of Added short forms: 0\r\n"
                                        "Size of personal vocabulary: 1"));
}

// Each answer needs its own program, because closing ends it.
TEST_F(TypingFeedback, ClosingBoxAsksYesOrNoAndClosingGoesOn) {
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
        ProgramHarness fresh;
        fresh.WriteFile("DOrArure.dta", FixtureDatabase(Line({.StatsAtClose = true}), Entries));
        ASSERT_TRUE(fresh.Start());
        // Two answers are queued, in the order the boxes are asked: the first for "Show this
        // display in future?", the second for saving the changed settings.
        fresh.Desktop.Questions().AnswerMessageBox(answer);
        fresh.Desktop.Questions().AnswerMessageBox(MsgAnswer::Yes); // save the settings
        fresh.CloseMainWindow();
        EXPECT_FALSE(fresh.App->AnyWindowOpen());
        const auto& log = fresh.Desktop.Questions().Log();
        ASSERT_GE(log.size(), 1u);
        // Nothing was typed, so the speed is reported as Unknown.
        EXPECT_TRUE(log[0].Prompt.startsWith(
            QStringLiteral("In this session:\r\n\r\nYour typing speed is: Unknown")));
        EXPECT_TRUE(log[0].Prompt.endsWith(QStringLiteral("\r\n\r\nShow this display in future?")));
        EXPECT_EQ(log[0].Buttons, MsgButtons::YesNo);
        EXPECT_EQ(log[0].Icon, MsgIcon::Information);
        EXPECT_EQ(fresh.App->Setting.StatsAtClose, answer == MsgAnswer::Yes);
        if (answer == MsgAnswer::No) {
            // The settings are saved without it: field 16 holds the level alone.
            const QByteArray saved = fresh.ReadFile("DOrArure.dta");
            // The first CRLF-ended line holds the settings as space-separated fields, so index 15
            // is field 16. "90" means level 9 with the close-statistics flag cleared.
            EXPECT_EQ(saved.left(saved.indexOf('\r')).split(' ').value(15), QByteArray("90"));
        }
    }
}

// With 3 spaces, Ctrl+Space types three spaces and capitalises the next letter. That counts as one
// expansion saving 3 - 1 = 2 keystrokes. With 0 spaces the chord does nothing: the "x" stays lower
// case and both counters stay at zero. Ctrl+' is given 2 spaces so the two keys are set apart.
TEST_F(TypingFeedback, CtrlSpaceTypesItsSpaces) {
    for (const int spaces : {3, 0}) {
        SCOPED_TRACE(spaces);
        ProgramHarness fresh;
        fresh.WriteFile("DOrArure.dta",
                        FixtureDatabase(Line({.CtrlSpace = spaces, .CtrlQuote = 2}), Entries));
        ASSERT_TRUE(fresh.Start());
        fresh.Type(QStringLiteral("so"));
        fresh.Chord({Vk::Control, Vk::Space});
        fresh.Type(QStringLiteral("x"));
        EXPECT_EQ(fresh.EditorText(), QStringLiteral("so") + QString(spaces, u' ') +
                                          (spaces ? QStringLiteral("X") : QStringLiteral("x")));
        EXPECT_EQ(fresh.App->Counters.ExpansionCount, spaces ? 1 : 0);
        EXPECT_EQ(fresh.App->Counters.SavedCount, spaces ? spaces - 1 : 0);
    }
}

// Two spaces, then a double quote.
TEST_F(TypingFeedback, CtrlQuoteTypesSpacesAndAQuote) {
    Start({.CtrlQuote = 2});
    harness.Type(QStringLiteral("so"));
    harness.Chord({Vk::Control, Vk::Quote});
    EXPECT_EQ(harness.EditorText(), QStringLiteral("so  \""));
}

// The pending short form "ab" expands before the chord's two spaces are typed.
TEST_F(TypingFeedback, CtrlSpaceAfterAShortFormExpandsFirst) {
    Start({.CtrlSpace = 2});
    harness.Type(QStringLiteral("ab"));
    harness.Chord({Vk::Control, Vk::Space});
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about  "));
}

// The dialog opens on the current count with the caret after it. "7.9" is stored as 7, and "150"
// leaves the Ctrl+' count at 0. Opening the dialog must not type anything into the editor.
TEST_F(TypingFeedback, SpacesDialogSetsTheCounts) {
    Start({.CtrlSpace = 3});
    Window().Events().Raise(MainWindowEvent::mnuCtrlSpace_Click);
    frmDat& dialog = harness.App->SpacesKeys().SpacesDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zadeduza Customizing"));
    EXPECT_EQ(dialog.txtDat1->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog.txtDat1->cursorPosition(), 1);
    EXPECT_EQ(harness.EditorText(), QString()); // nothing typed to place the caret
    dialog.txtDat1->setText(QStringLiteral("7.9"));
    dialog.txtDat2->setText(QStringLiteral("150"));
    dialog.cmdDat1->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(harness.App->Setting.CtrlSpaceSpaces, 7);
    EXPECT_EQ(harness.App->Setting.CtrlQuoteSpaces, 0);
    EXPECT_TRUE(harness.App->SettingsChanged);
}

// The initial-number dialog starts at 1 and reads "12abc" as 12. Each "zp" then prints the next
// number in four digits: 0012, then 0013.
TEST_F(TypingFeedback, SequentialPrintStartsAtTheNumberSet) {
    Start({});
    Window().Events().Raise(MainWindowEvent::mnuInit_Click);
    frmInit& dialog = harness.App->SpacesKeys().InitialNumberDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtInit->text(), QStringLiteral("1"));
    dialog.txtInit->setText(QStringLiteral("12abc"));
    dialog.cmdInit->click();
    EXPECT_FALSE(dialog.isVisible());
    harness.Type(QStringLiteral("zp zp "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("0012 0013 "));
}

} // namespace
