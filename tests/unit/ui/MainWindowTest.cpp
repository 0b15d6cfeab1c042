// The main window: its controls, menu tree, event seam and helpers, on the offscreen Qt platform.
// Links Qt6::Widgets and GTest (with the Qt test main of tests/support).
#include "platform/Platform.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Only what the window asks of the desktop: 15 twips a pixel, and the topmost request.
class FakePlatform : public Platform {
public:
    // Holds the last window passed to SetWindowTopmost. It stays null until the window asks, so a
    // test can check the request.
    QWidget* TopmostWindow = nullptr;

    void SetWindowTopmost(QWidget& window) override { TopmostWindow = &window; }
    // Both axes give 15, the same scale PixelsAt15 uses to turn design twips into expected pixels.
    int TwipsPerPixelX() override { return 15; }
    int TwipsPerPixelY() override { return 15; }

    // The remaining calls each return a fixed neutral answer and do nothing: no key is down, the
    // cursor is at (0, 0), the clipboard is empty, and every message box answers OK.
    short GetAsyncKeyState(int) override { return 0; }
    short GetKeyState(int) override { return 0; }
    void keybd_event(int, bool) override {}
    short VkKeyScanA(QChar) override { return -1; }
    void mouse_event(MouseAction) override {}
    bool SetCursorPos(int, int) override { return false; }
    QPoint GetCursorPos() override { return {}; }
    int CaretJumps() override { return 0; }
    WindowHandle GetForegroundWindow() override { return 0; }
    bool SetForegroundWindow(WindowHandle) override { return false; }
    WindowHandle HandleOfWindow(QWidget&) override { return 0; }
    bool ActivateApplication(const QString&) override { return false; }
    void Sleep(int) override {}
    void ProcessEvents() override {}
    void WaitForEvents(int) override {}
    double Timer() override { return 0; }
    double MonotonicSeconds() override { return 0; }
    // 19200 x 15 / 10 is 28800 twips wide, and 10800 x 15 / 10 is 16200 high. At 15 twips a pixel
    // that is 1920 by 1080 pixels.
    int ScreenWidthTwips() override { return 19200 * 15 / 10; }
    int ScreenHeightTwips() override { return 10800 * 15 / 10; }
    QString GetClipboardText() override { return {}; }
    bool ClearClipboard() override { return false; }
    bool SetClipboardText(const QString&) override { return false; }
    QByteArray GetClipboardData(const QString&) override { return {}; }
    ClipboardSnapshot SaveClipboard() override { return {}; }
    bool RestoreClipboard(const ClipboardSnapshot&) override { return false; }
    bool SetClipboardImage(const QByteArray&) override { return false; }
    QByteArray CaptureWindowImage(WindowHandle) override { return {}; }
    MsgAnswer MsgBox(const QString&, MsgButtons, MsgIcon, const QString&, bool) override {
        return MsgAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString GetOpenFileName(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    void Beep() override {}
    bool StartProgram(const QString&, const QStringList&) override { return false; }
    bool OpenHelpFile(const QString&) override { return false; }
};

// Rounds each of left, top, width and height to the nearest pixel on its own. For example, 20
// twips (1.33) gives 1, 565 (37.67) gives 38, and 2730 gives 182. Because of this, the right edge
// can differ by a pixel from rounding left plus width.
QRect PixelsAt15(int left, int top, int width, int height) {
    return {qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0)};
}

// The platform is declared before the window, so it is built before the window's constructor uses
// it and destroyed after the window.
class MainWindowTest : public ::testing::Test {
protected:
    FakePlatform platform;
    frmZarozuv window{platform};

    // Looks the name up first as a submenu, whose caption is its title, and then as an item
    // through MenuItem. A name that is neither gives "<missing>", so a lost entry fails the
    // comparison with a readable value instead of crashing on null.
    QString Caption(const QString& name) const {
        if (const QMenu* menu = window.findChild<QMenu*>(name)) {
            return menu->title();
        }
        const QAction* item = window.MenuItem(name);
        return item != nullptr ? item->text() : QStringLiteral("<missing>");
    }
};

// One control's expected object name, caption and design rectangle in twips. A null Caption marks
// a text box, whose text is not compared.
struct ControlCase {
    QWidget* Control;
    const char* Name;
    const char* Caption; // nullptr: a text box
    int Left, Top, Width, Height;
};

TEST_F(MainWindowTest, ControlsHaveTheirNamesCaptionsAndDesignPlaces) {
    const std::vector<ControlCase> cases = {
        {window.txtDisplay, "txtDisplay", nullptr, 0, 0, 5385, 2685},
        {window.txtAux, "txtAux", nullptr, 1140, 2730, 855, 285},
        {window.cmdIntro, "cmdIntro", "Intr", 20, 2760, 375, 225},
        {window.chkIncWinClip, "chkIncWinClip", "", 370, 2760, 160, 220},
        {window.lblchk, "lblchk", "Keep Ctrl + C copies as clips", 4200, 3120, 615, 205},
        {window.cmdCopy, "cmdCopy", "Copy", 60, 3150, 705, 255},
        {window.cmdMPaste, "cmdMPaste", "MPaste", 775, 3150, 735, 255},
        {window.cmdCopyScreen, "cmdCopyScreen", "WCopy", 1530, 3150, 705, 255},
        {window.cmdCCPaste, "cmdCCPaste", "CCPaste", 2255, 3150, 795, 255},
        {window.cmdDisplay, "cmdDisplay", "Display", 3065, 3150, 705, 255},
        {window.cmdSelectCalc, "cmdSelectCalc", "Select All and Calculate", 60, 3450, 1845, 255},
        {window.cmdSelectDisp, "cmdSelectDisp", "Select All and Display", 1920, 3450, 1845, 255},
        {window.cmdAtoZ[0], "cmdAtoZ0", "a", 565, 2760, 135, 225},
        {window.cmdAtoZ[11], "cmdAtoZ11", "l", 1885, 2760, 135, 225},
        {window.cmdAtoZ[12], "cmdAtoZ12", "m", 2005, 2760, 165, 225},
        {window.cmdAtoZ[13], "cmdAtoZ13", "n", 2155, 2760, 135, 225},
        {window.cmdAtoZ[22], "cmdAtoZ22", "w", 3235, 2760, 165, 225},
        {window.cmdAtoZ[23], "cmdAtoZ23", "x", 3385, 2760, 135, 225},
        {window.cmdAtoZ[25], "cmdAtoZ25", "z", 3625, 2760, 135, 225},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Control, nullptr);
        EXPECT_EQ(c.Control->objectName(), QString::fromLatin1(c.Name));
        EXPECT_EQ(c.Control->parentWidget(), window.centralWidget());
        // The expected rectangle is the design's twips converted at 15 twips a pixel.
        EXPECT_EQ(c.Control->geometry(), PixelsAt15(c.Left, c.Top, c.Width, c.Height));
        if (c.Caption != nullptr) {
            // The caption is read through the generic "text" property, so buttons, the label and
            // the check box are all checked by one line.
            EXPECT_EQ(c.Control->property("text").toString(), QString::fromLatin1(c.Caption));
        }
    }
}

TEST_F(MainWindowTest, ControlsHaveTheirDesignStates) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zadeduza"));
    EXPECT_TRUE(window.txtDisplay->isReadOnly());
    EXPECT_EQ(window.txtDisplay->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window.txtDisplay->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(window.txtDisplay->palette().color(QPalette::Base), QColor(0x90, 0x90, 0xFF));
    EXPECT_TRUE(window.txtAux->isReadOnly());
    EXPECT_TRUE(window.txtAux->isHidden());
    // A bar only for a clip too wide for the box: an ever-present one hides the menu's last line.
    EXPECT_EQ(window.txtAux->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_TRUE(window.chkIncWinClip->isChecked());
    // Of the letter buttons, 'a' is checked as white and 'b' as not white.
    for (QWidget* white : std::vector<QWidget*>{window.cmdAtoZ[0], window.cmdIntro, window.cmdSelectCalc,
                                                window.cmdSelectDisp}) {
        EXPECT_EQ(white->palette().color(QPalette::Button), QColor(Qt::white))
            << white->objectName().toStdString();
    }
    EXPECT_NE(window.cmdAtoZ[1]->palette().color(QPalette::Button), QColor(Qt::white));
    EXPECT_EQ(window.lblchk->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.cmdMPaste->toolTip(),
              QStringLiteral("Open the Zadeduza Clipboard to paste any of the last twelve clips copied"));
    // 5460 by 3750 twips is 364 by 250 pixels at 15 twips a pixel.
    EXPECT_EQ(window.centralWidget()->size(), QSize(5460 / 15, 3750 / 15));
}

TEST_F(MainWindowTest, MenuBarHoldsTheMenusInOrder) {
    QStringList captions;
    for (const QAction* entry : window.menuBar()->actions()) {
        captions << entry->text();
    }
    // Captions keep Qt's "&" mnemonic marker. The last entry, "<<", is a bare bar item with no
    // menu.
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&Hold", "&Pick", "&Sym", "&Help", "<<"}));
    // The pointers are compared, so mnuPick and mnuMode are the bar's own actions, at indexes 3
    // and 6.
    EXPECT_EQ(window.mnuPick, window.menuBar()->actions().at(3));
    EXPECT_EQ(window.mnuMode, window.menuBar()->actions().at(6));
}

// With these defaults, a row that gives only a name and a caption expects no shortcut and an item
// that is neither checkable nor checked.
struct MenuCase {
    const char* Name;
    const char* Caption;
    const char* Shortcut = "";
    bool Checkable = false;
    bool Checked = false;
};

TEST_F(MainWindowTest, MenuItemsHaveTheirCaptionsShortcutsAndChecks) {
    // "&&" in a caption is Qt's escape for one literal ampersand. Doubled spaces, as in "for
    // Sequential", are compared exactly as they stand.
    const std::vector<MenuCase> cases = {
        {"mnuFile", "&File"},
        {"mnuExport", "&Export database"},
        {"mnuImport", "&Import database"},
        {"mnuOriginalDB", "&Original", "", true},
        {"mnuCustomDB", "&Custom", "", true},
        {"mnuCustListAdd", "&Add Custom List"},
        {"mnuCustListRemove", "&Remove Custom List"},
        {"mnuEdit", "&Edit"},
        {"mnuSortIncr", "Sort Selection by Paragraph, Increasing"},
        {"mnuSortDecr", "Sort Selection by Paragraph, Decreasing"},
        {"mnuCut", "C&ut", "Ctrl+X"},
        {"mnuPaste", "&Paste", "Ctrl+V"},
        {"mnuPasteToPick", "Paste to Pick &List (= \"P\" button)"},
        {"mnuAddSF", "&Add, Edit or Delete a short form", "F12"},
        {"mnuInit", "&Set initial number for  Sequential Print {Zp}"},
        {"mnuPasteCC", "Paste CalcSheet Constants && Conv. factors:"},
        {"mnuPasteFormulas", "Paste CalcSheet Formulas (+ sample inputs):"},
        {"mnuPasteCalcSheets", "Paste Sample Calcsheets"},
        {"ConstantItem20", "Parsecs to light years <pstyl> = 3.258"},
        {"FormulaItem27", "Show total here in a calc sheet ||"},
        {"SampleSheetItem6", "Calculations Using Repeat"},
        {"mnuOptions", "&Hold"},
        {"mnuPosition", "&Your Typing Speed && other Stats"},
        {"mnuArea", "Area from a Map (inc. Google Earth)"},
        {"mnuPWReq5", "&Require Password on Pick List 5", "", true},
        {"mnuStartMin", "&Start Zadeduza in Pick List Mode", "", true},
        {"mnuTipOfDay", "TipSw", "", true},
        {"mnuChooseColor", "C&olor Settings"},
        {"mnuAdjustColor", "Change Colors of &Windows"},
        {"mnuDefCol", "Default &Main Window color", "", true},
        {"mnuDefPickColor", "Default &Pick List Color", "", true},
        {"mnuDefDispColor", "Default &Display Panel color", "", true},
        {"mnuFont", "Fo&nt size of Main Window"},
        {"mnuSmall", "&Small", "", true, true},
        {"mnuMedium", "&Medium", "", true},
        {"mnuLarge", "&Large", "", true},
        {"mnuSizePos", "Size and &Positioning of Zadeduza"},
        {"mnuReturnDefPos", "&Return to default position and size"},
        {"mnuReturnStartup", "Return to &startup position and size"},
        {"mnuLabel", "TREASURES DEEPER IN THE HOLD..."},
        {"mnuAltClip", "ClpSw", "", true},
        {"mnuExpandOffOn", "Use Abbreviation Expander     F9", "", true},
        {"mnuLookAheadOffOn", "Look ahead for short forms", "", true},
        {"mnuAutoCaps", "Start Sentences with Capital Letter", "", true},
        {"mnuAllLowerCase", "all expansions in lower case", "", true},
        {"mnuVocab", "&Vocabulary Settings"},
        {"VocabularyLevelItem0", "Use &Only use-activated short forms", "", true},
        {"VocabularyLevelItem9", "Use &All available short forms", "", true},
        {"ShowOnlyActiveItem", "&Show only active forms in a - z lists", "", true},
        {"mnuFloatingDisplay", "Expansion &Display Settings"},
        {"PanelAlwaysVisibleItem", "Display panel always visible", "", true},
        {"mnuDisplayLists", "Display &Lists of short forms"},
        {"ShortFormListItem9", "Up to 9 &letters saving 12 or more keystrokes"},
        {"mnuStatsDisp", "&Statistics Display Settings"},
        {"StatsWhileTypingItem", "StSw", "", true},
        {"StatsAtCloseItem", "StClSw", "", true},
        {"mnuCtrlSpace", "C&ustomize Ctrl + Space && Ctrl + \""},
        {"mnuProtect", "PrMdSw", "", true},
        {"mnuPick", "&Pick"},
        {"mnuSymbols", "&Sym"},
        {"mnuHelp", "&Help"},
        {"mnuHowToUse", "&Zadeduza Help", "F1"},
        {"mnuAboutDezidez", "&About Zadeduza"},
        {"mnuMode", "<<"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Caption(c.Name), QString::fromUtf8(c.Caption));
        // Shortcut and check state are checked only for plain items: names that MenuItem does not
        // find, and entries that open a submenu, are skipped. An empty Shortcut string gives the
        // empty key sequence.
        if (const QAction* item = window.MenuItem(c.Name); item != nullptr && !item->menu()) {
            EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.Shortcut)));
            EXPECT_EQ(item->isCheckable(), c.Checkable);
            EXPECT_EQ(item->isChecked(), c.Checked);
        }
    }
    EXPECT_EQ(window.MenuItem("ConstantItem20")->data().toString(), QStringLiteral("<pstly>"));
    // Besides its caption, an item can carry data; a sample-sheet item holds a file name.
    EXPECT_EQ(window.MenuItem("SampleSheetItem1")->data().toString(), QStringLiteral("Loan Repayments.txt"));
}

TEST_F(MainWindowTest, NamedMenuMembersAreTheItemsOfThatName) {
    EXPECT_EQ(window.mnuCut, window.MenuItem("mnuCut"));
    // parent() gives the QMenu an item sits in, so mnuProtect is in the menu captioned "&Hold",
    // and mnuPasteCC is in Edit.
    EXPECT_EQ(window.mnuProtect->parent(), window.mnuOptions);
    EXPECT_EQ(window.mnuSmall->parent(), window.mnuFont);
    EXPECT_EQ(window.mnuPasteCC->parent(), window.mnuEdit);
    EXPECT_EQ(window.mnuOptions->objectName(), QStringLiteral("mnuOptions"));
}

// An action done to the window, the event it must raise, and the argument the handler must
// receive.
struct EventCase {
    const char* Description;
    std::function<void(frmZarozuv&)> Act;
    MainWindowEvent Event;
    int Argument;
};

TEST_F(MainWindowTest, EventsReachTheirHandlersByName) {
    const std::vector<EventCase> cases = {
        {"button", [](frmZarozuv& w) { w.cmdCopy->click(); }, MainWindowEvent::cmdCopy_Click, 0},
        {"letter button", [](frmZarozuv& w) { w.cmdAtoZ[12]->click(); }, MainWindowEvent::cmdAtoZ_Click, 12},
        {"check box", [](frmZarozuv& w) { w.chkIncWinClip->click(); }, MainWindowEvent::chkIncWinClip_Click,
         0},
        {"menu item", [](frmZarozuv& w) { w.mnuCut->trigger(); }, MainWindowEvent::mnuCut_Click, 0},
        {"menu bar item", [](frmZarozuv& w) { w.mnuMode->trigger(); }, MainWindowEvent::mnuMode_Click, 0},
        {"array item", [](frmZarozuv& w) { w.MenuItem("VocabularyLevelItem9")->trigger(); },
         MainWindowEvent::VocabularyLevelItem_Click, 9},
        {"menu opens", [](frmZarozuv& w) { emit w.mnuOptions->aboutToShow(); },
         MainWindowEvent::mnuOptions_Click, 0},
        {"submenu opens", [](frmZarozuv& w) { emit w.mnuStatsDisp->aboutToShow(); },
         MainWindowEvent::mnuStatsDisp_Click, 0},
        {"overlay press",
         [](frmZarozuv& w) {
             QWidget* viewport = w.txtAux->viewport();
             // The viewport sits viewport->y() pixels below the top of the overlay box. So this
             // point is 20 pixels below the box's top, and the handler gets that distance in
             // twips: 20 x 15 = 300.
             const QPointF at(5, 20 - viewport->y());
             QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                               Qt::RightButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewport, &press);
         },
         MainWindowEvent::txtAux_MouseDown, 20 * 15},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.Description);
        std::vector<std::pair<MainWindowEvent, int>> raised;
        // cmdMPaste_Click also gets a recording handler. The single entry required below therefore
        // fails if a case raises its event twice, or raises cmdMPaste_Click besides it.
        for (const MainWindowEvent event : {c.Event, MainWindowEvent::cmdMPaste_Click}) {
            window.Events().Handle(event,
                                   [&raised, event](int argument) { raised.emplace_back(event, argument); });
        }
        c.Act(window);
        ASSERT_EQ(raised.size(), 1u);
        // Comparing names makes a failure print readable event names.
        EXPECT_EQ(NameOf(raised[0].first), NameOf(c.Event));
        EXPECT_EQ(raised[0].second, c.Argument);
        // Replaces the recording handler with an empty function before the next case. Otherwise
        // the lambda, which holds a reference to this iteration's raised vector, could be called
        // after that vector is gone.
        window.Events().Handle(c.Event, {});
    }
}

TEST_F(MainWindowTest, UnhandledAndInertItemsDoNothing) {
    int raised = 0;
    // Every event but cmdDisplay_Click has a handler: the label and the heading raise none.
    for (std::size_t index = 0; index < MainWindowEventCount; ++index) {
        const auto event = static_cast<MainWindowEvent>(index);
        if (event != MainWindowEvent::cmdDisplay_Click) {
            window.Events().Handle(event, [&raised](int) { ++raised; });
        }
    }
    window.mnuLabel->trigger();
    window.MenuItem("ConstantItem0")->trigger();
    window.cmdDisplay->click();
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(window.mnuLabel->isEnabled());
    // Raise reports false for an event with no handler, which is why clicking cmdDisplay did
    // nothing.
    EXPECT_FALSE(window.Events().Raise(MainWindowEvent::cmdDisplay_Click));
}

TEST_F(MainWindowTest, AsksToStayOnTopWithoutTheFocusAndStaysHidden) {
    // The constructor alone asks the platform to keep the window on top, and leaves it hidden.
    EXPECT_EQ(platform.TopmostWindow, &window);
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MainWindowTest, ClosingRunsTheUnloadHandler) {
    int unloads = 0;
    window.Events().Handle(MainWindowEvent::Form_Unload, [&unloads](int) { ++unloads; });
    window.show();
    // close returns true because the close was accepted. The unload handler runs once, and the
    // window ends hidden.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(window.isHidden());
}

TEST_F(MainWindowTest, ColoursFontAndRectangle) {
    window.SetDisplayColour(3986939); // 0x3CD5FB
    // The colour number's low byte is red, then green, then blue: 0x3CD5FB gives red 0xFB, green
    // 0xD5 and blue 0x3C.
    EXPECT_EQ(window.txtDisplay->palette().color(QPalette::Base), QColor(0xFB, 0xD5, 0x3C));
    window.SetMainFontSize(12);
    // The new size reaches both the display box and the overlay box.
    EXPECT_EQ(window.txtDisplay->font().pointSize(), 12);
    EXPECT_EQ(window.txtAux->font().pointSize(), 12);
    window.SetRectangleTwips(450, 9000, 6930, 4065);
    // The rectangle comes back with the first two arguments swapped (450 and 9000) and the last
    // two swapped (6930 and 4065), which is the order of TwipsRect's fields.
    EXPECT_EQ(window.RectangleTwips(), (TwipsRect{9000, 450, 4065, 6930}));
}

TEST_F(MainWindowTest, DisplayShowsAppendsAndCutsTooLongTexts) {
    window.ShowInDisplay("12 'q's:\r\nqa\tquality");
    window.AppendToDisplay("\r\n");
    // "\r\n" line breaks and tabs come back unchanged, and appending adds to the shown text.
    EXPECT_EQ(window.DisplayText(), QStringLiteral("12 'q's:\r\nqa\tquality\r\n"));

    // One character over DisplayCapacity is too long. The box then shows only the first 28000
    // characters, then "...", then a note ending with the quoted sentence.
    window.ShowInDisplay(QString(frmZarozuv::DisplayCapacity + 1, u'x'));
    const QString shown = window.txtDisplay->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString(28000, u'x') + "..."));
    EXPECT_TRUE(shown.endsWith("Ctrl key and click the letter button again."));
}

} // namespace

TEST_F(MainWindowTest, TheOverlayLiesOverTheDisplayBoxAndTellsTheLineUnderAPoint) {
    window.show();
    QStringList lines;
    for (int i = 0; i < 30; ++i) {
        lines << QStringLiteral("line %1").arg(i);
    }
    window.ShowAuxText(lines.join(QStringLiteral("\r\n")), 255);
    // ShowAuxText places the overlay box exactly over the display box. The colour 255 puts all of
    // its value in the low red byte, which gives pure red.
    EXPECT_EQ(window.txtAux->geometry(), window.txtDisplay->geometry());
    EXPECT_EQ(window.txtAux->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(window.AuxText(), lines.join(QStringLiteral("\r\n")));

    for (const int line : {0, 1, 2, 7}) {
        // AuxLineMiddleTwips gives a vertical position in twips for a line, and AuxLineAt maps it
        // back to the same line while the box is not scrolled.
        EXPECT_EQ(window.AuxLineAt(window.AuxLineMiddleTwips(line)), line);
    }
    // Scrolled down by five lines, the first line's place shows the sixth line.
    const int firstLineTwips = window.AuxLineMiddleTwips(0);
    // A plain text box's vertical scroll bar counts lines, so a value of 5 scrolls five lines.
    window.txtAux->verticalScrollBar()->setValue(5);
    EXPECT_EQ(window.AuxLineAt(firstLineTwips), 5);
    EXPECT_EQ(window.AuxLineAt(window.AuxLineMiddleTwips(7)), 7);

    window.ShowAuxText(QStringLiteral("one\r\ntwo"), 255);
    // With two lines, a point 30 twips above the box's bottom (ControlRect gives twips) lies below
    // the last line and gives 2, one past the last index.
    EXPECT_EQ(window.AuxLineAt(window.ControlRect(*window.txtAux).Height - 30), 2); // below the last line
    window.HideAuxText();
    // Hiding the overlay also empties its text.
    EXPECT_EQ(window.AuxText(), QString());
}
