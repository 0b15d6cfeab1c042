// Ordinary prose typed with the shipped database at vocabulary level 9, where every short form is
// used: no word typed in full ever expands, so what the editor shows is exactly what was typed.
#include "ProgramHarness.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// Prose on every Debian machine (the base-files package), and a text of everyday English of our own.
const QStringList ProseFiles = {QStringLiteral("/usr/share/common-licenses/GPL-3"),
                                QStringLiteral("/usr/share/common-licenses/Apache-2.0"),
                                QStringLiteral("/usr/share/common-licenses/MPL-2.0"),
                                QStringLiteral("/usr/share/common-licenses/CC0-1.0"),
                                QStringLiteral(ZADEDUZA_PROSE_DIR "/EverydayProse.txt")};

// The settings line of the shipped database with some fields (counted from 1) replaced.
QByteArray WithFields(const QByteArray& database, const std::map<int, QByteArray>& fields) {
    const qsizetype lineEnd = database.indexOf('\r');
    QList<QByteArray> line = database.left(lineEnd).split(' ');
    for (const auto& [field, value] : fields)
        line[field - 1] = value;
    return line.join(' ') + database.mid(lineEnd);
}

// The paragraphs of a text, each on one line with single spaces. The back-quote is left out: its key
// refuses an expansion and never leaves its character while the expander runs. So are letters that
// stand alone, other than the words "a" and "I": the database has one-letter short forms on purpose
// ("d" for "and", "w" for "with"), which no word typed in full is.
QStringList Paragraphs(const QString& text) {
    const QRegularExpression untyped(
        QStringLiteral("[^\\x20-\\x7e\\s]|`|(?<![A-Za-z'])[b-hj-zB-HJ-Z](?![A-Za-z])"));
    QStringList paragraphs;
    for (QString paragraph : text.split(QRegularExpression(QStringLiteral("\n\\s*\n")))) {
        paragraph.remove(untyped);
        paragraph = paragraph.simplified();
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph + u' ');
    }
    return paragraphs;
}

TEST(Prose, WordsTypedInFullNeverExpand) {
    ProgramHarness harness;
    harness.UseShippedFolder();
    // Level 9 uses every short form; capitals at sentence starts and both displays are off, so the
    // editor shows the keys as typed unless an expansion is typed.
    harness.WriteFile(QStringLiteral("DOrArure.dta"),
                      WithFields(harness.ReadFile(QStringLiteral("DOrArure.dta")),
                                 {{10, "0"}, {16, "90"}, {19, "2"}, {20, "0"}}));
    ASSERT_TRUE(harness.Start());

    int words = 0;
    for (const QString& path : ProseFiles) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const QString& paragraph : Paragraphs(QString::fromUtf8(file.readAll()))) {
            harness.Desktop.Application(harness.Editor).SetText({});
            harness.Type(paragraph);
            EXPECT_EQ(harness.EditorText().toStdString(), paragraph.toStdString());
            words += static_cast<int>(paragraph.count(u' '));
        }
    }
    EXPECT_GT(words, 10000);
}

} // namespace
