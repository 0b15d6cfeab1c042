#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The texts of the Calc Sheet language: what makes a selection a calc sheet, how numbers are written,
// and the named constants.

// A calc sheet begins with ": " or holds "|" or "{" anywhere; any other text is a plain selection.
bool IsCalcSheetText(const QString& text);

// A digit or one of ".", ",", "-", "E" and "+": the characters of an old value inside a field and of
// the old grand total at the end of a sheet.
bool IsNumberCharacter(QChar character);

bool IsDigit(QChar character);

// The operators that bind to the number before them: "*", "/", "^", "\" and "&".
bool IsTightOperator(QChar character);

// A number read from the text: an optional leading "-", then digits with at most one ".", at least
// one digit ("3." and ".5" are numbers, "." and "1.2.3" are not).
std::optional<double> ReadNumberText(const QString& text);

// A command's number argument: like ReadNumberText, also with a "+" sign, "," after the first digit
// (ignored) and an exponent ("1e5"), surrounded by spaces or not.
std::optional<double> ReadArgumentNumber(const QString& text);

// The memory a one-letter name stands for (0 for "a" to 25 for "z"); nullopt for any other text.
std::optional<int> MemoryIndexOf(const QString& name);

// The value of a named constant or conversion factor ("pi", "gtl", ...), in lower case; nullopt when
// the name is none of them.
std::optional<double> ConstantValue(const QString& name);
