/*
 * Builds database file bytes for the scenarios: a 24-field settings line with fixed trailing
 * tokens, then, for each letter from a to z, its entries sorted by short form, each as CRLF, short
 * form, Tab, stored text and marker, or one filler entry where a letter has none.
 * TextCodec::Encode turns the whole text into bytes.
 */
#include "DatabaseFixture.h"

#include "platform/TextCodec.h"

#include <QByteArrayList>

#include <algorithm>

QByteArray FixtureSettingsLine(const std::map<int, QByteArray>& fields) {
    QList<QByteArray> values =
        QByteArray("0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939 x 1 0")
            .split(' ');
    values[21] = ""; // field 22, the decimal places, is empty
    for (const auto& [field, value] : fields) {
        values[field - 1] = value;
    }
    return values.join(' ') + " Owner -- 00 ZadeduzaLinuxEnd1";
}

QByteArray FixtureDatabase(const QByteArray& settingsLine, const std::vector<FixtureEntry>& entries) {
    std::vector<FixtureEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const FixtureEntry& a, const FixtureEntry& b) { return a.ShortForm < b.ShortForm; });
    QString text = QString::fromLatin1(settingsLine);
    for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
        bool any = false;
        for (const FixtureEntry& entry : sorted) {
            if (entry.ShortForm[0] != letter) {
                continue;
            }
            // When the expansion does not begin with the short form, the short form is followed by
            // one 0xA1 per letter: "cq" with "custom queue" gives "cq¡¡custom queue", while "ab"
            // with "about" stays "about".
            const QString stored =
                entry.Expansion.startsWith(entry.ShortForm)
                    ? entry.Expansion
                    : entry.ShortForm + QString(entry.ShortForm.size(), QChar(0xA1)) + entry.Expansion;
            text += QStringLiteral("\r\n") + entry.ShortForm + u'\t' + stored + entry.Marker;
            any = true;
        }
        if (!any) {
            text += QStringLiteral("\r\n") + QChar(letter) + QStringLiteral("z\t") + QChar(letter) +
                    QStringLiteral("zure");
        }
    }
    return TextCodec::Encode(text + QStringLiteral("\r\n"));
}
