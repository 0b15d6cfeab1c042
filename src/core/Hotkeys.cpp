#include "core/Hotkeys.h"

#include "clips/ClipCapture.h"
#include "clips/ClipMenu.h"
#include "core/KeyWaits.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "platform/Waits.h"
#include "typing/KeystrokeOutput.h"

#include <utility>

namespace {

constexpr int Letter(char letter) {
    return Vk::A + (letter - 'A');
}

} // namespace

bool Hotkeys::Down(int virtualKey) {
    return KeyDown(context_.Desktop, virtualKey);
}

void Hotkeys::ServeSuspended() {
    if (Down(Vk::F11)) {
        WaitForRelease(context_.Desktop, Vk::F11);
        context_.BringTargetToFront();
        context_.Output.TypeText(QStringLiteral("<>{L1}"));
    }
    CopyHotkeys(true);
    PastePlainHotkey(true);
    ClipMenuHotkey();
    WindowCopyHotkey();
    if (Down(Vk::Escape) || Down(Vk::F2)) {
        AccentKeys();
    }
    if (Down(Vk::F8)) {
        RepeatPick();
    }
    EditorHotkey();
}

void Hotkeys::EditorHotkey() {
    if (context_.Desktop.GetAsyncKeyState(Vk::F12) == 0) {
        return;
    }
    WaitForRelease(context_.Desktop, Vk::F12);
    if (context_.OpenEditor) {
        context_.OpenEditor();
    }
}

void Hotkeys::AccentKeys() {
    static constexpr std::pair<int, char16_t> Accents[] = {
        {Vk::A, u'á'},      {Vk::A + 4, u'é'},  {Vk::A + 8, u'í'},      {Vk::A + 14, u'ó'},
        {Vk::A + 20, u'ú'}, {Vk::A + 13, u'ñ'}, {Vk::Digit0 + 1, u'¡'}, {Vk::Slash, u'¿'},
    };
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

void Hotkeys::RepeatPick() {
    WaitForRelease(context_.Desktop, Vk::F8);
    if (LastPickText.isEmpty()) {
        return;
    }
    context_.BringTargetToFront();
    context_.Output.TypeText(LastPickText); // its marks were read when the list was built
}

void Hotkeys::PastePlainHotkey(bool waitYielding) {
    if (!(Down(Vk::Control) && Down(Vk::Shift) && Down(Letter('V')))) {
        return;
    }
    WaitSeconds(context_.Desktop, 0.02);
    context_.Output.PastePlainText(true);
    if (waitYielding) {
        WaitForReleaseYielding(context_.Desktop, {Letter('V')});
    }
}

void Hotkeys::CopyHotkeys(bool waitYielding) {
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
    if (Down(Vk::Menu) && Down(Letter('P'))) {
        ToggleClipMenu();
    }
}

void Hotkeys::WindowCopyHotkey() {
    if (!Down(Vk::F6) || !context_.MainWindowMinimised || !context_.MainWindowMinimised()) {
        return;
    }
    context_.WindowCopy();
    WaitForReleaseYielding(context_.Desktop, {Vk::F6});
}

void Hotkeys::ToggleClipMenu() {
    context_.ClipsMenu.ShowClipMenu();
    WaitForReleaseYielding(context_.Desktop, {Letter('P')});
}
