#pragma once

#include <QString>

#include <functional>
#include <utility>

class ExpansionDisplay;
class Hotkeys;
class PassKeys;
class Platform;
class TargetWindowTracker;
class WordCapture;
struct Settings;
struct TypingCounters;

// The keyboard poller: one loop that asks the key states of the whole desktop on every pass and
// infers what the user typed. In the active mode the word capture runs; in the suspended mode (F9,
// or the expander switched off) only the hotkeys are served. The program's own windows are served
// while the loop yields, once per pass.
class MainLoop {
public:
    struct Context {
        Platform& Desktop;
        const Settings& Setting;
        bool& ExpanderRunning;
        bool& CapsLockOn;
        // True while one of the program's windows is open: the loop runs as long.
        const bool& WindowOpen;
        TypingCounters& Counters;
        WordCapture& Capture;
        ExpansionDisplay& Display;
        TargetWindowTracker& Target;
        Hotkeys& Keys;
        QString WindowTitle;
        // Runs on every pass after the window events, in both modes (the recovery file's check).
        std::function<void()> AfterEvents;
        // Told when the expander pauses or resumes (F9, the Hold menu's switch, the tray).
        std::function<void()> ExpanderStateChanged = {};
        // While a macro is recorded: one look at the keys and buttons, on every suspended pass.
        std::function<void()> RecordStep = {};
        // The name of the application in front when its rule keeps short forms from expanding
        // there; "" (or unset) where they expand.
        std::function<QString()> PausedApplication = {};
        // Told when such an application comes to the front or leaves it.
        std::function<void(bool paused)> ApplicationPauseChanged = {};
    };

    explicit MainLoop(Context context) : context_(std::move(context)) {}

    // One pass of the loop; false when no window of the program is open any more.
    bool RunPass();
    // Passes until no window of the program is open.
    void Run();

    // A click or a key such as Home since the last pass.
    bool CaretMayHaveMoved();
    // Tells whether the suspended mode sees a new keystroke to count.
    bool NewKeyWhileSuspended();

    // How long an idle pass waits for the next event, in milliseconds, where the keys are looked at
    // rather than told as events.
    static constexpr int IdleWaitMs = 250;

private:
    int IdleWait() const;
    PassKeys ReadPassKeys();
    // The word capture's pass, or its pass for a password field while one has the focus.
    void RunCapturePass(const PassKeys& keys);
    // The expander's key (F9, or the one chosen) is down; false when it is switched off.
    bool ExpanderKeyDown();
    void WaitForExpanderKeyRelease();
    bool AnyKeyActive(const PassKeys& keys) const;
    void TrackCapsLock();
    // The suspended mode: from entering it to resuming; false when the program ended meanwhile.
    bool RunSuspendedMode(bool f9Down);
    void EnterSuspendedMode(bool f9Down);
    bool SuspendedPass();
    void Resume(bool f9Down);
    void TellExpanderState();
    int FirstKeyDown();
    // While an application whose rule says "do not expand" is in front, the word capture rests and
    // only the global keys are served; false when no such application is in front.
    bool ServePausedApplication(bool& keySeen);
    void EnterPausedApplication(const QString& application);
    void LeavePausedApplication();

    Context context_;
    int lastCountedKey_ = 0;
    int scanCount_ = 0;
    int lastJumps_ = 0;
    QString pausedIn_; // the application in front where short forms do not expand; "" elsewhere
};
