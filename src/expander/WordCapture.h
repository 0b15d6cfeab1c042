#pragma once

#include "expander/ActivatedList.h"
#include "expander/CaptureAction.h"
#include "expander/LookAhead.h"
#include "expander/PassKeys.h"
#include "expander/WordCaptureEngine.h"
#include "shortforms/ShortFormStore.h"

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>

class ExpansionDisplay;
class Platform;
class KeystrokeOutput;
class ShortFormDatabase;
struct Settings;
struct TypingCounters;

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
    // Ctrl + the quote key / Ctrl + Space (the key's code) at a word end; true when it typed its spaces.
    std::function<bool(int)> CtrlSpaces;
    std::function<StoreOutcome(StoreMode, const QString&, const QString&, const QString&)> StoreShortForm;
};

// The word capture on the desktop: each pass it finds the user's key, lets the capture's engine
// decide, and carries out what the engine decided through the keystroke output and the display.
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

    static constexpr int BasePanelWidth = WordCaptureEngine::BasePanelWidth;

    WordCapture(Context context, WordCaptureHooks hooks);

    // One pass of the active mode: take the current key and process it.
    void RunPass(const PassKeys& keys);
    // One pass while a password field has the focus: the global keys are served, and nothing of
    // what is typed there is expanded, shown or kept.
    void RunSecretFieldPass(const PassKeys& keys);
    // The capture starts afresh (after the expander was suspended).
    void Reset();
    // An idle pass (no key down): a word ended before is checked for a missed short form, or the
    // look-ahead list takes its next few steps. Their searches read a whole letter group, which the
    // pass that handles a key must not wait for.
    void RunIdlePass();
    // Work is left for idle passes.
    bool IdleWorkWaiting() const;
    // The caret moved where the capture cannot follow (see WordCaptureEngine::CaretMoved).
    void CaretMoved();
    // The display panel's label gets `width` twips (1.2 times that while Caps Lock is on), the panel
    // 60 more.
    void SetPanelWidth(int width);

    // The word typed so far, as the user typed it.
    const QString& TypedWord() const { return engine_.Word(); }
    // The editor's replacement of the word just typed in `window`, typed at the next word end in place
    // of it while that window is in front; dropped when another window comes to the front, the caret
    // moves or other keys of the word come first.
    void QueueReplacement(const QString& text, std::uint64_t window);

    // The key of the last pass; 0 when none.
    int KeyCode() const { return engine_.CurrentKeyCode(); }
    bool SentenceStart() const { return engine_.SentenceStarts(); }
    // Short forms activated during this run: short form, TAB, expansion, one a line, newest first.
    const QString& ActivatedThisSession() const { return activated_.Text(); }
    // "So far" and the statistics, as the display box shows them while the user types.
    QString StatisticsSoFar() const;

private:
    WordCaptureEngine::Surroundings Surroundings() const;
    void ServeAccentAndRepeatKeys(const PassKeys& keys);
    void Perform(const CaptureActionList& actions);
    void Perform(const CaptureActions::Type& action);
    void Perform(const CaptureActions::ReleaseKey& action);
    void Perform(const CaptureActions::ForgetPresses& action);
    void Perform(const CaptureActions::CountKeystroke& action);
    void Perform(const CaptureActions::CountExpansion& action);
    void Perform(const CaptureActions::Caption& action);
    void Perform(const CaptureActions::RestartLookAhead& action);
    void Perform(const CaptureActions::EndLookAhead& action);
    void Perform(const CaptureActions::ShowStatistics& action);
    void Perform(const CaptureActions::HideMissedMessage& action);
    void Perform(const CaptureActions::CheckMissed& action);
    void Perform(const CaptureActions::HidePanel& action);
    void Perform(const CaptureActions::ShowPanel& action);
    void Perform(const CaptureActions::ShowPreview& action);
    void Perform(const CaptureActions::HidePreview& action);
    void Perform(const CaptureActions::PanelLabel& action);
    void Perform(const CaptureActions::PanelWidth& action);
    void Perform(const CaptureActions::ActivateEntry& action);
    void Perform(const CaptureActions::StoreEntry& action);
    void Perform(const CaptureActions::SetDefineMode& action);
    void Perform(const CaptureActions::Serve& action);
    void LookUpInDictionary();
    void ShowStatisticsWhileTyping();
    void RunLookAhead();
    bool LookAheadWaiting() const;
    void CheckForMissedShortForm(const MissedShortFormCheck& check);
    bool KeyDown(int virtualKey);

    Context ctx_;
    WordCaptureHooks hooks_;
    WordCaptureEngine engine_;
    LookAhead lookAhead_;
    ActivatedList activated_;
    // The window the editor's replacement is for.
    std::uint64_t replacementWindow_ = 0; // a WindowHandle
    // Esc was pressed in this pass: the expansion on offer is refused.
    bool escapePressed_ = false;
    // Words ended and not checked yet, oldest first.
    std::deque<MissedShortFormCheck> missedChecks_;
};
