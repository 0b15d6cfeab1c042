#include "shortforms/Marks.h"

#include "shortforms/ShortFormDatabase.h"
#include "typing/DateTimePattern.h"

namespace {

const QString DateCodePrefix = QStringLiteral("dt:");
constexpr QChar CodeDelimiter{u'~'};

// Drops the last character of the text: a whole surrogate pair when it ends with one.
void EraseLastCharacter(QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const bool pair =
        text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    text.chop(pair ? 2 : 1);
}

struct Replacement {
    QString Value;
    qsizetype Span = 0;
};

// The back-quote at `position` opens a code when "~" follows it; the code runs to the next "~".
// Without a closing "~" the code is empty and only the back-quote and "~" are replaced, so that no
// character of the text is lost.
Replacement ReadCode(const QString& text, qsizetype position, MarkMode mode, const QDateTime& now) {
    const qsizetype close = text.indexOf(CodeDelimiter, position + 2);
    if (close < 0) {
        return {EvaluateMarkCode(QString(), mode, now), 2};
    }
    const QString code = text.mid(position + 2, close - position - 2);
    return {EvaluateMarkCode(code, mode, now), code.size() + 3};
}

bool OpensCode(const QString& text, const QString& mark, qsizetype position) {
    return mark.size() == 1 && mark[0] == LineBreakMark && position + 1 < text.size() &&
           text[position + 1] == CodeDelimiter;
}

} // namespace

QString ResolveBackspaces(const QString& text) {
    if (!text.contains(BackspaceMark)) {
        return text;
    }
    QString result;
    result.reserve(text.size());
    for (QChar character : text) {
        if (character == BackspaceMark) {
            EraseLastCharacter(result);
        } else {
            result += character;
        }
    }
    return result;
}

QString ReplaceMarks(const QString& text, const QString& mark, const QString& replacement, MarkMode mode,
                     bool lowerCase, const QDateTime& now) {
    QString result = text;
    qsizetype position = mark.isEmpty() ? -1 : result.indexOf(mark);
    while (position >= 0) {
        const Replacement found = OpensCode(result, mark, position) ? ReadCode(result, position, mode, now)
                                                                    : Replacement{replacement, mark.size()};
        result.replace(position, found.Span, found.Value);
        // The search goes on after the inserted value, which is never searched again.
        position = result.indexOf(mark, position + found.Value.size());
    }
    return lowerCase ? result.toLower() : result;
}

QString EvaluateMarkCode(const QString& code, MarkMode mode, const QDateTime& now) {
    if (code.startsWith(DateCodePrefix)) {
        return FormatDateTimePattern(now, code.mid(DateCodePrefix.size()));
    }
    return mode == MarkMode::Typing ? code : QStringLiteral("#");
}
