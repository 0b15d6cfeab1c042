#pragma once

#include "expander/ShortFormStore.h"

#include <QString>

#include <array>
#include <functional>

class ExpansionDisplay;
class KeystrokeOutput;
class Platform;
class ShortFormDatabase;
struct Settings;
struct TypingCounters;

// The key states the main loop read at the start of a pass, by virtual-key code. Each key is asked
// once per pass (asking forgets a press), so the capture reads the keys of the pass from here.
class PassKeys {
public:
    short operator[](int virtualKey) const { return states_[static_cast<std::size_t>(virtualKey) & 0xFF]; }
    void Set(int virtualKey, short state) { states_[static_cast<std::size_t>(virtualKey) & 0xFF] = state; }
    bool Pressed(int virtualKey) const { return (*this)[virtualKey] != 0; }

private:
    std::array<short, 256> states_{};
};

// What the word capture leaves to the rest of the program: the hotkeys served in the middle of its
// classification, and the features around it. An unset hook does nothing.
struct WordCaptureHooks {
    std::function<void()> CopyHotkeys;      // Ctrl + C / Ctrl + X are down
    std::function<void()> PastePlainHotkey; // looks for Ctrl + Shift + V
    std::function<void()> ClipMenuHotkey;   // Alt + P was pressed
    std::function<void()> AccentKeys;       // Esc or F2 is held
    std::function<void()> RepeatPick;       // F8
    std::function<void()> WindowCopy;       // F6 while the main window is minimised
    std::function<void(const QString&)> LookUpInDictionary;
    std::function<void()> HideClipMenu; // a letter was typed
    // Ctrl + the quote key / Ctrl + Space at a word end; true when it typed its spaces.
    std::function<bool()> CtrlSpaces;
    std::function<StoreOutcome(StoreMode, const QString&, const QString&, const QString&)> StoreShortForm;
};

// Watches what the user types, one current key per pass of the main loop: letters build the word,
// each longer word is looked up as a short form, and the next word-end key types the pending
// expansion in place of what was typed. Suffix keys, rejection, sentence capitals and Define Mode
// go with it.
class WordCapture {
public:
    struct Context {
        Platform& Desktop;
        KeystrokeOutput& Output;
        ShortFormDatabase& Database;
        Settings& Setting;
        ExpansionDisplay& Display;
        TypingCounters& Counters;
        bool& CapsLockOn;
        bool& DefineMode;
        const bool& DictionaryAvailable;
        QString WindowTitle;
    };

    WordCapture(Context context, WordCaptureHooks hooks);

    // One pass of the active mode: classify the current key and process it.
    void RunPass(const PassKeys& keys);
    // The capture starts afresh (after the expander was suspended).
    void Reset();
    // The caret moved where the capture cannot follow (a click, a key such as Home):
    // the word and its coming expansion are forgotten, and text shown in place stays as it is, since
    // erasing at a caret the program no longer knows would erase the user's text.
    void CaretMoved();
    void SetPanelWidth(int width);

    // --- State, named as the program speaks of it ---------------------------------------------
    QString TypedWord;
    QString KeyText = QStringLiteral(" ");
    QString PrevKeyText;
    int KeyCode = 0;
    int LastKeyCode = 0;
    short KeyState = 0;
    bool ShiftDown = false;
    bool SentenceStart = false;
    int WordPosition = 0;
    QChar WordLetter = u'a';
    bool LookupOn = false;
    bool ExpansionPending = false;
    QString PendingText;
    int RemainderLength = 0;
    int EraseCount = 0;
    qsizetype ActivationPos = 0;
    QString ActivationRemainder;
    QString ShownExpansion;
    QString LastOffered;
    QString PreviousWord;
    QString LastWordEnd;
    QString FirstSuffix;
    bool CapitalAnd = false;
    bool Rejected = false;
    QString DefineShortForm;
    QString NoLonger;
    int DisplayWidth = 0;
    int InPlaceCount = 0;
    QString PendingReplacement;
    // Words activated by use during this run: short form, TAB, expansion, one a line.
    QString ActivatedThisSession;

    static constexpr int BasePanelWidth = 1935;

private:
    enum class Stage { None, Character, WordEnd };

    // Classification.
    Stage Classify(const PassKeys& keys);
    Stage ClassifyWordEndKeys(const PassKeys& keys, bool shift);
    Stage ClassifyEditingKeys(const PassKeys& keys, bool shift);
    void AddSuffix(const QString& suffix);
    void SetKey(int code, const QString& text);

    // Character stage.
    void CharacterStage(const PassKeys& keys);
    void AltKeys(const PassKeys& keys);
    void ProcessCharacter(const PassKeys& keys);
    void DropInPlaceText();
    void LookUpWord();
    void NoExpansion();
    // Takes a shown expansion off the panel (leaving `panelLabel`) and out of the application.
    void ClearShownExpansion(const QString& panelLabel);
    void PrepareExpansion(qsizetype entryEnd, QString remainder);
    bool EntryIsLastOrUnique(qsizetype entryEnd) const;
    void ShowExpansion(const QString& shownWord, const QString& remainder);
    void ShowInPlace(const QString& remainder);

    // Word-end stage.
    void WordEndStage(const PassKeys& keys);
    // False when the key went on to the character stage instead (Shift + Space, Shift + Tab).
    bool TypeExpansion(const PassKeys& keys);
    void ActivateUsedEntry();
    void ToggleDefineMode();
    void EndWord();
    void CancelDefineMode();
    void HidePanelAfterWord();
    void ResetPanel();

    // Small helpers.
    void AskOnce(int virtualKey);
    void ReleaseShift();
    void DeleteForward(int count);
    void PressRepeatedly(int virtualKey, int count);
    void SetCaption(const QString& caption);
    // The current key was pressed since the last pass, or is another key than the last one.
    bool NewPress() const;
    bool KeyDown(int virtualKey);

    Context ctx_;
    WordCaptureHooks hooks_;
};
