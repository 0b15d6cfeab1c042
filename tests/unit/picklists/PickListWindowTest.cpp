// The Pick List window on the offscreen desktop with lists of its own: what a user reads on its
// controls, and which line a click reaches, however the list is scrolled.
#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "platform/TargetWindowTracker.h"
#include "platform/sim/SimDesktop.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PickListWindowTest : public ::testing::Test {
protected:
    PickListWindowTest() {
        Desktop.FocusWindow(Editor);
        for (int i = 0; i < 40; ++i) {
            Lines.push_back({QStringLiteral("zza%1").arg(QChar(u'a' + i % 26)),
                             QStringLiteral("line %1").arg(i), QStringLiteral("typed %1;").arg(i)});
        }
    }

    // The user presses the left button on the entries, `y` pixels down their viewport.
    void PressEntriesAt(int y) {
        QWidget* viewport = Picks.Window().txtExp->viewport();
        const QPoint at(10, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
    }

    SimDesktop Desktop;
    WindowHandle Editor = Desktop.AddApplication(QStringLiteral("Notes"));
    bool CapsLockOn = false;
    KeystrokeOutput Output{Desktop.Platform(), CapsLockOn};
    Settings Setting;
    bool ExpanderRunning = true;
    QString LastPickText;
    bool PickList5Password = true;
    QWidget MainWindow;
    TargetWindowTracker Target{Desktop.Platform()};
    std::vector<PickLine> Lines;
    PickLists Picks{PickLists::Context{
        .Desktop = Desktop.Platform(),
        .Output = Output,
        .Setting = Setting,
        .ExpanderRunning = ExpanderRunning,
        .Host = {.ListLines = [this](QChar) { return Lines; },
                 .SymbolLines = [] { return std::vector<PickLine>{}; },
                 .AddEntry = [](QChar, const QString&) { return false; }},
        .LastPickText = LastPickText,
        .PickList5Password = PickList5Password,
        .AskAccessCode = [] { return false; },
        .HideAccessPrompt = {},
        .Target = Target,
        .MainWindow = MainWindow,
        .CountTyping = {},
        .ShowMainWindow = {},
        .CloseMainWindow = {},
        .WindowTitle = QStringLiteral("Zadeduza"),
    }};
};

TEST_F(PickListWindowTest, EveryControlHasTheNameAUserReads) {
    frmPick& window = Picks.Window();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString name = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << button->objectName().toStdString();
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        EXPECT_FALSE(list->accessibleName().isEmpty()) << list->objectName().toStdString();
    }
    EXPECT_EQ(window.cmdMacroRec->text(), QStringLiteral("M"));
    EXPECT_EQ(window.cmdMacroRec->toolTip(),
              QStringLiteral("Record keystrokes (to make a Macro). Click again to stop recording"));
    EXPECT_EQ(window.lblListNum->text(), QStringLiteral("List to use:"));
}

// Rows are 40 but the viewport is cut to 100 pixels, so the list has to scroll. A click is given
// in viewport pixels and must reach the row drawn there, not the row at that offset from the top
// of the list.
TEST_F(PickListWindowTest, AClickReachesTheLineDrawnUnderThePointerHoweverTheListIsScrolled) {
    Picks.RefreshPickList(false, false);
    QListWidget* entries = Picks.Window().txtExp;
    Picks.Window().show();
    // 100 pixels holds fewer than the 40 rows, so the list must scroll.
    entries->resize(entries->width(), 100); // fewer rows shown than the list holds
    // Lets the resize and layout take effect before scrolling, so the scroll range reflects the
    // new height.
    QCoreApplication::processEvents();
    const int lastRow = static_cast<int>(Lines.size()) - 1;
    // Putting the last row at the bottom leaves a scroll value above zero. A hit test that ignored
    // scrolling would then reach a different row.
    entries->scrollToItem(entries->item(lastRow), QAbstractItemView::PositionAtBottom);
    QCoreApplication::processEvents();
    // Without a real scroll offset, the test would pass even for a hit test that ignores
    // scrolling.
    ASSERT_GT(entries->verticalScrollBar()->value(), 0);
    const QRect last = entries->visualItemRect(entries->item(lastRow));
    ASSERT_TRUE(entries->viewport()->rect().contains(last.center()));

    PressEntriesAt(last.center().y());
    EXPECT_EQ(LastPickText, QStringLiteral("typed 39;"));
    EXPECT_EQ(Desktop.Application(Editor).Text(), QStringLiteral("typed 39;"));

    // This is measured after the first click, so it uses whatever scroll position the list has
    // then. Row 37 should be typed as "typed 37;".
    const QRect earlier = entries->visualItemRect(entries->item(lastRow - 2));
    PressEntriesAt(earlier.center().y());
    EXPECT_EQ(LastPickText, QStringLiteral("typed 37;"));
}

// A press in the empty area under the rows must type nothing and must leave the last pick
// unchanged.
TEST_F(PickListWindowTest, AClickBelowTheLastLineTypesNothing) {
    // This keeps the first two lines. It must come before RefreshPickList, because ListLines
    // returns Lines as it is at the time of that call.
    Lines.resize(2);
    Picks.RefreshPickList(false, false);
    QListWidget* entries = Picks.Window().txtExp;
    // A 200-pixel viewport leaves empty space below the two rows.
    entries->resize(entries->width(), 200);
    PressEntriesAt(entries->visualItemRect(entries->item(0)).center().y());
    ASSERT_EQ(Desktop.Application(Editor).Text(), QStringLiteral("typed 0;"));
    // Twenty pixels under the bottom edge of row 1 lies below every row, so no line is hit. The
    // editor text and LastPickText stay as the first click left them.
    PressEntriesAt(entries->visualItemRect(entries->item(1)).bottom() + 20);
    EXPECT_EQ(Desktop.Application(Editor).Text(), QStringLiteral("typed 0;"));
    EXPECT_EQ(LastPickText, QStringLiteral("typed 0;"));
}

} // namespace
