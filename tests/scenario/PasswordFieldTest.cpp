// Password fields on the simulated desktop: what is typed there is neither expanded nor kept, a copy
// made there never enters the clip store, and the global keys still work.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "clips/ClipStore.h"
#include "expander/TypingCounters.h"
#include "expander/WordCapture.h"
#include "platform/VirtualKeys.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <gtest/gtest.h>

namespace {

constexpr int KeyC = Vk::A + ('C' - 'A');
constexpr int KeyP = Vk::A + ('P' - 'A');
const QString ClipFileName = QStringLiteral("VEVadar.dta");

const std::vector<FixtureEntry> Entries = {
    {"ab", "about", ""},
    {"abt", "about", ""},
    {"d", "and", ""},
    {"th", "the", ""},
};

// A program with the editor in front; the editor's focused field is a password field or not.
struct PasswordScenario {
    PasswordScenario() {
        // Field 11: the Ctrl + C capture; field 16: 10 x the vocabulary level.
        harness.WriteFile("DOrArure.dta",
                          FixtureDatabase(FixtureSettingsLine({{11, "1"}, {16, "90"}}), Entries));
        started = harness.Start();
    }

    SimApplication& Editor() { return harness.Desktop.Application(harness.Editor); }
    // The focus moves within the editor's window (Tab, or a click) into a password field or out of one.
    void FocusPasswordField(bool secret) {
        Editor().SecretField = secret;
        harness.RunPasses(2);
    }
    void CopyAll() {
        Editor().Select(0, static_cast<int>(Editor().Text().size()));
        harness.Chord({Vk::Control, KeyC});
    }

    ProgramHarness harness;
    bool started = false;
};

} // namespace

TEST(PasswordField, NothingTypedThereIsExpandedOrKept) {
    const struct {
        const char* before; // typed in an ordinary field first
        const char* secret; // then typed in the password field
        const char* after;  // then typed in an ordinary field again
        const char* shows;
    } cases[] = {
        {"", "abt. ", "", "abt. "},                 // a short form stays as typed
        {"", "abt", "", "abt"},                     // and nothing is pending for a word end elsewhere
        {"", "x. d ", "", "x. d "},                 // no capital at a sentence start, no "and"
        {"", "ab", "t ", "abt "},                   // the letters seen there are no part of the next word
        {"a", "b", "t ", "abt "},                   // nor are those typed before the focus came
        {"", "hunter2 ", "abt ", "hunter2 about "}, // expansion works again in an ordinary field
        {"abt ", "", "th ", "about the "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secret);
        PasswordScenario s;
        ASSERT_TRUE(s.started);
        s.harness.Type(QString::fromLatin1(c.before));
        s.FocusPasswordField(true);
        const TypingCounters counted = s.harness.App->Counters;
        s.harness.Type(QString::fromLatin1(c.secret));
        EXPECT_TRUE(s.harness.App->Capture().TypedWord().isEmpty());
        // No typing statistics from it.
        EXPECT_EQ(s.harness.App->Counters.TypedCount, counted.TypedCount);
        EXPECT_EQ(s.harness.App->Counters.ExpansionCount, counted.ExpansionCount);
        s.FocusPasswordField(false);
        s.harness.Type(QString::fromLatin1(c.after));
        EXPECT_EQ(s.harness.EditorText(), QString::fromLatin1(c.shows));
    }
}

TEST(PasswordField, AWordPendingWhenTheFocusComesIsDroppedAndItsOfferGoes) {
    PasswordScenario s;
    ASSERT_TRUE(s.started);
    frmZarozuv& window = s.harness.App->MainWindow();
    s.harness.Type(QStringLiteral("abt"));
    ASSERT_TRUE(window.windowTitle().startsWith(QStringLiteral("-->")));
    s.FocusPasswordField(true);
    s.harness.Type(QStringLiteral(" "));
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("abt "));
    EXPECT_FALSE(window.windowTitle().startsWith(QStringLiteral("-->")));
}

TEST(PasswordField, ACopyThereKeepsNoClipAndTheGlobalKeysStillWork) {
    PasswordScenario s;
    ASSERT_TRUE(s.started);
    s.FocusPasswordField(true);
    s.harness.Type(QStringLiteral("hunter2"));
    s.CopyAll();
    s.harness.App->MainWindow().Events().Raise(MainWindowEvent::cmdCopy_Click, 0); // the Copy button
    s.harness.RunPasses(3);
    EXPECT_TRUE(s.harness.App->Clips.Clips().empty());
    EXPECT_FALSE(s.harness.ReadFile(ClipFileName).contains("hunter2"));

    // Alt + P works there too: with no clip kept, it shows how clips are kept.
    s.harness.Desktop.Clock().After(100, [&s] {
        s.harness.Desktop.Release(KeyP);
        s.harness.Desktop.Release(Vk::Menu);
    });
    s.harness.Chord({Vk::Menu, KeyP});
    EXPECT_TRUE(s.harness.App->MainWindow().DisplayText().contains(QStringLiteral("Zadeduza Clipboard")));
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("hunter2"));

    // Out of the password field, a copy is kept again.
    s.FocusPasswordField(false);
    s.harness.Type(QStringLiteral(" public"));
    s.CopyAll();
    EXPECT_EQ(s.harness.App->Clips.Clips(), std::vector<QString>{QStringLiteral("hunter2 public")});
}

TEST(PasswordField, TheProgramsOwnWindowsLeaveTheFieldOfTheApplicationCounting) {
    PasswordScenario s;
    ASSERT_TRUE(s.started);
    s.FocusPasswordField(true);
    SimDesktop& desktop = s.harness.Desktop;
    desktop.FocusWindow(desktop.Platform().HandleOfWindow(s.harness.App->MainWindow()));
    EXPECT_TRUE(desktop.Platform().SecretFieldFocused());
    desktop.FocusWindow(s.harness.Editor);
    s.FocusPasswordField(false);
    EXPECT_FALSE(desktop.Platform().SecretFieldFocused());
}
