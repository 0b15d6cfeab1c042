#pragma once

#include "expander/MissedShortForm.h"

#include <QString>

#include <variant>
#include <vector>

// What the word capture decides to do in a pass, in the order it is to be done. The capture itself
// never touches the desktop; WordCapture carries these out.
namespace CaptureActions {

// Types the text into the application, in one run of keys.
struct Type {
    QString Text;
    // Every character is typed as itself: braces are no macro codes (a text the user typed).
    bool Literal = false;
};
// Sends a key-up of the key, then asks about it once.
struct ReleaseKey {
    int Key = 0;
};
// Asks about each key once, so that a press the program caused is not taken for the user's.
struct ForgetPresses {
    std::vector<int> Keys;
};

struct CountKeystroke {};
// One expansion typed, which saved `Saved` keystrokes before the macro codes' correction.
struct CountExpansion {
    int Saved = 0;
};

struct Caption {
    QString Text;
};
// A letter of a looked-up word: the look-ahead list starts again and the display box is emptied.
struct RestartLookAhead {};
// A word end: the look-ahead list stops, and the display box shows the statistics while typing.
struct EndLookAhead {};
// An expansion was typed: the display box shows the statistics while typing.
struct ShowStatistics {};
// A word end: the missed-short-form message shown over the display box goes.
struct HideMissedMessage {};
// A word typed in full: it may have a short form the user missed.
struct CheckMissed {
    MissedShortFormCheck Check;
};
struct HidePanel {};
struct ShowPanel {};
// The display in place: the coming expansion beside the caret, in a window of its own.
struct ShowPreview {
    QString Text;
};
struct HidePreview {};
struct PanelLabel {
    QString Text;
};
// The panel label's width in twips, before Caps Lock widens it.
struct PanelWidth {
    int Twips = 0;
};

// Marks the entry that ends at `Position` in the group of `Letter` as activated by use; `Line` is
// its line (without line end) for the list of words activated in this run.
struct ActivateEntry {
    QChar Letter;
    qsizetype Position = 0;
    QString Line;
};
// Stores a short form defined in Define Mode (an empty expansion deletes it).
struct StoreEntry {
    QString ShortForm;
    QString Expansion;
};
struct SetDefineMode {
    bool On = false;
};

// Features of the program that are served in the middle of the capture's pass.
enum class Feature {
    CopyHotkeys,        // Ctrl is down: Ctrl + C or Ctrl + X when C or X is down
    PastePlainHotkey,   // Ctrl + Shift + V when down
    ClipMenuHotkey,     // Alt + P
    LookUpInDictionary, // Alt is down: Alt + D when D is down (the word comes from DictionaryWord)
    HideClipMenu,       // a letter was typed
    CtrlSpaces,         // Ctrl + quote key or Ctrl + Space at a word end (StartSentence when it typed)
    WindowCopy,         // F6 while the main window is minimised
};
struct Serve {
    Feature What;
};

} // namespace CaptureActions

using CaptureAction =
    std::variant<CaptureActions::Type, CaptureActions::ReleaseKey, CaptureActions::ForgetPresses,
                 CaptureActions::CountKeystroke, CaptureActions::CountExpansion, CaptureActions::Caption,
                 CaptureActions::RestartLookAhead, CaptureActions::EndLookAhead,
                 CaptureActions::ShowStatistics, CaptureActions::HideMissedMessage,
                 CaptureActions::CheckMissed, CaptureActions::HidePanel, CaptureActions::ShowPanel,
                 CaptureActions::ShowPreview, CaptureActions::HidePreview, CaptureActions::PanelLabel,
                 CaptureActions::PanelWidth, CaptureActions::ActivateEntry, CaptureActions::StoreEntry,
                 CaptureActions::SetDefineMode, CaptureActions::Serve>;

using CaptureActionList = std::vector<CaptureAction>;
