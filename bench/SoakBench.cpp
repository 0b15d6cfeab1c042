// A working day on the simulated desktop: about 200,000 keys typed through the whole program (short
// forms expanded, words defined, clips copied, selections calculated), with eight hours of pauses
// spread between the lines on the virtual clock besides the time the typing itself takes on it (the
// "hours" column counts both). It prints the program's memory after the first minute of typing and
// as the day goes on, and the size of everything the program keeps, so that nothing grows without
// bound.
//     zadeduza_bench_soak [KEYS]
#include "ProgramHarness.h"

#include "platform/VirtualKeys.h"
#include "ui/MainWindowEvent.h"
#include "ui/frmZarozuv.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

constexpr long long DayMicros = 8LL * 3600 * 1000 * 1000;

double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20)
                             : 0;
}

const QStringList Words = {
    QStringLiteral("abt"),   QStringLiteral("mtg"),   QStringLiteral("wd"),    QStringLiteral("bcs"),
    QStringLiteral("the"),   QStringLiteral("river"), QStringLiteral("green"), QStringLiteral("alw"),
    QStringLiteral("grt"),   QStringLiteral("work"),  QStringLiteral("tdy"),   QStringLiteral("people"),
    QStringLiteral("stone"), QStringLiteral("prb"),   QStringLiteral("walk"),  QStringLiteral("nxt"),
};

struct Soak {
    ProgramHarness Harness;
    std::mt19937 Random{20261213};
    long long Keys = 0;
    int Lines = 0;

    SimApplication& Editor() { return Harness.Desktop.Application(Harness.Editor); }

    QString Line() {
        QString line;
        const int count = 8 + static_cast<int>(Random() % 8);
        for (int word = 0; word < count; ++word) {
            line += Words[static_cast<int>(Random() % Words.size())] + (word + 1 < count ? u' ' : u'.');
        }
        return line;
    }

    void TypeLine() {
        const QString line = Line();
        Harness.Type(line);
        Harness.Tap(Vk::Return);
        Keys += line.size() + 1;
        ++Lines;
        if (Lines % 5 == 0) {
            // A copy of a new text each time: the clip store takes it.
            Editor().SetText(QStringLiteral("note %1 of the day").arg(Lines));
            Editor().Select(0, static_cast<int>(Editor().Text().size()));
            Harness.Chord({Vk::Control, Vk::A + ('C' - 'A')});
            Keys += 2;
        }
        if (Lines % 20 == 0) {
            Editor().SetText(QStringLiteral("Rent %1 Food 200").arg(Lines));
            Editor().Select(0, static_cast<int>(Editor().Text().size()));
            Harness.App->MainWindow().Events().Raise(MainWindowEvent::cmdCCPaste_Click);
            Harness.RunPasses(3);
        }
        // The editor and the desktop's logs start afresh: only the program's memory is measured.
        Editor().SetText(QString());
        Harness.Desktop.ForgetLogs();
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const long long targetKeys = argc > 1 ? std::atoll(argv[1]) : 200000;
    Soak soak;
    soak.Harness.UseShippedFolder();
    if (!soak.Harness.Start()) {
        std::fputs("the program did not start\n", stderr);
        return 1;
    }
    soak.Harness.App->Setting.CopyCtrlCToClips = true;
    soak.Harness.App->Setting.UseCalcSheet = true;
    const long long expectedLines = targetKeys / 90 + 1;
    double firstMinute = 0;
    std::printf("%10s %10s %10s %8s %12s %12s\n", "keys", "hours", "RSS MiB", "clips", "display", "database");
    while (soak.Keys < targetKeys) {
        soak.TypeLine();
        soak.Harness.Desktop.Clock().Advance(DayMicros / expectedLines);
        const bool report = soak.Lines % 200 == 0 || soak.Keys >= targetKeys || firstMinute == 0;
        if (firstMinute == 0 && soak.Keys >= 300) { // a minute at five keys a second
            firstMinute = ResidentMiB();
        }
        if (report && firstMinute != 0) {
            qsizetype databaseLength = 0;
            for (const QString& group : soak.Harness.App->Database.LetterGroups) {
                databaseLength += group.size();
            }
            std::printf(
                "%10lld %10.2f %10.1f %8d %12lld %12lld\n", soak.Keys,
                soak.Harness.Desktop.Clock().ElapsedSeconds() / 3600, ResidentMiB(),
                soak.Harness.App->Clips.Count(),
                static_cast<long long>(soak.Harness.App->MainWindow().txtDisplay->toPlainText().size()),
                static_cast<long long>(databaseLength));
            std::fflush(stdout);
        }
    }
    std::printf("after the first minute %.1f MiB, at the end %.1f MiB: %+.1f MiB over %lld keys\n",
                firstMinute, ResidentMiB(), ResidentMiB() - firstMinute, soak.Keys);
    return 0;
}
