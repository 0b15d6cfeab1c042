// The started program's handlers against the main window's events: every event a control raises has
// its handler, but for the features not built yet, listed here. A part left unwired shows as its
// events without handler; a feature built takes its events off the list.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using enum MainWindowEvent;

const std::set<MainWindowEvent> NotYetHandled = {
    mnuEdit_Click, mnuPasteCC_Click, mnuPasteFormulas_Click,   mnuPasteCalcSheets_Click, mnuChooseColor_Click,
    mnuFont_Click, mnuSizePos_Click, mnuFloatingDisplay_Click, mnuDisplayLists_Click,    mnuHelp_Click,
};

} // namespace

TEST(EventHandlers, EveryEventOfTheMainWindowHasItsHandlerButThoseOfFeaturesNotBuilt) {
    ProgramHarness harness;
    harness.WriteFile("DOrArure.dta", FixtureDatabase(FixtureSettingsLine({})));
    ASSERT_TRUE(harness.Start());
    const MainWindowEvents& events = harness.App->MainWindow().Events();
    for (std::size_t index = 0; index < MainWindowEventCount; ++index) {
        const auto event = static_cast<MainWindowEvent>(index);
        EXPECT_EQ(events.HasHandler(event), !NotYetHandled.contains(event))
            << NameOf(event) << (NotYetHandled.contains(event) ? " has a handler now" : " has no handler");
    }
}
