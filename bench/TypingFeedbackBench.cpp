// What the feedback while typing costs on the shipped database (about 31,500 short forms): the
// look-ahead's idle pass that takes its next few steps, the pass that handles a key with the
// look-ahead on, and the idle pass that checks a word for a missed short form.
#include "expander/LookAhead.h"
#include "expander/MissedShortForm.h"
#include "expander/WordCaptureEngine.h"
#include "platform/ProgramFolder.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/ShortFormDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const ShortFormDatabase& ShippedDatabase() {
    static const ShortFormDatabase database = [] {
        ShortFormDatabase loaded;
        if (!LoadDatabase(ProgramFolder(QStringLiteral(ZADEDUZA_DATA_DIR)), loaded).Ok) {
            std::abort();
        }
        return loaded;
    }();
    return database;
}

// Every idle pass of the list for the typed word, from the restart to its end. The time shown is a
// whole word's; the items per second are passes, so one idle pass costs the inverse of that rate.
void IdlePass(benchmark::State& state, const char* typed, int level) {
    const ShortFormDatabase& database = ShippedDatabase();
    const QString word = QString::fromLatin1(typed);
    const LookAhead::Word step{database.Group(word.front()), word, level, false};
    LookAhead lookAhead;
    long long passes = 0;
    for (auto _ : state) {
        lookAhead.Restart();
        while (lookAhead.Running()) {
            benchmark::DoNotOptimize(lookAhead.Advance(step));
            ++passes;
        }
    }
    state.counters["passes per word"] =
        benchmark::Counter(static_cast<double>(passes) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(passes);
}

// A word typed and ended with the look-ahead on: each letter's pass restarts the list, the word end
// stops it. The time shown is the four keys'; the items per second are key passes, so one key pass
// costs the inverse of that rate.
void KeyPassWithLookAhead(benchmark::State& state) {
    const ShortFormDatabase& database = ShippedDatabase();
    Settings settings;
    settings.LookAhead = true;
    settings.VocabularyLevel = 9;
    settings.ExpanderEnabled = true;
    WordCaptureEngine engine(settings, database, QStringLiteral("Zadeduza"));
    LookAhead lookAhead;
    const int keys[] = {Vk::A + ('s' - 'a'), Vk::A + ('t' - 'a'), Vk::A + ('r' - 'a'), Vk::Space};
    long long passes = 0;
    for (auto _ : state) {
        for (const int key : keys) {
            const CaptureActionList actions = engine.Step({.Code = key, .State = -32767}, {});
            for (const CaptureAction& action : actions) {
                if (std::holds_alternative<CaptureActions::RestartLookAhead>(action)) {
                    lookAhead.Restart();
                } else if (std::holds_alternative<CaptureActions::EndLookAhead>(action)) {
                    lookAhead.Stop();
                }
            }
            benchmark::DoNotOptimize(actions);
            engine.Step({}, {}); // the key is up again
            ++passes;
        }
    }
    state.SetItemsProcessed(passes);
}

// The check of a word typed in full, made in the first idle pass after its word end (the word before
// taken as the phrase word).
void IdlePassMissedCheck(benchmark::State& state, const char* previous, const char* typed) {
    const ShortFormDatabase& database = ShippedDatabase();
    const QString word = QString::fromLatin1(typed);
    const MissedShortFormCheck check{
        QString::fromLatin1(previous), word, QStringLiteral(" "), word.front(), 4, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckMissedShortForm(database, check, {}));
    }
}

} // namespace

BENCHMARK_CAPTURE(IdlePassMissedCheck, TheAfterOf, "of", "the");
BENCHMARK_CAPTURE(IdlePassMissedCheck, SomethingAfterSay, "say", "something");
BENCHMARK_CAPTURE(IdlePassMissedCheck, StreetAfterThe, "the", "street");
BENCHMARK_CAPTURE(IdlePassMissedCheck, AboutAfterWhat, "what", "about");
BENCHMARK_CAPTURE(IdlePass, OneLetterS, "s", 9);
BENCHMARK_CAPTURE(IdlePass, TwoLettersCo, "co", 9);
BENCHMARK_CAPTURE(IdlePass, TwoLettersSt, "st", 9);
BENCHMARK_CAPTURE(IdlePass, ThreeLettersPro, "pro", 9);
BENCHMARK_CAPTURE(IdlePass, TwoLettersStLevel3, "st", 3);
BENCHMARK(KeyPassWithLookAhead);
