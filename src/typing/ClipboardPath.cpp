#include "typing/KeystrokeOutput.h"

#include "platform/VirtualKeys.h"
#include "platform/Waits.h"

// A character no key types goes onto the clipboard and is pasted with Ctrl+V. The whole content the
// user had on the clipboard (every format, not only its text) is saved before the first such
// character of a text and put back after the text.

namespace {
constexpr double ClipboardSettleSeconds = 0.03;
constexpr int RestorePauseMilliseconds = 10;
// Time for the target to fetch the pasted text before the clipboard changes again.
constexpr double PasteFetchSeconds = 0.1;
} // namespace

void KeystrokeOutput::PasteThroughClipboard(const QString& character, ClipboardUse& clipboard) {
    if (!clipboard.Used) {
        clipboard.Saved = platform_.SaveClipboard();
        clipboard.Used = true;
    }
    PutOnClipboard(character);
    if (FirstClipboardChar) {
        // The first paste of a run is undone and made again.
        FirstClipboardChar = false;
        CtrlTap('V');
        CtrlTap('Z');
        PutOnClipboard(character);
    }
    CtrlTap('V');
}

void KeystrokeOutput::PasteRun(QString& run, TypingMethod method, ClipboardUse& clipboard) {
    if (run.isEmpty()) {
        return;
    }
    if (!clipboard.Used) {
        clipboard.Saved = platform_.SaveClipboard();
        clipboard.Used = true;
    }
    PutOnClipboard(run);
    run.clear();
    KeyDown(Vk::Control);
    if (method == TypingMethod::CtrlShiftV) {
        KeyDown(Vk::Shift);
    }
    KeyDown('V');
    KeyUp('V');
    if (method == TypingMethod::CtrlShiftV) {
        KeyUp(Vk::Shift);
    }
    KeyUp(Vk::Control);
    WaitSeconds(platform_, PasteFetchSeconds);
}

void KeystrokeOutput::PutOnClipboard(const QString& character) {
    WaitSeconds(platform_, ClipboardSettleSeconds);
    platform_.ClearClipboard();
    WaitSeconds(platform_, ClipboardSettleSeconds);
    platform_.SetClipboardText(character);
    WaitSeconds(platform_, ClipboardSettleSeconds);
}

void KeystrokeOutput::RestoreClipboard(const ClipboardUse& clipboard) {
    platform_.ProcessEvents();
    platform_.Sleep(RestorePauseMilliseconds);
    platform_.ClearClipboard();
    platform_.Sleep(RestorePauseMilliseconds);
    platform_.RestoreClipboard(clipboard.Saved);
    PollKey(Vk::Space);
}

// The clipboard's text alone is pasted; afterwards the clipboard holds again everything it held.
void KeystrokeOutput::PastePlainText(bool bringTargetFirst) {
    if (bringTargetFirst && BringTargetToFront) {
        BringTargetToFront();
    }
    const ClipboardSnapshot saved = platform_.SaveClipboard();
    const QString text = platform_.GetClipboardText();
    platform_.ClearClipboard();
    platform_.SetClipboardText(text);
    TypeText(QStringLiteral("{^v}"));
    WaitSeconds(platform_, PasteFetchSeconds);
    platform_.RestoreClipboard(saved);
}
