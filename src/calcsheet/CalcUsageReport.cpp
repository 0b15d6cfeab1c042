#include "calcsheet/CalcUsageReport.h"

#include <cstdint>
#include <vector>

namespace {

bool IsMemoryLetter(QChar character) {
    return character >= u'a' && character <= u'z';
}

const QString LineBreak = QStringLiteral("\r\n");

// The letter of a memory used at `index` in the log (0 when none): a letter between "<" or a space
// (in the log from `from` on) and ">", or a letter followed by " =".
QChar UsedLetterAt(const QString& log, qsizetype index, qsizetype from) {
    if (index + 2 >= log.size() || !IsMemoryLetter(log[index])) {
        return {};
    }
    const bool closed =
        log[index + 1] == u'>' && index > from && (log[index - 1] == u' ' || log[index - 1] == u'<');
    const bool set = log[index + 1] == u' ' && log[index + 2] == u'=';
    return closed || set ? log[index] : QChar();
}

uint32_t BitOf(QChar letter) {
    return letter.isNull() ? 0 : 1u << (letter.unicode() - u'a');
}

} // namespace

QString UsedMemoryLetters(const QString& log) {
    QString letters;
    for (qsizetype index = 0; index < log.size(); ++index) {
        if (const QChar letter = UsedLetterAt(log, index, 0); !letter.isNull()) {
            letters += letter;
        }
    }
    return letters;
}

QString FreeMemoryLetters(const QString& log) {
    uint32_t used = 0;
    for (qsizetype index = 0; index < log.size(); ++index) {
        used |= BitOf(UsedLetterAt(log, index, 0));
    }
    QString free;
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        if (!(used & BitOf(QChar(letter)))) {
            free += QChar(letter);
            free += u' ';
        }
    }
    return free;
}

QString SetNotUsedReport(const QString& log) {
    // usedAfter[k]: the letters used in the log from k on, each seen with the character before it.
    std::vector<uint32_t> usedAfter(log.size() + 1, 0);
    for (qsizetype index = log.size() - 1; index >= 0; --index) {
        usedAfter[index] = usedAfter[index + 1] | BitOf(UsedLetterAt(log, index, 0));
    }
    QString list;
    for (qsizetype index = 0; index + 2 < log.size(); ++index) {
        if (!IsMemoryLetter(log[index]) || log[index + 2] != u'=') {
            continue;
        }
        // The letters used in the log from the "=" on: a letter at the "=" itself has no character
        // before it there.
        const qsizetype from = index + 2;
        const uint32_t used = usedAfter[from + 1] | BitOf(UsedLetterAt(log, from, from));
        if (!(used & BitOf(log[index]))) {
            list += u'<' + QString(log[index]) + QStringLiteral(" => ");
        }
    }
    if (list.isEmpty()) {
        return {};
    }
    return QStringLiteral("Locations set but then not used: ") + LineBreak + list + LineBreak;
}

QString CalcUsageReport(const QString& log) {
    const QString shownLog = log.isEmpty() ? QStringLiteral("None") : log;
    return QStringLiteral("Calc Sheet memory/command usage:") + LineBreak + shownLog + LineBreak + LineBreak +
           SetNotUsedReport(log) + QStringLiteral("Memory locations still available:") + LineBreak +
           FreeMemoryLetters(log) + LineBreak + QStringLiteral("You can use these to store numbers in.") +
           LineBreak + LineBreak + QStringLiteral("<x => allocates the current total to 'x'.") + LineBreak +
           QStringLiteral("<x = 5> allocates 5 to 'x'. Using <x>, ") +
           QStringLiteral("later, retrieves this value.") + LineBreak + LineBreak +
           QStringLiteral("[ ] comment out numbers so they won't be included in the calculation.") +
           LineBreak + LineBreak +
           QStringLiteral("<new> sets the Calc Sheet totals back to zero, but doesn't affect the values ") +
           QStringLiteral("in the letter memory locations.") + LineBreak + LineBreak +
           QStringLiteral("See Help for more info on Calc Sheets, and the Edit Menu for a list of functions "
                          "you can use.");
}
