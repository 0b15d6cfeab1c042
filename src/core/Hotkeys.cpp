/*
 * Hotkeys served by polling the desktop's key states through Platform. Each hotkey checks whether
 * its keys are down, acts, and then waits for release so one press acts once. Function-key actions
 * take their key from Table through KeyOf and Ask, where 0 means switched off and the hotkey is
 * never served. ServeSuspended runs the hotkeys in a fixed order, once per call.
 */
#include "core/Hotkeys.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "core/KeyWaits.h"
#include "platform/Platform.h"
#include "platform/TargetWindowTracker.h"
#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "typing/KeystrokeOutput.h"

#include <utility>

namespace {

// Relies on the letter key codes being consecutive: Letter('C') is Vk::A + 2.
constexpr int Letter(char letter) {
    return Vk::A + (letter - 'A');
}

} // namespace

bool Hotkeys::Down(int virtualKey) {
    return KeyDown(context_.Desktop, virtualKey);
}

short Hotkeys::Ask(HotkeyAction action) {
    const int key = KeyOf(action);
    // A switched-off action never asks the platform, so it always reads as not pressed.
    return key == 0 ? 0 : context_.Desktop.GetAsyncKeyState(key);
}

void Hotkeys::ServeSuspended() {
    if (Ask(HotkeyAction::AngleBrackets) != 0) {
        // Waiting for release first keeps the key from reaching the target after it is brought to
        // the front.
        WaitForRelease(context_.Desktop, KeyOf(HotkeyAction::AngleBrackets));
        context_.Target.BringToFront();
        context_.Output.TypeText(QStringLiteral("<>{L1}"));
    }
    CopyHotkeys(true);
    // Paste-plain and the clip menu are application keys and are left to an application that keeps
    // them; the copy keys and the rest are still served.
    if (!ApplicationKeysLeft) {
        PastePlainHotkey(true);
        ClipMenuHotkey();
    }
    WindowCopyHotkey();
    if (Down(Vk::Escape) || Down(Vk::F2)) {
        AccentKeys();
    }
    RepeatPickHotkey();
    EditorHotkey();
}

void Hotkeys::EditorHotkey() {
    if (Ask(HotkeyAction::Editor) == 0) {
        return;
    }
    WaitForRelease(context_.Desktop, KeyOf(HotkeyAction::Editor));
    if (context_.OpenEditor) {
        context_.OpenEditor();
    }
}

void Hotkeys::AccentKeys() {
    static constexpr std::pair<int, char16_t> Accents[] = {
        {Vk::A, u'á'},      {Vk::A + 4, u'é'},  {Vk::A + 8, u'í'},      {Vk::A + 14, u'ó'},
        {Vk::A + 20, u'ú'}, {Vk::A + 13, u'ñ'}, {Vk::Digit0 + 1, u'¡'}, {Vk::Slash, u'¿'},
    };
    // Stays until both Esc and F2 are up; each accented letter is typed only after its key is
    // released, with a 1 ms rest per round.
    while (Down(Vk::Escape) || Down(Vk::F2)) {
        for (const auto& [key, accent] : Accents) {
            if (Down(key)) {
                WaitForRelease(context_.Desktop, key);
                // Backspace erases the letter typed.
                context_.Output.TypeText(QStringLiteral("\b") + QChar(accent));
            }
        }
        context_.Desktop.Sleep(1);
    }
}

void Hotkeys::RepeatPickHotkey() {
    if (Ask(HotkeyAction::RepeatPick) != 0) {
        RepeatPick();
    }
}

void Hotkeys::RepeatPick() {
    // RepeatPick is also called directly, so it waits only when a repeat key is chosen; with no
    // last entry, the target is not brought forward and nothing is typed.
    if (KeyOf(HotkeyAction::RepeatPick) != 0) {
        WaitForRelease(context_.Desktop, KeyOf(HotkeyAction::RepeatPick));
    }
    if (context_.LastPickText.isEmpty()) {
        return;
    }
    context_.Target.BringToFront();
    context_.Output.TypeText(context_.LastPickText); // its marks were read when the list was built
}

void Hotkeys::PastePlainHotkey(bool waitYielding) {
    // Needs the action switched on and Ctrl, Shift and V all down at once.
    if (!InUse(HotkeyAction::PastePlain) || !(Down(Vk::Control) && Down(Vk::Shift) && Down(Letter('V')))) {
        return;
    }
    WaitSeconds(context_.Desktop, 0.02);
    context_.Output.PastePlainText(true);
    if (waitYielding) {
        WaitForReleaseYielding(context_.Desktop, {Letter('V')});
    }
}

void Hotkeys::CopyHotkeys(bool waitYielding) {
    // Either Ctrl + C or Ctrl + X adds the clip; the yielding wait then lasts until both letters
    // are up.
    if (!(Down(Vk::Control) && (Down(Letter('C')) || Down(Letter('X'))))) {
        return;
    }
    WaitSeconds(context_.Desktop, 0.02);
    context_.ClipsCapture.AddClipFromClipboard(false);
    if (waitYielding) {
        WaitForReleaseYielding(context_.Desktop, {Letter('C'), Letter('X')});
    }
}

void Hotkeys::ClipMenuHotkey() {
    if (InUse(HotkeyAction::ClipMenu) && Down(Vk::Menu) && Down(Letter('P'))) {
        ToggleClipMenu();
    }
}

void Hotkeys::WindowCopyHotkey() {
    const int key = KeyOf(HotkeyAction::WindowCopy);
    // The checks run in order: no key, key up, no minimised check, or window not minimised each
    // return before copying.
    if (key == 0 || !Down(key) || !context_.MainWindowMinimised || !context_.MainWindowMinimised()) {
        return;
    }
    context_.WindowCopy();
    WaitForReleaseYielding(context_.Desktop, {key});
}

void Hotkeys::ToggleClipMenu() {
    context_.ClipsMenu.ShowClipMenu();
    // Only P is waited for; Alt may stay held.
    WaitForReleaseYielding(context_.Desktop, {Letter('P')});
}
