#pragma once

#include <QString>

#include <optional>

// The one key a pass of the word capture takes, and the modifiers read with it.
struct CaptureKey {
    int Code = 0;    // virtual-key code; 0 when no key of the capture is down
    short State = 0; // its GetAsyncKeyState value in this pass
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool LeftWindows = false;
};

// Where a key goes: keys inside a word and keys that end one.
enum class KeyStage { Character, WordEnd };

// How a key changes whether the next letter starts a sentence.
enum class SentenceRule {
    Keeps,
    AfterSentenceEnd,        // on after ".", "!" or "?"
    AfterSentenceEndOrQuote, // also after the double quote
    AfterPeriod,             // on after "."
    Stops,                   // off
};

// The suffix keys: [ "s" / "ness", ] "ed" / "ing", = "ly" / "ment".
enum class SuffixKey { None, S, Ed, Ly };

// What a key means to the capture.
struct KeyMeaning {
    bool Known = false;
    std::optional<QString> Text; // the key's text; none: it keeps the text of the key before
    KeyStage Stage = KeyStage::Character;
    SentenceRule Sentence = SentenceRule::Keeps;
    SuffixKey Suffix = SuffixKey::None;
    bool KeepsShiftDown = false; // Space, Enter and Tab leave the Shift of the passes before them
};

// The meaning of a key with Shift up or down (the US layout's characters).
KeyMeaning MeaningOf(int virtualKey, bool shift);

// The character a key types with Shift up or down on the US layout (a letter in lower case and as a
// capital with Shift; Enter gives CR); "" for a key that types none.
QString CharacterOfKey(int virtualKey, bool shift);
