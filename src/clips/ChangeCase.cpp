/*
 * Toggles the case of a clip. ChangeCase counts the capitals and "{" among the first five
 * characters to choose between upper case and SentenceCase. A text that opens mostly in capitals
 * drops to sentence case, and any other text rises to capitals.
 */
#include "clips/ChangeCase.h"

namespace {

bool IsCapital(QChar c) {
    return c >= u'A' && c <= u'Z';
}

bool IsSmall(QChar c) {
    return c >= u'a' && c <= u'z';
}

int CapitalsAtStart(const QString& text) {
    int count = 0;
    // Example: "HELLO world" counts 5 and becomes "Hello world"; "hello" counts 0 and becomes
    // "HELLO".
    for (const QChar c : text.left(5)) {
        count += IsCapital(c) || c == u'{' ? 1 : 0;
    }
    return count;
}

// A lone "i" follows: the character at `index` opens a word "i" that ends at the next one.
bool LoneIFollows(const QString& text, qsizetype index) {
    static const QString Openers = QStringLiteral(" \"/'(");
    static const QString Closers = QStringLiteral(" ,.?!;:/)");
    return index + 2 < text.size() && Openers.contains(text[index]) && text[index + 1] == u'i' &&
           Closers.contains(text[index + 2]);
}

QString SentenceCase(const QString& text) {
    QString result = text.left(1).toUpper() + text.mid(1).toLower();
    bool capitalDue = false;
    for (qsizetype index = 0; index < result.size(); ++index) {
        const QChar c = result[index];
        if (IsSmall(c) && capitalDue) {
            result[index] = c.toUpper();
            capitalDue = false;
        } else if (c == u'.' || c == u'?' || c == u'!' || LoneIFollows(result, index)) {
            capitalDue = true;
        }
    }
    return result;
}

} // namespace

QString ChangeCase(const QString& text) {
    return CapitalsAtStart(text) < 3 ? text.toUpper() : SentenceCase(text);
}
