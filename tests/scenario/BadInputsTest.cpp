// Bad and huge files in the program folder: the program starts (or refuses with a message saying
// why), never crashes, and leaves the user's files exactly as they were.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "shortforms/DatabaseFile.h"
#include "ui/Appearance.h"
#include "ui/TipsFile.h"
#include "ui/frmTip.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// The database file, which the test always writes first, so a case whose File is this name
// replaces it.
const QString DatabaseName = QStringLiteral("DOrArure.dta");
const QString ClipName = QStringLiteral("VEVadar.dta");
const QString DictionaryName = QStringLiteral("DAZora.txt");

// Vocabulary level 9: every short form expands.
QByteArray Settings() {
    return FixtureSettingsLine({{16, "90"}});
}

// Holds the one short form "ab" for "about", which ExpandsAbout types.
QByteArray PlainDatabase() {
    return FixtureDatabase(Settings(), {{"ab", "about", ""}});
}

// 100,000 short forms: "a00000" ... spread over the letters.
QByteArray ManyShortForms(int count) {
    // "ab" comes first so that ExpandsAbout still has a short form to use; reserve makes room for
    // it plus count generated entries.
    std::vector<FixtureEntry> entries{{"ab", "about", ""}};
    entries.reserve(count + 1);
    for (int index = 0; index < count; ++index) {
        // The letter cycles with index % 26, and the number is padded to six digits: index 99986
        // gives 99986 % 26 = 16, so "q099986".
        const QChar letter(u'a' + index % 26);
        entries.push_back({letter + QString::number(index).rightJustified(6, u'0'),
                           QStringLiteral("expansion number %1").arg(index), ""});
    }
    return FixtureDatabase(Settings(), entries);
}

// About 50 MB: a thousand long expansions in each group.
QByteArray FiftyMegabytes() {
    // Each record is 2 + 1 + 6 + 1 + 1900 = 1910 bytes, and 26 × 1000 of them come to 49,660,000
    // bytes.
    QByteArray text = Settings();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        for (int index = 0; index < 1000; ++index) {
            text += QByteArray("\r\n") + letter + QByteArray::number(100000 + index) + '\t' +
                    QByteArray(1900, letter);
        }
        // "ab" is added once, after the 'a' group, so the huge file still holds the short form
        // ExpandsAbout types.
        if (letter == 'a') {
            text += "\r\nab\tab\xA1\xA1"
                    "about";
        }
    }
    return text + "\r\n";
}

struct BadInputCase {
    const char* Name;
    QString File;
    std::function<QByteArray()> Bytes;
    // What Start must return: whether the program starts or refuses.
    bool Starts;
    const char* Message; // part of the message shown; none when empty
    // Runs only when the program started; it may be empty.
    std::function<void(ProgramHarness&)> Check;
    qint64 GrowTo = 0; // the file is then made this long (zeros, a sparse file)
};

// A failing row shows its name.
void PrintTo(const BadInputCase& row, std::ostream* out) {
    *out << row.Name;
}

void ExpandsAbout(ProgramHarness& harness) {
    harness.Type(QStringLiteral("ab "));
    EXPECT_EQ(harness.EditorText(), QStringLiteral("about "));
}

void NoDictionary(ProgramHarness& harness) {
    EXPECT_FALSE(harness.App->Dictionary.DictionaryAvailable);
}

class BadInput : public ::testing::TestWithParam<BadInputCase> {};

// Every case starts with the same plain database, then writes the case's file over whatever has
// the same name.
TEST_P(BadInput, StartsOrSaysWhyAndKeepsTheFile) {
    const BadInputCase& c = GetParam();
    ProgramHarness harness;
    harness.WriteFile(DatabaseName, PlainDatabase());
    const QByteArray bytes = c.Bytes();
    harness.WriteFile(c.File, bytes);
    const QString path = harness.FolderPath() + u'/' + c.File;
    // The file is resized after it is written, so it is the case's bytes followed by zeros up to
    // GrowTo.
    if (c.GrowTo > 0) {
        ASSERT_TRUE(QFile::resize(path, c.GrowTo));
    }

    ASSERT_EQ(harness.Start(), c.Starts);
    // Starting leaves the file as it was, or sets it aside unchanged. (What the user then does may
    // change the database, and closing saves it.)
    if (c.GrowTo > 0) {
        // A grown file is checked by size only, and it must keep its exact length.
        EXPECT_EQ(QFileInfo(path).size(), c.GrowTo);
    } else if (QFileInfo::exists(path + QStringLiteral(".bad"))) {
        EXPECT_TRUE(harness.ReadFile(c.File + QStringLiteral(".bad")) == bytes)
            << "the file set aside was changed";
    } else {
        EXPECT_TRUE(harness.ReadFile(c.File) == bytes) << "the file was changed";
    }
    const auto& log = harness.Desktop.Questions().Log();
    // An empty Message means no question may be shown at all; otherwise exactly one, and it must
    // contain Message.
    if (c.Message[0] != '\0') {
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].Prompt.contains(QString::fromUtf8(c.Message))) << log[0].Prompt.toStdString();
    } else {
        // The streamed message is only built when the expectation fails, so front() is then called
        // on a log that isn't empty.
        EXPECT_TRUE(log.empty()) << log.front().Prompt.toStdString();
    }
    if (c.Starts) {
        if (c.Check) {
            c.Check(harness);
        }
        // Closing may save the database; the second start must then read what was saved without
        // asking anything new.
        harness.CloseMainWindow();
        // Whatever closing wrote, the next start takes it without a word.
        const std::size_t asked = log.size();
        ASSERT_TRUE(harness.Start());
        EXPECT_EQ(harness.Desktop.Questions().Log().size(), asked);
    } else if (c.GrowTo > 0) {
        EXPECT_EQ(QFileInfo(path).size(), c.GrowTo);
    } else {
        EXPECT_TRUE(harness.ReadFile(c.File) == bytes) << "the refused file was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    ::testing::Values(
        BadInputCase{"HundredThousandShortForms", DatabaseName, [] { return ManyShortForms(100000); }, true,
                     "",
                     [](ProgramHarness& harness) {
                         // "q099986" is the entry that index 99986 produces, near the end of the
                         // 100,000.
                         EXPECT_TRUE(harness.App->Database.FindShortForm(u"q099986", u'q').Found());
                         ExpandsAbout(harness);
                     }},
        BadInputCase{"FiftyMegabytes", DatabaseName, FiftyMegabytes, true, "", ExpandsAbout},
        BadInputCase{"ControlCharacters",
                     DatabaseName,
                     [] {
                         QByteArray text = PlainDatabase();
                         // The length of 11 is needed because of the zero byte inside the string.
                         const QByteArray controls("ab\x01\x02\x1B\x7F"
                                                   "out\0x",
                                                   11);
                         text.replace("\tab\xA1\xA1"
                                      "about",
                                      "\tab\xA1\xA1" + controls);
                         // Also puts two control bytes at offset 10, inside the settings line.
                         return text.insert(10, "\x07\x0C");
                     },
                     true,
                     "",
                     {}},
        BadInputCase{"SettingsFieldsOutOfRange", DatabaseName,
                     [] {
                         // A settings line whose fields are out of range or not numbers; the
                         // program must still start and expand "ab".
                         return FixtureDatabase(
                             "-99999 99999999 x 1e400 -1 -32769 99999 -5 -1 9 999 -9 77 77 7 "
                             "90 7 7 7 7 -1 abc 1 99 Owner -- 00 ZadeduzaLinuxEnd1",
                             {{"ab", "about", ""}});
                     },
                     true, "", ExpandsAbout},
        BadInputCase{"BeyondTheSizeLimit",
                     DatabaseName,
                     PlainDatabase,
                     false,
                     "more than the 64 MB",
                     {},
                     MaxDatabaseBytes + 1},
        BadInputCase{"OneMegabyteClip", ClipName,
                     [] { return "Clips::" + QByteArray(1 << 20, 'x') + "|#|short|#|\r\n"; }, true, "",
                     [](ProgramHarness& harness) {
                         // The file holds two clips: one of 1 << 20 = 1,048,576 characters, and
                         // "short".
                         ASSERT_EQ(harness.App->Clips.Count(), 2);
                         EXPECT_EQ(harness.App->Clips.Clips()[0].size(), 1 << 20);
                         ExpandsAbout(harness);
                     }},
        BadInputCase{"BinaryClipFile", ClipName,
                     [] {
                         // 70,000 bytes in a fixed pattern; the program keeps the file aside with
                         // a message and starts with no clips.
                         QByteArray bytes;
                         for (int index = 0; index < 70000; ++index) {
                             bytes += static_cast<char>((index * 7919) % 256);
                         }
                         return bytes;
                     },
                     true, "It has been kept as",
                     [](ProgramHarness& harness) {
                         EXPECT_EQ(harness.App->Clips.Count(), 0);
                         ExpandsAbout(harness);
                     }},
        BadInputCase{"TipsFileWithoutTips", TipsFile::FileName,
                     [] { return QByteArray("7\r\nThese lines hold no numbered tip.\r\n"); }, true, "",
                     [](ProgramHarness& harness) {
                         // The tip window shows an empty tip, and closing it writes nothing.
                         harness.App->Looks().ShowTip();
                         // The tips file has no numbered tip, so the tip window's label is empty.
                         frmTip& tip = harness.App->Looks().TipWindow();
                         EXPECT_EQ(tip.lblTip->text(), QString());
                         // OK must not rewrite the tips file; its bytes are compared right after.
                         tip.cmdOK->click();
                         harness.RunPasses(1);
                         EXPECT_EQ(harness.ReadFile(TipsFile::FileName),
                                   QByteArray("7\r\nThese lines hold no numbered tip.\r\n"));
                         ExpandsAbout(harness);
                     }},
        BadInputCase{"DictionaryThatDoesNotExist", DictionaryName,
                     [] { return QByteArray("/usr/bin/no-such-dictionary\r\nArtha\r\n{^v}\r\n"); }, true, "",
                     NoDictionary},
        BadInputCase{"DictionaryThatCannotRun", DictionaryName,
                     // A regular file that no one may run.
                     [] { return QByteArray("/proc/self/status\r\nArtha\r\n{^v}\r\n"); }, true, "",
                     NoDictionary}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.Name); });

} // namespace
