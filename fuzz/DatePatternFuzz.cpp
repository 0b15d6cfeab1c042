// Fuzzes the date patterns: the "dt" layouts of the Calc Sheet, the date and text codes of the
// database's expansions, and the pattern formatter under them, at a moment taken from the input.
#include "FuzzInput.h"

#include "calcsheet/CalcDates.h"
#include "shortforms/Marks.h"
#include "typing/DateTimePattern.h"

#include <QDateTime>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qint64 seconds = 0;
    if (size >= sizeof seconds) {
        std::memcpy(&seconds, data, sizeof seconds);
        data += sizeof seconds;
        size -= sizeof seconds;
    }
    // Any moment from year 1 to year 9999.
    const qint64 span = 315'537'897'600LL;
    const QDateTime moment =
        QDateTime::fromSecsSinceEpoch(-62'135'596'800LL + (seconds % span + span) % span, Qt::UTC);
    const QString pattern =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FormatDateTimePattern(moment, pattern);
    FormatCalcDate(moment, pattern);
    DateLayoutOf(pattern);
    EvaluateMarkCode(pattern, MarkMode::Typing, moment);
    for (const bool lowerCase : {false, true}) {
        ReplaceMarks(pattern, QStringLiteral("`"), QStringLiteral("\r\n"), MarkMode::Display, lowerCase,
                     moment);
    }
    return 0;
}
