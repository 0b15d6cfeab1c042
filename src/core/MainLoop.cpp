#include "core/MainLoop.h"

#include "core/Hotkeys.h"
#include "core/KeyWaits.h"
#include "expander/ExpansionDisplay.h"
#include "expander/TypingCounters.h"
#include "expander/WordCapture.h"
#include "platform/KeyMemory.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <algorithm>
#include <utility>

namespace {

// The keys every pass of the active mode reads, once each.
constexpr int PassKeyList[] = {
    Vk::Space,      Vk::Return,    Vk::Shift,       Vk::Period,       Vk::Comma,   Vk::Tab,
    Vk::Slash,      Vk::Backslash, Vk::Digit0 + 1,  Vk::Semicolon,    Vk::Minus,   Vk::Quote,
    Vk::Digit0 + 9, Vk::Digit0,    Vk::LeftBracket, Vk::RightBracket, Vk::Back,    Vk::Delete,
    Vk::F6,         Vk::F9,        Vk::F11,         Vk::Menu,         Vk::Control, Vk::Capital,
    Vk::Equals,     Vk::BackQuote, Vk::F2,          Vk::LeftWindows,
};

const QString SuspendedMark = QStringLiteral(": -X->");

} // namespace

void MainLoop::Run() {
    while (RunPass()) {
    }
}

bool MainLoop::RunPass() {
    Platform& platform = context_.Desktop;
    platform.ProcessEvents();
    if (!context_.WindowOpen) {
        return false;
    }
    if (context_.AfterEvents) {
        context_.AfterEvents();
    }
    context_.Target.Track();
    if (bool keySeen = false; ServePausedApplication(keySeen)) {
        TrackCapsLock();
        if (!keySeen) {
            platform.WaitForEvents(IdleWait());
        }
        return context_.WindowOpen;
    }
    const PassKeys keys = ReadPassKeys();
    bool idle = false;
    // Paused by F9 or switched off; the tray's pause item clears ExpanderRunning between passes.
    if (!context_.Setting.ExpanderEnabled || !context_.ExpanderRunning ||
        (keys.Pressed(Vk::F9) && context_.ExpanderRunning)) {
        if (!RunSuspendedMode(keys.Pressed(Vk::F9))) {
            return false;
        }
    } else {
        if (CaretMayHaveMoved()) {
            context_.Capture.CaretMoved();
        }
        RunCapturePass(keys);
        context_.Keys.EditorHotkey();
        idle = context_.Capture.KeyCode() == 0 && !AnyKeyActive(keys);
        if (idle) {
            // The work that reads whole letter groups is done only in passes without a key.
            context_.Capture.RunIdlePass();
        }
    }
    TrackCapsLock();
    // A busy pass rests a moment after its work rather than before it: a key that wakes the loop is
    // taken at once. An idle pass with work left for the next ones does not wait for an event.
    if (idle && !context_.Capture.IdleWorkWaiting()) {
        platform.WaitForEvents(IdleWait());
    } else {
        platform.Sleep(1);
    }
    return context_.WindowOpen;
}

void MainLoop::RunCapturePass(const PassKeys& keys) {
    // What is typed into a password field is the user's secret: it is neither expanded nor kept.
    if (context_.Desktop.SecretFieldFocused()) {
        context_.Capture.RunSecretFieldPass(keys);
    } else {
        context_.Capture.RunPass(keys);
    }
}

int MainLoop::IdleWait() const {
    // Where keys come as events, nothing happens to an idle program that does not wake it.
    return context_.Desktop.KeysComeAsEvents() ? Platform::UntilAnEvent : IdleWaitMs;
}

PassKeys MainLoop::ReadPassKeys() {
    PassKeys keys;
    Hotkeys& hotkeys = context_.Keys;
    for (const int key : PassKeyList) {
        // F6, F9 and F11 stand for their actions' keys as the user chose them (0 when switched off).
        switch (key) {
        case Vk::F6:
            keys.Set(key, hotkeys.Ask(HotkeyAction::WindowCopy));
            break;
        case Vk::F9:
            keys.Set(key, hotkeys.Ask(HotkeyAction::ExpanderOnOff));
            break;
        case Vk::F11:
            keys.Set(key, hotkeys.Ask(HotkeyAction::AngleBrackets));
            break;
        default:
            keys.Set(key, context_.Desktop.GetAsyncKeyState(key));
            break;
        }
    }
    // With Define Mode's key switched off, Ctrl + \ is the application's alone.
    if (!hotkeys.InUse(HotkeyAction::DefineMode) && keys.Pressed(Vk::Control)) {
        keys.Set(Vk::Backslash, 0);
    }
    return keys;
}

bool MainLoop::ExpanderKeyDown() {
    return context_.Keys.KeyOf(HotkeyAction::ExpanderOnOff) != 0 &&
           KeyDown(context_.Desktop, context_.Keys.KeyOf(HotkeyAction::ExpanderOnOff));
}

void MainLoop::WaitForExpanderKeyRelease() {
    if (context_.Keys.KeyOf(HotkeyAction::ExpanderOnOff) != 0) {
        WaitForRelease(context_.Desktop, context_.Keys.KeyOf(HotkeyAction::ExpanderOnOff));
    }
}

bool MainLoop::AnyKeyActive(const PassKeys& keys) const {
    return std::any_of(std::begin(PassKeyList), std::end(PassKeyList),
                       [&keys](int key) { return keys.Pressed(key); });
}

bool MainLoop::CaretMayHaveMoved() {
    // The window in front as the pass reads it may be newer than the keys of the pass: a click or a
    // change of window counts only as the platform counts it, in the order of the keys.
    Platform& platform = context_.Desktop;
    const int jumps = platform.CaretJumps();
    bool moved = jumps != lastJumps_;
    lastJumps_ = jumps;
    // Keys that move the caret where the capture does not follow it.
    for (const int key : {Vk::Up, Vk::Down, Vk::Home, Vk::End, Vk::Prior, Vk::Next}) {
        moved = platform.GetAsyncKeyState(key) != 0 || moved;
    }
    return moved;
}

void MainLoop::TrackCapsLock() {
    Platform& platform = context_.Desktop;
    context_.CapsLockOn = platform.GetKeyState(Vk::Capital) != 0;
    platform.GetAsyncKeyState(Vk::Shift);
    platform.GetAsyncKeyState(Vk::Capital);
}

// --- An application where short forms do not expand -------------------------------------------------

bool MainLoop::ServePausedApplication(bool& keySeen) {
    const bool running = context_.Setting.ExpanderEnabled && context_.ExpanderRunning;
    const QString paused = running && context_.PausedApplication ? context_.PausedApplication() : QString();
    if (paused.isEmpty()) {
        if (!pausedIn_.isEmpty()) {
            LeavePausedApplication();
        }
        return false;
    }
    if (paused != pausedIn_) {
        EnterPausedApplication(paused);
    }
    // The expander's own key pauses the expander as anywhere.
    if (context_.Keys.Ask(HotkeyAction::ExpanderOnOff) != 0) {
        LeavePausedApplication();
        RunSuspendedMode(true); // the pass ends either way: the next one looks at the application again
        keySeen = true;
        return true;
    }
    keySeen = SuspendedPass();
    return true;
}

void MainLoop::EnterPausedApplication(const QString& application) {
    const bool wasPaused = !pausedIn_.isEmpty();
    pausedIn_ = application;
    // Nothing typed there is kept for a word: it never expands there nor anywhere else later.
    context_.Capture.Reset();
    ExpansionDisplay& display = context_.Display;
    display.HidePreview();
    display.SetMainCaption(context_.WindowTitle + SuspendedMark);
    display.SetPanelLabel(QStringLiteral("Paused in %1").arg(application));
    if (!wasPaused && context_.ApplicationPauseChanged) {
        context_.ApplicationPauseChanged(true);
    }
}

void MainLoop::LeavePausedApplication() {
    pausedIn_.clear();
    ExpansionDisplay& display = context_.Display;
    display.SetMainCaption(context_.WindowTitle);
    display.SetPanelLabel({});
    KeyMemory::ClearKeyMemory(context_.Desktop);
    context_.Capture.Reset();
    lastJumps_ = context_.Desktop.CaretJumps();
    if (context_.ApplicationPauseChanged) {
        context_.ApplicationPauseChanged(false);
    }
}

// --- The suspended mode ---------------------------------------------------------------------------

bool MainLoop::RunSuspendedMode(bool f9Down) {
    EnterSuspendedMode(f9Down);
    Platform& platform = context_.Desktop;
    while (true) {
        platform.ProcessEvents();
        if (!context_.WindowOpen) {
            return false;
        }
        if (context_.AfterEvents) {
            context_.AfterEvents();
        }
        const bool keySeen = SuspendedPass();
        const bool f9 = ExpanderKeyDown();
        const bool enabled = context_.Setting.ExpanderEnabled;
        if ((f9 && enabled) || (enabled && context_.ExpanderRunning)) {
            Resume(f9);
            return true;
        }
        if (!keySeen) {
            platform.WaitForEvents(IdleWait());
        }
    }
}

void MainLoop::EnterSuspendedMode(bool) {
    ExpansionDisplay& display = context_.Display;
    if (context_.Setting.ExpanderEnabled) {
        display.SetPanelLabel(SuspendedMark);
        display.SetMainCaption(context_.WindowTitle + SuspendedMark);
    }
    if (context_.ExpanderRunning) {
        WaitForExpanderKeyRelease();
    }
    context_.ExpanderRunning = false;
    if (!context_.Setting.PanelAutoHide) {
        display.HidePanel();
    }
    display.HidePreview();
    TellExpanderState();
}

bool MainLoop::SuspendedPass() {
    Platform& platform = context_.Desktop;
    context_.Target.Track();
    platform.Sleep(1);
    // The recorder looks before the count asks about the keys, which forgets their presses.
    if (context_.RecordStep) {
        context_.RecordStep();
    }
    const bool counted = NewKeyWhileSuspended();
    if (counted) {
        context_.Counters.CountKeystroke(platform.Timer());
    }
    KeyMemory::ClearKeyMemory(platform);
    context_.Keys.ServeSuspended();
    return counted || scanCount_ > 0;
}

void MainLoop::Resume(bool f9Down) {
    ExpansionDisplay& display = context_.Display;
    display.SetMainCaption(context_.WindowTitle);
    if (f9Down) {
        context_.Capture.SetPanelWidth(WordCapture::BasePanelWidth);
        display.SetPanelLabel({});
    }
    if (!context_.ExpanderRunning) {
        WaitForExpanderKeyRelease();
    }
    context_.ExpanderRunning = true;
    // The panel comes back only where it is in use at all.
    if (!context_.Setting.PanelAutoHide && context_.Setting.DisplayPanelMode) {
        display.ShowPanel();
    }
    KeyMemory::ClearKeyMemory(context_.Desktop);
    context_.Capture.Reset();
    // Clicks and changes of window while the expander was paused (in the program's own editor, say)
    // moved no caret it follows: the capture starts afresh anyway.
    lastJumps_ = context_.Desktop.CaretJumps();
    TellExpanderState();
}

void MainLoop::TellExpanderState() {
    if (context_.ExpanderStateChanged) {
        context_.ExpanderStateChanged();
    }
}

bool MainLoop::NewKeyWhileSuspended() {
    if (KeyDown(context_.Desktop, Vk::Control) || KeyDown(context_.Desktop, Vk::Menu)) {
        return false;
    }
    ++scanCount_;
    const int key = FirstKeyDown();
    if (key == 0) {
        scanCount_ = 0;
        return false;
    }
    if (key == lastCountedKey_ && scanCount_ != 1) {
        return false;
    }
    lastCountedKey_ = key;
    return true;
}

// The first key down of those a typist's keystroke counts, in this order; 0 when none is.
int MainLoop::FirstKeyDown() {
    static constexpr std::pair<int, int> Ranges[] = {
        {Vk::Space, Vk::Space},
        {Vk::A, Vk::Z},
        {Vk::Digit0, Vk::Digit0 + 9},
        {Vk::Tab, Vk::Tab},
        {Vk::Return, Vk::Return},
        {96, 111},
        {186, 192},
        {219, 221},
    };
    for (const auto& [first, last] : Ranges) {
        for (int key = first; key <= last; ++key) {
            if (KeyDown(context_.Desktop, key)) {
                return key;
            }
        }
    }
    return 0;
}
