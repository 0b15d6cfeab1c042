/*
 * Builds the display-box texts of the letter lists and the Hold menu's lists by walking the letter
 * groups entry by entry. ForEachEntry splits a group at each CR and hands out views of the
 * entries' text; ShortFormOf and StoredExpansionOf split an entry at its TAB. LetterListText
 * filters or copies one group, resolves backspace marks, shows line-break marks as CR LF TAB and
 * adds a heading. ListShortForms selects across all groups by marker, or by short-form length and
 * keystrokes saved.
 */
#include "shortforms/ShortFormLists.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

#include <QStringView>

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString ShownLineBreak = QStringLiteral("\r\n\t");

// Calls `take` with each entry of a group: its text from after its CR LF up to the next CR.
template <typename Take> void ForEachEntry(const QString& group, Take take) {
    // An empty group has no CR and yields no entry.
    qsizetype start = group.indexOf(u'\r');
    while (start >= 0) {
        const qsizetype next = group.indexOf(u'\r', start + 1);
        const qsizetype end = next < 0 ? group.size() : next;
        const qsizetype textStart =
            start + 1 < group.size() && group[start + 1] == u'\n' ? start + 2 : start + 1;
        take(QStringView(group).mid(textStart, end - textStart));
        start = next;
    }
}

QStringView ShortFormOf(QStringView entry) {
    const qsizetype tab = entry.indexOf(u'\t');
    return tab < 0 ? entry : entry.left(tab);
}

QStringView StoredExpansionOf(QStringView entry) {
    const qsizetype tab = entry.indexOf(u'\t');
    return tab < 0 ? QStringView() : entry.mid(tab + 1);
}

QString ShowLineBreaks(const QString& text, bool lowerCase) {
    return ReplaceMarks(text, QString(LineBreakMark), ShownLineBreak, MarkMode::Display, lowerCase);
}

// With letters 3, Exactly takes only three-letter short forms and UpTo takes those of one to
// three.
bool TakenByLetters(ListKind kind, qsizetype length, int letters) {
    return kind == ListKind::Exactly ? length == letters : length <= letters;
}

QString Heading(ListKind kind, int count) {
    if (kind == ListKind::Added) {
        return QStringLiteral("You have added %1 short form%2:\r\n\r\n")
            .arg(count)
            .arg(count == 1 ? QString() : QStringLiteral("s"));
    }
    if (kind == ListKind::Activated) {
        return QStringLiteral("You have activated %1 short forms:\r\n\r\n").arg(count);
    }
    return {};
}

} // namespace

QString GetActiveList(const QString& group, int& count, int vocabularyLevel) {
    QString list;
    ForEachEntry(group, [&](QStringView entry) {
        // At level 3 an unmarked "qu" is taken and an unmarked "quit" is not; a marked entry is
        // taken whatever its length.
        if (entry.endsWith(ActivatedMarker)) {
            list += entry.chopped(1);
        } else if (entry.endsWith(AddedMarker) || ShortFormOf(entry).size() <= vocabularyLevel) {
            list += entry;
        } else {
            return;
        }
        list += LineEnd;
        ++count;
    });
    return list;
}

QString LetterListText(const ShortFormDatabase& database, int letterIndex, const LetterListOptions& options) {
    const QChar letter(u'a' + letterIndex);
    const QString& group = database.LetterGroups[letterIndex];
    QString text;
    QString heading;
    if (options.ShowOnlyActive) {
        int count = 0;
        // The leading CR LF makes the filtered text begin like a group, so the mid(2) below drops
        // the same two characters on both paths.
        text = LineEnd + GetActiveList(group, count, options.VocabularyLevel);
        heading = QStringLiteral("%1 Available '%2%3")
                      .arg(count)
                      .arg(letter)
                      .arg(count == 1 ? QStringLiteral("':") : QStringLiteral("'s:"));
    } else {
        text = group;
        heading = QStringLiteral("%1 '%2's:").arg(group.count(u'\r')).arg(letter);
    }
    if (text.isEmpty()) {
        return {};
    }
    text = ShowLineBreaks(ResolveBackspaces(text), options.LowerCase);
    // The length is taken before the heading is added, so only list text is compared with
    // LongListLength.
    const qsizetype shownLength = text.size();
    text = heading + LineEnd + text.mid(2);
    if (options.CtrlDown && shownLength > LongListLength) {
        // The tail is cut forward to the start of the next line so that no partial line shows;
        // with no line end past TailStart only "..." remains.
        QString tail = text.mid(TailStart);
        const qsizetype lineEnd = tail.indexOf(LineEnd);
        tail = lineEnd < 0 ? QString() : tail.mid(lineEnd + 2);
        text = QStringLiteral("...") + LineEnd + tail;
    }
    return text;
}

QString ListShortForms(const ShortFormDatabase& database, ListKind kind, int letters, int minSaved,
                       bool lowerCase) {
    const bool byMarker = kind == ListKind::Added || kind == ListKind::Activated;
    const QChar marker = kind == ListKind::Added ? AddedMarker : ActivatedMarker;
    QString list;
    int count = 0;
    for (const QString& group : database.LetterGroups) {
        ForEachEntry(group, [&](QStringView entry) {
            const QStringView shortForm = ShortFormOf(entry);
            if (byMarker) {
                if (!entry.endsWith(marker)) {
                    return;
                }
                ++count;
                // count keeps rising past the limit so that the heading gives the true total;
                // "..." is appended once, when the limit is reached.
                if (count <= MarkerListLimit) {
                    const QString expansion =
                        ResolveBackspaces(StoredExpansionOf(entry).chopped(1).toString());
                    list += shortForm.toString() + u'\t' + expansion + LineEnd;
                    if (count == MarkerListLimit) {
                        list += QStringLiteral("...");
                    }
                }
                return;
            }
            if (!TakenByLetters(kind, shortForm.size(), letters)) {
                return;
            }
            const QString expansion = ResolveBackspaces(StoredExpansionOf(entry).toString());
            // The expansion includes the short form's own letters: "qu" expanding to "question"
            // saves 6 and passes a minSaved of 6.
            if (expansion.size() - shortForm.size() < minSaved) {
                return;
            }
            list += shortForm.toString() + u'\t' + expansion + LineEnd;
        });
    }
    // Heading returns an empty string for the letter-count lists.
    return Heading(kind, count) + ShowLineBreaks(list, lowerCase);
}
