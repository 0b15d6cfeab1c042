#pragma once

#include "calcsheet/CalcEvaluator.h"
#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcLanguage.h"

#include <QStringList>

#include <ostream>

// Test messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

// A host that remembers the warnings shown and the texts typed.
class RecordingCalcHost : public CalcHost {
public:
    void ShowWarning(const QString& text) override { Warnings << text; }
    void BringTargetToFront() override { Typed << QStringLiteral("<front>"); }
    void TypeText(const QString& text) override { Typed << text; }

    QStringList Warnings;
    QStringList Typed;
};

// Calculates a text as the copy step would take it: a calc sheet when it looks like one.
inline CalcResult Calculate(const QString& text, const QString& decimalPlaces = QStringLiteral("$"),
                            RecordingCalcHost* host = nullptr) {
    RecordingCalcHost ownHost;
    CalcRequest request;
    request.Selected = text;
    request.IsCalcSheet = IsCalcSheetText(text);
    request.DecimalPlaces = decimalPlaces;
    request.Now = QDateTime(QDate(2026, 12, 11), QTime(21, 57, 30));
    return CalculateSheet(request, host ? *host : ownHost);
}
