// The main window's events against its controls: every event of the list is raised by some control
// (so that no handler waits for an event nothing raises), and every control raises an event of the
// list (a control whose name has no event does not compile: see ClickOf).
#include "platform/sim/SimDesktop.h"
#include "ui/MainMenuTable.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

static_assert(ClickOf("mnuCut") == MainWindowEvent::mnuCut_Click);
static_assert(ClickOf("cmdAtoZ") == MainWindowEvent::cmdAtoZ_Click);
static_assert(EventNamed("txtAux_MouseDown") == MainWindowEvent::txtAux_MouseDown);
static_assert(!EventNamed("cmdCopy_click"));

std::set<MainWindowEvent> AllEvents() {
    std::set<MainWindowEvent> all;
    for (std::size_t index = 0; index < MainWindowEventCount; ++index) {
        all.insert(static_cast<MainWindowEvent>(index));
    }
    return all;
}

void PressOnOverlay(frmZarozuv& window) {
    QWidget* viewport = window.txtAux->viewport();
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
}

// The user does everything the window offers: shows and resizes it, clicks every button and the check
// box, opens every menu, chooses every item, presses on the overlay, and closes the window.
void UseEveryControl(frmZarozuv& window) {
    window.show();
    window.resize(window.size() + QSize(10, 10));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->click();
    }
    window.chkIncWinClip->click();
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        emit menu->aboutToShow();
    }
    for (QAction* item : window.menuBar()->findChildren<QAction*>()) {
        item->trigger();
    }
    PressOnOverlay(window);
    window.close();
}

TEST(MainWindowEvents, EveryEventIsRaisedBySomeControl) {
    SimDesktop desktop;
    frmZarozuv window(desktop.Platform());
    std::set<MainWindowEvent> raised;
    for (const MainWindowEvent event : AllEvents()) {
        window.Events().Handle(event, [&raised, event](int) { raised.insert(event); });
    }
    UseEveryControl(window);
    for (const MainWindowEvent event : AllEvents()) {
        EXPECT_TRUE(raised.contains(event)) << NameOf(event) << " is raised by no control";
    }
}

TEST(MainWindowEvents, NamesAreHandlerNamesEachOnce) {
    std::set<std::string_view> seen;
    for (const MainWindowEvent event : AllEvents()) {
        const std::string_view name = NameOf(event);
        EXPECT_TRUE(seen.insert(name).second) << name << " twice";
        EXPECT_EQ(EventNamed(name), event) << name;
        const std::size_t underscore = name.find('_');
        ASSERT_NE(underscore, std::string_view::npos) << name;
        EXPECT_TRUE(std::set<std::string_view>({"Click", "MouseDown", "Resize", "Unload"})
                        .contains(name.substr(underscore + 1)))
            << name;
    }
}

TEST(MainWindowEvents, EachMenuRowRaisesTheClickOfItsName) {
    for (const MenuRow& row : MainMenuRows()) {
        if (row.Kind == MenuRowKind::Separator) {
            continue;
        }
        const bool inert = (row.Flags & Inert) != 0;
        ASSERT_EQ(row.Event.has_value(), !inert) << row.Name;
        if (row.Event) {
            EXPECT_EQ(NameOf(*row.Event), std::string(row.Name) + "_Click");
        }
    }
}

} // namespace
