#pragma once

#include <QString>

#include <functional>
#include <utility>

class MainWindowEvents;
class Platform;
class ShortFormDatabase;
struct Settings;
struct TypingCounters;

// The typing statistics on request and at close: the Hold menu's "&Your Typing Speed && other
// Stats" box, the two switches of "&Statistics Display Settings", and the box the closing shows.
class StatisticsEvents {
public:
    struct Context {
        Platform& Desktop;
        Settings& Setting;
        bool& SettingsChanged;
        const TypingCounters& Counters;
        const ShortFormDatabase& Database;
        // The short forms activated in this run, one a line.
        std::function<QString()> ActivatedThisSession;
    };

    explicit StatisticsEvents(Context context) : c_(std::move(context)) {}

    void RegisterHandlers(MainWindowEvents& events);
    // The main window closes: the statistics, while they are wanted at close. Closing goes on.
    void ShowAtClose();

private:
    void mnuPosition_Click();
    void StatsWhileTypingItem_Click();
    void StatsAtCloseItem_Click();
    void MarkSettingsChanged();

    Context c_;
};
