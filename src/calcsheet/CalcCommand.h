#pragma once

#include <QDateTime>
#include <QStringList>

class QIODevice;

// The terminal's way to the Calc Sheet, for scripts:
//   zadeduza calc [--sheet | --plain] [FILE]
// calculates FILE (or standard input, also for "-") as a calc sheet or a plain selection (by default
// as the copy step decides: a text that begins with ": " or holds "|" or "{" is a calc sheet), writes
// the text the program would type back to `output` (lines ending in "\n", a final "\n" added), and the
// usage report, warnings and any message to `errors`. Needs no desktop.
// Exit status: 0 done, 1 the calculation failed (the reason on `errors`, nothing on `output`),
// 2 the arguments or the file cannot be used.
int RunCalcCommand(const QStringList& arguments, QIODevice& input, QIODevice& output, QIODevice& errors,
                   const QDateTime& now);

// RunCalcCommand on the process's standard input, output and error, at the current date and time.
int RunCalcCommandOnStandardStreams(const QStringList& arguments);
