#pragma once

#include <QDateTime>
#include <QString>

// How a text with marks is used: shown to the user, or typed into the target application.
enum class MarkMode { Display = 1, Typing = 2 };

// The line-break mark (the back-quote) and the Tab mark of expansion texts.
inline constexpr QChar LineBreakMark{u'`'};
inline const QString TabMark = QStringLiteral("///");

// Applies every backspace mark "¡": it disappears with the character before it (a mark with nothing
// before it just disappears). "abt¡¡¡about" gives "about".
QString ResolveBackspaces(const QString& text);

// Replaces every occurrence of `mark` by `replacement`. When the mark is the back-quote, a back-quote
// followed by "~", a code and "~" is a code instead and becomes EvaluateMarkCode(code, mode). With
// `lowerCase` (Caps Lock on, or all expansions in lower case) the whole result is lower-cased.
QString ReplaceMarks(const QString& text, const QString& mark, const QString& replacement, MarkMode mode,
                     bool lowerCase, const QDateTime& now = QDateTime::currentDateTime());

// The value of a code: "dt:" and a date/time pattern give `now` in that pattern; any other code gives
// itself when typed and "#" when displayed.
QString EvaluateMarkCode(const QString& code, MarkMode mode, const QDateTime& now);
