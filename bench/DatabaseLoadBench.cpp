// The time a start spends reading the database: LoadDatabase (the file read, decoded and split into
// its letter groups) on the shipped database, on one of 100,000 short forms and on one of 50 MB.
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The header line that every made-up database text begins with, ahead of its first entry line.
QString SettingsLine() {
    return QStringLiteral(
        "0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  1 0 Bench "
        "-- 00 ZadeduzaLinuxEnd1");
}

// `perGroup` entries in each letter group, each expansion `expansionLength` characters long.
QByteArray MadeUpDatabase(int perGroup, int expansionLength) {
    QString text = SettingsLine();
    // Each entry line is CRLF, the group's letter, the entry number padded to six digits with
    // zeros, a tab, then `expansionLength` copies of the letter. For example, entry 7 of the first
    // group with length 3 gives "a000007\taaa".
    for (int letter = 0; letter < LetterCount; ++letter) {
        const QChar initial(u'a' + letter);
        for (int entry = 0; entry < perGroup; ++entry) {
            text += QStringLiteral("\r\n%1%2\t").arg(initial).arg(entry, 6, 10, QChar(u'0')) +
                    QString(expansionLength, initial);
        }
    }
    // The closing CRLF ends the last entry line. TextCodec turns the text into the bytes the file
    // holds.
    return TextCodec::Encode(text + QStringLiteral("\r\n"));
}

void LoadFile(benchmark::State& state, const QByteArray& bytes) {
    // The file is written once, before the timed loop, so only LoadDatabase is measured. A failed
    // or short write skips the benchmark instead of timing a broken file.
    QTemporaryDir dir;
    QFile file(dir.filePath(DatabaseFileName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the database");
        return;
    }
    file.close();
    const ProgramFolder folder(dir.path());
    for (auto _ : state) {
        // A fresh database on each pass keeps one load's groups from carrying into the next.
        ShortFormDatabase database;
        if (!LoadDatabase(folder, database).Ok) {
            state.SkipWithError("the database did not load");
            return;
        }
        benchmark::DoNotOptimize(database.LetterGroups);
    }
    // Bytes per second refer to the file's size on disk.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void ShippedDatabase(benchmark::State& state) {
    QFile shipped(QStringLiteral(ZADEDUZA_SOURCE_DATA_DIR "/DOrArure.dta"));
    if (!shipped.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no shipped database");
        return;
    }
    LoadFile(state, shipped.readAll());
}

void HundredThousandShortForms(benchmark::State& state) {
    // Integer division rounds down, so the added one per group keeps the total at 100,000 or more.
    LoadFile(state, MadeUpDatabase(100000 / LetterCount + 1, 12));
}

void FiftyMegabytes(benchmark::State& state) {
    LoadFile(state, MadeUpDatabase(1000, 1900));
}

} // namespace

BENCHMARK(ShippedDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredThousandShortForms)->Unit(benchmark::kMillisecond);
BENCHMARK(FiftyMegabytes)->Unit(benchmark::kMillisecond);
