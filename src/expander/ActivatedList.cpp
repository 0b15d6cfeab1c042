#include "expander/ActivatedList.h"

void ActivatedList::Add(const QString& lines) {
    text_ = lines + QStringLiteral("\r\n") + text_;
    ++addedCount_;
    // Each line ends with CR LF: the oldest go from the CR LF that ends the fifteenth line on.
    qsizetype end = -1;
    for (int line = 0; line < MostLines; ++line) {
        end = text_.indexOf(QStringLiteral("\r\n"), end + 1);
        if (end < 0) {
            return;
        }
        ++end;
    }
    text_.truncate(end + 1);
}
