#include "tools/ParagraphSort.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// A line that is not empty and the empty lines after it.
struct Paragraph {
    QString Line;
    QString Key; // the line in lower case
    int EmptyLinesAfter = 0;
};

} // namespace

QString LineBreakOf(const QString& text) {
    return text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

QString SortParagraphs(const QString& text, const QString& separator, bool ascending) {
    if (separator.isEmpty()) {
        return text;
    }
    QString body = text;
    const bool endsWithBreak = body.endsWith(separator);
    if (endsWithBreak) {
        body.chop(separator.size());
    }
    const QStringList lines = body.split(separator);
    int leadingEmptyLines = 0;
    std::vector<Paragraph> paragraphs;
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            paragraphs.push_back({line, line.toLower(), 0});
        } else if (paragraphs.empty()) {
            ++leadingEmptyLines;
        } else {
            ++paragraphs.back().EmptyLinesAfter;
        }
    }
    std::stable_sort(paragraphs.begin(), paragraphs.end(),
                     [ascending](const Paragraph& a, const Paragraph& b) {
                         const int order = QString::compare(a.Key, b.Key, Qt::CaseSensitive);
                         return ascending ? order < 0 : order > 0;
                     });
    // The lines joined by the separator, with one more at the end when the text had it.
    QString sorted = separator.repeated(leadingEmptyLines);
    for (const Paragraph& paragraph : paragraphs) {
        sorted += paragraph.Line + separator.repeated(1 + paragraph.EmptyLinesAfter);
    }
    if (!endsWithBreak) {
        sorted.chop(separator.size());
    }
    return sorted;
}
