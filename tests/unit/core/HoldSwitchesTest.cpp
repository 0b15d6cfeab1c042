// The Hold menu's switches, raised through the main window's events as the menu raises them, with the
// display panel and the access-code prompt on the simulated desktop.
#include "core/HoldSwitches.h"
#include "platform/sim/SimDesktop.h"
#include "settings/Settings.h"
#include "shortforms/AccessCode.h"
#include "shortforms/frmPassword.h"
#include "ui/ArrangeMainWindow.h"
#include "ui/HoldMenu.h"
#include "ui/frmPFDisp.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using E = MainWindowEvent;

// Where a control stands in pixels on the simulated screen (15 twips a pixel), for a place in twips.
int Pixels(int twips) {
    // For example, 3550 twips / 15 = 236.67, which rounds to 237 pixels.
    return qRound(twips / 15.0);
}

class HoldSwitchesTest : public ::testing::Test {
protected:
    // Handlers are registered on the window's own event hub, so Click raises each event through
    // the same path the menu uses.
    HoldSwitchesTest() {
        // AskAccessCode derives the expected code from this number with AccessCode::CodeOf.
        setting.AccessNumber = 42; // code "5122"
        switches.RegisterHandlers(window.Events());
    }

    void Click(MainWindowEvent event) { window.Events().Raise(event); }

    // The user types into the access-code prompt once it shows.
    void TypeIntoPrompt(const QString& text) {
        // This is queued on the simulated clock before the click that opens the prompt, so the
        // text is set 10 clock units later, while the prompt is waiting.
        desktop.Clock().After(10, [this, text] { prompt.txtPW->setText(text); });
    }

    // These are the menu items that follow the expander switch: the expander test expects every
    // one to be visible exactly when the expander is on.
    std::vector<QAction*> ExpanderItems() const {
        return {window.mnuLookAheadOffOn,
                window.mnuAutoCaps,
                window.mnuAllLowerCase,
                window.mnuVocab->menuAction(),
                window.mnuFloatingDisplay->menuAction(),
                window.mnuDisplayLists->menuAction(),
                window.mnuStatsDisp->menuAction(),
                window.mnuCtrlSpace,
                window.mnuProtect,
                window.mnuExport,
                window.mnuImport,
                window.mnuOriginalDB,
                window.mnuCustomDB,
                window.mnuCustListAdd,
                window.mnuCustListRemove};
    }

    // Every message the switches show goes to the simulated desktop's question log, so its size
    // counts them.
    int MessagesShown() { return static_cast<int>(desktop.Questions().Log().size()); }

    SimDesktop desktop;
    Settings setting;
    // The switches write back into these three flags, and the tests read them after each click.
    bool expanderRunning = false;
    bool settingsChanged = false;
    bool pickList5Password = true;
    frmZarozuv window{desktop.Platform()};
    frmPFDisp panel{desktop.Platform(), setting};
    frmPassword prompt{desktop.Platform()};
    // Each entry is the rebuildSettings flag of one SaveDatabase call, in call order.
    std::vector<bool> saves;
    // Each entry is the allowance passed to one LayOutMainWindow call, in call order.
    std::vector<int> layouts;
    int keyMemoryClears = 0;
    // The switches are declared last, so every member the context refers to is constructed before
    // them. The three empty callbacks are never needed by these tests.
    HoldSwitches switches{HoldSwitchContext{
        .Setting = setting,
        .ExpanderRunning = expanderRunning,
        .SettingsChanged = settingsChanged,
        .PickList5Password = pickList5Password,
        .MainWindow = window,
        .Panel = panel,
        .Desktop = desktop.Platform(),
        .AskAccessCode =
            [this] { return prompt.AskAccessCode(AccessCode::CodeOf(setting.AccessNumber), window); },
        .SaveDatabase =
            [this](bool rebuildSettings) {
                saves.push_back(rebuildSettings);
                // Every save reports success, so a lock switch is never held back by a failed
                // save.
                return true;
            },
        .ClearKeyMemory = [this] { ++keyMemoryClears; },
        .IntroductionAction = {},
        .AppendIntroduction = {},
        .HidePickList = {},
        .LayOutMainWindow = [this](int allowance) { layouts.push_back(allowance); }}};
};

// Rows give both modes and the panel's visibility before a click and after it. The panel item
// turns panel mode on from in-place and off from panel mode. The in-place item toggles in-place
// mode and always clears panel mode. The no-expansion item clears both.
TEST_F(HoldSwitchesTest, DisplayModesLeaveAtMostOneOnAndShowThePanelForItsMode) {
    const struct {
        bool InPlace;
        bool Panel;
        MainWindowEvent Event;
        bool InPlaceAfter;
        bool PanelAfter;
        bool PanelShown;
    } cases[] = {
        {true, false, E::UseDisplayPanelItem_Click, false, true, true},
        {false, true, E::UseDisplayPanelItem_Click, false, false, false},
        {false, true, E::DisplayInPlaceItem_Click, true, false, false},
        {true, false, E::DisplayInPlaceItem_Click, false, false, false},
        {false, false, E::DisplayInPlaceItem_Click, true, false, false},
        {false, true, E::NoExpansionDisplayItem_Click, false, false, false},
    };
    // One fixture serves all rows, so each row sets both modes and the panel's visibility before
    // clicking.
    for (const auto& c : cases) {
        setting.DisplayInPlaceMode = c.InPlace;
        setting.DisplayPanelMode = c.Panel;
        panel.setVisible(c.Panel);
        Click(c.Event);
        EXPECT_EQ(setting.DisplayInPlaceMode, c.InPlaceAfter) << NameOf(c.Event) << c.InPlace << c.Panel;
        EXPECT_EQ(setting.DisplayPanelMode, c.PanelAfter) << NameOf(c.Event) << c.InPlace << c.Panel;
        EXPECT_EQ(panel.isVisible(), c.PanelShown) << NameOf(c.Event) << c.InPlace << c.Panel;
    }
}

TEST_F(HoldSwitchesTest, PanelAlwaysVisibleIsOfferedOnlyInPanelMode) {
    QAction* alwaysVisible = window.MenuItem(QStringLiteral("PanelAlwaysVisibleItem"));
    setting.PanelAutoHide = true;
    ShowHoldMenuState(window, {setting, pickList5Password});
    EXPECT_FALSE(alwaysVisible->isEnabled());
    // The no-expansion item shows as checked exactly when in-place display is off.
    EXPECT_TRUE(window.MenuItem(QStringLiteral("NoExpansionDisplayItem"))->isChecked() ==
                !setting.DisplayInPlaceMode);

    Click(E::UseDisplayPanelItem_Click);
    ShowHoldMenuState(window, {setting, pickList5Password});
    EXPECT_TRUE(alwaysVisible->isEnabled());
    EXPECT_FALSE(alwaysVisible->isChecked());

    // The panel is hidden first, so the click's showing of it can be seen.
    panel.HidePanel();
    // Turning "always visible" on clears PanelAutoHide and shows the panel; a second click sets it
    // again.
    Click(E::PanelAlwaysVisibleItem_Click);
    EXPECT_FALSE(setting.PanelAutoHide);
    EXPECT_TRUE(panel.isVisible());
    Click(E::PanelAlwaysVisibleItem_Click);
    EXPECT_TRUE(setting.PanelAutoHide);
}

TEST_F(HoldSwitchesTest, ExpanderSwitchHidesAndShowsItsControlsAndMenus) {
    // The expander starts running, so the loop's first click turns it off and the second turns it
    // back on.
    setting.ExpanderEnabled = expanderRunning = true;
    ArrangeMainWindow(window, setting, expanderRunning);
    panel.SetLabel(QStringLiteral("about"));
    for (const bool on : {false, true}) {
        Click(E::mnuExpandOffOn_Click);
        EXPECT_EQ(expanderRunning, on);
        EXPECT_EQ(setting.ExpanderEnabled, on);
        for (const QPushButton* letter : window.cmdAtoZ) {
            EXPECT_EQ(letter->isHidden(), !on);
        }
        for (const QAction* item : ExpanderItems()) {
            EXPECT_EQ(item->isVisible(), on) << item->objectName().toStdString() << on;
        }
        EXPECT_TRUE(window.mnuPWReq5->isVisible());
        // This caption stays visible in both states; only its place changes.
        EXPECT_FALSE(window.lblchk->isHidden()); // the check box's caption is always shown
        EXPECT_EQ(window.cmdIntro->text(), on ? QStringLiteral("Intr") : QStringLiteral("Introduction"));
        // Off: the box ends the first row, after its caption. On: the letters fill the first row, and
        // the box with its caption ends the command row.
        const QWidget& rowMate = on ? static_cast<const QWidget&>(*window.cmdCopyScreen) : *window.cmdIntro;
        EXPECT_NEAR(window.chkIncWinClip->geometry().center().y(), rowMate.geometry().center().y(), 1);
        EXPECT_GE(window.chkIncWinClip->x(), on ? rowMate.geometry().right() : Pixels(3550));
        EXPECT_GT(window.lblchk->x(), on ? window.chkIncWinClip->x() : window.cmdIntro->geometry().right());
    }
    // Over the two clicks, key memory is cleared once in all.
    EXPECT_EQ(keyMemoryClears, 1);
    // The panel's label, set before the clicks, is empty once the switch has been used.
    EXPECT_TRUE(panel.Label().isEmpty());
}

TEST_F(HoldSwitchesTest, CalcSheetSwitchArrangesTheButtonRowWithoutMarkingSettings) {
    for (const bool on : {true, false}) {
        // UseCalcSheet starts off, so the first click turns it on and the second turns it off.
        Click(E::mnuAltClip_Click);
        EXPECT_EQ(setting.UseCalcSheet, on);
        EXPECT_EQ(window.cmdCCPaste->isHidden(), !on);
        EXPECT_EQ(window.mnuPasteCC->menuAction()->isVisible(), on);
        EXPECT_GE(window.cmdCopyScreen->x(),
                  Pixels(on ? 1530 : 2540)); // further right where captions need it
        EXPECT_GE(window.cmdCopyScreen->width(), Pixels(on ? 705 : 1230));
        EXPECT_GE(window.cmdCopy->width(), Pixels(on ? 705 : 1230));
    }
    // Turning the calc sheet on asks for a layout allowance of 285, and turning it off asks for 0.
    EXPECT_EQ(layouts, (std::vector<int>{285, 0}));
    EXPECT_FALSE(settingsChanged);
}

TEST_F(HoldSwitchesTest, LockSwitchesChangeOnlyWithTheAccessCode) {
    const struct {
        MainWindowEvent Event;
        // Points at a bool because one lock lives in Settings and the other is a fixture field.
        bool* Lock;
    } locks[] = {{E::mnuProtect_Click, &setting.ProtectedMode}, {E::mnuPWReq5_Click, &pickList5Password}};
    for (const auto& lock : locks) {
        const bool before = *lock.Lock;
        // A wrong code leaves the lock as it was, saves nothing, shows exactly one
        // WrongAccessCodeMessage and closes the prompt.
        TypeIntoPrompt(QStringLiteral("9999"));
        Click(lock.Event);
        EXPECT_EQ(*lock.Lock, before) << NameOf(lock.Event);
        EXPECT_TRUE(saves.empty()) << NameOf(lock.Event);
        ASSERT_EQ(MessagesShown(), 1) << NameOf(lock.Event);
        EXPECT_EQ(desktop.Questions().Log().back().Prompt, WrongAccessCodeMessage);
        EXPECT_FALSE(prompt.isVisible());

        // The right code flips the lock, saves once with settings rebuilt, and adds no message.
        TypeIntoPrompt(QStringLiteral("5122"));
        Click(lock.Event);
        EXPECT_EQ(*lock.Lock, !before) << NameOf(lock.Event);
        EXPECT_EQ(saves, std::vector<bool>{true}) << NameOf(lock.Event);
        EXPECT_EQ(MessagesShown(), 1) << NameOf(lock.Event);

        saves.clear();
        // The save record and the message log are reset, so the next lock starts from zero.
        desktop.Questions() = SimQuestions();
    }
}

TEST_F(HoldSwitchesTest, SwitchesMarkSettingsChangedUnlessTheCommandLinePlacedTheWindow) {
    const struct {
        MainWindowEvent Event;
        bool MarkedNormally;
        // Some switches mark settings changed only when the window was not placed from the command
        // line; others mark them either way, and the calc-sheet and expander switches never do.
        bool MarkedFromCommandLine;
    } cases[] = {
        {E::mnuLookAheadOffOn_Click, true, false},
        {E::mnuAutoCaps_Click, true, false},
        {E::mnuAllLowerCase_Click, true, false},
        {E::DisplayInPlaceItem_Click, true, false},
        {E::UseDisplayPanelItem_Click, true, false},
        {E::NoExpansionDisplayItem_Click, true, false},
        {E::mnuStartMin_Click, true, true},
        {E::mnuTipOfDay_Click, true, true},
        {E::PanelAlwaysVisibleItem_Click, true, true},
        {E::mnuAltClip_Click, false, false},
        {E::mnuExpandOffOn_Click, false, false},
    };
    for (const auto& c : cases) {
        for (const bool fromCommandLine : {false, true}) {
            setting.PositionFromCommandLine = fromCommandLine;
            // The flag is cleared before each click, so only that click can set it.
            settingsChanged = false;
            Click(c.Event);
            EXPECT_EQ(settingsChanged, fromCommandLine ? c.MarkedFromCommandLine : c.MarkedNormally)
                << NameOf(c.Event) << " from command line: " << fromCommandLine;
        }
    }
}

TEST_F(HoldSwitchesTest, SimpleSwitchesToggleTheirSetting) {
    const struct {
        MainWindowEvent Event;
        // A pointer to member lets one loop toggle and check a different Settings field in each
        // row.
        bool Settings::*Flag;
    } cases[] = {
        {E::mnuLookAheadOffOn_Click, &Settings::LookAhead},
        {E::mnuAutoCaps_Click, &Settings::AutoCaps},
        {E::mnuAllLowerCase_Click, &Settings::AllLowerCase},
        {E::mnuStartMin_Click, &Settings::StartInPickListMode},
        {E::mnuTipOfDay_Click, &Settings::ShowTipOfDay},
    };
    for (const auto& c : cases) {
        const bool before = setting.*c.Flag;
        Click(c.Event);
        EXPECT_EQ(setting.*c.Flag, !before) << NameOf(c.Event);
    }
    // Of these five switches, key memory is cleared only once in all.
    EXPECT_EQ(keyMemoryClears, 1);
}

} // namespace
