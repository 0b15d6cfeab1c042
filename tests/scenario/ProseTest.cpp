// Prose typed in full with the shipped database: the real word capture sees every word as a writer
// types it (capitals, initials, acronyms, names, words before an apostrophe or in brackets), and
// hardly any of them may expand. The held-out part of the Brown corpus is text the database
// generator never read (tools/brown_corpus.py fetches and splits it; scripts/test.sh runs it). Its
// paragraphs are typed once each, every other one at level 4 and the rest at level 9 (some seven minutes
// of typing in all); tests/unit/data/HeldOutTextsTest.cpp looks up every word of it at both levels.
#include "ProgramHarness.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>

namespace {

// Prose on every Debian machine (the base-files package), and a text of everyday English of our own.
const QStringList LicenceProse = {QStringLiteral("/usr/share/common-licenses/GPL-3"),
                                  QStringLiteral("/usr/share/common-licenses/Apache-2.0"),
                                  QStringLiteral("/usr/share/common-licenses/MPL-2.0"),
                                  QStringLiteral("/usr/share/common-licenses/CC0-1.0"),
                                  QStringLiteral(ZADEDUZA_PROSE_DIR "/EverydayProse.txt")};
const QStringList BrownHeldOut = {QStringLiteral(ZADEDUZA_CORPUS_DIR "/heldout.txt")};

// The settings line of the shipped database with some fields (counted from 1) replaced.
QByteArray WithFields(const QByteArray& database, const std::map<int, QByteArray>& fields) {
    const qsizetype lineEnd = database.indexOf('\r');
    QList<QByteArray> line = database.left(lineEnd).split(' ');
    for (const auto& [field, value] : fields)
        line[field - 1] = value;
    return line.join(' ') + database.mid(lineEnd);
}

// The paragraphs of a text (separated by an empty line, or one a line), each on one line with single
// spaces. Characters a US keyboard does not type are left out, and so is the back-quote: its key
// refuses an expansion and never leaves its character while the expander runs.
QStringList Paragraphs(const QString& text, bool oneALine) {
    const QRegularExpression untyped(QStringLiteral("[^\\x20-\\x7e\\s]|`"));
    const QRegularExpression separator(oneALine ? QStringLiteral("\n") : QStringLiteral("\n\\s*\n"));
    QStringList paragraphs;
    for (QString paragraph : text.split(separator)) {
        paragraph.remove(untyped);
        paragraph = paragraph.simplified();
        if (!paragraph.isEmpty())
            paragraphs.append(paragraph + u' ');
    }
    return paragraphs;
}

// The first word where what the editor shows parts from what was typed, for the failure report.
QString FirstChangedWord(const QString& typed, const QString& shown) {
    const QStringList typedWords = typed.split(u' ');
    const QStringList shownWords = shown.split(u' ');
    for (qsizetype i = 0; i < typedWords.size() && i < shownWords.size(); ++i)
        if (typedWords[i] != shownWords[i])
            return typedWords[i] + QStringLiteral(" -> ") + shownWords[i];
    return shown.right(40);
}

struct ProseCase {
    const char* Name;
    const QStringList* Files;
    bool OneParagraphALine;
    QByteArray Level; // the settings field: ten times the vocabulary level
    double MostIn10000Words;
    int LeastWords;
    // Every paragraph, or every second one from the first (0) or the second (1).
    int EverySecondFrom = -1;
};

void PrintTo(const ProseCase& c, std::ostream* out) {
    *out << c.Name;
}

class ProseTypedInFull : public ::testing::TestWithParam<ProseCase> {};

TEST_P(ProseTypedInFull, HardlyEverExpands) {
    const ProseCase& c = GetParam();
    ProgramHarness harness;
    harness.UseShippedFolder();
    // Capitals at sentence starts and both displays are off, so the editor shows the keys as typed
    // unless an expansion is typed.
    harness.WriteFile(QStringLiteral("DOrArure.dta"),
                      WithFields(harness.ReadFile(QStringLiteral("DOrArure.dta")),
                                 {{10, "0"}, {16, c.Level}, {19, "2"}, {20, "0"}}));
    ASSERT_TRUE(harness.Start());

    int words = 0;
    QStringList expanded;
    for (const QString& path : *c.Files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly))
            << path.toStdString() << " is missing (python3 tools/brown_corpus.py makes the corpus's parts)";
        const QStringList paragraphs = Paragraphs(QString::fromUtf8(file.readAll()), c.OneParagraphALine);
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (c.EverySecondFrom >= 0 && i % 2 != c.EverySecondFrom)
                continue;
            const QString& paragraph = paragraphs[i];
            harness.Desktop.Application(harness.Editor).SetText({});
            const int before = harness.App->Counters.ExpansionCount;
            harness.Type(paragraph);
            const QString shown = harness.EditorText();
            if (harness.App->Counters.ExpansionCount != before || shown != paragraph)
                expanded.append(FirstChangedWord(paragraph, shown));
            words += static_cast<int>(paragraph.count(u' '));
        }
    }
    std::printf("%lld of %d words expanded: %s\n", static_cast<long long>(expanded.size()), words,
                qPrintable(expanded.join(u'|')));
    EXPECT_GE(words, c.LeastWords);
    EXPECT_LE(expanded.size(), c.MostIn10000Words * words / 10000.0)
        << expanded.size() << " of " << words << " words expanded: " << expanded.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ShippedDatabase, ProseTypedInFull,
    ::testing::Values(
        ProseCase{"LicencesAtLevel9", &LicenceProse, false, "90", 0.0, 10000},
        ProseCase{"BrownHeldOutEveryOtherParagraphAtShippedLevel4", &BrownHeldOut, true, "40", 1.0, 90000, 0},
        ProseCase{"BrownHeldOutTheOtherParagraphsAtLevel9", &BrownHeldOut, true, "90", 1.0, 90000, 1}),
    [](const ::testing::TestParamInfo<ProseCase>& info) { return std::string(info.param.Name); });

} // namespace
