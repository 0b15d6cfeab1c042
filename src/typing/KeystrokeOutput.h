#pragma once

#include "platform/Platform.h"
#include "settings/ApplicationRules.h"
#include "typing/MacroCode.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

// Everything the program puts into another application is typed here, as synthetic key and pointer
// events into the window that has the focus. A text may carry macro codes: "{", two characters, "}"
// for a key, a key combination, a pointer move or click, a pause or a sequential number. A character
// no key of the keyboard layout types is pasted through the clipboard, whose whole content is put back
// afterwards.
class KeystrokeOutput {
public:
    // How the braces of a text are read.
    enum class TextKind {
        WithCodes, // a brace, two characters and a brace is a macro code
        CalcSheet, // a calc sheet's own text: brace groups are typed as characters
        Literal,   // a text of the user's: every character is typed as itself, comments too
    };

    // `capsLockOn` is the main loop's Caps Lock flag, which CapsLockOff turns off.
    KeystrokeOutput(Platform& platform, bool& capsLockOn);

    // Types the text into the foreground window; never fails (clipboard errors are ignored). Every
    // key it presses is up again when it returns, except a modifier the text holds down with "+"
    // ("{^+}") and does not let up with "-"; the program's keys are asked about so that the keyboard
    // poller does not take them for the user's.
    void TypeText(const QString& text);
    // Text shown after the caret, which the user has not typed: what stood there already is erased
    // (`EraseAhead` Deletes, after the Backspaces the text begins with) and the caret goes back
    // before the new text (`StepsBack` Lefts).
    struct AfterCaret {
        int EraseAhead = 0;
        int StepsBack = 0;
    };
    // The same, erasing before and stepping back after the text in the same run of keys: a key the
    // user types meanwhile cannot land between them.
    void TypeText(const QString& text, AfterCaret around);
    // The same, reading the text's braces as `kind` says (comments "{'...}" are dropped but in a
    // literal text).
    void TypeText(const QString& text, TextKind kind);
    // Pastes the clipboard's text alone with Ctrl+V (a picture or formatting beside it is not
    // pasted); afterwards the clipboard holds again everything it held. With bringTargetFirst, the
    // target window is brought to the front first.
    void PastePlainText(bool bringTargetFirst);
    // Turns Caps Lock off when it is on.
    void CapsLockOff();
    // The key's state (GetAsyncKeyState), then a yield to window events.
    short PollKey(int virtualKey);
    // A key-up of the generic, left and right key of the kind, each followed by PollKey of it.
    void ReleaseShiftKeys();
    void ReleaseCtrlKeys();
    void ReleaseAltKeys();

    // The correction to the keystrokes-saved count from the macro codes typed since the last call.
    int32_t TakeCodeKeyAdjust() { return std::exchange(codeKeyAdjust_, 0); }

    // Brings the target window to the front (set by the main loop; nothing happens while unset).
    std::function<void()> BringTargetToFront;
    // How the characters of a text go into the application typed in (unset: keys). Pasted, each run
    // of characters between macro codes and Backspace, Tab or Enter goes through the clipboard at once.
    std::function<TypingMethod()> MethodHere;

    // Program-wide values of the output.
    int32_t CodeDelay = 0;          // extra pause after every macro code, ms
    bool CodeDelayYields = false;   // the pause yields to window events
    bool FirstClipboardChar = true; // the next pasted character gets the paste-and-undo preamble
    int16_t SeqNumber = 1;          // typed by the next sequential print code
    uint8_t SeqWidth = 4;           // minimum digits of the sequential print

private:
    // What one TypeText call needs to put the user's clipboard back.
    struct ClipboardUse {
        bool Used = false;
        ClipboardSnapshot Saved;
    };

    // --- The walk over the text (KeystrokeOutput.cpp) ---
    void TypeRun(const QString& text, AfterCaret around, TextKind kind);
    void PressRepeatedly(int virtualKey, int count);
    void TypeCharacters(const QString& text, TextKind kind, ClipboardUse& clipboard);
    // The index after a comment that opens at `brace`.
    static qsizetype SkipComment(const QString& text, qsizetype brace);
    void TypeCharacter(const QString& character, ClipboardUse& clipboard);
    void TypeKey(short keyScan);
    void ReleaseKeysLeftDown();
    void ForgetKeys(std::initializer_list<int> virtualKeys);

    // --- Synthetic keys, with the record of what the program holds down ---
    void KeyDown(int virtualKey);
    void KeyUp(int virtualKey);
    void ReleaseKind(int genericKey, int leftKey, int rightKey);
    void CtrlTap(int virtualKey);

    // --- The clipboard path (ClipboardPath.cpp) ---
    void PasteThroughClipboard(const QString& character, ClipboardUse& clipboard);
    // A run of characters pasted with the application's paste keys; the run is emptied.
    void PasteRun(QString& run, TypingMethod method, ClipboardUse& clipboard);
    void PutOnClipboard(const QString& character);
    void RestoreClipboard(const ClipboardUse& clipboard);

    // --- Macro codes (MacroCodePlayer.cpp) ---
    void PlayMacroCode(QChar first, QChar second);
    void Play(const DelayCode& code);
    void Play(const PointerMoveCode& code);
    void Play(const PointerButtonsCode& code);
    void Play(const VirtualKeyCode& code);
    void Play(const SequentialPrintCode& code);
    void Play(const SequentialWidthCode& code);
    void Play(const KeysCode& code);
    void Play(const NoActionCode&) {}
    void PlayRound(const KeysCode& code);
    void PauseAfterCode(QChar first);

    Platform& platform_;
    bool& capsLockOn_;
    int typingDepth_ = 0;       // nested TypeText calls under way
    std::set<int> keysDown_;    // keys the program pressed and has not released, modifiers by generic key
    std::set<int> keysHeld_;    // of those, the ones a text holds down on purpose ("{^+}")
    int32_t codeKeyAdjust_ = 0; // correction to the keystrokes-saved count from macro codes
};
