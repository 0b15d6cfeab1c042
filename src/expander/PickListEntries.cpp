/*
 * Reads and builds the pick-list and symbol entries kept in the short-form database's letter
 * groups. ForEachEntry walks a group entry by entry; ListLines and SymbolLines filter those
 * entries into lines, each decoded twice by LineOf. NextKey and StoredExpansion give the short
 * form and stored text of a new pick-list entry.
 */
#include "expander/PickListEntries.h"

#include "expander/EntryText.h"
#include "expander/Marks.h"

namespace {

const QString EntryBreak = QStringLiteral("\r\n");
const QString PickKeyPrefix = QStringLiteral("zz");
const QString SymbolKeyPrefix = QStringLiteral("xx");
constexpr int PickKeyLength = 5;
constexpr int LongestListOneText = 11;
constexpr int ShortestSymbolShownOnce = 8; // a user's short form shows in list 1 when its text is longer

// One entry of a letter group: its short form and its stored expansion (marker included).
struct Entry {
    QString ShortForm;
    QString Stored;
};

// Each entry starts right after a CR LF, so text before the group's first CR LF is never visited;
// an entry with no tab, or a tab at index 0, is skipped, and visit returning false ends the walk.
template <typename Visit> void ForEachEntry(const QString& group, Visit visit) {
    qsizetype start = group.indexOf(EntryBreak);
    while (start >= 0) {
        const qsizetype next = group.indexOf(EntryBreak, start + 2);
        const qsizetype end = next < 0 ? group.size() : next;
        const QString entry = group.mid(start + 2, end - start - 2);
        const qsizetype tab = entry.indexOf(u'\t');
        if (tab > 0 && !visit(Entry{entry.left(tab), entry.mid(tab + 1)})) {
            return;
        }
        start = next;
    }
}

PickListEntries::Line LineOf(const QString& key, const QString& stored, const QDateTime& now) {
    // Display decodes with the display mark mode, line breaks and tabs shown as marks; Run uses
    // the default reading, giving the text to type.
    const EntryText::Reading display{MarkMode::Display, QString(LineBreakMark), TabMark};
    return {key, EntryText::Decode(stored, display, now), EntryText::Decode(stored, {}, now)};
}

} // namespace

namespace PickListEntries {

std::vector<Line> ListLines(const ShortFormDatabase& database, QChar list, const QDateTime& now) {
    std::vector<Line> lines;
    const QString ownPrefix = QString(list) + u'|';
    for (const QString& group : database.LetterGroups) {
        ForEachEntry(group, [&](const Entry& entry) {
            if (!entry.Stored.endsWith(AddedMarker)) {
                return true;
            }
            // chopped(1) drops the added marker before backspaces are resolved.
            const QString text = ResolveBackspaces(entry.Stored.chopped(1));
            if (entry.ShortForm.startsWith(PickKeyPrefix)) {
                // A pick key of another list is skipped here and never reaches list 1's length
                // test.
                if (text.startsWith(ownPrefix)) {
                    // mid(2) drops the digit and bar: "3|hello" gives "hello".
                    lines.push_back(LineOf(entry.ShortForm, text.mid(2), now));
                }
            } else if (list == u'1' && text.size() > LongestListOneText) {
                lines.push_back(LineOf(entry.ShortForm, text, now));
            }
            return true;
        });
    }
    return lines;
}

std::vector<Line> SymbolLines(const ShortFormDatabase& database, const QDateTime& now) {
    std::vector<Line> lines;
    ForEachEntry(database.Group(u'x'), [&](const Entry& entry) {
        if (!entry.ShortForm.startsWith(SymbolKeyPrefix)) {
            return true;
        }
        QString text = ResolveBackspaces(entry.Stored);
        if (!text.isEmpty() && IsMarker(text.back())) {
            text.chop(1);
        }
        Line line = LineOf(entry.ShortForm, text, now);
        // A display of up to 7 characters, such as "ab", becomes "ab\t\tab".
        if (line.Display.size() <= ShortestSymbolShownOnce - 1) {
            line.Display = line.Display + QStringLiteral("\t\t") + line.Display; // a symbol shows twice
        }
        lines.push_back(line);
        // Returning false once 40 lines are held stops the walk of group x.
        return lines.size() < static_cast<size_t>(SymbolCapacity);
    });
    return lines;
}

QString KeyAfter(const QString& key) {
    QString next = key;
    // Only the last three characters step, so "zzabz" becomes "zzaca"; a key shorter than three
    // steps over all its characters.
    for (qsizetype i = next.size() - 1; i >= next.size() - 3 && i >= 0; --i) {
        if (next[i] != u'z') {
            next[i] = QChar(next[i].unicode() + 1);
            return next;
        }
        next[i] = u'a';
    }
    // Reached only when every stepped character was z, so "zzzzz" ends as "zzaaa".
    return next;
}

QString NextKey(const QString& groupZ) {
    const qsizetype lastEntry = groupZ.lastIndexOf(EntryBreak);
    const qsizetype tab = lastEntry < 0 ? -1 : groupZ.indexOf(u'\t', lastEntry);
    // The last entry's short form runs from just after its CR LF to its first tab.
    const QString last = tab < 0 ? QString() : groupZ.mid(lastEntry + 2, tab - lastEntry - 2);
    QString key = last.size() == PickKeyLength && last.startsWith(PickKeyPrefix) ? KeyAfter(last)
                                                                                 : QStringLiteral("zzaaa");
    // Every key of the 17,576 is tried once at most: a full group z gives the last one tried.
    for (int tried = 0; tried < 26 * 26 * 26 && groupZ.contains(EntryBreak + key + u'\t'); ++tried) {
        key = KeyAfter(key);
    }
    // The loop ends on a taken key only when the count runs out, so this test alone tells a full
    // group.
    return groupZ.contains(EntryBreak + key + u'\t') ? QString() : key;
}

QString StoredExpansion(QChar list, const QString& text) {
    return QString(list) + u'|' + EntryText::Encode(text) + AddedMarker;
}

} // namespace PickListEntries
