// The expander as the user meets it: short forms typed into an editor and what the editor shows.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/InPlacePreview.h"
#include "expander/WordCapture.h"
#include "platform/VirtualKeys.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

#include <gtest/gtest.h>

namespace {

const std::vector<FixtureEntry> Entries = {
    {"ab", "about", ""},   {"abt", "about", ""}, {"d", "and", ""},
    {"g", "go", ""},       {"rt", "rate", ""},   {"th", "the", ""},
    {"wdr", "wonder", ""}, {"frm", "from", "·"}, {"frmt", "format", ""},
};

// Field 16 is 10 x the vocabulary level; field 19 bit 1 turns the display in place off; field 20
// bit 1 turns the display panel on.
enum class DisplayMode { InPlace, Panel, None };

QByteArray Line(DisplayMode mode, int level = 9) {
    std::map<int, QByteArray> fields{{16, QByteArray::number(level * 10)}};
    if (mode != DisplayMode::InPlace) {
        fields[19] = "2";
    }
    if (mode == DisplayMode::Panel) {
        fields[20] = "2";
    }
    return FixtureSettingsLine(fields);
}

class Expansion : public ::testing::TestWithParam<DisplayMode> {
protected:
    void Start(const QByteArray& settingsLine) {
        harness.WriteFile("DOrArure.dta", FixtureDatabase(settingsLine, Entries));
        ASSERT_TRUE(harness.Start());
    }
    void SetUp() override { Start(Line(GetParam())); }

    ProgramHarness harness;
};

TEST_P(Expansion, ShortFormsBecomeTheirExpansionsAtAWordEnd) {
    const struct {
        const char* typed;
        const char* shows;
    } cases[] = {
        {"ab ", "about "},  // the remainder continues the typed letters
        {"abt ", "about "}, // the typed letters are erased first
        {"ab, abt.", "about, about."},
        {"wdr\t", "Wonder\t"}, // the case before ended a sentence: the capital stays
        {"abx ", "abx "},      // no such short form
        {"ab1 ", "ab1 "},      // a digit drops the pending expansion
        {"e.g ", "e.g "},      // the letters after a period belong to the same word
        {"g ", "go "},
        {"ab\\", "about"}, // the backslash expands and leaves nothing of its own
        {"ab`", "ab"},     // the back-quote refuses and is erased
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(harness.EditorText(), QString::fromLatin1(c.shows));
        harness.Type(QStringLiteral(" ")); // the next case starts a new word
    }
}

TEST_P(Expansion, SuffixKeysAddToTheExpansion) {
    const struct {
        int key;
        bool shift;
        const char* shows;
    } cases[] = {
        {Vk::RightBracket, false, "rated"}, {Vk::RightBracket, true, "rating"},
        {Vk::LeftBracket, false, "rates"},  {Vk::LeftBracket, true, "rateness"},
        {Vk::Equals, false, "rately"},      {Vk::Equals, true, "ratement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Type(QStringLiteral("rt"));
        if (c.shift) {
            harness.Chord({Vk::Shift, c.key});
        } else {
            harness.Tap(c.key);
        }
        EXPECT_EQ(harness.EditorText(), QString::fromLatin1(c.shows));
    }
}

TEST_P(Expansion, ShiftSpaceKeepsTheShortFormAsTyped) {
    harness.Type(QStringLiteral("ab"));
    harness.Chord({Vk::Shift, Vk::Space});
    harness.Type(QStringLiteral("x "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("ab x "));
}

TEST_P(Expansion, F6ExpandsWithoutACharacterOfItsOwn) {
    harness.Type(QStringLiteral("ab"));
    harness.Tap(Vk::F6);
    harness.Type(QStringLiteral("abt"));
    harness.Tap(Vk::F6);
    EXPECT_EQ(harness.EditorText(), QStringLiteral("aboutabout"));
}

TEST_P(Expansion, CapitalAtASentenceStartIsTypedOnce) {
    harness.Type(QStringLiteral("go. ab d th. Th "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("go. About and the. The "));
}

// Fingers roll from key to key: every key is still down when the next goes down, and a pass sees
// both. The program follows the key pressed last, so nothing is lost, doubled or reordered.
TEST_P(Expansion, KeysHeldIntoTheNextComeOutInOrder) {
    harness.TypeRolling(QStringLiteral("go. ab d th. th wdr, abt! ab frmt\nXyz rt? go, is? ab it! g "));
    EXPECT_EQ(harness.EditorText().toStdString(),
              "go. About and the. The wonder, about! About format\nXyz rate? Go, is? About it! Go ");
}

// A word begun in one window and ended in another is no word: the program neither erases in the
// window in front nor touches the one left behind.
TEST_P(Expansion, AWordEndedInAnotherWindowIsLeftAlone) {
    const WindowHandle notes = harness.Desktop.AddApplication(QStringLiteral("Notes"));
    harness.Type(QStringLiteral("ab"));
    const QString left = harness.EditorText();
    ASSERT_TRUE(harness.Desktop.FocusWindow(notes));
    harness.Type(QStringLiteral("t ab "));
    EXPECT_EQ(harness.Desktop.Application(notes).Text().toStdString(), "t about ");
    EXPECT_EQ(harness.EditorText().toStdString(), left.toStdString());
}

TEST_P(Expansion, ShiftBackspaceCorrectsTheWordAndPlainBackspaceEndsIt) {
    harness.Type(QStringLiteral("abx"));
    harness.Chord({Vk::Shift, Vk::Back});
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));

    harness.Type(QStringLiteral("abx"));
    harness.Tap(Vk::Back);
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about ab "));
}

INSTANTIATE_TEST_SUITE_P(EveryDisplay, Expansion,
                         ::testing::Values(DisplayMode::InPlace, DisplayMode::Panel, DisplayMode::None),
                         [](const auto& info) {
                             return info.param == DisplayMode::InPlace ? "InPlace"
                                    : info.param == DisplayMode::Panel ? "Panel"
                                                                       : "None";
                         });

TEST(ExpansionLevels, VocabularyLevelLimitsWhichShortFormsExpand) {
    const struct {
        int level;
        const char* typed;
        const char* shows;
    } cases[] = {
        {3, "frmt wdr ", "frmt wonder "}, // four letters are beyond level 3
        {3, "frm ", "from "},             // a marked entry expands at every level
        {0, "ab frm ", "ab from "},       // level 0 uses only marked entries
        {9, "frmt ", "format "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ProgramHarness harness;
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::None, c.level), Entries));
        ASSERT_TRUE(harness.Start());
        harness.Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(harness.EditorText(), QString::fromLatin1(c.shows));
    }
}

// The display in place is a window of its own beside the caret: the document holds only what the
// user typed.
TEST(ExpansionDisplay, InPlaceShowsTheExpansionBesideTheCaretNotInTheDocument) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::InPlace), Entries));
    ASSERT_TRUE(harness.Start());
    InPlacePreview& preview = harness.App->Preview();

    harness.Type(QStringLiteral("ab"));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("ab"));
    EXPECT_EQ(harness.Desktop.Application(harness.Editor).Caret(), 2);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(preview.Text(), QStringLiteral("about"));
    EXPECT_EQ(harness.App->MainWindow().windowTitle(), QStringLiteral("--> about"));

    harness.Type(QStringLiteral("x")); // no longer a short form: the preview goes
    EXPECT_EQ(harness.EditorText(), QStringLiteral("abx"));
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(harness.App->MainWindow().windowTitle(), QStringLiteral("Zadeduza"));
}

TEST(ExpansionDisplay, PanelShowsTheExpansionAndCapsLockMakesItWider) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::Panel), Entries));
    ASSERT_TRUE(harness.Start());
    frmPFDisp& panel = harness.App->Panel();

    harness.Type(QStringLiteral("ab"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.Label(), QStringLiteral("about"));
    const int width = panel.LabelWidthNow();
    harness.Type(QStringLiteral(" "));

    harness.Tap(Vk::Capital);
    harness.Type(QStringLiteral("ab"));
    EXPECT_EQ(panel.Label(), QStringLiteral("ABOUT"));
    EXPECT_NEAR(panel.LabelWidthNow(), 1.2 * width, 15);
    harness.Type(QStringLiteral(" "));
    // Caps Lock turns what the program types from lower case into capitals, as the user's own.
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about ABOUT "));
}

// As the manual tells it: "type the short form, press Ctrl + \, type its expansion and press
// Ctrl + \ again". The expansion is exactly what was typed between the two presses, and the document shows it
// where the short form stood.
TEST(DefineMode, StoresExactlyWhatWasTypedBetweenItsTwoPresses) {
    const struct {
        const char* shortForm;
        const char* expansion;
        const char* stored;
    } cases[] = {
        {"kq", "kind regards", "\r\nkq\tkq\xA1\xA1kind regards\xB0\r\n"},
        {"qqaddr", "5 Oak Lane, No. 2",
         "\r\nqqaddr\tqqaddr\xA1\xA1\xA1\xA1\xA1\xA1\x35 Oak Lane, No. 2\xB0\r\n"},
        {"confid", "confidential", "\r\nconfid\tconfidential\xB0\r\n"},
    };
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::InPlace), Entries));
    ASSERT_TRUE(harness.Start());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortForm);
        const QString shortForm = QString::fromLatin1(c.shortForm);
        const QString expansion = QString::fromLatin1(c.expansion);
        harness.Desktop.Application(harness.Editor).SetText(QStringLiteral("Dear Ann, "));
        harness.Type(shortForm);
        harness.Chord({Vk::Control, Vk::Backslash});
        EXPECT_EQ(harness.App->MainWindow().windowTitle(), QStringLiteral("Define Mode"));
        EXPECT_EQ(harness.EditorText(), QStringLiteral("Dear Ann, ") + shortForm)
            << "the short form stays until the end";
        harness.Type(expansion);
        harness.Chord({Vk::Control, Vk::Backslash});
        EXPECT_FALSE(harness.App->DefineMode);
        EXPECT_EQ(harness.EditorText(), QStringLiteral("Dear Ann, ") + expansion)
            << "the document shows the expansion";

        harness.Type(QStringLiteral(", ") + shortForm + u' ');
        EXPECT_EQ(harness.EditorText(),
                  QStringLiteral("Dear Ann, ") + expansion + QStringLiteral(", ") + expansion + u' ')
            << "the new short form expands to exactly what was typed";
    }
    harness.CloseMainWindow();
    for (const auto& c : cases) {
        EXPECT_TRUE(harness.ReadFile("DOrArure.dta").contains(c.stored)) << c.stored;
    }
}

// Enter cancels Define Mode: nothing is stored, and the text stays as the user typed it.
TEST(DefineMode, EnterCancelsWithoutStoring) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::None), Entries));
    ASSERT_TRUE(harness.Start());
    harness.Type(QStringLiteral("kq"));
    harness.Chord({Vk::Control, Vk::Backslash});
    harness.Type(QStringLiteral("kind\nkq "));
    EXPECT_FALSE(harness.App->DefineMode);
    EXPECT_EQ(harness.EditorText(), u"kqkind\nkq ");
    EXPECT_FALSE(harness.App->Database.FindShortForm(u"kq", u'k').Found());
}

TEST(Suspending, F9PausesAndResumesTheExpander) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(DisplayMode::None), Entries));
    ASSERT_TRUE(harness.Start());
    SimDesktop& desktop = harness.Desktop;

    // While the expander is paused the program waits inside its suspended mode, so the user's
    // keys come on the clock: a short form that stays as typed, then F9 again.
    bool runningWhilePaused = true;
    QString captionWhilePaused;
    desktop.Clock().After(100, [&] {
        runningWhilePaused = harness.App->ExpanderRunning;
        captionWhilePaused = harness.App->MainWindow().windowTitle();
    });
    for (const QChar character : QStringLiteral("ab ")) {
        desktop.Clock().After(200, [&desktop, character] { desktop.TypeChar(character); });
    }
    desktop.Clock().After(400, [&desktop] { desktop.Tap(Vk::F9); });
    harness.Tap(Vk::F9);

    EXPECT_FALSE(runningWhilePaused);
    EXPECT_EQ(captionWhilePaused, QStringLiteral("Zadeduza: -X->"));
    EXPECT_TRUE(harness.App->ExpanderRunning);
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("ab about "));
}

} // namespace
