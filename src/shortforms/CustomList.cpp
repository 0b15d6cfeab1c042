#include "shortforms/CustomList.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

#include <QStringList>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The marker the header's first word gives the list's entries.
QString MarkerOfHeader(const QString& header) {
    const QString firstWord = header.trimmed().section(u' ', 0, 0);
    if (firstWord == u"AddedWX") {
        return QString(AddedMarker);
    }
    if (firstWord == u"UnactivatedWX") {
        return {};
    }
    return QString(ActivatedMarker);
}

// Line ends of a lone LF (a list written on Linux) read as CR LF.
QString WithCrLf(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', LineEnd);
    return text;
}

struct Tally {
    int Lines = 0;
    int NotAdded = 0;
    QString NotAddedText;
    // Adding: entries that were there and now hold the list's expansion instead.
    int Replaced = 0;
    QString ReplacedText;
    // Adding: entries that were there with the list's expansion and are now (or were) activated.
    int Activated = 0;
    // Removing: entries put back as they were before the list was added.
    int PutBack = 0;
    QString PutBackText;
    // Lines that activated an entry (adding) or were refused (removing).
    QString SecondText;
    // The line without a Tab that stopped the run, counted from the header as line 1; 0 when none.
    int StoppedAtLine = 0;
    QString StoppedLine;
};

// An entry's expansion as the user reads it: marks applied, without its marker.
QString Readable(QString stored) {
    if (!stored.isEmpty() && IsMarker(stored.back())) {
        stored.chop(1);
    }
    return ResolveBackspaces(stored);
}

QString WithoutMarker(QString stored) {
    if (!stored.isEmpty() && IsMarker(stored.back())) {
        stored.chop(1);
    }
    return stored;
}

QString AddingReport(const StoreCounters& counters, const Tally& tally) {
    QString first = QStringLiteral("Short  forms added: %1")
                        .arg(tally.Lines - tally.Activated - tally.Replaced - tally.NotAdded);
    if (counters.PreviouslyAddedCount > 0) {
        first += LineEnd + QStringLiteral("Previously added: %1").arg(counters.PreviouslyAddedCount);
    }
    if (tally.NotAdded > 0) {
        first += LineEnd + QStringLiteral("S. forms not added: %1:").arg(tally.NotAdded) + LineEnd +
                 tally.NotAddedText;
    }
    if (tally.Replaced > 0) {
        first +=
            LineEnd +
            QStringLiteral("Sh. forms replaced (removing the list puts them back): %1:").arg(tally.Replaced) +
            LineEnd + tally.ReplacedText;
    }
    return first;
}

QString RemovingReport(const StoreCounters& counters, const Tally& tally) {
    const int removed = tally.Lines - counters.PreviouslyAddedCount - counters.NotThereCount - tally.PutBack;
    QString first = counters.ListResultCount > 0
                        ? QStringLiteral("Short   forms  removed: %1").arg(removed - counters.ListResultCount)
                        : QStringLiteral("Short forms removed: %1").arg(removed);
    if (counters.NotThereCount > 0) {
        first += LineEnd + QStringLiteral("SF not there to remove: %1").arg(counters.NotThereCount);
    }
    if (tally.PutBack > 0) {
        first += LineEnd + QStringLiteral("Sh. forms put back as before the list: %1:").arg(tally.PutBack) +
                 LineEnd + tally.PutBackText;
    }
    return first;
}

QString Report(bool adding, const StoreCounters& counters, const Tally& tally) {
    const QString first = adding ? AddingReport(counters, tally) : RemovingReport(counters, tally);
    QString second;
    if (adding ? tally.Activated != 0 : counters.ListResultCount != 0) {
        second = adding ? QStringLiteral("Sh. forms activated: %1").arg(tally.Activated)
                        : QStringLiteral("Sh. forms not removed: %1").arg(counters.ListResultCount);
    }
    QString report = first + LineEnd + second;
    if (!tally.SecondText.isEmpty()) {
        report += u':' + LineEnd + tally.SecondText;
    }
    if (tally.StoppedAtLine > 0) {
        report += LineEnd +
                  QStringLiteral("The list stopped at its line %1, which has no Tab between a short form "
                                 "and its expansion:")
                      .arg(tally.StoppedAtLine) +
                  LineEnd + tally.StoppedLine + LineEnd +
                  QStringLiteral("The lines before it were done; those after it were not.");
    }
    return report;
}

// The list's kind, from its header.
struct ListKind {
    QString Marker;
    StoreMode Mode = StoreMode::A;
};

// The line as the report shows it.
QString ReportLine(const QString& shortForm, const QString& expansion) {
    return shortForm + u'\t' + expansion + LineEnd;
}

// One line of the list: stored, or removed (or put back as it was before the list), and counted.
void ApplyLine(ShortFormDatabase& database, const CustomListRun& run, const ListKind& list,
               const QString& shortForm, const QString& expansion, Tally& tally) {
    StoreCounters& counters = database.Counters;
    const std::optional<QString> entryBefore = StoredEntry(database, shortForm);
    // Only the entry this line put in is taken back: a later list's entry over it stays until that
    // list is removed.
    if (!run.Adding && entryBefore && run.Replacements &&
        StoredEntryHoldsListExpansion(*entryBefore, shortForm, expansion)) {
        if (const std::optional<ListReplacement> record =
                run.Replacements->Take(StoredShortForm(shortForm), *entryBefore)) {
            if (!record->Was.isEmpty()) {
                PutStoredEntry(database, shortForm, record->Was);
                ++tally.PutBack;
                tally.PutBackText += StoredShortForm(shortForm) + u'\t' + Readable(record->Was) + LineEnd;
            } else if (!PutStoredEntry(database, shortForm, QString())) {
                // The last short form of its letter: it stays, and so does its record.
                run.Replacements->Remember(record->ShortForm, record->Put, record->Was);
                ++counters.ListResultCount;
                tally.SecondText += ReportLine(shortForm, expansion);
            }
            return;
        }
    }
    // A list without a marker removes only the entries that still hold its expansion: another
    // entry of the short form (the shipped one, or the user's own) is not the list's to delete.
    if (!run.Adding && list.Mode == StoreMode::U && entryBefore &&
        !StoredEntryHoldsListExpansion(*entryBefore, shortForm, expansion)) {
        ++counters.ListResultCount;
        tally.SecondText += ReportLine(shortForm, expansion);
        return;
    }
    const int before = counters.ListResultCount;
    const StoreOutcome outcome =
        run.Store(list.Mode, expansion, shortForm, run.Adding ? expansion + list.Marker : QString());
    if (!run.Adding && !outcome.Changed && !outcome.Message.isEmpty()) {
        // Refused with a message (it would empty its letter group): not removed.
        ++counters.ListResultCount;
    }
    const int grown = counters.ListResultCount - before;
    const std::optional<QString> entryAfter = StoredEntry(database, shortForm);
    if (grown == 2) {
        counters.ListResultCount -= 2;
        ++tally.NotAdded;
        tally.NotAddedText += ReportLine(shortForm, expansion);
    } else if (run.Adding && entryBefore && entryAfter) {
        // The entry that was there is remembered, changed or not, so that the list's removal
        // leaves it as it was.
        if (run.Replacements) {
            run.Replacements->Remember(StoredShortForm(shortForm), *entryAfter, *entryBefore);
        }
        if (WithoutMarker(*entryBefore) == WithoutMarker(*entryAfter) &&
            entryAfter->endsWith(ActivatedMarker) && (grown == 1 || *entryBefore != *entryAfter)) {
            ++tally.Activated;
            tally.SecondText += ReportLine(shortForm, expansion);
        } else if (*entryBefore != *entryAfter) {
            ++tally.Replaced;
            tally.ReplacedText += ReportLine(shortForm, expansion).chopped(2) +
                                  QStringLiteral("   replaces: ") + Readable(*entryBefore) + LineEnd;
        }
    } else if (run.Adding && !entryBefore && entryAfter && entryAfter->endsWith(AddedMarker) &&
               run.Replacements) {
        // An added entry is the user's own, which a removal leaves alone: the record tells it was the
        // list's.
        run.Replacements->Remember(StoredShortForm(shortForm), *entryAfter, QString());
    } else if (!run.Adding && grown == 1) {
        tally.SecondText += ReportLine(shortForm, expansion);
    }
}

} // namespace

QString CustomListProgressText(bool adding) {
    return adding ? QStringLiteral("Adding short forms from list...")
                  : QStringLiteral("Removing short forms in list...");
}

CustomListResult RunCustomList(ShortFormDatabase& database, const QString& fileText,
                               const CustomListRun& run) {
    CustomListResult result;
    StoreCounters& counters = database.Counters;
    counters.Reset();
    QString text = WithCrLf(fileText);
    const qsizetype headerEnd = text.indexOf(u'\r');
    if (headerEnd < 0) {
        return result;
    }
    ListKind list;
    list.Marker = MarkerOfHeader(text.left(headerEnd));
    list.Mode = list.Marker.isEmpty() ? StoreMode::U : StoreMode::A;
    text = text.mid(headerEnd + 2);
    // Empty lines at the end of the file are no short forms: nothing is asked of them.
    while (text.endsWith(LineEnd)) {
        text.chop(2);
    }
    result.Ran = true;
    Tally tally;
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(LineEnd);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            tally.StoppedAtLine = tally.Lines + 2;
            tally.StoppedLine = line;
            break;
        }
        ++tally.Lines;
        ApplyLine(database, run, list, line.left(tab), line.mid(tab + 1), tally);
        if (tally.Lines % CustomListProgressStep == 0 && run.Progress) {
            run.Progress(tally.Lines);
        }
    }
    database.DatabaseChanged = true;
    result.Lines = tally.Lines;
    result.Report = Report(run.Adding, counters, tally);
    return result;
}
