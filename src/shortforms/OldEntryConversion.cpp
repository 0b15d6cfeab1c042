#include "shortforms/OldEntryConversion.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormStore.h"

#include <QRegularExpression>

#include <vector>

namespace {

struct OldEntry {
    QString ShortForm;
    QString Expansion; // resolved, with the entry's marker
};

// An entry is old when the characters before its first backspace mark are not as many as the marks
// in the run that starts there.
bool IsOldEncoding(QStringView storedExpansion) {
    const qsizetype firstMark = storedExpansion.indexOf(BackspaceMark);
    if (firstMark < 0) {
        return false;
    }
    qsizetype marks = 0;
    while (firstMark + marks < storedExpansion.size() &&
           storedExpansion[firstMark + marks] == BackspaceMark) {
        ++marks;
    }
    return marks != firstMark;
}

std::vector<OldEntry> FindOldEntries(const QString& group) {
    std::vector<OldEntry> found;
    const QStringView view(group);
    for (QStringView line : view.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            continue;
        }
        QStringView stored = line.mid(tab + 1);
        QString marker;
        if (!stored.isEmpty() && IsMarker(stored.back())) {
            marker = stored.back();
            stored.chop(1);
        }
        if (!IsOldEncoding(stored)) {
            continue;
        }
        const QString expansion = ResolveBackspaces(stored.toString());
        // An entry that would resolve to nothing (which would delete it) is left alone.
        const qsizetype first = expansion.indexOf(QRegularExpression(QStringLiteral("[^ ]")));
        if (first >= 0 && expansion[first].unicode() >= 33) {
            found.push_back({line.left(tab).toString(), expansion + marker});
        }
    }
    return found;
}

} // namespace

int ConvertOldEntries(ShortFormDatabase& database) {
    int converted = 0;
    for (const QString& group : database.LetterGroups) {
        // Each re-store replaces the group; the entries are collected from it first.
        for (const OldEntry& entry : FindOldEntries(QString(group))) {
            if (UpdateShortForm(database, StoreMode::B, QString(), entry.ShortForm, entry.Expansion)
                    .Changed) {
                ++converted;
            }
        }
    }
    return converted;
}
