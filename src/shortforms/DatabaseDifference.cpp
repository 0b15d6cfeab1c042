/*
 * Compares two databases letter group by letter group and turns the result into text for a message
 * box. CompareDatabases skips any group whose text is identical in both. It splits each other
 * group into a map from short form to the rest of its entry, then sorts the short forms into
 * added, changed and deleted by looking each key up in the other map. QMap iterates in key order,
 * so each list is sorted within a group, and the groups follow a to z. Describe joins one line per
 * non-empty list, then a line for differing settings.
 */
#include "shortforms/DatabaseDifference.h"

#include "shortforms/ShortFormDatabase.h"

#include <QMap>

namespace {

// How many short forms a report line names before it says "and N more".
constexpr qsizetype NamedPerLine = 8;

// Short form -> the rest of its entry (the TAB, the stored expansion and the marker).
QMap<QString, QString> Entries(const QString& group) {
    QMap<QString, QString> entries;
    // Entries are split at CR LF; skipping empty parts drops the empty piece before the CR LF that
    // opens each group. An entry without a Tab maps to an empty rest.
    for (const QStringView entry : QStringView(group).split(u"\r\n", Qt::SkipEmptyParts)) {
        const qsizetype tab = entry.indexOf(u'\t');
        const QStringView shortForm = tab < 0 ? entry : entry.left(tab);
        // insert overwrites, so a short form that appears twice in a group keeps the rest of its
        // last entry.
        entries.insert(shortForm.toString(), tab < 0 ? QString() : entry.mid(tab).toString());
    }
    return entries;
}

// "2 short forms added: ab, cd".
QString Line(const QString& what, const QStringList& shortForms) {
    if (shortForms.isEmpty()) {
        return {};
    }
    const QString noun =
        shortForms.size() == 1 ? QStringLiteral("short form") : QStringLiteral("short forms");
    // Example: with 10 short forms the line reads "10 short forms added: " and the first 8 names,
    // then " and 2 more" is appended below.
    QString line = QStringLiteral("%1 %2 %3: %4")
                       .arg(shortForms.size())
                       .arg(noun, what, shortForms.mid(0, NamedPerLine).join(QStringLiteral(", ")));
    if (shortForms.size() > NamedPerLine) {
        line += QStringLiteral(" and %1 more").arg(shortForms.size() - NamedPerLine);
    }
    return line + u'\n';
}

} // namespace

DatabaseDifference CompareDatabases(const ShortFormDatabase& before, const ShortFormDatabase& after) {
    DatabaseDifference difference;
    difference.SettingsDiffer = before.SettingsLine != after.SettingsLine;
    for (int index = 0; index < LetterCount; ++index) {
        // Identical group text means no entry of that letter differs, so building both maps is
        // skipped.
        if (before.LetterGroups[index] == after.LetterGroups[index]) {
            continue;
        }
        const QMap<QString, QString> old = Entries(before.LetterGroups[index]);
        const QMap<QString, QString> now = Entries(after.LetterGroups[index]);
        for (auto entry = now.cbegin(); entry != now.cend(); ++entry) {
            const auto found = old.constFind(entry.key());
            if (found == old.cend()) {
                difference.Added << entry.key();
            } else if (found.value() != entry.value()) {
                difference.Changed << entry.key();
            }
        }
        for (auto entry = old.cbegin(); entry != old.cend(); ++entry) {
            if (!now.contains(entry.key())) {
                difference.Deleted << entry.key();
            }
        }
    }
    return difference;
}

QString DatabaseDifference::Describe() const {
    QString text = Line(QStringLiteral("added"), Added) + Line(QStringLiteral("changed"), Changed) +
                   Line(QStringLiteral("deleted"), Deleted);
    if (SettingsDiffer) {
        text += QStringLiteral("changes to the settings\n");
    }
    return text;
}
