// End-to-end latency of the real program on a private X server: a user types a short form into the
// target application and then the word-end key; the figure is the time from the word-end key's
// injection to the arrival of the expansion's last character in the target (the target records the
// time of every text it shows). Then the program's processor time and memory while idle. First, as the
// floor under those figures, the same keys sent at once by another client with no program watching:
// what the X server and the target take for them, which no expander can go below.
//
//   zadeduza_bench_end_to_end [--expansions N] [--idle-seconds S]
//
// It prints its figures; it never fails on them.

#include "ProgramUnderTest.h"
#include "SimulatedUser.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "XServerSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using x11test::WaitFor;

constexpr int DisplayInPlace = 0;
constexpr int DisplayNowhere = 2;
const QString ShortForm = QStringLiteral("abt");
const QString Expansion = QStringLiteral("about"); // five characters
// How long the user holds the word-end key down.
constexpr int WordEndHoldMs = 60;

// Files in memory where there is such a place, so that the target's writes cost no disk time.
QTemporaryDir MakeWorkFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    return QTemporaryDir(QDir(memory).exists() ? memory + QStringLiteral("/zadeduza-bench-XXXXXX")
                                               : QDir::tempPath() + QStringLiteral("/zadeduza-bench-XXXXXX"));
}

// The target application with its text recorded line by line with the time it arrived.
class RecordingTarget {
public:
    RecordingTarget(const std::string& displayName, const QString& folder)
        : displayName_(displayName), statePath_(folder + QStringLiteral("/state.json")),
          timingsPath_(folder + QStringLiteral("/timings")) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromStdString(displayName));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(QStringLiteral(ZADEDUZA_TARGET_APP_PATH),
                       {QStringLiteral("--title"), QStringLiteral("Editor"), QStringLiteral("--state"),
                        statePath_, QStringLiteral("--timings"), timingsPath_});
    }
    ~RecordingTarget() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    RecordingTarget(const RecordingTarget&) = delete;
    RecordingTarget& operator=(const RecordingTarget&) = delete;

    // Active, and named so by the window manager, from where the program learns of it.
    bool Active() const {
        QFile file(statePath_);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
        return state["active"].toBool() &&
               x11test::WindowManagerNamesActive(state["window"].toString().toULong(), displayName_);
    }

    struct Arrival {
        Clock::time_point Time;
        QString Text;
    };
    // The texts recorded since the last call.
    std::vector<Arrival> NewArrivals() {
        std::vector<Arrival> arrivals;
        QFile file(timingsPath_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(readOffset_))
            return arrivals;
        const QByteArray data = file.readAll();
        const qsizetype complete = data.lastIndexOf('\n') + 1;
        readOffset_ += complete;
        for (const QByteArray& line : data.left(complete).split('\n')) {
            const QJsonArray values = QJsonDocument::fromJson(line).array();
            if (values.size() != 2)
                continue;
            latest_ = values[1].toString();
            arrivals.push_back(
                {Clock::time_point(std::chrono::nanoseconds(values[0].toString().toLongLong())), latest_});
        }
        return arrivals;
    }

    // The last text recorded.
    const QString& Latest() const { return latest_; }

private:
    std::string displayName_;
    QString statePath_;
    QString timingsPath_;
    QString latest_;
    QProcess process_;
    qint64 readOffset_ = 0;
};

void Pump() {
    QCoreApplication::processEvents();
}

// Waits until the target has shown `text`; the time it first showed it.
std::optional<Clock::time_point> WaitForText(RecordingTarget& target, const QString& text, int timeoutMs) {
    std::optional<Clock::time_point> shown;
    WaitFor(
        [&] {
            for (const RecordingTarget::Arrival& arrival : target.NewArrivals())
                if (!shown && arrival.Text == text)
                    shown = arrival.Time;
            return shown.has_value();
        },
        Pump, timeoutMs);
    return shown;
}

struct Figures {
    std::vector<double> LatenciesMs;
    int Failures = 0;
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void Print(const char* mode, const Figures& figures) {
    std::printf("%s: %zu expansions of \"%s\" -> \"%s\"", mode, figures.LatenciesMs.size(),
                qPrintable(ShortForm), qPrintable(Expansion));
    if (!figures.LatenciesMs.empty())
        std::printf(
            ", word-end key to last character: median %.2f ms, 90th percentile %.2f ms, maximum %.2f ms",
            Percentile(figures.LatenciesMs, 0.5), Percentile(figures.LatenciesMs, 0.9),
            *std::max_element(figures.LatenciesMs.begin(), figures.LatenciesMs.end()));
    std::printf("; %d not right\n", figures.Failures);
}

// Types the short form and the word-end key `count` times and times each expansion. An expansion that
// does not come out right is counted and shown, and the measuring goes on after it.
Figures MeasureLatency(const std::string& displayName, x11test::ProgramUnderTest& program,
                       RecordingTarget& target, int count) {
    Figures figures;
    x11test::SimulatedUser user(displayName, Pump);
    QString shown;
    const auto settle = [&] {
        Clock::time_point lastChange = Clock::now();
        WaitFor(
            [&] {
                for (const RecordingTarget::Arrival& arrival : target.NewArrivals()) {
                    lastChange = Clock::now();
                    shown = arrival.Text;
                }
                return Clock::now() - lastChange > std::chrono::milliseconds(30);
            },
            Pump, 5000);
    };
    for (int i = 0; i < count; ++i) {
        const QString before = shown;
        user.Type(ShortForm);
        // The program has taken the short form in when it offers the expansion in its caption, and the
        // target has settled (the in-place display, when on, is shown).
        const bool offered = WaitFor(
            [&] { return program.Caption().startsWith(QStringLiteral("--> ") + Expansion); }, Pump, 5000);
        settle();
        // The word-end key is held as a person holds it; the expansion must not wait for its release.
        const Clock::time_point sent = user.PressNow(XK_space);
        const QString expected = before + Expansion + u' ';
        std::optional<Clock::time_point> arrived = WaitForText(target, expected, WordEndHoldMs);
        std::this_thread::sleep_until(sent + std::chrono::milliseconds(WordEndHoldMs));
        user.Release(XK_space);
        if (!arrived)
            arrived = WaitForText(target, expected, 2000);
        if (offered && arrived) {
            figures.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(*arrived - sent).count());
            shown = expected;
        } else {
            ++figures.Failures;
            settle();
            shown = target.Latest();
            std::printf("  expansion %d came out as \"%s\" (caption \"%s\")\n", i + 1,
                        qPrintable(shown.mid(before.size())), qPrintable(program.Caption()));
        }
    }
    return figures;
}

// The floor under every figure: the keys of one expansion (the word-end key, then what the program
// types: two Backspaces, "out" and the word end again) sent at once by another client while no
// program watches, from the first key's sending to the last character's arrival in the target.
Figures MeasureFloor(const std::string& displayName, RecordingTarget& target, int count) {
    Figures figures;
    x11test::SimulatedUser user(displayName, Pump);
    const std::vector<unsigned long> keys{XK_space, XK_BackSpace, XK_BackSpace, XK_o, XK_u, XK_t, XK_space};
    QString shown;
    for (int i = 0; i < count; ++i) {
        user.Type(ShortForm);
        const QString typed = shown + ShortForm;
        if (!WaitForText(target, typed, 5000)) {
            ++figures.Failures;
            return figures;
        }
        const Clock::time_point sent = user.Burst(keys);
        shown = typed.chopped(1) + QStringLiteral("out ");
        const std::optional<Clock::time_point> arrived = WaitForText(target, shown, 2000);
        if (!arrived) {
            ++figures.Failures;
            return figures;
        }
        figures.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(*arrived - sent).count());
    }
    return figures;
}

struct ProcessUse {
    long long ClockTicks = 0; // utime + stime
    long long RssKiB = 0;
};

ProcessUse ReadProcessUse(qint64 pid) {
    ProcessUse use;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        // Fields after the command name in parentheses; utime and stime are fields 14 and 15.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12)
            use.ClockTicks = fields[11].toLongLong() + fields[12].toLongLong();
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                use.RssKiB = line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return use;
}

void MeasureIdle(x11test::ProgramUnderTest& program, int seconds) {
    const ProcessUse before = ReadProcessUse(program.ProcessId());
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const ProcessUse after = ReadProcessUse(program.ProcessId());
    const double cpuSeconds =
        static_cast<double>(after.ClockTicks - before.ClockTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::printf("idle for %d s: processor time %.2f s (%.2f %% of one core), resident memory %lld KiB "
                "(%.1f MiB)\n",
                seconds, cpuSeconds, 100.0 * cpuSeconds / seconds, after.RssKiB,
                static_cast<double>(after.RssKiB) / 1024.0);
}

bool RunFloor(const std::string& displayName, int count) {
    const char* name = "the same keys from another client, no program watching";
    QTemporaryDir work = MakeWorkFolder();
    RecordingTarget target(displayName, work.path());
    if (!work.isValid() || !WaitFor([&] { return target.Active(); }, Pump, 10000)) {
        std::printf("%s: the target application did not get the focus\n", name);
        return false;
    }
    Print(name, MeasureFloor(displayName, target, count));
    return true;
}

// One run of the program with the given expansion display; false when it could not be set up.
bool RunMode(const std::string& displayName, int displayMode, int expansions, int idleSeconds) {
    const char* name = displayMode == DisplayInPlace ? "expansion shown in place" : "expansion display off";
    QTemporaryDir work = MakeWorkFolder();
    const QString folder = work.filePath(QStringLiteral("program"));
    if (!work.isValid() || !x11test::SeedProgramFolder(folder, displayMode)) {
        std::printf("%s: the program folder could not be made\n", name);
        return false;
    }
    x11test::ProgramUnderTest program(displayName, folder, Pump);
    if (!program.WaitUntilMainWindowMapped()) {
        std::printf("%s: the program's main window did not appear\n", name);
        return false;
    }
    RecordingTarget target(displayName, work.path());
    if (!WaitFor([&] { return target.Active(); }, Pump, 10000)) {
        std::printf("%s: the target application did not get the focus\n", name);
        return false;
    }
    Print(name, MeasureLatency(displayName, program, target, expansions));
    if (idleSeconds > 0)
        MeasureIdle(program, idleSeconds);
    return true;
}

int ArgumentValue(const QStringList& arguments, const QString& option, int fallback) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int expansions = ArgumentValue(arguments, QStringLiteral("--expansions"), 120);
    const int idleSeconds = ArgumentValue(arguments, QStringLiteral("--idle-seconds"), 30);
    const x11test::XServerSession::StartResult started = x11test::XServerSession::Start();
    if (!started.Session) {
        std::printf("no X server for the benchmark: %s\n", started.Problem.c_str());
        return started.ToolsMissing ? 0 : 1;
    }
    const std::string& displayName = started.Session->DisplayName();
    std::printf(
        "Xvfb %s with openbox; the user types 50 ms a key with held keys, the word-end key held %d ms\n",
        displayName.c_str(), WordEndHoldMs);
    const bool floor = RunFloor(displayName, expansions);
    const bool displayOff = RunMode(displayName, DisplayNowhere, expansions, idleSeconds);
    const bool inPlace = RunMode(displayName, DisplayInPlace, expansions, 0);
    return floor && displayOff && inPlace ? 0 : 1;
}
