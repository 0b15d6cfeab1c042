/*
 * Adds or removes short forms in bulk from a list file. The file holds a header line, whose first
 * word picks the marker and the store mode, then one "short form, Tab, expansion" line for each
 * entry. RunCustomList evens out the line ends, drops the header and the trailing empty lines, and
 * hands each line to the caller's Store callback. It watches how the database's ListResultCount
 * grows to sort lines into not added, activated or refused. It stops at the first line without a
 * Tab, marks the database changed, and builds a report from the counters and the tally.
 */
#include "expander/CustomList.h"

#include "expander/ShortFormDatabase.h"

#include <QStringList>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The marker the header's first word gives the list's entries.
QString MarkerOfHeader(const QString& header) {
    // Only the first space-separated word counts: "AddedWX extra" gives the added marker, and any
    // header it does not recognise gives the activated marker.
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
    // Collapsing CR LF to LF first keeps existing pairs from turning into CR CR LF in the next
    // replace.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', LineEnd);
    return text;
}

struct Tally {
    int Lines = 0;
    int NotAdded = 0;
    QString NotAddedText;
    // Lines that activated an entry (adding) or were refused (removing).
    QString SecondText;
    // The line without a Tab that stopped the run, counted from the header as line 1; 0 when none.
    int StoppedAtLine = 0;
    QString StoppedLine;
};

QString AddingReport(const StoreCounters& counters, const Tally& tally) {
    // The added count is the lines counted less those that activated and those not added: 10 lines
    // with 2 activated and 1 not added report 7 added.
    QString first =
        QStringLiteral("Short  forms added: %1").arg(tally.Lines - counters.ListResultCount - tally.NotAdded);
    if (counters.PreviouslyAddedCount > 0) {
        first += LineEnd + QStringLiteral("Previously added: %1").arg(counters.PreviouslyAddedCount);
    }
    if (tally.NotAdded > 0) {
        first += LineEnd + QStringLiteral("S. forms not added: %1:").arg(tally.NotAdded) + LineEnd +
                 tally.NotAddedText;
    }
    return first;
}

QString RemovingReport(const StoreCounters& counters, const Tally& tally) {
    // When nothing was refused, ListResultCount is 0, so both branches subtract the same counts
    // and differ only in their spacing.
    QString first = counters.ListResultCount > 0
                        ? QStringLiteral("Short   forms  removed: %1")
                              .arg(tally.Lines - counters.ListResultCount - counters.PreviouslyAddedCount -
                                   counters.NotThereCount)
                        : QStringLiteral("Short forms removed: %1")
                              .arg(tally.Lines - counters.PreviouslyAddedCount - counters.NotThereCount);
    if (counters.NotThereCount > 0) {
        first += LineEnd + QStringLiteral("SF not there to remove: %1").arg(counters.NotThereCount);
    }
    return first;
}

QString Report(bool adding, const StoreCounters& counters, const Tally& tally) {
    const QString first = adding ? AddingReport(counters, tally) : RemovingReport(counters, tally);
    QString second;
    if (counters.ListResultCount != 0) {
        second =
            (adding ? QStringLiteral("Sh. forms activated: %1") : QStringLiteral("Sh. forms not removed: %1"))
                .arg(counters.ListResultCount);
    }
    // The second line is empty when no list result was counted, but its line end is still added.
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
    // A file with no line end has no lines after its header, so nothing runs and Ran stays false.
    if (headerEnd < 0) {
        return result;
    }
    const QString marker = MarkerOfHeader(text.left(headerEnd));
    // An empty marker (the UnactivatedWX header) selects mode U; every other header selects mode
    // A.
    const StoreMode mode = marker.isEmpty() ? StoreMode::U : StoreMode::A;
    // Skips the header and its CR LF; after WithCrLf, every CR is followed by an LF.
    text = text.mid(headerEnd + 2);
    // Empty lines at the end of the file are no short forms: nothing is asked of them.
    while (text.endsWith(LineEnd)) {
        text.chop(2);
    }
    result.Ran = true;
    Tally tally;
    // An empty body gives no lines rather than one empty line, which would otherwise stop the run
    // as a line without a Tab.
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(LineEnd);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            tally.StoppedAtLine = tally.Lines + 2;
            tally.StoppedLine = line;
            break;
        }
        const QString shortForm = line.left(tab);
        const QString expansion = line.mid(tab + 1);
        const int before = counters.ListResultCount;
        const StoreOutcome outcome =
            run.Store(mode, expansion, shortForm, run.Adding ? expansion + marker : QString());
        if (!run.Adding && !outcome.Changed && !outcome.Message.isEmpty()) {
            // Refused with a message (it would empty its letter group): not removed.
            ++counters.ListResultCount;
        }
        ++tally.Lines;
        const int grown = counters.ListResultCount - before;
        // A rise of 2 during one store marks a line that was not added. The 2 is taken back, so
        // ListResultCount goes on counting only one-step results, and those lines are listed in
        // SecondText.
        if (grown == 2) {
            counters.ListResultCount -= 2;
            ++tally.NotAdded;
            tally.NotAddedText += line + LineEnd;
        } else if (grown == 1) {
            tally.SecondText += line + LineEnd;
        }
        // Progress is reported after every CustomListProgressStep lines, and not for a final
        // partial step.
        if (tally.Lines % CustomListProgressStep == 0 && run.Progress) {
            run.Progress(tally.Lines);
        }
    }
    // This is set even when the run stopped early or had no lines, since the lines before the stop
    // were already stored.
    database.DatabaseChanged = true;
    result.Lines = tally.Lines;
    result.Report = Report(run.Adding, counters, tally);
    return result;
}
