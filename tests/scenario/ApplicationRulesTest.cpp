// The rules for applications (Applications.txt): where short forms expand, where Ctrl + C keeps
// clips, how texts are typed, and the Hold menu's item and window that change them.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/ExpansionDisplay.h"
#include "platform/VirtualKeys.h"
#include "ui/ApplicationRulesKeeper.h"
#include "ui/ApplicationRulesWindow.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using E = MainWindowEvent;
// 'C' - 'A' is 2, so KeyC is two past Vk::A; this only names the C key if the letter keys are
// numbered one after another from Vk::A.
constexpr int KeyC = Vk::A + ('C' - 'A');
// The harness writes this file before a scenario starts, and the tests read it back to see what
// the program saved.
const QString RulesFile = QStringLiteral("Applications.txt");

// Field 11: the Ctrl + C capture; 16 = 90: every short form expands; 19 = 2: no display in place.
QByteArray Line() {
    return FixtureSettingsLine({{11, "1"}, {16, "90"}, {19, "2"}, {23, "1"}});
}

// "abt" is the short form the expansion checks use; "cp" lets the terminal checks show that a
// short form typed there stays as typed.
const std::vector<FixtureEntry> Entries = {{"abt", "about", ""}, {"cp", "cop", ""}};

// A program with the editor ("Mousepad") and an xterm on the desktop.
struct RulesScenario {
    // The database, the rules file and the windows' application names must all be in place before
    // Start, because the program reads them as it starts; started keeps Start's result so each
    // test can assert on it first.
    explicit RulesScenario(const QByteArray& rulesFile = {},
                           std::function<QStringList(const std::vector<KeyChord>&)> grab = {}) {
        // The hook is set before Start so that the grab made at startup is recorded too; the
        // second test expects exactly one grab right after starting.
        harness.GrabGlobalKeys = std::move(grab);
        harness.WriteFile("DOrArure.dta", FixtureDatabase(Line(), Entries));
        // An empty argument writes no rules file at all, so the program starts without one; the
        // first test shows that it then writes the shipped rules.
        if (!rulesFile.isEmpty()) {
            harness.WriteFile(RulesFile, rulesFile);
        }
        SimDesktop& desktop = harness.Desktop;
        // Rules lines name the editor as either "Mousepad" or "mousepad", and both spellings match
        // it in the paste test.
        desktop.SetApplicationOf(harness.Editor, {QStringLiteral("mousepad"), QStringLiteral("Mousepad"),
                                                  QStringLiteral("mousepad"), QStringLiteral("Mousepad")});
        terminal = desktop.AddApplication(QStringLiteral("user@host: ~"));
        desktop.SetApplicationOf(terminal, {QStringLiteral("xterm"), QStringLiteral("XTerm"),
                                            QStringLiteral("xterm"), QStringLiteral("XTerm")});
        // Runs last, after the database, the rules file and both windows' applications are set up.
        started = harness.Start();
    }

    // The passes let the program react to the focus change before the test checks anything; the
    // key-grab test counts a new grab straight after this call.
    void FocusTerminal() {
        harness.Desktop.FocusWindow(terminal);
        harness.RunPasses(3);
    }
    void FocusEditor() {
        harness.Desktop.FocusWindow(harness.Editor);
        harness.RunPasses(3);
    }
    QString TerminalText() { return harness.Desktop.Application(terminal).Text(); }
    // Raises the event as a click on the main window would, then runs passes so that its effects
    // are visible.
    void Raise(E event) {
        harness.App->MainWindow().Events().Raise(event);
        harness.RunPasses(3);
    }
    // Each call raises the menu's opening event again, so the item's text and check mark are those
    // of the application last typed in at that moment.
    QAction& ExpandItem() {
        Raise(E::mnuOptions_Click); // the Hold menu opens
        return *harness.App->MainWindow().MenuItem(QStringLiteral("ExpandInApplicationItem"));
    }
    QString Caption() { return harness.App->MainWindow().windowTitle(); }

    ProgramHarness harness;
    WindowHandle terminal = 0;
    bool started = false;
};

TEST(ApplicationRules, ATerminalGetsItsCommandLineAsTypedAndExpansionComesBackElsewhere) {
    RulesScenario s; // no rules file: the shipped rules
    ASSERT_TRUE(s.started);
    // With no rules file, starting writes the shipped rules byte for byte, compared as Latin-1.
    EXPECT_EQ(s.harness.ReadFile(RulesFile), ApplicationRules::Defaults().FileText().toLatin1());

    s.FocusTerminal();
    // The shipped rules pause XTerm, so neither "cp" nor "abt" expands here and the line reaches
    // the terminal unchanged.
    s.harness.Type(QStringLiteral("echo cp notes.txt dir/ abt\n"));
    EXPECT_EQ(s.TerminalText(), QStringLiteral("echo cp notes.txt dir/ abt\n"));
    EXPECT_TRUE(s.Caption().endsWith(QStringLiteral(": -X->")));
    EXPECT_EQ(s.harness.App->Panel().Label(), QStringLiteral("Paused in XTerm"));

    // A word begun in the terminal is forgotten: its end typed elsewhere does not make it expand.
    s.harness.Type(QStringLiteral("ab"));
    // The "ab" typed in the terminal doesn't join the "t" typed here, so "t " stays as it is and
    // only the later "abt" becomes "about".
    s.FocusEditor();
    s.harness.Type(QStringLiteral("t abt "));
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("t about "));
    EXPECT_EQ(s.Caption(), QStringLiteral("Zadeduza"));

    // F9 still pauses and resumes the expander from the terminal.
    s.FocusTerminal();
    // Starts true so that the check fails if the 100 ms timer never runs.
    bool runningWhilePaused = true;
    SimDesktop& desktop = s.harness.Desktop;
    // The harness's F9 pauses the expander; the 100 ms timer then records that it is paused, and
    // the 300 ms timer taps F9 again to resume it.
    desktop.Clock().After(100, [&] { runningWhilePaused = s.harness.App->ExpanderRunning; });
    desktop.Clock().After(300, [&desktop] { desktop.Tap(Vk::F9); });
    s.harness.Tap(Vk::F9);
    EXPECT_FALSE(runningWhilePaused);
    EXPECT_TRUE(s.harness.App->ExpanderRunning);
    s.harness.Type(QStringLiteral("cp "));
    // The "ab" left from before the editor was focused stands just before "cp", and "abcp" is not
    // a short form, so the text ends unexpanded.
    EXPECT_TRUE(s.TerminalText().endsWith(QStringLiteral("abcp ")));
}

TEST(ApplicationRules, TheGlobalKeysThatAreApplicationKeysAreLeftToAPausedApplicationWhileItIsInFront) {
    std::vector<QStringList> grabs;
    // Records the key names of every grab the program asks for, in order, so each focus change can
    // be checked as one more entry.
    RulesScenario s({}, [&grabs](const std::vector<KeyChord>& keys) {
        QStringList names;
        for (const KeyChord& key : keys) {
            names << HotkeyTable::KeyName(key);
        }
        grabs.push_back(names);
        return QStringList();
    });
    ASSERT_TRUE(s.started);
    // The eight keys grabbed while no paused application is in front, in the order the program
    // asks for them.
    const QStringList all{QStringLiteral("F9"),      QStringLiteral("F8"),          QStringLiteral("F11"),
                          QStringLiteral("F6"),      QStringLiteral("F12"),         QStringLiteral("Alt+P"),
                          QStringLiteral("Ctrl+\\"), QStringLiteral("Ctrl+Shift+V")};
    ASSERT_EQ(grabs.size(), 1u);
    EXPECT_EQ(grabs.back(), all);
    s.FocusTerminal();
    ASSERT_EQ(grabs.size(), 2u);
    EXPECT_EQ(grabs.back(), (QStringList{QStringLiteral("F9"), QStringLiteral("F8"), QStringLiteral("F11"),
                                         QStringLiteral("F6"), QStringLiteral("F12")}));
    // Focusing the editor, which has no pausing rule, brings a third grab with all eight keys.
    s.FocusEditor();
    ASSERT_EQ(grabs.size(), 3u);
    EXPECT_EQ(grabs.back(), all);
}

TEST(ApplicationRules, CtrlCKeepsNoClipWhereTheRuleSaysSo) {
    // The words after the name are, in order, expand, keep Ctrl + C clips and typing; this rule
    // turns off both expansion and clip keeping for xterm.
    RulesScenario s("xterm no no keys\r\n");
    ASSERT_TRUE(s.started);
    const auto copy = [&s](WindowHandle window, const QString& text) {
        s.harness.Desktop.FocusWindow(window);
        s.harness.RunPasses(3);
        SimApplication& app = s.harness.Desktop.Application(window);
        app.SetText(text);
        app.Select(0, static_cast<int>(text.size()));
        // The keys go up while the program waits for them (where the expander rests, it waits).
        SimDesktop& desktop = s.harness.Desktop;
        // Control is pressed and passes run before C goes down, so the program sees Ctrl held when
        // C arrives; the 50 ms timer releases both while C's press is still being handled.
        desktop.Press(Vk::Control);
        s.harness.RunPasses(1);
        desktop.Clock().After(50, [&desktop] {
            desktop.Release(KeyC);
            desktop.Release(Vk::Control);
        });
        desktop.Press(KeyC);
        s.harness.RunPasses(5);
    };
    copy(s.terminal, QStringLiteral("ssh secret-host"));
    EXPECT_EQ(s.harness.Desktop.Clipboard().Text(),
              QStringLiteral("ssh secret-host")); // the copy itself works
    // The terminal's copy reached the clipboard but was not kept as a clip, because its rule says
    // "no" for keeping.
    EXPECT_EQ(std::ranges::count(s.harness.App->Clips.Clips(), QStringLiteral("ssh secret-host")), 0);
    copy(s.harness.Editor, QStringLiteral("a clip to keep"));
    // The editor has no such rule, so its copy is kept exactly once.
    EXPECT_EQ(std::ranges::count(s.harness.App->Clips.Clips(), QStringLiteral("a clip to keep")), 1);
}

TEST(ApplicationRules, ExpansionsArePastedWithTheApplicationsPasteKeysAndTheClipboardIsPutBack) {
    const struct {
        const char* Rule;
        bool PastesWithCtrlShiftV;
    } cases[] = {{"Mousepad yes yes ctrl+v\r\n", false}, {"mousepad yes yes ctrl+shift+v\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rule);
        RulesScenario s(c.Rule);
        ASSERT_TRUE(s.started);
        SimDesktop& desktop = s.harness.Desktop;
        desktop.Application(s.harness.Editor).PastesWithCtrlShiftV = c.PastesWithCtrlShiftV;
        // Filled before typing, so the check after the expansion shows that the program put the
        // user's clip back.
        desktop.Clipboard().SetText(QStringLiteral("the user's clip"));
        s.FocusEditor();
        s.harness.Type(QStringLiteral("abt "));
        EXPECT_EQ(s.harness.EditorText(), QStringLiteral("about "));
        EXPECT_EQ(desktop.Clipboard().Text(), QStringLiteral("the user's clip"));
        // The letters went in as one paste, not as keys.
        int letterKeys = 0;
        for (const SimKeyEvent& event : desktop.Application(s.harness.Editor).KeyLog()) {
            // 'O' - 'A' is 14, the O key. "abt" holds no "o", so any O key-down in the editor's
            // log could only come from the program typing "about" as keys.
            letterKeys += !event.KeyUp && event.VirtualKey == Vk::A + ('O' - 'A') ? 1 : 0;
        }
        EXPECT_EQ(letterKeys, 0);
    }
}

TEST(ApplicationRules, TheHoldMenuItemTogglesTheRuleOfTheApplicationLastTypedInAndSavesIt) {
    RulesScenario s;
    ASSERT_TRUE(s.started);
    s.FocusEditor();
    s.harness.Type(QStringLiteral("abt "));
    ASSERT_EQ(s.harness.EditorText(), QStringLiteral("about "));

    QAction& item = s.ExpandItem();
    // The item names the editor, the application last typed in.
    EXPECT_EQ(item.text(), QStringLiteral("Expand in Mousepad"));
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(item.isEnabled());
    item.trigger();
    s.harness.RunPasses(3);
    // Triggering it turns expansion off for Mousepad and saves at once; the name is padded with
    // spaces to a fixed column, and "no" is padded to the width of "yes".
    EXPECT_TRUE(s.harness.ReadFile(RulesFile).contains("Mousepad                 no  yes keys\r\n"));
    EXPECT_FALSE(s.ExpandItem().isChecked());
    s.harness.Type(QStringLiteral("abt "));
    // The second "abt" stays as typed because Mousepad's rule now pauses expansion.
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("about abt "));
    EXPECT_EQ(s.harness.App->Panel().Label(), QStringLiteral("Paused in Mousepad"));

    // The terminal's item shows its rule; switching Mousepad on again brings expansion back.
    s.FocusTerminal();
    // The terminal's item is unchecked because the shipped rules don't let XTerm expand.
    EXPECT_EQ(s.ExpandItem().text(), QStringLiteral("Expand in XTerm"));
    EXPECT_FALSE(s.ExpandItem().isChecked());
    s.FocusEditor();
    // Triggering the editor's item again switches its expansion back on, and the rule is saved
    // with "yes".
    s.ExpandItem().trigger();
    s.harness.RunPasses(3);
    s.harness.Type(QStringLiteral("abt "));
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("about abt about "));
    EXPECT_TRUE(s.harness.ReadFile(RulesFile).contains("Mousepad                 yes yes keys\r\n"));
}

TEST(ApplicationRules, TheRulesWindowChangesAndRemovesRules) {
    RulesScenario s("xterm no yes keys\r\nMousepad no yes keys\r\n");
    ASSERT_TRUE(s.started);
    s.Raise(E::ApplicationRulesItem_Click);
    ApplicationRulesWindow& window = s.harness.App->RulesWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Application Rules"));
    // Rows follow the file's order: row 0 is xterm and row 1 is Mousepad.
    ASSERT_EQ(window.tblRules->rowCount(), 2);
    EXPECT_EQ(window.tblRules->item(1, ApplicationRulesWindow::ApplicationColumn)->text(),
              QStringLiteral("Mousepad"));
    EXPECT_FALSE(window.cmdRemove->accessibleName().isEmpty());
    // The typing box's accessible name uses the application's name as the rule spells it.
    EXPECT_EQ(window.TypingBox(0)->accessibleName(), QStringLiteral("Typing in xterm"));

    // Mousepad expands again, and the terminal is typed into with Ctrl + Shift + V.
    window.tblRules->item(1, ApplicationRulesWindow::ExpandColumn)->setCheckState(Qt::Checked);
    // Index 2 chooses Ctrl + Shift + V, which the saved xterm line then shows.
    window.TypingBox(0)->setCurrentIndex(2);
    // Only the last 60 bytes are compared, so whatever the file holds before these two lines
    // doesn't matter.
    EXPECT_EQ(
        s.harness.ReadFile(RulesFile).right(60),
        QByteArray(
            "xterm                    no  yes ctrl+shift+v\r\nMousepad                 yes yes keys\r\n")
            .right(60));
    s.FocusEditor();
    s.harness.Type(QStringLiteral("abt "));
    EXPECT_EQ(s.harness.EditorText(), QStringLiteral("about "));

    // The terminal's rule removed: it expands as any application.
    window.tblRules->setCurrentCell(0, 0);
    window.cmdRemove->click();
    EXPECT_FALSE(s.harness.ReadFile(RulesFile).contains("xterm"));
    s.FocusTerminal();
    s.harness.Type(QStringLiteral("abt "));
    // With its rule gone, the terminal expands; the shipped rule that paused XTerm is not brought
    // back.
    EXPECT_EQ(s.TerminalText(), QStringLiteral("about "));
}

TEST(ApplicationRules, ADamagedFileIsKeptAsideWithOneMessageAndBadLinesAreToldOnce) {
    // The length is given as 13 because the text begins with a zero byte, where a plain C-string
    // constructor would stop.
    const QByteArray damaged("\x00\x01\x02 not rules", 13);
    RulesScenario s(damaged);
    ASSERT_TRUE(s.started);
    const auto& log = s.harness.Desktop.Questions().Log();
    int told = 0;
    // Counts the prompts that name the file the damaged one was moved to; exactly one is expected.
    for (const QuestionShown& shown : log) {
        told += shown.Prompt.contains(QStringLiteral("Applications.txt.damaged")) ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
    // The damaged file's bytes are kept unchanged under the new name.
    EXPECT_EQ(s.harness.ReadFile(QStringLiteral("Applications.txt.damaged")), damaged);
    s.FocusTerminal();
    s.harness.Type(QStringLiteral("abt "));
    EXPECT_EQ(s.TerminalText(), QStringLiteral("abt ")); // the shipped rules count

    // The xterm line is valid; "perhaps" in the expand column is not yes or no, so that line alone
    // is reported, once.
    RulesScenario bad("xterm no yes keys\r\nkate perhaps yes keys\r\n");
    ASSERT_TRUE(bad.started);
    int lines = 0;
    for (const QuestionShown& shown : bad.harness.Desktop.Questions().Log()) {
        lines += shown.Prompt.contains(QStringLiteral("kate perhaps yes keys")) ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
