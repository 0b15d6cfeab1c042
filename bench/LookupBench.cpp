// The cost of one lookup while the user types: FindShortForm in a database of 30,000 short forms.
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <set>

namespace {

// MakeShortForms keeps drawing until the set holds this many distinct short forms.
constexpr int ShortFormCount = 30000;

// Short forms of 2 to 6 letters, spread over the letters as in an English database (more under s,
// c and p than under x and z), with expansions of ordinary length.
std::set<QString> MakeShortForms() {
    // The first letter is drawn from this string, so a letter written more often begins more short
    // forms. The later letters are drawn evenly from a to z.
    const QString weightedLetters =
        QStringLiteral("aaabbbcccccdddeeffgghhiijklmmmnnoopppppqrrrssssssstttuuvwwxyz");
    // The fixed seed makes every run build the same set, so FirstOfS and LastOfS stay the same
    // between runs.
    QRandomGenerator random(20240305);
    std::set<QString> shortForms;
    while (static_cast<int>(shortForms.size()) < ShortFormCount) {
        QString shortForm(weightedLetters[random.bounded(static_cast<int>(weightedLetters.size()))]);
        // bounded(5) yields 0 to 4, which gives lengths of 2 to 6.
        const int length = 2 + random.bounded(5);
        while (shortForm.size() < length) {
            shortForm += QChar(u'a' + random.bounded(26));
        }
        // The set drops a duplicate draw, so the loop simply goes on until the count is reached.
        shortForms.insert(shortForm);
    }
    return shortForms;
}

struct Fixture {
    ShortFormDatabase Database;
    QString FirstOfS;
    QString LastOfS;

    Fixture() {
        QString text = QStringLiteral("0 0 0 Bench -- 00 ZadeduzaLinuxEnd1");
        for (const QString& shortForm : MakeShortForms()) {
            // Each entry is the short form, a tab, the short form again followed by one
            // BackspaceMark per letter, and then the expansion text.
            text += QStringLiteral("\r\n") + shortForm + u'\t' + shortForm +
                    QString(shortForm.size(), BackspaceMark) + QStringLiteral("an expansion of ") + shortForm;
            // std::set iterates in sorted order, so the first short form that begins with s is the
            // smallest of its group and the last is the largest.
            if (shortForm.startsWith(u's')) {
                FirstOfS = FirstOfS.isEmpty() ? shortForm : FirstOfS;
                LastOfS = shortForm;
            }
        }
        LoadDatabaseText(text + QStringLiteral("\r\n"), Database);
    }
};

const Fixture& SharedFixture() {
    // Built once on the first call and shared by all three benchmarks, so building the database is
    // never timed.
    static const Fixture fixture;
    return fixture;
}

void FindAtTheEndOfTheLargestGroup(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Database.FindShortForm(fixture.LastOfS, u's'));
    }
}

void FindAtTheStartOfTheLargestGroup(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.Database.FindShortForm(fixture.FirstOfS, u's'));
    }
}

void MissInTheLargestGroup(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        // Eight letters is longer than any generated short form, which has at most six, so this
        // lookup always misses after searching the s group.
        benchmark::DoNotOptimize(fixture.Database.FindShortForm(u"sqqqqqqq", u's'));
    }
}

} // namespace

BENCHMARK(FindAtTheEndOfTheLargestGroup);
BENCHMARK(FindAtTheStartOfTheLargestGroup);
BENCHMARK(MissInTheLargestGroup);
