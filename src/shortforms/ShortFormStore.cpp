/*
 * Keeps short-form entries in per-letter group strings of the database, each entry being CR LF,
 * the lower-case short form, a Tab and its stored expansion with an optional trailing marker, and
 * new entries go in short-form order. UpdateShortForm normalizes the short form, reads the
 * requested expansion with ReadRequest, finds the entry or its insertion point with SplitGroup and
 * rebuilds the whole group from head, new entry and tail. The mode decides whether a refusal comes
 * back as a message or is tallied in the database's Counters. StoredEntry and PutStoredEntry read
 * and write the stored text directly, without the marker and custom-list rules. Every successful
 * write sets DatabaseChanged.
 */
#include "shortforms/ShortFormStore.h"

#include "shortforms/Marks.h"

namespace {

// Each entry starts with this break, so searching for it plus the short form and a Tab matches a
// whole short form, not a prefix.
const QString EntryBreak = QStringLiteral("\r\n");

// Strips only the space character from both ends; Tabs, line breaks and other white space stay.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

// An empty short form passes, so callers test for emptiness first.
bool LettersOnly(const QString& shortForm) {
    for (QChar character : shortForm) {
        if (character < u'a' || character > u'z') {
            return false;
        }
    }
    return true;
}

// An entry holds no CR, LF or TAB of its own: line breaks become the back-quote mark, Tabs "///".
QString AsOneLine(QString text) {
    // CR LF is replaced before lone CR and LF so that one Windows line break gives one mark, not
    // two.
    text.replace(QStringLiteral("\r\n"), QString(LineBreakMark));
    text.replace(u'\r', LineBreakMark);
    text.replace(u'\n', LineBreakMark);
    text.replace(QStringLiteral("\t"), TabMark);
    return text;
}

// The requested expansion: without its marker, empty for a delete.
struct Request {
    QString Plain;
    QString Marker;
    bool Delete = false;
};

Request ReadRequest(const QString& expansion) {
    Request request;
    QString text = TrimSpaces(expansion);
    // Only one trailing marker is taken off, and only after the spaces are trimmed.
    if (!text.isEmpty() && IsMarker(text.back())) {
        request.Marker = text.back();
        text.chop(1);
    }
    // Spaces are already trimmed, so a first character below code 33 is a control character; such
    // an expansion, like an empty one, is read as a delete.
    request.Delete = text.isEmpty() || text[0].unicode() < 33;
    if (!request.Delete) {
        request.Plain = AsOneLine(text);
    }
    return request;
}

// The expansion as stored: unchanged when it begins with the short form, else behind the short form
// and one backspace mark per letter.
QString StoredExpansion(const QString& shortForm, const QString& expansion) {
    // For short form tq and expansion thank you the result is tq, two backspace marks, thank you;
    // an expansion such as tqm... is kept unchanged.
    if (expansion.startsWith(shortForm)) {
        return expansion;
    }
    return shortForm + QString(shortForm.size(), BackspaceMark) + expansion;
}

// Where the entry of a short form is, or where it belongs.
struct GroupSplit {
    QString Head;
    QString Tail;
    QString OldEntry;
    bool Found = false;
};

qsizetype EntryEnd(const QString& group, qsizetype entryStart) {
    // The search starts two past entryStart to step over the entry's own CR LF; with no later
    // break the entry runs to the group's end.
    const qsizetype next = group.indexOf(EntryBreak, entryStart + 2);
    return next < 0 ? group.size() : next;
}

QStringView EntryShortForm(const QString& group, qsizetype entryStart, qsizetype entryEnd) {
    qsizetype tab = group.indexOf(u'\t', entryStart + 2);
    // A Tab that is missing or lies past the entry's end makes everything after the CR LF count as
    // the short form.
    tab = tab < 0 || tab > entryEnd ? entryEnd : tab;
    return QStringView(group).mid(entryStart + 2, tab - entryStart - 2);
}

// The place of a new entry: before the first entry whose short form is not less than it.
qsizetype InsertionPoint(const QString& group, const QString& shortForm) {
    // Text before the first CR LF is not an entry and is skipped, so a new entry never goes in
    // front of it.
    qsizetype position = group.startsWith(EntryBreak) ? 0 : EntryEnd(group, 0);
    while (position < group.size()) {
        const qsizetype end = EntryEnd(group, position);
        // The comparison is by UTF-16 code units, which for letter-only short forms is plain
        // a-to-z order.
        if (EntryShortForm(group, position, end) >= QStringView(shortForm)) {
            return position;
        }
        position = end;
    }
    return group.size();
}

GroupSplit SplitGroup(const QString& group, const QString& shortForm) {
    GroupSplit split;
    // Because the Tab is part of the search, tq never finds the entry of tqm.
    const qsizetype found = group.indexOf(EntryBreak + shortForm + u'\t');
    if (found < 0) {
        const qsizetype at = InsertionPoint(group, shortForm);
        split.Head = group.left(at);
        split.Tail = group.mid(at);
        return split;
    }
    const qsizetype end = EntryEnd(group, found);
    split.Found = true;
    split.Head = group.left(found);
    split.OldEntry = group.mid(found, end - found);
    split.Tail = group.mid(end);
    return split;
}

// The last part of an entry's expansion: after its last Tab or backspace mark, without its marker.
QString FinalExpansionPart(const QString& entry) {
    // lastIndexOf gives -1 when a mark is absent, so with neither mark the part starts at 0.
    const qsizetype start = std::max(entry.lastIndexOf(u'\t'), entry.lastIndexOf(BackspaceMark)) + 1;
    qsizetype end = entry.size();
    if (end > start && IsMarker(entry[end - 1])) {
        --end;
    }
    return entry.mid(start, end - start);
}

// A removing list's line matches the entry it would remove (CR LF, short form, Tab, stored expansion).
bool HoldsListExpansion(const QString& oldEntry, const QString& sf, const QString& expected) {
    // The offset skips CR LF, the short form and its Tab, leaving the stored expansion.
    return FinalExpansionPart(oldEntry) == expected ||
           StoredEntryHoldsListExpansion(oldEntry.mid(EntryBreak.size() + sf.size() + 1), sf, expected);
}

bool ExpansionPresent(const QString& group, const QString& plain) {
    // Searches the whole group, this short form's own entry included; a match needs only some
    // expansion to begin with plain right after a Tab or a backspace mark.
    return group.contains(u'\t' + plain) || group.contains(BackspaceMark + plain);
}

StoreOutcome Report(const QString& message) {
    return {false, message};
}

} // namespace

StoreOutcome UpdateShortForm(ShortFormDatabase& database, StoreMode mode, const QString& expected,
                             const QString& shortForm, const QString& expansion) {
    const bool interactive = mode == StoreMode::N;
    StoreCounters& counters = database.Counters;
    const QString sf = TrimSpaces(shortForm).toLower();
    // An empty short form is neither stored nor reported, in any mode.
    if (sf.isEmpty()) {
        return {};
    }
    if (!LettersOnly(sf)) {
        if (interactive) {
            return Report(StoreMessages::InvalidShortForm);
        }
        // Non-interactive modes count a refusal as one result when there is no expansion, else as
        // two.
        counters.ListResultCount += expansion.isEmpty() ? 1 : 2;
        return {};
    }
    const Request request = ReadRequest(expansion);
    QString entry;
    if (!request.Delete) {
        // Compared after trimming, marker removal and line-break conversion, so tq with the
        // expansion tq plus a marker is refused too.
        if (request.Plain == sf) {
            if (interactive) {
                return Report(StoreMessages::SameAsExpansion);
            }
            counters.ListResultCount += 2;
            return {};
        }
        // The marker is left off here; it is appended when the group is rebuilt, and only for a
        // non-empty entry.
        entry = EntryBreak + sf + u'\t' + StoredExpansion(sf, request.Plain);
    }

    // A reference: the assignment at the end writes the rebuilt group back into the database.
    QString& group = database.Group(sf[0]);
    const GroupSplit split = SplitGroup(group, sf);
    const bool wasAdded = split.Found && split.OldEntry.endsWith(AddedMarker);
    bool keep = false;
    if (!split.Found && entry.isEmpty()) {
        if (interactive) {
            return Report(StoreMessages::NoExpansion);
        }
        ++counters.NotThereCount;
        return {};
    }
    // In mode A an existing entry is kept by default; a delete goes through only when the old
    // entry is not marked added and still holds the list's expansion, otherwise one result is
    // counted.
    if (split.Found && mode == StoreMode::A) {
        keep = true;
        if (entry.isEmpty()) {
            if (wasAdded || !HoldsListExpansion(split.OldEntry, sf, expected)) {
                ++counters.ListResultCount;
                return {};
            }
            keep = false;
        }
    }

    // A delete leaves no marker behind.
    QString newGroup = split.Head + entry + (entry.isEmpty() ? QString() : request.Marker) + split.Tail;
    // Tested against the group before the change. An expansion already present is stored with the
    // activated marker instead of the requested one, unless the old entry is marked added; then it
    // is counted as previously added and, since wasAdded implies Found and so keep, left as it
    // was.
    if (mode == StoreMode::A && !entry.isEmpty() && ExpansionPresent(group, request.Plain)) {
        if (wasAdded) {
            ++counters.PreviouslyAddedCount;
        } else {
            newGroup = split.Head + entry + ActivatedMarker + split.Tail;
            ++counters.ListResultCount;
            keep = false;
        }
    }
    // Reached in mode A for an existing entry the steps above did not release: nothing is written.
    if (keep) {
        counters.ListResultCount += 2;
        return {};
    }
    // Deleting the only entry of a group that holds no other text would empty it; this is refused
    // in every mode.
    if (newGroup.isEmpty()) {
        return Report(StoreMessages::LastEntry);
    }
    group = newGroup;
    database.DatabaseChanged = true;
    return {true, {}};
}

QString StoredShortForm(const QString& shortForm) {
    return TrimSpaces(shortForm).toLower();
}

std::optional<QString> StoredEntry(const ShortFormDatabase& database, const QString& shortForm) {
    const QString sf = StoredShortForm(shortForm);
    if (sf.isEmpty() || !LettersOnly(sf)) {
        return std::nullopt;
    }
    const GroupSplit split = SplitGroup(database.Group(sf[0]), sf);
    if (!split.Found) {
        return std::nullopt;
    }
    // The same offset as in HoldsListExpansion: the text after the entry's Tab.
    return split.OldEntry.mid(EntryBreak.size() + sf.size() + 1);
}

bool PutStoredEntry(ShortFormDatabase& database, const QString& shortForm, const QString& stored) {
    const QString sf = StoredShortForm(shortForm);
    if (sf.isEmpty() || !LettersOnly(sf)) {
        return false;
    }
    QString& group = database.Group(sf[0]);
    const GroupSplit split = SplitGroup(group, sf);
    const QString entry = stored.isEmpty() ? QString() : EntryBreak + sf + u'\t' + stored;
    const QString newGroup = split.Head + entry + split.Tail;
    // Unchanged covers both restoring identical text and deleting a short form with no entry,
    // where head plus tail is the old group.
    if (newGroup.isEmpty() || newGroup == group) {
        return false;
    }
    group = newGroup;
    database.DatabaseChanged = true;
    return true;
}

bool StoredEntryHoldsListExpansion(const QString& stored, const QString& shortForm, const QString& expected) {
    QString plain = stored;
    if (!plain.isEmpty() && IsMarker(plain.back())) {
        plain.chop(1);
    }
    const QString sf = StoredShortForm(shortForm);
    const QString listExpansion = AsOneLine(TrimSpaces(expected));
    if (listExpansion.isEmpty()) {
        return false;
    }
    // The first test uses the list expansion trimmed and on one line, the second uses expected as
    // given.
    return plain == StoredExpansion(sf, listExpansion) || FinalExpansionPart(u'\t' + stored) == expected;
}
