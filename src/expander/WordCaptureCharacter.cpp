// Keys inside a word: letters build the word and look it up, other keys edit or stop it.

#include "expander/WordCaptureEngine.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <algorithm>

using namespace CaptureActions;

namespace {

bool IsLowerLetter(const QString& text) {
    return text.size() == 1 && text[0] >= u'a' && text[0] <= u'z';
}

bool CountsAsKeystroke(int key) {
    return key != Vk::Back && key != Vk::Delete && key != Vk::Left && key != Vk::Right;
}

} // namespace

void WordCaptureEngine::CharacterStage() {
    const bool ctrl = key_.Ctrl;
    const bool alt = key_.Alt;
    if (ctrl) {
        Do(Serve{Feature::CopyHotkeys});
    }
    Do(Serve{Feature::PastePlainHotkey});
    if (alt && KeyCode == Vk::A + ('P' - 'A') && NewPress()) {
        Do(Serve{Feature::ClipMenuHotkey});
    }
    if (alt) {
        AltKeys();
    }
    if (!ctrl && !alt && KeyCode != 0 && NewPress()) {
        ProcessCharacter();
    } else if ((ctrl || alt) && KeyCode != 0) {
        // A key pressed with Ctrl or Alt is a shortcut, whatever comes up first: still held after
        // them, it is no letter.
        LastKeyCode = KeyCode;
    }
}

void WordCaptureEngine::AltKeys() {
    if (FirstSuffix == u"ing" && ShownExpansion.endsWith(u'e')) {
        ShownExpansion.chop(1);
    }
    ShownExpansion += FirstSuffix;
    FirstSuffix.clear();
    Do(Serve{Feature::LookUpInDictionary});
}

void WordCaptureEngine::ProcessCharacter() {
    const bool backspace = KeyCode == Vk::Back;
    const bool correcting = backspace && (ShiftDown || key_.LeftWindows);
    LastKeyCode = KeyCode;
    if (CountsAsKeystroke(KeyCode)) {
        Do(CountKeystroke{});
    }
    Forget({Vk::Shift, Vk::Capital});
    WordPosition = correcting ? std::max(0, WordPosition - 1) : WordPosition + 1;
    ExpansionPending = false;
    // The editor's replacement erases the word as it was when the editor opened: another key of
    // the word changes what stands before the caret.
    PendingReplacement.clear();
    Do(ReleaseKey{KeyCode});

    if (KeyCode == Vk::F11) {
        DropForF11();
    }
    if (!IsLowerLetter(KeyText) && !backspace) {
        LookupOn = false;
        WordAsTyped = false;
        NoExpansion();
        return;
    }
    // A word that begins with a capital (Shift, or the start of a sentence) keeps it in an expansion
    // that erases all of its letters ("d" giving "And"). Each word decides afresh.
    if (WordPosition == 1 && !backspace) {
        CapitalAnd = !setting_.AllLowerCase && (ShiftDown || (setting_.AutoCaps && SentenceStart));
    }
    SentenceStart = false;
    if (backspace && !correcting) {
        TypedWord.chop(1);
        LookupOn = false;
        NoExpansion();
        return;
    }
    AddToWord(correcting);
    if (setting_.LookAhead && !around_.MainWindowMinimised) {
        Do(RestartLookAhead{});
    }
    if (LookupOn) {
        LookUpWord();
    } else {
        HidePreview();
    }
}

// F11, and Shift + Space or Shift + Tab that drop an expansion: the display in place goes, and F11
// types a period.
void WordCaptureEngine::DropForF11() {
    ReleaseShift();
    HidePreview();
    if (KeyText != u" ") {
        Do(Type{QStringLiteral(".")});
    }
}

// A letter joins the word (the first one starts it), or Shift + Backspace takes the last one back
// and the word stays looked up.
void WordCaptureEngine::AddToWord(bool correcting) {
    if (correcting) {
        TypedWord.chop(1);
        ReleaseShift();
        Forget({Vk::Capital});
        return;
    }
    if (WordPosition == 1) {
        WordLetter = KeyText[0];
        LookupOn = true;
        Rejected = false;
        WordAsTyped = true;
    }
    TypedWord += KeyText;
}
