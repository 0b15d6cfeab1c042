// The display in place as the user meets it (it is on by default): the coming expansion stands
// beside the caret in a small window of its own, and never in the user's document. Whatever the user
// does next, nothing is typed into the application for it.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/InPlacePreview.h"
#include "platform/VirtualKeys.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace {

const std::vector<FixtureEntry> Entries = {{"mtg", "meeting", ""}, {"ab", "about", ""}};

class InPlacePreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shipped settings' display: in place (field 19 bit 1 clear), no panel; no sentence
        // capitals (field 10); vocabulary level 9 (field 16); the panel's place is 1500, 3000 twips
        // (fields 12 and 13).
        harness.WriteFile(
            "DOrArure.dta",
            FixtureDatabase(FixtureSettingsLine({{10, "0"}, {12, "1500"}, {13, "3000"}, {16, "90"}}),
                            Entries));
        ASSERT_TRUE(harness.Start());
        ASSERT_TRUE(harness.App->Setting.DisplayInPlaceMode);
    }

    InPlacePreview& Preview() { return harness.App->Preview(); }
    // The program's own presses of keys since the key log's entry `from` (key-ups do not count: the
    // program lets go of the user's keys).
    int ProgramPresses(std::size_t from) {
        const auto& log = harness.Desktop.KeyLog();
        int presses = 0;
        for (std::size_t i = from; i < log.size(); ++i) {
            presses += log[i].Synthetic && !log[i].KeyUp;
        }
        return presses;
    }

    ProgramHarness harness;
};

TEST_F(InPlacePreviewTest, TheExpansionStandsBesideTheCaretAndNotInTheDocument) {
    const std::size_t before = harness.Desktop.KeyLog().size();
    harness.Type(QStringLiteral("the mtg"));
    EXPECT_EQ(harness.EditorText(), u"the mtg") << "the document holds only what the user typed";
    EXPECT_EQ(ProgramPresses(before), 0) << "no key is typed for the display";
    ASSERT_TRUE(Preview().isVisible());
    EXPECT_EQ(Preview().Text(), u"meeting");
    EXPECT_EQ(harness.Desktop.Foreground(), harness.Editor) << "the preview never takes the focus";
    EXPECT_FALSE(Preview().accessibleName().isEmpty());

    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), u"the meeting ");
    EXPECT_FALSE(Preview().isVisible());
}

TEST_F(InPlacePreviewTest, ItStandsAtTheCaretWhereTheDesktopTellsElseAtThePanelsPlace) {
    harness.Type(QStringLiteral("ab"));
    ASSERT_TRUE(Preview().isVisible());
    const int twipsX = harness.App->GetPlatform().TwipsPerPixelX();
    const int twipsY = harness.App->GetPlatform().TwipsPerPixelY();
    EXPECT_EQ(Preview().pos(), QPoint(3000 / twipsX, 1500 / twipsY)) << "the display panel's place";
    harness.Type(QStringLiteral(" "));

    harness.Desktop.SetCaretRectangle(QRect(300, 200, 2, 16));
    harness.Type(QStringLiteral("ab"));
    ASSERT_TRUE(Preview().isVisible());
    EXPECT_EQ(Preview().pos(), QPoint(300, 215 + InPlacePreview::CaretGap)) << "just below the caret";
    harness.Type(QStringLiteral(" "));
    EXPECT_EQ(harness.EditorText(), u"about about ");
}

// What the user may do while an expansion is on offer: each takes the preview away and leaves the
// document as the user made it.
TEST_F(InPlacePreviewTest, ItGoesWithoutATraceWhenTheUserDoesSomethingElse) {
    const WindowHandle notes = harness.Desktop.AddApplication(QStringLiteral("Notes"));
    const struct {
        const char* name;
        std::function<void()> does;
    } cases[] = {
        {"a click",
         [&] {
             harness.Desktop.Click({5, 5});
         }},
        {"another window", [&] { ASSERT_TRUE(harness.Desktop.FocusWindow(notes)); }},
        {"Esc", [&] { harness.Tap(Vk::Escape); }},
        {"Up", [&] { harness.Tap(Vk::Up); }},
        {"a digit", [&] { harness.Type(QStringLiteral("2")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(harness.Desktop.FocusWindow(harness.Editor));
        harness.Desktop.Application(harness.Editor).SetText({});
        harness.Desktop.Application(notes).SetText({});
        harness.RunPasses();
        harness.Type(QStringLiteral("the mtg"));
        ASSERT_TRUE(Preview().isVisible());
        const QString shown = harness.EditorText();
        const std::size_t before = harness.Desktop.KeyLog().size();
        c.does();
        harness.RunPasses();
        EXPECT_FALSE(Preview().isVisible());
        EXPECT_EQ(ProgramPresses(before), 0) << "nothing is typed to take it away";
        EXPECT_TRUE(harness.EditorText().startsWith(shown)) << harness.EditorText().toStdString();
        EXPECT_FALSE(harness.EditorText().contains(u"meeting"));
        EXPECT_FALSE(harness.Desktop.Application(notes).Text().contains(u"meeting"));
    }
    // After Esc the word end keeps the word as typed.
    ASSERT_TRUE(harness.Desktop.FocusWindow(harness.Editor));
    harness.Desktop.Application(harness.Editor).SetText({});
    harness.RunPasses();
    harness.Type(QStringLiteral("mtg"));
    harness.Tap(Vk::Escape);
    harness.Type(QStringLiteral(" mtg "));
    EXPECT_EQ(harness.EditorText(), u"mtg meeting ");
}

TEST_F(InPlacePreviewTest, PausingTheExpanderTakesItAway) {
    harness.Type(QStringLiteral("mtg"));
    ASSERT_TRUE(Preview().isVisible());
    SimDesktop& desktop = harness.Desktop;
    bool shownWhilePaused = true;
    desktop.Clock().After(100, [&] { shownWhilePaused = Preview().isVisible(); });
    desktop.Clock().After(200, [&desktop] { desktop.Tap(Vk::F9); });
    harness.Tap(Vk::F9);
    EXPECT_FALSE(shownWhilePaused);
    EXPECT_EQ(harness.EditorText(), u"mtg");
}

} // namespace
