// The coming expansion: the typed word looked up, and what is shown of the expansion it finds.

#include "expander/WordCaptureEngine.h"
#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <algorithm>

using namespace CaptureActions;

namespace {

constexpr int MaxDisplayWidth = 70;
const QString BackQuote = QStringLiteral("`");
const QString NoLongerMark = QStringLiteral(" <");
const QString DefineModeCaption = QStringLiteral("Define Mode ");

} // namespace

void WordCaptureEngine::LookUpWord() {
    const ShortFormMatch match = database_.FindShortForm(TypedWord, WordLetter);
    if (match.Found()) {
        QString remainder = match.Remainder;
        if (!match.Marker.isNull()) {
            remainder += match.Marker;
        }
        PrepareExpansion(match.EntryEnd, remainder);
        return;
    }
    ShownExpansion.clear();
    ClearShownExpansion(QStringLiteral(" "));
    Caption(around_.DefineMode ? DefineModeCaption : windowTitle_);
}

void WordCaptureEngine::NoExpansion() {
    ClearShownExpansion({});
    Caption(around_.DefineMode ? DefineModeCaption : TitleNotLookedUp());
}

// Takes a shown expansion off the panel (leaving `panelLabel`) and away from beside the caret.
void WordCaptureEngine::ClearShownExpansion(const QString& panelLabel) {
    if (setting_.DisplayPanelMode) {
        if (setting_.PanelAutoHide) {
            Do(HidePanel{});
        } else {
            Do(PanelLabel{panelLabel});
        }
        if (DisplayWidth > 11) {
            Do(PanelWidth{BasePanelWidth});
        }
    }
    HidePreview();
}

bool WordCaptureEngine::EntryIsLastOrUnique(qsizetype entryEnd) const {
    const QString& group = database_.Group(WordLetter);
    if (entryEnd >= group.size()) {
        return true;
    }
    // The next entry's short form begins after its CR LF.
    return !QStringView(group).mid(entryEnd + 2).startsWith(TypedWord);
}

void WordCaptureEngine::PrepareExpansion(qsizetype entryEnd, QString remainder) {
    RemainderLength = static_cast<int>(remainder.size());
    NoLonger = entryEnd >= database_.Group(WordLetter).size() ? NoLongerMark : QString();
    const bool marked = !remainder.isEmpty() && IsMarker(remainder.back());
    if (marked) {
        remainder.chop(1);
        ActivationPos = 0;
    } else {
        ActivationRemainder = remainder;
        ActivationPos = entryEnd;
    }
    const int level = setting_.VocabularyLevel;
    if (level != 9 && TypedWord.size() > level && !marked) {
        ActivationPos = 0;
        NoExpansion();
        return;
    }
    ExpansionPending = true;
    if (CapitalAnd) {
        KeepCapitalOfErasedWord(remainder);
    }
    const QString shownWord = TakeBackspaceMarks(remainder);
    if (NoLonger.isEmpty() && EntryIsLastOrUnique(entryEnd)) {
        NoLonger = NoLongerMark;
    }
    if (around_.DefineMode) {
        Caption(DefineModeCaption);
    } else {
        ShowExpansion(shownWord, remainder);
    }
    PendingText = QString(EraseCount + 1, QChar(u'\b')) + remainder;
}

// The typed word's capital first letter is erased with all its letters: the expansion's first letter
// takes its place as a capital.
void WordCaptureEngine::KeepCapitalOfErasedWord(QString& remainder) const {
    qsizetype marks = 0;
    while (marks < remainder.size() && remainder[marks] == BackspaceMark) {
        ++marks;
    }
    if (marks >= TypedWord.size() && marks < remainder.size()) {
        remainder[marks] = remainder[marks].toUpper();
    }
}

QString WordCaptureEngine::TakeBackspaceMarks(QString& remainder) {
    QString shownWord = TypedWord;
    EraseCount = 0;
    while (remainder.startsWith(BackspaceMark)) {
        remainder.remove(0, 1);
        ++EraseCount;
        shownWord.chop(1);
    }
    return shownWord;
}

void WordCaptureEngine::ShowExpansion(const QString& shownWord, const QString& remainder) {
    QString shown = shownWord + remainder;
    LastOffered = shown;
    shown = ReplaceMarks(shown, BackQuote, BackQuote, MarkMode::Display, LowerCase());
    ShownExpansion = shown;
    if (!setting_.LookAhead || around_.MainWindowMinimised) {
        shown += NoLonger;
    }
    DisplayWidth = static_cast<int>(std::min<qsizetype>(shown.size(), MaxDisplayWidth));
    if (setting_.DisplayInPlaceMode) {
        // Beside the caret, in a window of its own: nothing is typed into the application for it.
        Do(ShowPreview{around_.CapsLockOn ? ShownExpansion.toUpper() : ShownExpansion});
        PreviewShown = true;
    } else {
        HidePreview();
    }
    if (setting_.DisplayPanelMode) {
        Do(PanelWidth{DisplayWidth < 12 ? BasePanelWidth : DisplayWidth * 145 + 340});
        if (setting_.PanelAutoHide) {
            Do(HidePanel{});
            Do(ShowPanel{});
        }
    }
    if (around_.CapsLockOn) {
        shown = shown.toUpper();
    }
    Do(PanelLabel{shown});
    Caption(QStringLiteral("--> ") + shown);
}

bool WordCaptureEngine::LowerCase() const {
    return around_.CapsLockOn || setting_.AllLowerCase;
}
