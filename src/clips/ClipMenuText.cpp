/*
 * Builds the clip menu's text and the help shown while the store holds no clip. Menu lays out
 * three instruction lines and an empty line, then one ClipLine per clip, then an empty line and
 * the three commands. ClipMenu maps a pressed overlay line back to a clip or command purely by
 * counting lines, so this layout has to match LinesAboveClips and the command offsets it uses.
 */
#include "clips/ClipMenuText.h"

#include <QStringList>

namespace ClipMenuText {
namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString Cut = QStringLiteral("...");
constexpr int LongestLine = 1000;

} // namespace

// Example: "\r\n\r\nabc\r\n" loses its trailing CR LF, then both leading ones, and becomes
// "...abc".
QString ClipLine(const QString& clip) {
    QString line = clip;
    if (line.endsWith(LineEnd)) {
        line.chop(LineEnd.size());
    }
    if (line.startsWith(LineEnd)) {
        while (line.startsWith(LineEnd)) {
            line.remove(0, LineEnd.size());
        }
        line.prepend(Cut);
    }
    // The length cut runs before the first-line cut. A first line that ends at character 500
    // therefore still gets a single "..." marker, added at the CR.
    if (line.size() > LongestLine) {
        line = line.left(LongestLine) + Cut;
    }
    // Only a CR ends the first line, so the text after the first CR is dropped.
    if (const qsizetype cr = line.indexOf(u'\r'); cr >= 0) {
        line = line.left(cr) + Cut;
    }
    // Tabs are widened after the cuts, so a shown line can be longer than LongestLine.
    return line.replace(u'\t', QStringLiteral("     "));
}

QString Menu(const std::vector<QString>& clips, bool lowerCase) {
    QString text = QStringLiteral("Click on the clip to paste, with 'Shift' to\r\n"
                                  "change case, 'Ctrl' to paste to Pick List,\r\n"
                                  "Rt Click to delete, or click a command:\r\n\r\n");
    for (const QString& clip : clips) {
        const QString line = ClipLine(clip);
        // Only clip lines follow lowerCase; the instructions and commands keep their case.
        text += (lowerCase ? line.toLower() : line) + LineEnd;
    }
    return text + LineEnd + PasteAll + LineEnd + PasteAllAsList + LineEnd + ClearList;
}

QString HelpText(bool historyOn) {
    static const QStringList Title = {
        QStringLiteral("              Zadeduza Clipboard"),
        QString(),
        QStringLiteral("The Zadeduza Clipboard is empty."),
        QString(),
    };
    static const QStringList HistoryOff = {
        QStringLiteral("No clips are kept now: Ctrl + C and"),
        QStringLiteral("Ctrl + X copy to the desktop's clipboard"),
        QStringLiteral("only. To keep them here as well, tick the"),
        QStringLiteral("small check box beside the letter buttons"),
        QStringLiteral("(\"Keep Ctrl + C copies as clips\")."),
        QString(),
    };
    static const QStringList Lines = {
        QStringLiteral("Mark and copy, with 'Ctrl + C' or the"),
        QStringLiteral("Copy button, the clips you want. Your"),
        QStringLiteral("most recent 12 clips will be available"),
        QStringLiteral("to paste from the list that will appear."),
        QStringLiteral("If the list doesn't appear, click the"),
        QStringLiteral("'MPaste' button to retrieve it."),
        QString(),
        QStringLiteral("If you don't want a clip to appear on"),
        QStringLiteral("this list, uncheck the checkbox above"),
        QStringLiteral("the Copy button, and use the desktop's"),
        QStringLiteral("clipboard - 'Ctrl + C' to copy, 'Ctrl + X'"),
        QStringLiteral("to cut, and 'Ctrl + V' to paste."),
    };
    // HistoryOff sits between the title and the main lines only when history is off. The parts are
    // joined with CR LF, with no line end after the last line.
    return (Title + (historyOn ? QStringList() : HistoryOff) + Lines).join(LineEnd);
}

} // namespace ClipMenuText
