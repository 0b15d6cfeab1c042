#pragma once

#include "shortforms/DatabaseFile.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Builds database texts for tests: a settings line, then one entry per line given (short form, TAB,
// stored expansion), each behind its CR LF, and the final CR LF.
inline QString
DatabaseText(const QStringList& entries,
             const QString& settingsLine = QStringLiteral("0 0 0 Owner -- 00 ZadeduzaLinuxEnd1")) {
    QString text = settingsLine;
    for (const QString& entry : entries) {
        text += QStringLiteral("\r\n") + entry;
    }
    return text + QStringLiteral("\r\n");
}

// One plain entry for every letter ("a" TAB "aaa", "b" TAB "bbb", ...) unless `extra` has an entry
// of that one-letter short form, with the `extra` entries put in their places by short form.
inline QStringList EveryLetter(QStringList extra = {}) {
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        const QString shortForm = QString(letter) + u'\t';
        if (extra.filter(QRegularExpression(u'^' + shortForm)).isEmpty()) {
            extra << shortForm + QString(3, QChar(letter));
        }
    }
    extra.sort();
    return extra;
}

inline ShortFormDatabase LoadedDatabase(const QStringList& entries) {
    ShortFormDatabase database;
    LoadDatabaseText(DatabaseText(entries), database);
    return database;
}
