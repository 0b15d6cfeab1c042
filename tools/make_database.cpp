// Stores a list of short forms into a new database file with the program's own store routine, so that
// the file is exactly what the program itself writes. make_database.py chooses the short forms and
// runs this tool; it can also be run by hand:
//
//   zadeduza_make_database LIST FOLDER
//
// LIST is UTF-8 text: its first line is the settings line, every further line a short form, a Tab and
// the expansion (which may end in the activated marker "·"). FOLDER receives DOrArure.dta. The tool
// then loads the file back as the program does at start-up and tells how long that took.
#include "platform/ProgramFolder.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

struct StoreList {
    QString SettingsLine;
    QStringList Lines;
};

bool ReadList(const QString& path, StoreList& list) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return false;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        std::fprintf(stderr, "%s: no settings line\n", qPrintable(path));
        return false;
    }
    list.SettingsLine = lines.takeFirst();
    list.Lines = lines;
    return true;
}

// Every line through UpdateShortForm, as the editor stores one; false at the first refusal.
bool StoreAll(const QStringList& lines, ShortFormDatabase& database) {
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0) {
            std::fprintf(stderr, "not a short form and its expansion: %s\n", qPrintable(line));
            return false;
        }
        const StoreOutcome outcome =
            UpdateShortForm(database, StoreMode::N, {}, line.left(tab), line.mid(tab + 1));
        if (!outcome.Changed) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(line), qPrintable(outcome.Message));
            return false;
        }
    }
    return true;
}

int CountEntries(const ShortFormDatabase& database) {
    int count = 0;
    for (const QString& group : database.LetterGroups)
        count += static_cast<int>(group.count(u'\r'));
    return count;
}

// Loads the written file as the program does at start-up; the milliseconds it took, or -1.
qint64 TimedLoad(const ProgramFolder& folder, int& count) {
    ShortFormDatabase loaded;
    QElapsedTimer timer;
    timer.start();
    const DatabaseFileOutcome outcome = LoadDatabase(folder, loaded);
    const qint64 elapsed = timer.elapsed();
    if (!outcome.Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.Error));
        return -1;
    }
    count = CountEntries(loaded);
    return elapsed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zadeduza_make_database LIST FOLDER\n");
        return 2;
    }
    StoreList list;
    if (!ReadList(QString::fromLocal8Bit(argv[1]), list))
        return 1;
    ShortFormDatabase database;
    if (!StoreAll(list.Lines, database))
        return 1;
    ProgramFolder folder(QString::fromLocal8Bit(argv[2]));
    const DatabaseFileOutcome saved = SaveDatabase(database, list.SettingsLine, folder);
    if (!saved.Ok) {
        std::fprintf(stderr, "%s\n", qPrintable(saved.Error));
        return 1;
    }
    int count = 0;
    const qint64 milliseconds = TimedLoad(folder, count);
    if (milliseconds < 0)
        return 1;
    std::printf("stored %d short forms; LoadDatabase of the written file took %lld ms\n", count,
                static_cast<long long>(milliseconds));
    return 0;
}
