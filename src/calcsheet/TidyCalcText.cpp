/*
 * Rewrites calculation text one character at a time. TidyCalcText walks the text and passes each
 * character, with its left and right neighbours from the untouched input, to TidyCharacter. It
 * appends the piece that comes back: nothing, the character itself, or the character with a space
 * added. Because the neighbours always come from the input, a space that was just inserted never
 * changes the next decision. The two Strip functions trim the ends of a calc sheet separately from
 * the tidying.
 */
#include "calcsheet/TidyCalcText.h"

#include "calcsheet/CalcHost.h"
#include "calcsheet/CalcLanguage.h"

const QString BracketSyntaxWarning =
    QStringLiteral("Syntax Error: the operators */^\\&- can't go before bracketed expressions, only after "
                   "them. Your calculation will be in error.");

namespace {

// No character: before the first and after the last. It matches none of the tests.
constexpr char16_t None = 0;

bool IsDigitCode(char16_t code) {
    return code >= u'0' && code <= u'9';
}

// What one character of the old text becomes, seen with its neighbours.
QString TidyCharacter(char16_t before, char16_t current, char16_t after) {
    // The rules are tried in order and the first match wins. For "<x=5>": "x" has "<" before it
    // and "=" after it, so it becomes "x ", and "=" has a digit after it, so it becomes "= ",
    // giving "<x = 5>".
    if (current >= 128) {
        return {};
    }
    if (before == u'<' && current == u' ') {
        return {};
    }
    if (current == u'<' && IsDigitCode(before)) {
        return QStringLiteral(" <");
    }
    if (before == u'<' && after == u'=') {
        return QString(QChar(current)) + u' ';
    }
    if (current == u' ' && before == u'=' && after == u'>') {
        return {};
    }
    if (current == u'=' && IsDigitCode(after)) {
        return QStringLiteral("= ");
    }
    // Example: in "5 * 3" both spaces go, the first by this rule (a digit before, an operator
    // after) and the second by the next rule, giving "5*3".
    if (current == u' ' && after != None && IsTightOperator(QChar(after)) &&
        (IsDigitCode(before) || before == u'>')) {
        return {};
    }
    if (current == u' ' && before != None && IsTightOperator(QChar(before)) &&
        (IsDigitCode(after) || after == u'<')) {
        return {};
    }
    // At the very start "before" is None, which is not a space, so a leading "{" also gains a
    // space.
    if (current == u'{' && before != u' ') {
        return QStringLiteral(" {");
    }
    if (current == u'|' && before != u' ' && !IsDigitCode(before)) {
        return QStringLiteral(" |");
    }
    return QString(QChar(current));
}

bool OperatorBeforeBracket(char16_t before, char16_t current) {
    return current == u'(' && before != None && (IsTightOperator(QChar(before)) || before == u'-');
}

bool IsTrailingNumberCharacter(QChar character) {
    return IsNumberCharacter(character) || character == u'\r' || character == u'\n';
}

} // namespace

QString TidyCalcText(const QString& text, CalcHost& host) {
    QString tidied;
    // The extra eighth is only room for inserted spaces; the string still grows past it when more
    // are added.
    tidied.reserve(text.size() + text.size() / 8);
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t before = index > 0 ? text[index - 1].unicode() : None;
        const char16_t current = text[index].unicode();
        const char16_t after = index + 1 < text.size() ? text[index + 1].unicode() : None;
        const QString piece = TidyCharacter(before, current, after);
        tidied += piece;
        // The warning depends on the piece being exactly "(". A "(" caught by the "<" and "=" rule
        // comes out as "( " and raises no warning.
        if (piece == QStringView(u"(") && OperatorBeforeBracket(before, current)) {
            host.ShowWarning(BracketSyntaxWarning);
        }
    }
    return tidied;
}

QString StripTrailingNumber(const QString& text) {
    qsizetype end = text.size();
    // Example: "Total\r\n1,234.5" shrinks to "Total"; a text made only of number characters
    // becomes empty.
    while (end > 0 && IsTrailingNumberCharacter(text[end - 1])) {
        --end;
    }
    return text.left(end);
}

QString StripLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() &&
           (text[start] == u' ' || text[start] == u'\t' || text[start] == u'\r' || text[start] == u'\n')) {
        ++start;
    }
    return text.mid(start);
}
