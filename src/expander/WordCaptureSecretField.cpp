// Keys typed into a password field: the program's own keys are served, and nothing typed is kept.

#include "expander/WordCaptureEngine.h"

#include "platform/VirtualKeys.h"

using namespace CaptureActions;

CaptureActionList WordCaptureEngine::SecretFieldStep(const CaptureKey& key, const Surroundings& around) {
    Begin(around);
    key_ = key;
    // The key is told only to serve the global keys and to tell an idle pass from a busy one: no
    // capital at a sentence start, no suffix, nothing collected for Define Mode, no count.
    KeyCode = MeaningOf(key.Code, key.Shift).Known ? key.Code : 0;
    KeyState = key.State;
    if (KeyCode != 0) {
        if (key.Ctrl) {
            Do(Serve{Feature::CopyHotkeys});
        }
        Do(Serve{Feature::PastePlainHotkey});
        if (key.Alt && KeyCode == Vk::A + ('P' - 'A') && NewPress()) {
            Do(Serve{Feature::ClipMenuHotkey});
        }
        if (KeyCode == Vk::F6 && around.MainWindowMinimised) {
            Do(Serve{Feature::WindowCopy});
        }
    }
    LastKeyCode = KeyCode;
    ForgetWord();
    return Finish();
}

void WordCaptureEngine::ForgetWord() {
    HidePreview();
    const bool held =
        WordPosition != 0 || ExpansionPending || !TypedWord.isEmpty() || !PreviousWord.isEmpty();
    TypedWord.clear();
    PendingText.clear();
    ExpansionPending = false;
    WordPosition = 0;
    LookupOn = false;
    WordAsTyped = false;
    Rejected = false;
    ShownExpansion.clear();
    FirstSuffix.clear();
    PendingReplacement.clear();
    LastOffered.clear();
    PreviousWord.clear();
    PhraseWord.clear();
    LastWordEnd.clear();
    // The next letter in another field begins a word of its own.
    KeyText = QStringLiteral(" ");
    PrevKeyText = KeyText;
    if (held) {
        NoExpansion();
    }
}
