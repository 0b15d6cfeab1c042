/*
 * Turns the "dt" argument into a date pattern and formats a moment with it through
 * FormatDateTimePattern.
 */
#include "calcsheet/CalcDates.h"

#include "typing/DateTimePattern.h"

QString DateLayoutOf(const QString& argument) {
    // Example: "dd_mmm" becomes the pattern "dd mmm". An empty argument, "b" or an unknown single
    // character falls through to the long date and time.
    if (argument.size() > 1) {
        return QString(argument).replace(u'_', u' ');
    }
    if (argument == u"d") {
        return QStringLiteral("mmmm d, yyyy");
    }
    if (argument == u"t") {
        return QStringLiteral("h:mm ampm");
    }
    if (argument == u"s") {
        return QStringLiteral("mm/dd/yy");
    }
    if (argument == u"m") {
        return QStringLiteral("mm/dd/yy h:mm ampm");
    }
    return QStringLiteral("mmmm d, yyyy h:mm ampm");
}

QString FormatCalcDate(const QDateTime& moment, const QString& argument) {
    return FormatDateTimePattern(moment, DateLayoutOf(argument));
}
