// The word capture's adapter: the engine's decisions carried out on the desktop.

#include "expander/WordCapture.h"

#include "expander/CurrentKeyScan.h"
#include "expander/ExpansionDisplay.h"
#include "expander/TypingCounters.h"
#include "expander/TypingStatistics.h"
#include "shortforms/ShortFormDatabase.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "typing/KeystrokeOutput.h"

using namespace CaptureActions;

WordCapture::WordCapture(Context context, WordCaptureHooks hooks)
    : ctx_(std::move(context)), hooks_(std::move(hooks)),
      engine_(ctx_.Setting, ctx_.Database, ctx_.WindowTitle) {}

void WordCapture::RunPass(const PassKeys& keys) {
    if (engine_.ReplacementQueued() && ctx_.Desktop.GetForegroundWindow() != replacementWindow_) {
        // The word it erases is in another window than the one in front.
        engine_.DropReplacement();
    }
    escapePressed_ = false;
    const CaptureKey key = ScanCurrentKey(keys, ctx_.Desktop, [&] { ServeAccentAndRepeatKeys(keys); });
    if (escapePressed_) {
        Perform(engine_.RefuseOffer(Surroundings()));
    }
    Perform(engine_.Step(key, Surroundings()));
}

void WordCapture::RunSecretFieldPass(const PassKeys& keys) {
    escapePressed_ = false;
    const CaptureKey key = ScanCurrentKey(keys, ctx_.Desktop, [&] { ServeAccentAndRepeatKeys(keys); });
    Perform(engine_.SecretFieldStep(key, Surroundings()));
}

void WordCapture::QueueReplacement(const QString& text, std::uint64_t window) {
    replacementWindow_ = window;
    engine_.QueueReplacement(text);
}

void WordCapture::Reset() {
    engine_.Reset();
}

void WordCapture::RunIdlePass() {
    if (!missedChecks_.empty()) {
        const MissedShortFormCheck check = std::move(missedChecks_.front());
        missedChecks_.pop_front();
        CheckForMissedShortForm(check);
        return;
    }
    RunLookAhead();
}

bool WordCapture::IdleWorkWaiting() const {
    return !missedChecks_.empty() || LookAheadWaiting();
}

void WordCapture::RunLookAhead() {
    if (!LookAheadWaiting()) {
        return;
    }
    const LookAhead::Word word{ctx_.Database.Group(engine_.Letter()), engine_.Word(),
                               ctx_.Setting.VocabularyLevel, ctx_.CapsLockOn || ctx_.Setting.AllLowerCase};
    if (const std::optional<QString> shown = lookAhead_.Advance(word)) {
        ctx_.Display.ShowInDisplay(*shown);
    }
}

bool WordCapture::LookAheadWaiting() const {
    return lookAhead_.Running() && ctx_.Setting.LookAhead && !ctx_.DefineMode && engine_.LookUpOn() &&
           ShortFormDatabase::LetterIndex(engine_.Letter()) >= 0 && !ctx_.Display.MainWindowMinimised();
}

QString WordCapture::StatisticsSoFar() const {
    return QStringLiteral("So far") +
           TypingStatistics::StatsText(ctx_.Counters, ctx_.Setting.ExpanderEnabled, activated_.Text());
}

void WordCapture::CaretMoved() {
    Perform(engine_.CaretMoved(Surroundings()));
}

void WordCapture::SetPanelWidth(int width) {
    if (ctx_.CapsLockOn) {
        width = qRound(1.2 * width);
    }
    ctx_.Display.SetPanelWidths(width + 60, width);
}

WordCaptureEngine::Surroundings WordCapture::Surroundings() const {
    return {ctx_.CapsLockOn, ctx_.DefineMode, ctx_.Display.MainWindowMinimised()};
}

void WordCapture::ServeAccentAndRepeatKeys(const PassKeys& keys) {
    const bool escape = ctx_.Desktop.GetAsyncKeyState(Vk::Escape) != 0;
    escapePressed_ = escape;
    if ((keys.Pressed(Vk::F2) || escape) && hooks_.AccentKeys) {
        hooks_.AccentKeys();
    }
    // The repeat key is the program's to look at: the user may have chosen another one.
    if (hooks_.RepeatPick) {
        hooks_.RepeatPick();
    }
}

void WordCapture::Perform(const CaptureActionList& actions) {
    for (const CaptureAction& action : actions) {
        std::visit([this](const auto& one) { Perform(one); }, action);
    }
}

// --- Typing and keys ----------------------------------------------------------------------------

void WordCapture::Perform(const Type& action) {
    if (action.Literal) {
        ctx_.Output.TypeText(action.Text, KeystrokeOutput::TextKind::Literal);
    } else {
        ctx_.Output.TypeText(action.Text);
    }
}

void WordCapture::Perform(const ReleaseKey& action) {
    ctx_.Desktop.keybd_event(action.Key, true);
    ctx_.Desktop.GetAsyncKeyState(action.Key);
}

void WordCapture::Perform(const ForgetPresses& action) {
    for (const int key : action.Keys) {
        ctx_.Desktop.GetAsyncKeyState(key);
    }
}

bool WordCapture::KeyDown(int virtualKey) {
    return ctx_.Desktop.GetAsyncKeyState(virtualKey) != 0;
}

// --- Counts -------------------------------------------------------------------------------------

void WordCapture::Perform(const CountKeystroke&) {
    ctx_.Counters.CountKeystroke(ctx_.Desktop.Timer());
}

void WordCapture::Perform(const CountExpansion& action) {
    ctx_.Counters.ExpansionCount += 1;
    ctx_.Counters.SavedCount += action.Saved - ctx_.Output.TakeCodeKeyAdjust();
}

// --- The display --------------------------------------------------------------------------------

void WordCapture::Perform(const Caption& action) {
    ctx_.Display.SetMainCaption(action.Text);
}

void WordCapture::Perform(const RestartLookAhead&) {
    lookAhead_.Restart();
    ctx_.Display.ShowInDisplay({});
}

void WordCapture::Perform(const EndLookAhead&) {
    ShowStatisticsWhileTyping();
    lookAhead_.Stop();
}

void WordCapture::Perform(const ShowStatistics&) {
    ShowStatisticsWhileTyping();
}

void WordCapture::ShowStatisticsWhileTyping() {
    if (ctx_.Setting.StatsWhileTyping) {
        ctx_.Display.ShowInDisplay(StatisticsSoFar());
    }
}

void WordCapture::Perform(const HideMissedMessage&) {
    ctx_.Display.HideMessage();
}

void WordCapture::Perform(const CheckMissed& action) {
    missedChecks_.push_back(action.Check);
}

void WordCapture::CheckForMissedShortForm(const MissedShortFormCheck& check) {
    const MissedShortFormResult result = CheckMissedShortForm(ctx_.Database, check, activated_.Text());
    if (!result.Found) {
        return;
    }
    for (const MissedShortFormResult::Mark& mark : result.Activations) {
        ctx_.Database.MarkActivated(mark.Letter, mark.Position);
    }
    if (!result.ActivatedLines.isEmpty()) {
        activated_.Add(result.ActivatedLines);
    }
    if (ctx_.Setting.LookAhead) {
        ctx_.Display.ShowInDisplay(result.Message);
    } else if (!result.Message.isEmpty()) {
        // An empty box over the display box would only hide what it shows.
        ctx_.Display.ShowMessage(result.Message);
    }
}

void WordCapture::Perform(const HidePanel&) {
    ctx_.Display.HidePanel();
}

void WordCapture::Perform(const ShowPanel&) {
    ctx_.Display.ShowPanel();
}

void WordCapture::Perform(const ShowPreview& action) {
    ctx_.Display.ShowPreview(action.Text);
}

void WordCapture::Perform(const HidePreview&) {
    ctx_.Display.HidePreview();
}

void WordCapture::Perform(const PanelLabel& action) {
    ctx_.Display.SetPanelLabel(action.Text);
}

void WordCapture::Perform(const PanelWidth& action) {
    SetPanelWidth(action.Twips);
}

// --- The database and Define Mode ---------------------------------------------------------------

void WordCapture::Perform(const ActivateEntry& action) {
    if (ctx_.Database.MarkActivated(action.Letter, action.Position)) {
        activated_.Add(action.Line);
    }
}

void WordCapture::Perform(const StoreEntry& action) {
    if (hooks_.StoreShortForm) {
        hooks_.StoreShortForm(StoreMode::N, {}, action.ShortForm, action.Expansion);
    }
    ctx_.Database.DatabaseChanged = true;
}

void WordCapture::Perform(const SetDefineMode& action) {
    ctx_.DefineMode = action.On;
}

// --- Features served in the pass ----------------------------------------------------------------

namespace {

void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

void WordCapture::Perform(const Serve& action) {
    switch (action.What) {
    case Feature::CopyHotkeys:
        if (KeyDown(Vk::A + ('C' - 'A')) || KeyDown(Vk::A + ('X' - 'A'))) {
            Call(hooks_.CopyHotkeys);
        }
        break;
    case Feature::PastePlainHotkey:
        Call(hooks_.PastePlainHotkey);
        break;
    case Feature::ClipMenuHotkey:
        Call(hooks_.ClipMenuHotkey);
        break;
    case Feature::LookUpInDictionary:
        LookUpInDictionary();
        break;
    case Feature::HideClipMenu:
        Call(hooks_.HideClipMenu);
        break;
    case Feature::CtrlSpaces:
        if (hooks_.CtrlSpaces && hooks_.CtrlSpaces(engine_.CurrentKeyCode())) {
            engine_.StartSentence();
            if (ctx_.Setting.LookAhead && !ctx_.Display.MainWindowMinimised()) {
                ShowStatisticsWhileTyping();
            }
        }
        break;
    case Feature::WindowCopy:
        Call(hooks_.WindowCopy);
        break;
    }
}

void WordCapture::LookUpInDictionary() {
    if (!KeyDown(Vk::A + ('D' - 'A')) || !ctx_.DictionaryAvailable) {
        return;
    }
    const bool panelShowsSomething = ctx_.Display.PanelVisible() && ctx_.Display.PanelLabel() != u" ";
    const QString word = engine_.DictionaryWord(panelShowsSomething);
    if (hooks_.LookUpInDictionary) {
        hooks_.LookUpInDictionary(word);
    }
}
