/*
 * Builds the text typed over a calculated selection so that the selection's final line breaks end
 * the typed text too.
 */
#include "calcsheet/TextOverSelection.h"

namespace {

bool IsLineBreak(QChar character) {
    return character == u'\r' || character == u'\n';
}

} // namespace

QString FinalLineBreaks(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && IsLineBreak(text[start - 1])) {
        --start;
    }
    return text.mid(start);
}

QString TextOverSelection(const QString& selected, const QString& result, bool isCalcSheet) {
    if (result.isEmpty()) {
        return {};
    }
    const QString breaks = FinalLineBreaks(selected);
    if (isCalcSheet) {
        if (breaks.isEmpty()) {
            // With no breaks at the end of the selection, the result is typed with any breaks of
            // its own.
            return result;
        }
        // The result's own final breaks are swapped for the selection's: "A\r\n\r\n" selected with
        // result "B\r\n" types "B\r\n\r\n".
        return result.left(result.size() - FinalLineBreaks(result).size()) + breaks;
    }
    const QString body = selected.left(selected.size() - breaks.size());
    if (body.trimmed().isEmpty()) {
        return {};
    }
    const bool endsBlank = body.endsWith(u' ') || body.endsWith(u'\t');
    return body + (endsBlank ? QStringLiteral("= ") : QStringLiteral(" = ")) + result + breaks;
}
