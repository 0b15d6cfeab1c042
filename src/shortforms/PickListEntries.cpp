#include "shortforms/PickListEntries.h"

#include "shortforms/EntryText.h"
#include "shortforms/Marks.h"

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

// Every line break of the text, whichever system's it was (CR LF, LF or CR), as CR LF: an entry
// copied from a Linux application holds LF alone, which is a line break to the user as well.
QString WithLineBreaks(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    lines.replace(QStringLiteral("\n"), EntryBreak);
    return lines;
}

// The keys a named-key code presses ("{N1}" Enter once, "{B3}" Backspace three times).
QString KeyName(QChar letter) {
    switch (letter.unicode()) {
    case u'B':
        return QStringLiteral("Backspace");
    case u'C':
        return QStringLiteral("Delete");
    case u'H':
        return QStringLiteral("Home");
    case u'E':
        return QStringLiteral("End");
    case u'U':
        return QStringLiteral("Up");
    case u'D':
        return QStringLiteral("Down");
    case u'L':
        return QStringLiteral("Left");
    case u'R':
        return QStringLiteral("Right");
    case u'T':
        return QStringLiteral("Tab");
    case u'N':
        return QStringLiteral("Enter");
    case u'P':
        return QStringLiteral("Page Up");
    case u'Q':
        return QStringLiteral("Page Down");
    case u'S':
        return QStringLiteral("Esc");
    case u'I':
        return QStringLiteral("Insert");
    default:
        return {};
    }
}

// One macro code as the user reads it: a named key in brackets ("[Enter]", "[Backspace x3]"), a
// pointer click as "[click]"; pauses, pointer moves and the rest read as nothing.
QString ReadableCode(QChar first, QChar second) {
    const QString key = KeyName(first);
    if (!key.isEmpty() && second >= u'1' && second <= u'9') {
        return u'[' + key + (second == u'1' ? QString() : QStringLiteral(" x") + second) + u']';
    }
    if (first == u'M') {
        return QStringLiteral("[click]");
    }
    return {};
}

// How an entry holding macro codes reads in the list: a recorded macro by its name ("Macro: Open
// mail"), another text with the keys its codes press in brackets. What is typed stays as stored.
QString ReadableDisplay(const QString& display) {
    if (display.startsWith(QStringLiteral("{'"))) {
        const qsizetype close = display.indexOf(u'}');
        if (close > 2) {
            return QStringLiteral("Macro: ") + display.mid(2, close - 2);
        }
    }
    QString readable;
    for (qsizetype i = 0; i < display.size(); ++i) {
        if (display[i] == u'{' && i + 1 < display.size() && display[i + 1] == u'\'') {
            const qsizetype close = display.indexOf(u'}', i);
            i = close < 0 ? display.size() : close; // a comment types nothing
        } else if (display[i] == u'{' && i + 3 < display.size() && display[i + 3] == u'}') {
            readable += ReadableCode(display[i + 1], display[i + 2]);
            i += 3;
        } else {
            readable += display[i];
        }
    }
    return readable;
}

PickListEntries::Line LineOf(const QString& key, const QString& stored, const QDateTime& now) {
    const EntryText::Reading display{MarkMode::Display, QString(LineBreakMark), TabMark};
    QString shown = EntryText::Decode(stored, display, now);
    shown.replace(QStringLiteral("\r\n"), QString(LineBreakMark));
    shown.replace(u'\r', LineBreakMark);
    shown.replace(u'\n', LineBreakMark);
    return {key, shown, WithLineBreaks(EntryText::Decode(stored, {}, now))};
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
            const QString text = ResolveBackspaces(entry.Stored.chopped(1));
            if (entry.ShortForm.startsWith(PickKeyPrefix)) {
                if (text.startsWith(ownPrefix)) {
                    Line line = LineOf(entry.ShortForm, text.mid(2), now);
                    line.Display = ReadableDisplay(line.Display);
                    lines.push_back(line);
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
        if (line.Display.size() <= ShortestSymbolShownOnce - 1) {
            line.Display = line.Display + QStringLiteral("\t\t") + line.Display; // a symbol shows twice
        }
        lines.push_back(line);
        return lines.size() < static_cast<size_t>(SymbolCapacity);
    });
    return lines;
}

QString KeyAfter(const QString& key) {
    QString next = key;
    for (qsizetype i = next.size() - 1; i >= next.size() - 3 && i >= 0; --i) {
        if (next[i] != u'z') {
            next[i] = QChar(next[i].unicode() + 1);
            return next;
        }
        next[i] = u'a';
    }
    return next;
}

QString NextKey(const QString& groupZ) {
    const qsizetype lastEntry = groupZ.lastIndexOf(EntryBreak);
    const qsizetype tab = lastEntry < 0 ? -1 : groupZ.indexOf(u'\t', lastEntry);
    const QString last = tab < 0 ? QString() : groupZ.mid(lastEntry + 2, tab - lastEntry - 2);
    QString key = last.size() == PickKeyLength && last.startsWith(PickKeyPrefix) ? KeyAfter(last)
                                                                                 : QStringLiteral("zzaaa");
    // Every key of the 17,576 is tried once at most: a full group z gives the last one tried.
    for (int tried = 0; tried < 26 * 26 * 26 && groupZ.contains(EntryBreak + key + u'\t'); ++tried) {
        key = KeyAfter(key);
    }
    return groupZ.contains(EntryBreak + key + u'\t') ? QString() : key;
}

QString StoredExpansion(QChar list, const QString& text) {
    return QString(list) + u'|' + EntryText::Encode(WithLineBreaks(text)) + AddedMarker;
}

std::optional<EditableEntry> EntryToEdit(const ShortFormDatabase& database, const QString& key) {
    std::optional<EditableEntry> found;
    if (!key.startsWith(PickKeyPrefix)) {
        return found;
    }
    ForEachEntry(database.Group(u'z'), [&](const Entry& entry) {
        if (entry.ShortForm != key) {
            return true;
        }
        if (!entry.Stored.endsWith(AddedMarker)) {
            return false;
        }
        const QString text = ResolveBackspaces(entry.Stored.chopped(1));
        const bool listed = text.size() >= 2 && text[0] >= u'1' && text[0] <= u'5' && text[1] == u'|';
        const bool dateCode = text.contains(QString(LineBreakMark) + u'~');
        if (listed && !dateCode) {
            found = EditableEntry{text[0], WithLineBreaks(EntryText::Decode(text.mid(2), {}))};
        }
        return false;
    });
    return found;
}

} // namespace PickListEntries
