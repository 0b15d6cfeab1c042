#pragma once

#include <QDateTime>
#include <QString>

// The layout pattern that the "dt" command's argument picks: "d" a date, "t" a time, "s" a short date,
// "m" a short date and time, "b", no argument or any other single character the long date and time.
// A longer argument is itself the pattern, in the program's date codes (d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn or m mm after an hour for minutes, s ss, ampm for a 12-hour clock with AM/PM, and
// "\" before a character that stands for itself); "_" in it stands for a space.
QString DateLayoutOf(const QString& argument);

// The date and time in the layout that the argument picks: "December 11, 2026 9:57 PM" for "b".
QString FormatCalcDate(const QDateTime& moment, const QString& argument);
