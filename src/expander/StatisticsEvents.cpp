#include "expander/StatisticsEvents.h"

#include "expander/TypingStatistics.h"
#include "platform/Platform.h"
#include "settings/Settings.h"
#include "shortforms/ShortFormDatabase.h"
#include "ui/MainWindowEvents.h"

void StatisticsEvents::RegisterHandlers(MainWindowEvents& events) {
    events.Handle(MainWindowEvent::mnuPosition_Click, [this](int) { mnuPosition_Click(); });
    events.Handle(MainWindowEvent::StatsWhileTypingItem_Click, [this](int) { StatsWhileTypingItem_Click(); });
    events.Handle(MainWindowEvent::StatsAtCloseItem_Click, [this](int) { StatsAtCloseItem_Click(); });
    // The submenu's captions are set as the Hold menu opens; its own opening has nothing to do.
    events.Handle(MainWindowEvent::mnuStatsDisp_Click, [](int) {});
}

void StatisticsEvents::ShowAtClose() {
    if (!c_.Setting.StatsAtClose) {
        return;
    }
    const QString text =
        TypingStatistics::ClosingBoxText(c_.Counters, c_.Setting.ExpanderEnabled, c_.ActivatedThisSession());
    // Closing goes on whatever the answer: the box offers only what happens.
    const MsgAnswer answer =
        c_.Desktop.MsgBox(text, MsgButtons::YesNo, MsgIcon::Information, TypingStatistics::BoxTitle);
    if (answer == MsgAnswer::No) {
        c_.Setting.StatsAtClose = false;
        c_.SettingsChanged = true;
    }
}

void StatisticsEvents::mnuPosition_Click() {
    const QString text = TypingStatistics::StatisticsBoxText(c_.Counters, c_.Setting.ExpanderEnabled,
                                                             c_.Database.LetterGroups);
    c_.Desktop.MsgBox(text, MsgButtons::Ok, MsgIcon::Question, TypingStatistics::BoxTitle);
}

void StatisticsEvents::StatsWhileTypingItem_Click() {
    c_.Setting.StatsWhileTyping = !c_.Setting.StatsWhileTyping;
    MarkSettingsChanged();
}

void StatisticsEvents::StatsAtCloseItem_Click() {
    c_.Setting.StatsAtClose = !c_.Setting.StatsAtClose;
    MarkSettingsChanged();
}

// A change of the user's settings is offered for saving, unless the command line placed the window.
void StatisticsEvents::MarkSettingsChanged() {
    if (!c_.Setting.PositionFromCommandLine) {
        c_.SettingsChanged = true;
    }
}
