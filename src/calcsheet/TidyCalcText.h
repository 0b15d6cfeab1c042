#pragma once

#include <QString>

class CalcHost;

// The syntax warning shown for an operator written directly before a bracket.
extern const QString BracketSyntaxWarning;

// Prepares a selection for the main pass of the calculation: deletes characters of code 128 or more,
// the space after "<", spaces between a number (or a command) and a following "*", "/", "^", "\" or
// "&" and between such an operator and a following number (or command); puts a space before "<" after
// a digit, before "{", before a "|" that follows neither a space nor a digit, around the "=" of a
// memory command ("<x=5>" becomes "<x = 5>"). An operator or "-" written directly before "(" shows
// the syntax warning through the host, once for each such bracket; the text is tidied all the same.
QString TidyCalcText(const QString& text, CalcHost& host);

// The text without its trailing run of digits, ".", ",", "-", "E", "+", carriage returns and line
// feeds: the previous grand total at the end of a calc sheet.
QString StripTrailingNumber(const QString& text);

// The text without its leading spaces, tabs, carriage returns and line feeds.
QString StripLeadingBlanks(const QString& text);
