// Fuzzes the Calc Sheet: CalculateSheet on arbitrary text, as a calc sheet and as a plain selection,
// and FormatCalcNumber on arbitrary values and settings.
//
// Input: one byte of choices, then the text (each byte one character, so that characters of code
// 128 or more occur too). Choice bits: 0 a calc sheet, 1 a Display command, 2 and 3 the permanent
// decimal-places setting ("$", "", "f", "3"). The first 8 bytes after the choices are also read as a
// double, and the rest as a decimal-places setting, for FormatCalcNumber.
#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcNumberFormat.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class SilentHost : public CalcHost {
public:
    void ShowWarning(const QString&) override {}
    void BringTargetToFront() override {}
    void TypeText(const QString& text) override { typedLength += text.size(); }
    qsizetype typedLength = 0;
};

void CheckFormat(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) {
        return;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const QString setting =
        QString::fromLatin1(reinterpret_cast<const char*>(data + sizeof value),
                            static_cast<qsizetype>(std::min<size_t>(size - sizeof value, 16)));
    const std::optional<QString> text = FormatCalcNumber(value, setting);
    if (text && (!std::isfinite(value) || text->isEmpty())) {
        std::abort(); // a number is never written as nothing, and never from a value that is not finite
    }
    if (std::isfinite(value) && !FormatCalcNumber(value, QStringLiteral("$"))) {
        std::abort(); // "$" always formats
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t choices = data[0];
    static const char* const Settings[] = {"$", "", "f", "3"};
    CalcRequest request;
    request.Selected =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    request.IsCalcSheet = choices & 1;
    request.DisplayRequested = choices & 2;
    request.DecimalPlaces = QString::fromLatin1(Settings[(choices >> 2) & 3]);
    request.Now = QDateTime(QDate(2026, 12, 11), QTime(21, 57, 30));
    SilentHost host;
    const CalcResult result = CalculateSheet(request, host);
    if (!result.Ok && (!result.Text.isEmpty() || result.Display.isEmpty())) {
        std::abort(); // a failure types nothing and always says why
    }
    const bool anyKept = std::any_of(request.Selected.cbegin(), request.Selected.cend(),
                                     [](QChar character) { return character.unicode() < 128; });
    if (result.Ok && !request.IsCalcSheet && !request.DisplayRequested && anyKept && result.Text.isEmpty() &&
        host.typedLength == 0) {
        std::abort(); // a plain selection gives its total, its hexadecimal or a voyage's report
    }
    CheckFormat(data + 1, size - 1);
    return 0;
}
