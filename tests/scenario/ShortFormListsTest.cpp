// The short forms as the user reads them: the a-z buttons, the Hold menu's lists, and the vocabulary
// levels that decide which short forms expand.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each entry gives the short form, its expansion and a third field. The expected lists show how
// that field is read: "abt" with the middle dot appears among the activated short forms and loses
// the mark in the active-only list, while "acc" with the degree sign appears among the added ones
// and keeps it. A backtick in "able`to" shows as a line break, with the rest indented by a tab.
const std::vector<FixtureEntry> Entries = {
    {"a", "all", ""},        {"ab", "about", ""},         {"abcd", "abracadabra", ""},
    {"abl", "able`to", ""},  {"abt", "about", "\u00b7"},  {"acc", "accommodation", "\u00b0"},
    {"ag", "agreement", ""}, {"ax", "axiomatically", ""}, {"az", "a zillion times over", ""},
};

// Field 10 off: no sentence capitals; field 14 bit 1: short forms are not activated by their use;
// field 15 bit 1: all short forms in the letter lists; field 16: the vocabulary level; field 19
// bit 1: no display in place.
QByteArray Line(int level, bool onlyActive) {
    // Worked example: Line(2, true) writes field 16 as "20" and field 15 as "0", while Line(4,
    // false) writes "40" and "2". The level is stored as ten times the menu's level number.
    return FixtureSettingsLine({{10, "0"},
                                {14, "2"},
                                {15, onlyActive ? "0" : "2"},
                                {16, QByteArray::number(level * 10)},
                                {19, "2"}});
}

// The fixture keeps one harness for a whole test, so the looping test closes the main window
// before it starts the program again with other settings.
class ShortFormLists : public ::testing::Test {
protected:
    void Start(int level, bool onlyActive) {
        // The database file is rewritten before every start, so each case reads its own settings
        // line over the same entries.
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(level, onlyActive), Entries));
        ASSERT_TRUE(harness.Start());
    }
    frmZarozuv& Window() { return harness.App->MainWindow(); }
    // One pass after the event lets the handler's effects reach the display and the menu before
    // the test reads them.
    void Raise(MainWindowEvent event, int argument = 0) {
        Window().Events().Raise(event, argument);
        harness.RunPasses(1);
    }
    QString Shown() { return Window().DisplayText(); }
    bool Checked(const QString& item) { return Window().MenuItem(item)->isChecked(); }

    ProgramHarness harness;
};

// The display without the entries the fixture gives the other letters ("bz" for "bzure").
QString WithoutFillers(const QString& text) {
    // Lines ending in "zure" are the filler entries that the fixture adds for the other letters.
    // Dropping them leaves only the entries from Entries to compare. The empty piece after the
    // last CRLF is kept, so the joined text still ends in CRLF, as in "a\tall\r\n".
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf([](const QString& line) { return line.endsWith(u"zure"); });
    return lines.join(QStringLiteral("\r\n"));
}

// The letter is counted from 0, so 0 is 'a' and 16 is 'q'. At level 2 the full list holds all 9
// 'a' entries and has no final CRLF. The active-only list drops "abcd" and "abl", which are longer
// than two letters and unmarked, but keeps the three-letter "abt" because it is marked. At level 0
// only the two marked entries remain, and no 'q' entry is available. The count word is singular
// only for exactly one entry.
TEST_F(ShortFormLists, TheLetterButtonsShowTheirGroup) {
    const struct {
        int level;
        bool onlyActive;
        int letter;
        const char* shows;
    } cases[] = {
        {2, false, 0,
         "9 'a's:\r\na\tall\r\nab\tabout\r\nabcd\tabracadabra\r\nabl\table\r\n\tto\r\nabt\tabout\u00b7\r\n"
         "acc\taccommodation\u00b0\r\nag\tagreement\r\nax\taxiomatically\r\naz\ta zillion times over"},
        // Active only: activated entries lose their marker, added ones keep it.
        {2, true, 0,
         "7 Available 'a's:\r\na\tall\r\nab\tabout\r\nabt\tabout\r\nacc\taccommodation\u00b0\r\n"
         "ag\tagreement\r\nax\taxiomatically\r\naz\ta zillion times over\r\n"},
        {0, true, 0, "2 Available 'a's:\r\nabt\tabout\r\nacc\taccommodation\u00b0\r\n"},
        {2, true, 16, "1 Available 'q':\r\nqz\tqzure\r\n"},
        {0, true, 16, "0 Available 'q's:\r\n"},
        {0, false, 16, "1 'q's:\r\nqz\tqzure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << (c.onlyActive ? " active" : " all") << " letter " << c.letter);
        // Each case closes the window at its end, so the next Start reads a fresh settings line
        // rather than reusing the last case's state.
        Start(c.level, c.onlyActive);
        Raise(MainWindowEvent::cmdAtoZ_Click, c.letter);
        EXPECT_EQ(Shown(), QString::fromUtf8(c.shows));
        harness.CloseMainWindow();
    }
}

// The item number is the position in the Hold menu's list of short form lists. Every item here is
// read at level 2 with only active short forms shown, and with the filler entries removed. Items 0
// and 1 list the added and the activated entries, each under a heading. Items 3 and 4 give the
// same list.
TEST_F(ShortFormLists, TheListItemsShowTheirSelection) {
    const char* const expected[] = {
        "You have added 1 short form:\r\n\r\nacc\taccommodation\r\n",
        "You have activated 1 short forms:\r\n\r\nabt\tabout\r\n",
        "a\tall\r\n",
        "ab\tabout\r\nag\tagreement\r\nax\taxiomatically\r\naz\ta zillion times over\r\n",
        "ab\tabout\r\nag\tagreement\r\nax\taxiomatically\r\naz\ta zillion times over\r\n",
        // The marker counts as a keystroke saved; a line break mark shows as a new line.
        "abl\table\r\n\tto\r\nacc\taccommodation\u00b0\r\n",
        "acc\taccommodation\u00b0\r\nag\tagreement\r\nax\taxiomatically\r\naz\ta zillion times over\r\n",
        "acc\taccommodation\u00b0\r\nax\taxiomatically\r\naz\ta zillion times over\r\n",
        "acc\taccommodation\u00b0\r\nax\taxiomatically\r\naz\ta zillion times over\r\n",
        "az\ta zillion times over\r\n",
    };
    Start(2, true);
    // All items are clicked in one run without restarting, so each click has to replace the list
    // shown by the one before.
    for (int item = 0; item < static_cast<int>(std::size(expected)); ++item) {
        SCOPED_TRACE(item);
        Raise(MainWindowEvent::ShortFormListItem_Click, item);
        EXPECT_EQ(WithoutFillers(Shown()), QString::fromUtf8(expected[item]));
    }
}

TEST_F(ShortFormLists, TheVocabularyLevelLimitsWhatExpandsAndTheMenuShowsIt) {
    Start(2, true);
    Raise(MainWindowEvent::mnuOptions_Click);
    // The menu has no item 8. After starting at level 2, only VocabularyLevelItem2 is ticked.
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        EXPECT_EQ(Checked(QStringLiteral("VocabularyLevelItem%1").arg(level)), level == 2) << level;
    }
    EXPECT_TRUE(Checked(QStringLiteral("ShowOnlyActiveItem")));
    EXPECT_FALSE(Checked(QStringLiteral("ActivateUsedWordsItem")));

    // At level 2, "ab" and "abt" expand. "abcd" stays as typed because it has four letters and no
    // mark.
    harness.Type(QStringLiteral("ab abcd abt "));
    EXPECT_EQ(harness.EditorText(), u"about abcd about ")
        << "four letters are beyond level 2; a marked one is not";

    // The 'a' letter list is put on show first, so that the level change can be seen to rebuild
    // it.
    Raise(MainWindowEvent::cmdAtoZ_Click, 0);
    // Choosing level 4 marks the settings as changed. It also makes "abcd" available, so the
    // active list now counts all 9 'a' entries.
    Raise(MainWindowEvent::VocabularyLevelItem_Click, 4);
    EXPECT_TRUE(harness.App->SettingsChanged);
    EXPECT_TRUE(Shown().startsWith(u"9 Available 'a's:")) << "the letter list on show follows the level";
    // The menu is opened again so that the ticks are read as they stand after the change.
    Raise(MainWindowEvent::mnuOptions_Click);
    EXPECT_TRUE(Checked(QStringLiteral("VocabularyLevelItem4")));
    EXPECT_FALSE(Checked(QStringLiteral("VocabularyLevelItem2")));
    harness.Type(QStringLiteral("abcd "));
    EXPECT_EQ(harness.EditorText(), u"about abcd about abracadabra ");

    // Another list on show stays as it is.
    Raise(MainWindowEvent::ShortFormListItem_Click, 2);
    const QString list = Shown();
    // Level 0 is chosen while a Hold menu list is on show. That list is not rebuilt, unlike the
    // letter list above.
    Raise(MainWindowEvent::VocabularyLevelItem_Click, 0);
    EXPECT_EQ(Shown(), list);
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), u"about abcd about abracadabra ab ")
        << "level 0: only marked short forms";

    // With the letter list back on show, turning off "show only active" redraws it as the full
    // list, which has the heading without "Available".
    Raise(MainWindowEvent::cmdAtoZ_Click, 0);
    Raise(MainWindowEvent::ShowOnlyActiveItem_Click);
    EXPECT_TRUE(Shown().startsWith(u"9 'a's:"));
    EXPECT_FALSE(Checked(QStringLiteral("ShowOnlyActiveItem")));
    // The flag is cleared first, so that the next check shows it was set by the ActivateUsedWords
    // click itself.
    harness.App->SettingsChanged = false;
    Raise(MainWindowEvent::ActivateUsedWordsItem_Click);
    EXPECT_TRUE(harness.App->Setting.ActivateUsedWords);
    EXPECT_TRUE(harness.App->SettingsChanged);
}

// A stored level of 80 has no matching menu item, so every item the menu has stays unticked.
TEST_F(ShortFormLists, ALevelOfEightTicksNoItem) {
    Start(8, true);
    Raise(MainWindowEvent::mnuOptions_Click);
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        EXPECT_FALSE(Checked(QStringLiteral("VocabularyLevelItem%1").arg(level))) << level;
    }
}

} // namespace
