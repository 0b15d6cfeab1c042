#pragma once

#include "platform/Platform.h"

#include <QString>

class Program;
class PassKeys;

// The keyboard poller: one loop that asks the key states of the whole desktop on every pass and
// infers what the user typed. In the active mode the word capture runs; in the suspended mode (F9,
// or the expander switched off) only the hotkeys are served. The program's own windows are served
// while the loop yields, once per pass.
class MainLoop {
public:
    explicit MainLoop(Program& program);

    // One pass of the loop; false when no window of the program is open any more.
    bool RunPass();
    // Passes until no window of the program is open.
    void Run();

    // The foreground window becomes TargetWindow unless it is one of the program's own.
    void TrackTargetWindow();
    // A click or a key such as Home since the last pass.
    bool CaretMayHaveMoved();
    // Brings TargetWindow back to the front before the program types into it.
    void BringTargetToFront();
    // Hands a word to the dictionary program (Alt + D).
    void LookUpInDictionary(const QString& word);
    // Tells whether the suspended mode sees a new keystroke to count.
    bool NewKeyWhileSuspended();

    // Hotkeys, each served when its keys are down.
    void AccentKeys();
    void RepeatPick();
    void PastePlainHotkey(bool waitYielding);
    void CopyHotkeys(bool waitYielding);
    void ClipMenuHotkey();
    // Shows the clip menu, or closes it, and waits until P is up (Alt + P, in either mode).
    void ToggleClipMenu();

    // The last pick-list entry typed, repeated by F8.
    QString LastPickText;
    // How long an idle pass waits for the next event, in milliseconds, where the keys are looked at
    // rather than told as events.
    static constexpr int IdleWaitMs = 250;
    // How long a dictionary just started has to show its window, and how often it is looked for.
    static constexpr int DictionaryStartMs = 5000;
    static constexpr int DictionaryPollMs = 100;

private:
    int IdleWait() const;
    PassKeys ReadPassKeys();
    bool AnyKeyActive(const PassKeys& keys) const;
    void TrackCapsLock();
    // The suspended mode: from entering it to resuming; false when the program ended meanwhile.
    bool RunSuspendedMode(bool f9Down);
    void EnterSuspendedMode(bool f9Down);
    bool SuspendedPass();
    void Resume(bool f9Down);
    void ServeSuspendedHotkeys();
    // Brings the dictionary to the front, starting it and waiting for its window when it does not
    // run; false when its window does not come up.
    bool ActivateDictionary();
    void WaitForRelease(int virtualKey);
    void WaitForReleaseYielding(std::initializer_list<int> virtualKeys);
    bool Down(int virtualKey);

    Program& program_;
    Platform& platform_;
    int lastCountedKey_ = 0;
    int scanCount_ = 0;
    int lastJumps_ = 0;
};
