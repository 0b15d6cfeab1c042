#pragma once

#include "settings/HotkeyTable.h"

#include <QString>

#include <functional>
#include <utility>

class ClipCapture;
class ClipMenu;
class KeystrokeOutput;
class Platform;
class TargetWindowTracker;

// The hotkeys, each served when its keys are down: Ctrl + C / Ctrl + X add the copy to the clips,
// Ctrl + Shift + V pastes plain text, Alt + P shows or closes the clip menu, Esc or F2 held with a
// letter types its accented form, F8 repeats the last pick-list entry and F11 types "<>" with the
// caret between, F6 while the main window is minimised copies the window in front, F12 opens the
// short-form editor. The word capture serves
// them in the middle of its work; the suspended mode serves them all on each of its passes. The global
// keys among them are those of the hotkey table (Hotkeys.txt): an action switched off there is not
// served, and a function-key action listens to the key chosen for it.
class Hotkeys {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        ClipCapture& ClipsCapture;
        ClipMenu& ClipsMenu;
        // The application the user works in, brought back to the front before the program types.
        TargetWindowTracker& Target;
        // The last pick-list entry typed, repeated by F8.
        const QString& LastPickText;
        // F6 while the main window is minimised copies the window the user works in.
        std::function<bool()> MainWindowMinimised;
        std::function<void()> WindowCopy;
        // F12 opens the short-form editor on the word just typed.
        std::function<void()> OpenEditor = {};
    };

    explicit Hotkeys(Context context) : context_(std::move(context)) {}

    // Every hotkey of the suspended mode, once.
    void ServeSuspended();

    void AccentKeys();
    // The repeat key (F8), pressed since the last look or down now: types the last pick-list entry.
    void RepeatPickHotkey();
    void RepeatPick();
    // With waitYielding, the hotkey waits until its letter is up, serving the program's windows.
    void PastePlainHotkey(bool waitYielding);
    void CopyHotkeys(bool waitYielding);
    void ClipMenuHotkey();
    void WindowCopyHotkey();
    // F12, pressed since the last look or down now: waits for its release and opens the editor.
    void EditorHotkey();
    // Shows the clip menu, or closes it, and waits until P is up (Alt + P, in either mode).
    void ToggleClipMenu();

    // The global keys as the user chose them.
    HotkeyTable Table;
    // While an application whose rule says "do not expand" is in front, the global keys that are
    // ordinary keys of applications (Ctrl + Shift + V, Alt + P, Ctrl + \, Alt + D) are that
    // application's: the program leaves them to it.
    bool ApplicationKeysLeft = false;
    static bool IsApplicationKey(HotkeyAction action) {
        return action == HotkeyAction::PastePlain || action == HotkeyAction::ClipMenu ||
               action == HotkeyAction::DefineMode || action == HotkeyAction::Dictionary;
    }

    // The key of a function-key action (F6, F8, F9, F11, F12 as chosen), asked like GetAsyncKeyState;
    // 0 when the action is switched off.
    short Ask(HotkeyAction action);
    // The key an action listens to now; 0 when switched off.
    int KeyOf(HotkeyAction action) const { return Table.Of(action).Key; }
    // The action is switched on in the table.
    bool InUse(HotkeyAction action) const { return Table.InUse(action); }

private:
    bool Down(int virtualKey);

    Context context_;
};
