// A pass of the word capture: which key the user typed, and what it put into the application.

#include "expander/WordCaptureEngine.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <utility>

namespace {

constexpr short DownWithoutNewPress = static_cast<short>(0x8000);

bool EndsSentence(const QString& text) {
    return text == u"." || text == u"!" || text == u"?";
}

} // namespace

using namespace CaptureActions;

WordCaptureEngine::WordCaptureEngine(const Settings& setting, const ShortFormDatabase& database,
                                     QString windowTitle)
    : setting_(setting), database_(database), windowTitle_(std::move(windowTitle)) {}

CaptureActionList WordCaptureEngine::Step(const CaptureKey& key, const Surroundings& around) {
    Begin(around);
    key_ = key;
    const Stage stage = Classify(key);
    if (stage != Stage::None && KeyCode != 0 && KeyCode == LastKeyCode &&
        (stage == Stage::WordEnd || !NewPress())) {
        // The last key, still held: it typed what it typed when it went down, though with Shift up
        // now it reads as another character ("?" as "/", "!" as "1").
        KeyText = PrevKeyText;
    }
    if (around.DefineMode) {
        CollectDefinition(stage);
    }
    switch (stage) {
    case Stage::Character:
        CharacterStage();
        break;
    case Stage::WordEnd:
        WordEndStage();
        break;
    case Stage::None:
        // An idle pass is a word end without a key: it lets the same key count again next time.
        KeyCode = 0;
        WordEndStage();
        break;
    }
    return Finish();
}

CaptureActionList WordCaptureEngine::CaretMoved(const Surroundings& around) {
    Begin(around);
    HidePreview();
    PendingReplacement.clear();
    WordAsTyped = false;
    if (WordPosition != 0 || ExpansionPending) {
        ExpansionPending = false;
        LookupOn = false;
        WordPosition = 0;
        TypedWord.clear();
        PendingText.clear();
        NoExpansion();
    }
    return Finish();
}

CaptureActionList WordCaptureEngine::RefuseOffer(const Surroundings& around) {
    Begin(around);
    if (ExpansionPending) {
        ExpansionPending = false;
        LookupOn = false;
        PendingText.clear();
        NoExpansion();
    }
    return Finish();
}

void WordCaptureEngine::Reset() {
    KeyText = QStringLiteral(" ");
    ExpansionPending = false;
    WordPosition = 0;
    KeyCode = 0;
    LastKeyCode = 0;
}

QString WordCaptureEngine::DictionaryWord(bool panelShowsSomething) {
    if (!panelShowsSomething && (ShownExpansion.isEmpty() || ShownExpansion.size() <= TypedWord.size())) {
        ShownExpansion = TypedWord;
    }
    return ShownExpansion.isEmpty() ? PreviousWord : ShownExpansion;
}

void WordCaptureEngine::Begin(const Surroundings& around) {
    around_ = around;
    actions_.clear();
    Capitalised = false;
}

CaptureActionList WordCaptureEngine::Finish() {
    key_ = {};
    return std::exchange(actions_, {});
}

WordCaptureEngine::Stage WordCaptureEngine::Classify(const CaptureKey& key) {
    PrevKeyText = KeyText;
    const KeyMeaning meaning = MeaningOf(key.Code, key.Shift);
    if (!meaning.KeepsShiftDown) {
        ShiftDown = key.Shift;
    }
    if (!meaning.Known) {
        KeyCode = 0;
        return Stage::None;
    }
    KeyCode = key.Code;
    KeyState = key.State;
    if (meaning.Text) {
        KeyText = *meaning.Text;
    }
    TakeSentenceRule(meaning.Sentence);
    AddSuffix(meaning.Suffix);
    if (KeyCode == Vk::RightBracket) {
        Do(ReleaseKey{Vk::RightBracket});
    }
    if (Vk::IsLetter(KeyCode)) {
        CapitalAtSentenceStart();
    }
    return meaning.Stage == KeyStage::Character ? Stage::Character : Stage::WordEnd;
}

void WordCaptureEngine::TakeSentenceRule(SentenceRule rule) {
    switch (rule) {
    case SentenceRule::Keeps:
        break;
    case SentenceRule::AfterSentenceEnd:
        SentenceStart = SentenceStart || EndsSentence(PrevKeyText);
        break;
    case SentenceRule::AfterSentenceEndOrQuote:
        SentenceStart = SentenceStart || EndsSentence(PrevKeyText) || PrevKeyText == u"\"";
        break;
    case SentenceRule::AfterPeriod:
        SentenceStart = SentenceStart || PrevKeyText == u".";
        break;
    case SentenceRule::Stops:
        SentenceStart = false;
        break;
    }
}

void WordCaptureEngine::AddSuffix(SuffixKey key) {
    const bool shift = key_.Shift;
    QString suffix;
    switch (key) {
    case SuffixKey::None:
        return;
    case SuffixKey::S:
        suffix = shift ? QStringLiteral("ness") : QStringLiteral("s");
        break;
    case SuffixKey::Ed:
        suffix = shift                        ? QStringLiteral("ing")
                 : PendingText.endsWith(u'e') ? QStringLiteral("d")
                                              : QStringLiteral("ed");
        break;
    case SuffixKey::Ly:
        suffix = shift ? QStringLiteral("ment") : QStringLiteral("ly");
        break;
    }
    if (FirstSuffix.isEmpty()) {
        FirstSuffix = suffix;
    }
    if (suffix == u"ing" && PendingText.endsWith(u'e')) {
        PendingText.chop(1);
    }
    PendingText += suffix;
}

void WordCaptureEngine::CapitalAtSentenceStart() {
    // A letter that starts a sentence becomes a capital, unless it is part of a shortcut (or still
    // held from one).
    const bool shortcut = key_.Ctrl || key_.Alt || !NewPress();
    if (setting_.AutoCaps && SentenceStart && !setting_.AllLowerCase && !shortcut) {
        // A Backspace character rather than the {B1} code: the same key, without the pause that
        // follows every code, in which the user's next letter would slip in before it.
        Do(Type{u'\b' + KeyText.toUpper()});
        Capitalised = true;
    }
    if (!shortcut) {
        Do(Serve{Feature::HideClipMenu});
    }
}

// The current key was pressed since the last pass, or is another key than the last one.
bool WordCaptureEngine::NewPress() const {
    return KeyCode != LastKeyCode || (KeyState != 0 && KeyState != DownWithoutNewPress);
}

// --- Small helpers ------------------------------------------------------------------------------

void WordCaptureEngine::Forget(std::initializer_list<int> keys) {
    Do(ForgetPresses{keys});
}

void WordCaptureEngine::ReleaseShift() {
    Do(ReleaseKey{Vk::Shift});
}

void WordCaptureEngine::HidePreview() {
    if (PreviewShown) {
        Do(CaptureActions::HidePreview{});
        PreviewShown = false;
    }
}

void WordCaptureEngine::Caption(const QString& text) {
    Do(CaptureActions::Caption{text});
}

QString WordCaptureEngine::TitleNotLookedUp() const {
    return windowTitle_ + QStringLiteral(" -");
}
