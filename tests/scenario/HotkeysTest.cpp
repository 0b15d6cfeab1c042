// The keyboard poller's hotkeys and its suspended mode, on the simulated desktop.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/WordCapture.h"
#include "platform/VirtualKeys.h"
#include "ui/frmZarozuv.h"

#include <gtest/gtest.h>

namespace {

const std::vector<FixtureEntry> Entries = {{"abt", "about", ""}};

// Field 16 = 90: every short form expands; field 19 = 2: no display in place; field 23: the expander.
QByteArray Line(bool expanderEnabled = true) {
    return FixtureSettingsLine({{16, "90"}, {19, "2"}, {23, expanderEnabled ? "1" : "0"}});
}

TEST(Hotkeys, EscHeldGivesAccentedLettersInPlaceOfTheTypedOnes) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    ASSERT_TRUE(harness.Start());
    SimDesktop& desktop = harness.Desktop;
    desktop.Clipboard().SetText(QStringLiteral("the user's clip"));

    // While Esc is held the program stays in its accent loop: the user's keys come on the clock.
    desktop.Clock().After(10, [&desktop] { desktop.Tap(Vk::A); });
    desktop.Clock().After(400, [&desktop] { desktop.Tap(Vk::A + ('E' - 'A')); });
    desktop.Clock().After(800, [&desktop] { desktop.Release(Vk::Escape); });
    desktop.Press(Vk::Escape);
    harness.RunPasses(3);

    EXPECT_EQ(harness.EditorText(), QStringLiteral("áé"));
    EXPECT_EQ(desktop.Clipboard().Text(), QStringLiteral("the user's clip"));
}

TEST(Hotkeys, AltDHandsTheComingExpansionToTheDictionary) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    harness.WriteFile("DAZora.txt", "/bin/sh\r\nDictionary\r\n{^v}");
    ASSERT_TRUE(harness.Start());
    ASSERT_TRUE(harness.App->Dictionary.DictionaryAvailable);
    SimDesktop& desktop = harness.Desktop;
    desktop.Clipboard().AddFormat(QStringLiteral("image/png"), QByteArray("\x89PNG picture", 12));

    harness.Type(QStringLiteral("abt"));
    harness.Chord({Vk::Menu, Vk::A + ('D' - 'A')});

    ASSERT_FALSE(desktop.Programs().Log().empty());
    EXPECT_EQ(desktop.Programs().Log().back().Program, QStringLiteral("/bin/sh"));
    // The word went through the clipboard, and the user's picture is back on it.
    EXPECT_TRUE(desktop.Clipboard().HasFormat(QStringLiteral("image/png")));
    EXPECT_FALSE(desktop.Clipboard().HasFormat(QStringLiteral("text/plain")));
}

TEST(Hotkeys, AltDTypesTheDictionaryKeysOnlyIntoTheDictionary) {
    // The dictionary's keys select all and paste: typed anywhere but in the dictionary, they would
    // replace the user's document by the word.
    const struct {
        const char* Name;
        QByteArray Configuration;
        const char* WindowTitle; // the window the started program shows; none when empty
        bool Started;
        const char* DictionaryShows;
    } cases[] = {
        {"the dictionary starts and shows its window", "/bin/sh\r\nArtha\r\n{^a}{^v}",
         "Artha ~ The Open Thesaurus", true, "about"},
        {"the dictionary starts but shows no window", "/bin/sh\r\nArtha\r\n{^a}{^v}", "", true, nullptr},
        {"the dictionary is not installed", "/usr/bin/no-such-dictionary\r\nArtha\r\n{^a}{^v}", "", false,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ProgramHarness harness;
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
        harness.WriteFile("DAZora.txt", c.Configuration);
        SimDesktop& desktop = harness.Desktop;
        desktop.Programs().SetWindowTitle(QStringLiteral("/bin/sh"), QString::fromLatin1(c.WindowTitle));
        ASSERT_TRUE(harness.Start());

        harness.Type(QStringLiteral("abt"));
        harness.Chord({Vk::Menu, Vk::A + ('D' - 'A')});

        EXPECT_EQ(harness.EditorText(), QStringLiteral("abt"));
        EXPECT_EQ(desktop.Programs().Log().empty(), !c.Started);
        const WindowHandle dictionary = desktop.FindWindow(QString::fromLatin1(c.WindowTitle));
        if (c.DictionaryShows) {
            ASSERT_NE(dictionary, 0u);
            EXPECT_EQ(desktop.Application(dictionary).Text(), QLatin1String(c.DictionaryShows));
        }
    }
}

TEST(Hotkeys, NothingHappensForHotkeysWithNothingToDo) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
    ASSERT_TRUE(harness.Start());

    harness.Tap(Vk::F8);                     // no pick-list entry typed yet
    harness.Chord({Vk::Control, Vk::Space}); // no spaces configured for Ctrl + Space
    harness.Type(QStringLiteral("abt "));

    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));
    EXPECT_FALSE(harness.App->Capture().SentenceStart());
}

TEST(Suspended, AKeyHeldAcrossPassesCountsOnce) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(false), Entries));
    SimDesktop& desktop = harness.Desktop;
    // The expander is off, so the program lives in its suspended mode; the user types on the clock
    // and finally closes the main window.
    desktop.Clock().After(100, [&desktop] { desktop.Press(Vk::A); });
    desktop.Clock().After(300, [&desktop] { desktop.Release(Vk::A); });
    desktop.Clock().After(500, [&desktop] { desktop.Tap(Vk::A); });
    desktop.Clock().After(700, [&desktop] { desktop.Tap(Vk::A + 1); });
    desktop.Clock().After(900, [&harness] { harness.App->MainWindow().close(); });
    ASSERT_TRUE(harness.Start());

    EXPECT_EQ(harness.App->Counters.TypedCount, 3);
    EXPECT_EQ(harness.EditorText(), QStringLiteral("aab"));
    EXPECT_FALSE(harness.App->AnyWindowOpen());
}

} // namespace
