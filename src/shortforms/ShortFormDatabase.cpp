/*
 * Looks up typed words in the in-memory letter groups and marks entries activated. FindShortForm
 * searches a group for CR LF, the word and TAB, so a word matches only a whole short form at an
 * entry's head. It returns the entry's bounds, its marker and what remains to type; MarkActivated
 * takes the EntryEnd of such a match and inserts the activated marker there.
 */
#include "shortforms/ShortFormDatabase.h"

#include <algorithm>

namespace {

const QString EntryBreak = QStringLiteral("\r\n");

} // namespace

bool IsMarker(QChar character) {
    return character == ActivatedMarker || character == AddedMarker;
}

int ShortFormDatabase::LetterIndex(QChar letter) {
    const char16_t code = letter.unicode();
    return code >= u'a' && code <= u'z' ? code - u'a' : -1;
}

ShortFormMatch ShortFormDatabase::FindShortForm(QStringView word, QChar letter) const {
    ShortFormMatch match;
    const int index = LetterIndex(letter);
    if (index < 0 || word.isEmpty()) {
        return match;
    }
    const QString& group = LetterGroups[index];
    QString needle = EntryBreak;
    needle.append(word).append(u'\t');
    const qsizetype start = group.indexOf(needle);
    if (start < 0) {
        return match;
    }
    // The TAB's index is the entry start plus CR LF (2) plus the word: "qu" found at 10 gives a
    // TAB at 14 and an expansion from 15.
    const qsizetype tab = start + 2 + word.size();
    qsizetype end = group.indexOf(EntryBreak, tab + 1);
    if (end < 0) {
        end = group.size();
    }
    // Past CR LF, the short form, TAB and the short form's own letters at the head of the expansion;
    // an entry whose expansion is shorter than that has nothing left to type.
    const qsizetype remainderStart = std::min(tab + 1 + word.size(), end);
    qsizetype remainderEnd = end;
    // The end > tab + 1 test keeps the TAB of an entry with an empty expansion from being read as
    // a marker.
    if (end > tab + 1 && IsMarker(group[end - 1])) {
        match.Marker = group[end - 1];
        remainderEnd = std::max(remainderStart, end - 1);
    }
    match.EntryStart = start;
    match.EntryEnd = end;
    match.Remainder = group.mid(remainderStart, remainderEnd - remainderStart);
    return match;
}

bool ShortFormDatabase::MarkActivated(QChar letter, qsizetype position) {
    const int index = LetterIndex(letter);
    if (index < 0 || position < 0 || position > LetterGroups[index].size()) {
        return false;
    }
    LetterGroups[index].insert(position, ActivatedMarker);
    DatabaseChanged = true;
    return true;
}
