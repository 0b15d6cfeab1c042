#pragma once

#include <QDateTime>
#include <QString>

// Formats a date and time with a pattern as Visual Basic's Format does, in US English:
// d dd ddd dddd (day, two-digit day, "Mon", "Monday"), m mm mmm mmmm (month, two-digit month, "Jan",
// "January"; "m" and "mm" right after an hour or right before a second are minutes), yy yyyy, y (day
// of the year), w (weekday, Sunday 1), q (quarter), h hh (hour), n nn (minute), s ss (second),
// "AM/PM", "am/pm", "A/P", "a/p" and "ampm" (a 12-hour clock with "AM"/"PM" in the case written).
// Letters are case-insensitive; "\" takes the next character literally, text in double quotes is
// literal, and every other character stands for itself.
QString FormatDateTimePattern(const QDateTime& moment, const QString& pattern);
