#include "shortforms/EntryText.h"

#include "shortforms/ShortFormDatabase.h"

namespace {

constexpr QChar TabMarkCharacter{u'/'};
constexpr QChar CodeDelimiter{u'~'};

// The characters kept as escapes: the escape itself, the backspace mark, the line-break mark, a lone
// CR or LF, a "/" beside another "/" or a Tab, and a "~" right after a line break (it would open a
// code). Only these are read back, so that a "¤" of an older entry followed by other text stays itself.
bool Escaped(char16_t code) {
    switch (code) {
    case 0x0A:
    case 0x0D:
    case 0x2F:
    case 0x60:
    case 0x7E:
    case 0xA1:
    case 0xA4:
        return true;
    default:
        return false;
    }
}

QString EscapeOf(QChar character) {
    return EntryText::Escape +
           QStringLiteral("%1").arg(character.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

bool SlashOrTab(const QString& text, qsizetype index) {
    return index >= 0 && index < text.size() && (text[index] == TabMarkCharacter || text[index] == u'\t');
}

// The escaped character at `index` ("¤" and two hexadecimal digits), or a null character.
QChar EscapeAt(const QString& stored, qsizetype index) {
    if (stored[index] != EntryText::Escape || index + 2 >= stored.size()) {
        return {};
    }
    bool ok = false;
    const uint code = stored.mid(index + 1, 2).toUInt(&ok, 16);
    const bool upperHex =
        stored[index + 1] == stored[index + 1].toUpper() && stored[index + 2] == stored[index + 2].toUpper();
    return ok && upperHex && Escaped(static_cast<char16_t>(code)) ? QChar(static_cast<char16_t>(code))
                                                                  : QChar();
}

} // namespace

namespace EntryText {

QString Encode(const QString& text) {
    QString stored;
    stored.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            stored += LineBreakMark;
            ++i;
        } else if (character == u'\t') {
            stored += TabMark;
        } else if (character == TabMarkCharacter) {
            const bool besideMark = SlashOrTab(text, i - 1) || SlashOrTab(text, i + 1);
            stored += besideMark ? EscapeOf(character) : QString(character);
        } else if (character == CodeDelimiter) {
            const bool afterBreak = i > 0 && text[i - 1] == u'\n' && i > 1 && text[i - 2] == u'\r';
            stored += afterBreak ? EscapeOf(character) : QString(character);
        } else if (Escaped(character.unicode())) {
            stored += EscapeOf(character);
        } else {
            stored += character;
        }
    }
    return stored;
}

QString Decode(const QString& stored, const Reading& reading, const QDateTime& now) {
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar character = stored[i];
        if (const QChar escaped = EscapeAt(stored, i); !escaped.isNull()) {
            text += escaped;
            i += 2;
        } else if (character == LineBreakMark && i + 1 < stored.size() && stored[i + 1] == CodeDelimiter) {
            const qsizetype close = stored.indexOf(CodeDelimiter, i + 2);
            const QString code = close < 0 ? QString() : stored.mid(i + 2, close - i - 2);
            text += EvaluateMarkCode(code, reading.Mode, now);
            i = close < 0 ? i + 1 : close;
        } else if (character == LineBreakMark) {
            text += reading.LineBreak;
        } else if (QStringView(stored).mid(i, 3) == TabMark) {
            text += reading.Tab;
            i += 2;
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace EntryText
