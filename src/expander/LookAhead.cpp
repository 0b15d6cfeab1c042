#include "expander/LookAhead.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

namespace {

const QString EntryBreak = QStringLiteral("\r\n");
// Ends the display box's text while more lines may follow.
const QString More = QStringLiteral("\r\n...");

// Whether an entry is listed: marked entries always, the others as the vocabulary level allows.
bool Listed(const QString& entry, const QString& typed, int vocabularyLevel, int letterAllowance) {
    return (!entry.isEmpty() && IsMarker(entry.back())) || vocabularyLevel == 9 ||
           typed.size() < vocabularyLevel - letterAllowance;
}

// The short form of the entry whose CR LF is at `entry`.
QStringView ShortFormAt(const QString& group, qsizetype entry) {
    const qsizetype start = entry + EntryBreak.size();
    qsizetype tab = group.indexOf(u'\t', start);
    if (tab < 0) {
        tab = group.size();
    }
    return QStringView(group).mid(start, tab - start);
}

// The CR LF of the first entry whose short form is `key` or after it, or the group's length. The
// short forms stand in ascending order, so the entry is found by halving: a few comparisons even
// in the largest group, where a search through the text would read all of it.
qsizetype FirstEntryFrom(const QString& group, QStringView key) {
    qsizetype answer = group.size();
    qsizetype low = 0;
    qsizetype high = group.size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const qsizetype entry = group.indexOf(EntryBreak, middle);
        if (entry < 0 || entry >= high) {
            high = middle;
        } else if (ShortFormAt(group, entry) < key) {
            low = entry + EntryBreak.size();
        } else {
            answer = entry;
            high = middle;
        }
    }
    return answer;
}

// The CR LF of the entry whose short form is `shortForm`; none when there is none.
std::optional<qsizetype> EntryOf(const QString& group, QStringView shortForm) {
    const qsizetype entry = FirstEntryFrom(group, shortForm);
    if (entry < group.size() && ShortFormAt(group, entry) == shortForm) {
        return entry;
    }
    return std::nullopt;
}

// The end of the entry whose text goes on at `from`: the next CR LF, or the group's end.
qsizetype EntryEnd(const QString& group, qsizetype from) {
    const qsizetype end = group.indexOf(EntryBreak, from);
    return end < 0 ? group.size() : end;
}

} // namespace

void LookAhead::Restart() {
    step_ = 0;
    found_ = 0;
    shown_.clear();
}

void LookAhead::Stop() {
    step_ = Stopped;
}

std::optional<QString> LookAhead::Advance(const Word& word) {
    if (!Running() || word.Typed.isEmpty()) {
        return std::nullopt;
    }
    if (step_ == 0) {
        step_ = 1; // the list starts one idle pass after the letter
        return std::nullopt;
    }
    if (step_ < FirstPhaseEnd) {
        return AdvanceFirstPhase(word);
    }
    if (word.Typed.size() < 2) {
        Stop(); // a one-letter word has no second phase
        return std::nullopt;
    }
    return AdvanceSecondPhase(word);
}

QString LookAhead::DisplayForm(const QString& entry, int vocabularyLevel, bool lowerCase) {
    QString text = entry;
    if (vocabularyLevel < 2) {
        text.remove(ActivatedMarker);
    }
    text = ResolveBackspaces(text);
    return ReplaceMarks(text, QString(LineBreakMark), QStringLiteral("\r\n\t"), MarkMode::Display, lowerCase);
}

std::optional<QString> LookAhead::AdvanceFirstPhase(const Word& word) {
    QString collected;
    for (int i = 0; i < StepsPerPass && step_ < FirstPhaseEnd; ++i, ++step_) {
        const QString shortForm = word.Typed + QChar(u'a' + step_ - 1);
        const std::optional<qsizetype> start = EntryOf(word.Group, shortForm);
        if (!start) {
            continue;
        }
        // The first entry found is taken from its short form, every later one from its CR LF.
        const qsizetype from = found_ == 0 ? *start + EntryBreak.size() : *start;
        const qsizetype end = EntryEnd(word.Group, *start + EntryBreak.size() + shortForm.size() + 1);
        const QString entry = word.Group.mid(from, end - from);
        ++found_;
        if (Listed(entry, word.Typed, word.VocabularyLevel, 0)) {
            collected += DisplayForm(entry, word.VocabularyLevel, word.LowerCase);
        }
    }
    const bool phaseGoesOn = step_ < FirstPhaseEnd;
    if (collected.startsWith(EntryBreak) && shown_.isEmpty()) {
        collected.remove(0, EntryBreak.size());
    }
    if (collected.isEmpty()) {
        if (phaseGoesOn || !shown_.endsWith(More)) {
            return std::nullopt;
        }
        DropTrailingMore();
        return shown_;
    }
    DropTrailingMore();
    shown_ += collected;
    if (phaseGoesOn) {
        shown_ += More;
    }
    return shown_;
}

std::optional<QString> LookAhead::AdvanceSecondPhase(const Word& word) {
    QString collected;
    bool ended = false;
    for (int i = 0; i < StepsPerPass && step_ < Stopped; ++i, ++step_) {
        if (step_ == FirstPhaseEnd) {
            const qsizetype first = FirstEntryFrom(word.Group, word.Typed);
            const bool any =
                first < word.Group.size() && ShortFormAt(word.Group, first).startsWith(word.Typed);
            pos_ = any ? first : 0;
            shown_ += EntryBreak; // an empty line between the phases
            continue;
        }
        if (!SecondPhaseEntry(word, collected)) {
            ended = true;
            step_ = Stopped + 1;
            break;
        }
    }
    if (collected.isEmpty() && !ended) {
        return std::nullopt;
    }
    DropTrailingMore();
    shown_ += collected;
    if (!collected.isEmpty() && !ended) {
        shown_ += More;
    }
    return shown_;
}

bool LookAhead::SecondPhaseEntry(const Word& word, QString& collected) {
    const QString& group = word.Group;
    const qsizetype tab = group.indexOf(u'\t', pos_ + 1);
    if (tab < 0) {
        return false;
    }
    const qsizetype nextBreak = group.indexOf(EntryBreak, tab);
    const qsizetype shortFormStart = pos_ + EntryBreak.size();
    const QStringView shortForm = QStringView(group).mid(shortFormStart, tab - shortFormStart);
    if (shortForm.size() >= word.Typed.size() + 2) {
        if (!shortForm.startsWith(word.Typed)) {
            return false; // the entries that begin with the word are past
        }
        const qsizetype end = nextBreak < 0 ? group.size() : nextBreak;
        const QString entry = group.mid(pos_, end - pos_);
        if (Listed(entry, word.Typed, word.VocabularyLevel, 1)) {
            collected += DisplayForm(entry, word.VocabularyLevel, word.LowerCase);
        }
    }
    if (nextBreak < 0) {
        return false; // the group ends with this entry
    }
    pos_ = nextBreak;
    return true;
}

void LookAhead::DropTrailingMore() {
    if (shown_.endsWith(More)) {
        shown_.chop(More.size());
    }
}
