// Fuzzes the macro codes: any text typed by the keystroke output into an editor of the simulated
// desktop (its virtual clock makes the waits cost nothing). Afterwards no key or button the program
// pressed is left down.
#include "platform/VirtualKeys.h"
#include "platform/sim/SimDesktop.h"
#include "typing/KeystrokeOutput.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Long texts only repeat what short ones try, at the cost of a key event each.
    if (size > 512) {
        return 0;
    }
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SimDesktop desktop;
    const WindowHandle editor = desktop.AddApplication(QStringLiteral("Notes"));
    desktop.FocusWindow(editor);
    bool capsLockOn = false;
    KeystrokeOutput output(desktop.Platform(), capsLockOn);
    output.TypeText(text);
    for (int key = 1; key < Vk::Count; ++key) {
        // "{^+}", "{%+}", "{++}", "{@+}", "{#+}" and "{*+}" hold their key down on purpose; everything
        // else is let up.
        const bool modifier = Vk::IsModifier(key) || key == Vk::Apps || key == Vk::Capital;
        // "{Md}" and its kin hold a button down on purpose.
        const bool button = key == Vk::LeftButton || key == Vk::RightButton || key == Vk::MiddleButton;
        if (desktop.IsDown(key) && !modifier && !button) {
            std::abort();
        }
    }
    return 0;
}
