#include "core/MainLoop.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "core/Program.h"
#include "expander/ExpansionDisplay.h"
#include "expander/WordCapture.h"
#include "platform/KeyMemory.h"
#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "typing/KeystrokeOutput.h"

#include <algorithm>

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

MainLoop::MainLoop(Program& program) : program_(program), platform_(program.GetPlatform()) {}

void MainLoop::Run() {

    while (RunPass()) {
    }
}

bool MainLoop::RunPass() {
    platform_.ProcessEvents();
    if (!program_.AnyWindowOpen()) {
        return false;
    }
    TrackTargetWindow();
    const PassKeys keys = ReadPassKeys();
    bool idle = false;
    if (!program_.Setting.ExpanderEnabled || (keys.Pressed(Vk::F9) && program_.ExpanderRunning)) {
        if (!RunSuspendedMode(keys.Pressed(Vk::F9))) {
            return false;
        }
    } else {
        if (CaretMayHaveMoved()) {
            program_.Capture().CaretMoved();
        }
        program_.Capture().RunPass(keys);
        idle = program_.Capture().KeyCode() == 0 && !AnyKeyActive(keys);
    }
    TrackCapsLock();
    // A busy pass rests a moment after its work rather than before it: a key that wakes the loop is
    // taken at once.
    if (idle) {
        platform_.WaitForEvents(IdleWait());
    } else {
        platform_.Sleep(1);
    }
    return program_.AnyWindowOpen();
}

int MainLoop::IdleWait() const {
    // Where keys come as events, nothing happens to an idle program that does not wake it.
    return platform_.KeysComeAsEvents() ? Platform::UntilAnEvent : IdleWaitMs;
}

PassKeys MainLoop::ReadPassKeys() {
    PassKeys keys;
    for (const int key : PassKeyList) {
        keys.Set(key, platform_.GetAsyncKeyState(key));
    }
    return keys;
}

bool MainLoop::AnyKeyActive(const PassKeys& keys) const {
    return std::any_of(std::begin(PassKeyList), std::end(PassKeyList),
                       [&keys](int key) { return keys.Pressed(key); });
}

void MainLoop::TrackTargetWindow() {
    const WindowHandle foreground = platform_.GetForegroundWindow();
    const auto& own = program_.OwnWindows;
    // No focus at all (a window just closed) keeps the last target.
    if (foreground != 0 && std::find(own.begin(), own.end(), foreground) == own.end()) {
        program_.TargetWindow = foreground;
    }
}

bool MainLoop::CaretMayHaveMoved() {
    // The window in front as the pass reads it may be newer than the keys of the pass: a click or a
    // change of window counts only as the platform counts it, in the order of the keys.
    const int jumps = platform_.CaretJumps();
    bool moved = jumps != lastJumps_;
    lastJumps_ = jumps;
    // Keys that move the caret where the capture does not follow it.
    for (const int key : {Vk::Up, Vk::Down, Vk::Home, Vk::End, Vk::Prior, Vk::Next}) {
        moved = platform_.GetAsyncKeyState(key) != 0 || moved;
    }
    return moved;
}

void MainLoop::BringTargetToFront() {
    platform_.SetForegroundWindow(program_.TargetWindow);
    WaitSeconds(platform_, 0.01);
}

void MainLoop::TrackCapsLock() {
    program_.CapsLockOn = platform_.GetKeyState(Vk::Capital) != 0;
    platform_.GetAsyncKeyState(Vk::Shift);
    platform_.GetAsyncKeyState(Vk::Capital);
}

// --- The suspended mode ---------------------------------------------------------------------------

bool MainLoop::RunSuspendedMode(bool f9Down) {
    EnterSuspendedMode(f9Down);
    while (true) {
        platform_.ProcessEvents();
        if (!program_.AnyWindowOpen()) {
            return false;
        }
        const bool keySeen = SuspendedPass();
        const bool f9 = Down(Vk::F9);
        const bool enabled = program_.Setting.ExpanderEnabled;
        if ((f9 && enabled) || (enabled && program_.ExpanderRunning)) {
            Resume(f9);
            return true;
        }
        if (!keySeen) {
            platform_.WaitForEvents(IdleWait());
        }
    }
}

void MainLoop::EnterSuspendedMode(bool) {
    ExpansionDisplay& display = program_.Display();
    if (program_.Setting.ExpanderEnabled) {
        display.SetPanelLabel(SuspendedMark);
        display.SetMainCaption(Program::WindowTitle + SuspendedMark);
    }
    if (program_.ExpanderRunning) {
        WaitForRelease(Vk::F9);
    }
    program_.ExpanderRunning = false;
    if (!program_.Setting.PanelAutoHide) {
        display.HidePanel();
    }
}

bool MainLoop::SuspendedPass() {
    TrackTargetWindow();
    platform_.Sleep(1);
    const bool counted = NewKeyWhileSuspended();
    if (counted) {
        program_.Counters.CountKeystroke(platform_.Timer());
    }
    KeyMemory::ClearKeyMemory(platform_);
    ServeSuspendedHotkeys();
    return counted || scanCount_ > 0;
}

void MainLoop::Resume(bool f9Down) {
    ExpansionDisplay& display = program_.Display();
    display.SetMainCaption(Program::WindowTitle);
    if (f9Down) {
        program_.Capture().SetPanelWidth(WordCapture::BasePanelWidth);
        display.SetPanelLabel({});
    }
    if (!program_.ExpanderRunning) {
        WaitForRelease(Vk::F9);
    }
    program_.ExpanderRunning = true;
    // The panel comes back only where it is in use at all.
    if (!program_.Setting.PanelAutoHide && program_.Setting.DisplayPanelMode) {
        display.ShowPanel();
    }
    KeyMemory::ClearKeyMemory(platform_);
    program_.Capture().Reset();
}

void MainLoop::ServeSuspendedHotkeys() {
    if (Down(Vk::F11)) {
        WaitForRelease(Vk::F11);
        BringTargetToFront();
        program_.Output().TypeText(QStringLiteral("<>{L1}"));
    }
    CopyHotkeys(true);
    PastePlainHotkey(true);
    ClipMenuHotkey();
    if (Down(Vk::Escape) || Down(Vk::F2)) {
        AccentKeys();
    }
    if (Down(Vk::F8)) {
        RepeatPick();
    }
}

bool MainLoop::NewKeyWhileSuspended() {
    if (Down(Vk::Control) || Down(Vk::Menu)) {
        return false;
    }
    ++scanCount_;
    auto firstDown = [this]() -> int {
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
                if (platform_.GetAsyncKeyState(key) != 0) {
                    return key;
                }
            }
        }
        return 0;
    };
    const int key = firstDown();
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

// --- Hotkeys --------------------------------------------------------------------------------------

void MainLoop::AccentKeys() {
    static constexpr std::pair<int, char16_t> Accents[] = {
        {Vk::A, u'á'},      {Vk::A + 4, u'é'},  {Vk::A + 8, u'í'},      {Vk::A + 14, u'ó'},
        {Vk::A + 20, u'ú'}, {Vk::A + 13, u'ñ'}, {Vk::Digit0 + 1, u'¡'}, {Vk::Slash, u'¿'},
    };
    while (Down(Vk::Escape) || Down(Vk::F2)) {
        for (const auto& [key, accent] : Accents) {
            if (Down(key)) {
                WaitForRelease(key);
                program_.Output().TypeText(QStringLiteral("\b") +
                                           QChar(accent)); // Backspace erases the letter typed
            }
        }
        platform_.Sleep(1);
    }
}

void MainLoop::RepeatPick() {
    WaitForRelease(Vk::F8);
    if (LastPickText.isEmpty()) {
        return;
    }
    BringTargetToFront();
    LastPickText.replace(QStringLiteral("///"), QStringLiteral("\t"));
    program_.Output().TypeText(LastPickText);
}

void MainLoop::PastePlainHotkey(bool waitYielding) {
    if (!(Down(Vk::Control) && Down(Vk::Shift) && Down(Vk::A + ('V' - 'A')))) {
        return;
    }
    WaitSeconds(platform_, 0.02);
    program_.Output().PastePlainText(true);
    if (waitYielding) {
        WaitForReleaseYielding({Vk::A + ('V' - 'A')});
    }
}

void MainLoop::CopyHotkeys(bool waitYielding) {
    const int c = Vk::A + ('C' - 'A');
    const int x = Vk::A + ('X' - 'A');
    if (!(Down(Vk::Control) && (Down(c) || Down(x)))) {
        return;
    }
    WaitSeconds(platform_, 0.02);
    program_.ClipsCapture().AddClipFromClipboard(false);
    if (waitYielding) {
        WaitForReleaseYielding({c, x});
    }
}

void MainLoop::ClipMenuHotkey() {
    if (Down(Vk::Menu) && Down(Vk::A + ('P' - 'A'))) {
        ToggleClipMenu();
    }
}

void MainLoop::ToggleClipMenu() {
    program_.ClipsMenu().ShowClipMenu();
    WaitForReleaseYielding({Vk::A + ('P' - 'A')});
}

// --- The dictionary -------------------------------------------------------------------------------

// The dictionary's keys are typed only once its window is in front: a dictionary that does not start,
// or whose window never comes up, must not receive them in the application the user works in, where
// keys such as Ctrl + A and Ctrl + V would replace the whole document by the word.
void MainLoop::LookUpInDictionary(const QString& word) {
    const ClipboardSnapshot saved = platform_.SaveClipboard();
    platform_.ClearClipboard();
    platform_.SetClipboardText(word);
    platform_.Sleep(40);
    if (ActivateDictionary()) {
        platform_.Sleep(40);
        // The user still holds Alt of Alt + D: with it, the dictionary would take Ctrl + A for
        // Ctrl + Alt + A.
        program_.Output().ReleaseAltKeys();
        program_.Output().TypeText(program_.Dictionary.DictionaryKeys);
    }
    platform_.Sleep(40);
    platform_.RestoreClipboard(saved);
}

bool MainLoop::ActivateDictionary() {
    const QString& title = program_.Dictionary.DictionaryTitle;
    if (platform_.ActivateApplication(title))
        return true;
    if (!platform_.StartProgram(program_.Dictionary.DictionaryCommand))
        return false;
    // A program just started takes a moment to show its window; the program's own windows go on
    // answering meanwhile.
    for (int waited = 0; waited < DictionaryStartMs; waited += DictionaryPollMs) {
        platform_.Sleep(DictionaryPollMs);
        platform_.ProcessEvents();
        if (platform_.ActivateApplication(title))
            return true;
    }
    return false;
}

// --- Waiting for keys -----------------------------------------------------------------------------

bool MainLoop::Down(int virtualKey) {
    return platform_.GetAsyncKeyState(virtualKey) != 0;
}

void MainLoop::WaitForRelease(int virtualKey) {
    while (platform_.GetAsyncKeyState(virtualKey) != 0) {
        platform_.Sleep(1);
    }
}

void MainLoop::WaitForReleaseYielding(std::initializer_list<int> virtualKeys) {
    auto anyDown = [&] {
        return std::any_of(virtualKeys.begin(), virtualKeys.end(), [this](int key) { return Down(key); });
    };
    while (anyDown()) {
        platform_.WaitForEvents(1);
    }
}
