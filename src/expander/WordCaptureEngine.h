#pragma once

#include "expander/CaptureAction.h"
#include "expander/CaptureKey.h"

#include <QString>

#include <utility>

class ShortFormDatabase;
struct Settings;

// The word capture's decisions: it watches what the user types, one key per pass of the main loop.
// Letters build the word, each longer word is looked up as a short form, and the next word-end key
// types the pending expansion in place of what was typed. Suffix keys, rejection, sentence capitals
// and Define Mode go with it. It reads the settings and the database and returns what is to be done;
// it never touches the desktop itself.
class WordCaptureEngine {
public:
    // The program's state around the capture, read at the start of each pass.
    struct Surroundings {
        bool CapsLockOn = false;
        bool DefineMode = false;
        bool MainWindowMinimised = false;
    };

    static constexpr int BasePanelWidth = 1935;

    WordCaptureEngine(const Settings& setting, const ShortFormDatabase& database, QString windowTitle);

    // One pass: the key (Code 0 when none is down) and what to do about it.
    CaptureActionList Step(const CaptureKey& key, const Surroundings& around);
    // The caret moved where the capture cannot follow (a click, a key such as Home, another window):
    // the word, its coming expansion and a replacement queued for it are forgotten, and the display
    // in place goes. Nothing is typed: the program no longer knows where the caret is.
    CaptureActionList CaretMoved(const Surroundings& around);
    // One pass while a password field has the focus: the global keys the key belongs to are served,
    // and the word, its coming expansion and all that was learned from it are forgotten. Nothing is
    // typed, looked up, counted or kept for Define Mode, the look-ahead or the missed short forms.
    CaptureActionList SecretFieldStep(const CaptureKey& key, const Surroundings& around);
    // Esc: the expansion on offer is refused (the word stays as typed and is not looked up further).
    CaptureActionList RefuseOffer(const Surroundings& around);
    // The capture starts afresh (after the expander was suspended).
    void Reset();

    // Alt + D: the word to look up, given whether the display panel shows something.
    QString DictionaryWord(bool panelShowsSomething);
    // The spaces of Ctrl + Space or Ctrl + quote key end a sentence.
    void StartSentence() { SentenceStart = true; }
    // Text the next word end types before its own character (queued by the editor for the word
    // being typed). It takes the place of an expansion pending for the word, since it erases the word
    // itself. Any other key of the word first (a letter, Backspace, an arrow) drops it, as does
    // CaretMoved: it would erase other characters than the word's.
    void QueueReplacement(const QString& text) {
        PendingReplacement = text;
        ExpansionPending = false;
    }
    bool ReplacementQueued() const { return !PendingReplacement.isEmpty(); }
    void DropReplacement() { PendingReplacement.clear(); }

    int CurrentKeyCode() const { return KeyCode; }
    bool SentenceStarts() const { return SentenceStart; }
    const QString& Word() const { return TypedWord; }
    const QString& LastOfferedText() const { return LastOffered; }
    // The look-ahead list follows the word while it is looked up.
    bool LookUpOn() const { return LookupOn; }
    QChar Letter() const { return WordLetter; }

private:
    enum class Stage { None, Character, WordEnd };

    // The pass (WordCaptureEngine.cpp).
    void Begin(const Surroundings& around);
    CaptureActionList Finish();
    Stage Classify(const CaptureKey& key);
    void TakeSentenceRule(SentenceRule rule);
    void AddSuffix(SuffixKey suffix);
    void CapitalAtSentenceStart();
    bool NewPress() const;
    template <typename Action> void Do(Action action) { actions_.emplace_back(std::move(action)); }
    void Forget(std::initializer_list<int> keys);
    void ReleaseShift();
    void HidePreview();
    void Caption(const QString& text);
    QString TitleNotLookedUp() const;

    // Keys typed into a password field (WordCaptureSecretField.cpp).
    void ForgetWord();

    // Keys inside a word (WordCaptureCharacter.cpp).
    void CharacterStage();
    void AltKeys();
    void ProcessCharacter();
    void DropForF11();
    void AddToWord(bool correcting);

    // The coming expansion (WordCaptureExpansion.cpp).
    void LookUpWord();
    void NoExpansion();
    void ClearShownExpansion(const QString& panelLabel);
    void PrepareExpansion(qsizetype entryEnd, QString remainder);
    // Takes the leading backspace marks off the remainder, counting them, and the word as shown.
    void KeepCapitalOfErasedWord(QString& remainder) const;
    QString TakeBackspaceMarks(QString& remainder);
    bool EntryIsLastOrUnique(qsizetype entryEnd) const;
    void ShowExpansion(const QString& shownWord, const QString& remainder);
    bool LowerCase() const;

    // Keys that end a word (WordCaptureWordEnd.cpp).
    void WordEndStage();
    // False when the key went on to the character stage instead (Shift + Space, Shift + Tab).
    bool TypeExpansion();
    void TypePendingText();
    void ActivateUsedEntry();
    void CheckMissedShortForm();
    bool CtrlSpacesKey() const;
    void EndWord();
    void ToggleDefineMode();
    void BeginDefineMode();
    void CancelDefineMode();
    void CollectDefinition(Stage stage);
    void ReleaseCtrl();
    void HidePanelAfterWord();
    void ResetPanel();

    const Settings& setting_;
    const ShortFormDatabase& database_;
    const QString windowTitle_;

    // The pass under way.
    CaptureKey key_;
    Surroundings around_;
    CaptureActionList actions_;

    // The capture's state, named as the program speaks of it.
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
    // The word before, for the phrases of the missed-short-form check: what was last offered.
    QString PhraseWord;
    QString LastWordEnd;
    QString FirstSuffix;
    // The word began with a capital: an expansion that erases all its letters begins with one.
    bool CapitalAnd = false;
    bool Rejected = false;
    QString DefineShortForm;
    // What the user typed in Define Mode, character for character: the new expansion.
    QString DefineText;
    // Letters of the short form still in the application before DefineText (a Backspace past the
    // start of DefineText takes them).
    qsizetype DefineShortFormLeft = 0;
    // The word in the application is exactly TypedWord (letters only, typed since the word began).
    bool WordAsTyped = false;
    // The letter of this pass was made a capital at a sentence start.
    bool Capitalised = false;
    QString NoLonger;
    int DisplayWidth = 0;
    bool PreviewShown = false;
    QString PendingReplacement;
};
