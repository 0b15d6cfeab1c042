#pragma once

#include <QString>

// The report a calc sheet's calculation shows in the main window's display box, built from the log of
// the memory commands it ran ("<x = 5> <y => <pi> ").

// The memory letters the log uses, in order of use: a letter between "<" or a space and ">", or
// followed by " =".
QString UsedMemoryLetters(const QString& log);

// Each letter "a" to "z" that the log does not use, followed by a space.
QString FreeMemoryLetters(const QString& log);

// "Locations set but then not used: ", a line break, "<x => " for each memory set ("x =") but not used
// after it, and a line break; empty when there is none.
QString SetNotUsedReport(const QString& log);

// The whole report, lines separated by CR LF; an empty log reads "None".
QString CalcUsageReport(const QString& log);
