// The Calc Sheet's speed: a calc sheet of 32,000 characters, the voyage to the Andromeda Galaxy at
// the default maximum factor, and the worst case that the step limit allows.
#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcLimits.h"
#include "calcsheet/Voyage.h"

#include <benchmark/benchmark.h>

namespace {

class SilentHost : public CalcHost {
public:
    void ShowWarning(const QString&) override {}
    void BringTargetToFront() override {}
    void TypeText(const QString&) override {}
};

// A sheet of budget lines with fields, memories, comments and operators, cut to `length` characters.
QString BudgetSheet(qsizetype length) {
    const QString lines =
        QStringLiteral("Rent 1,250.00 Food 3 * 84.5 Car 2 * (120 + 35) {} [monthly] <a = 5> <a>\r\n"
                       "Fuel 4 * 61.25 - 10 Phone 45 / 3 {} <b !> Savings 12.5% of 3,000 |\r\n");
    QString sheet = QStringLiteral(": ");
    while (sheet.size() < length) {
        sheet += lines;
    }
    sheet.truncate(length - 8);
    return sheet + QStringLiteral("\r\nTotal ");
}

CalcResult Calculate(const QString& text, bool sheet) {
    SilentHost host;
    CalcRequest request;
    request.Selected = text;
    request.IsCalcSheet = sheet;
    request.DecimalPlaces = QStringLiteral("$");
    return CalculateSheet(request, host);
}

void CalcSheetOf32000Characters(benchmark::State& state) {
    const QString sheet = BudgetSheet(32000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(sheet, true));
    }
    state.SetBytesProcessed(state.iterations() * sheet.size());
}
BENCHMARK(CalcSheetOf32000Characters)->Unit(benchmark::kMillisecond);

void VoyageToM31(benchmark::State& state) {
    SilentHost host;
    for (auto _ : state) {
        const VoyageOutcome outcome = RunVoyage(QStringLiteral("m31"), host, CalcStepLimit);
        state.counters["steps"] = static_cast<double>(outcome.Steps);
    }
}
BENCHMARK(VoyageToM31)->Unit(benchmark::kMillisecond);

// A repeat that runs into the step limit: the longest a calculation can take before it fails.
void RepeatUpToTheStepLimit(benchmark::State& state) {
    const QString text = QStringLiteral("<repeat 2000000000> 1 <until>");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calculate(text, false));
    }
}
BENCHMARK(RepeatUpToTheStepLimit)->Unit(benchmark::kMillisecond);

} // namespace
