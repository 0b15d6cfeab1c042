// The missed-short-form check: words and phrases typed in full, what the user is told, and what
// becomes activated.
#include "shortforms/DatabaseTestText.h"

#include "expander/ActivatedList.h"
#include "expander/MissedShortForm.h"
#include "shortforms/ShortFormDatabase.h"

#include <gtest/gtest.h>

namespace {

const QStringList Entries = EveryLetter({
    "ab\tabout",
    "abdt\tabdt¡¡¡¡about the\u00B7",
    "bc\tbecause",
    "cf\tcafe¡é",
    "cs\tcs¡¡cest¡¡¡'est la vie",
    "dnt\tdont¡'t",
    "frx\tfrx¡¡¡frankly\u00B0",
    "th\tthey",
    "tm\ttme¡¡¡the",
    "ty\tthank you",
    "tyv\tthank you very much",
});

// PhraseWord is the word typed before, and LastWordEnd is the character that ended the typed word.
// Activate permits activating entries beyond Level. Message and Activated are the expected
// outputs.
struct MissedCase {
    const char* Name;
    const char* Typed;
    const char* PhraseWord;
    const char* LastWordEnd;
    int Level;
    bool Activate;
    const char* Message;
    const char* Activated; // the lines for the run's list
};

// Makes gtest print the case's name rather than the struct's bytes.
void PrintTo(const MissedCase& c, std::ostream* out) {
    *out << c.Name;
}

class MissedShortForm : public ::testing::TestWithParam<MissedCase> {};

TEST_P(MissedShortForm, TellsAndActivates) {
    const MissedCase& c = GetParam();
    ShortFormDatabase database = LoadedDatabase(Entries);
    const QString typed = QString::fromUtf8(c.Typed);
    const MissedShortFormResult result =
        CheckMissedShortForm(database,
                             {QString::fromUtf8(c.PhraseWord), typed, QString::fromUtf8(c.LastWordEnd),
                              typed.isEmpty() ? QChar(u'a') : typed.front(), c.Level, c.Activate},
                             {});
    EXPECT_EQ(result.Message.toStdString(), c.Message);
    EXPECT_EQ(result.ActivatedLines.toStdString(), c.Activated);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissedShortForm,
    ::testing::Values(
        MissedCase{"UsableWordIsMissed", "about", "", " ", 2, true, "Missed short form:\r\n\r\nab\tabout",
                   ""},
        MissedCase{"BeyondTheLevelIsActivated", "about", "", " ", 1, true,
                   "Short form activated:\r\n\r\nab\tabout", "ab\tabout"},
        MissedCase{"BeyondTheLevelWithoutActivationSaysNothing", "about", "", " ", 1, false, "", ""},
        MissedCase{"OnlyTheBeginningOfAnExpansionIsNotReported", "thank", "", " ", 9, true, "", ""},
        MissedCase{"LaterEntryWithTheWholeWordCounts", "the", "", " ", 9, true,
                   "Missed short form:\r\n\r\ntm\tthe", ""},
        MissedCase{"ForeignWordFoundWithItsAccent", "cafe", "", " ", 1, true,
                   "Short form activated:\r\n\r\ncf\tcafé", "cf\tcafé"},
        MissedCase{"MarkedEntryIsMissedAtAnyLevel", "frankly", "", " ", 0, true,
                   "Missed short form:\r\n\r\nfrx\tfrankly\u00B0", ""},
        MissedCase{"UsablePhraseSaysNothing", "you", "thank", " ", 9, true, "", ""},
        MissedCase{"UnusablePhraseIsActivatedWithTheLongerOne", "you", "thank", " ", 1, true,
                   "Short forms activated:\r\n\r\nty\tthank you\r\ntyv\tthank you very much",
                   "ty\tthank you\r\ntyv\tthank you very much"},
        MissedCase{"ContractionFromTheWordBefore", "t", "don", "'", 1, true,
                   "Short form activated:\r\n\r\ndnt\tdon't", "dnt\tdon't"},
        MissedCase{"UnknownWord", "zebra", "", " ", 9, true, "", ""}));

TEST(MissedShortFormMarks, ActivationsGoAtTheEntriesEnds) {
    ShortFormDatabase database = LoadedDatabase(Entries);
    const MissedShortFormResult result = CheckMissedShortForm(
        database, {QStringLiteral("thank"), QStringLiteral("you"), QStringLiteral(" "), u'y', 1, true},
        QStringLiteral("ab\tabout\r\n"));
    for (const auto& mark : result.Activations) {
        database.MarkActivated(mark.Letter, mark.Position);
    }
    EXPECT_TRUE(database.Group(u't').contains(
        QStringLiteral("\r\nty\tthank you\u00B7\r\ntyv\tthank you very much\u00B7")));
    EXPECT_TRUE(result.Message.endsWith(
        QStringLiteral("\r\n\r\n\r\nAlso activated this session:\r\n\r\nab\tabout\r\n")));
}

// The phrase word is the first word of the expansion when the expansion starts with the word typed
// before. Otherwise it is that typed word. A hyphen also ends the word, so "well-known" gives
// "well".
TEST(MissedShortFormPhrase, PhraseWordIsTheWordBeforeOrItsExpansion) {
    EXPECT_EQ(PhraseWordOf(QStringLiteral("about the"), QStringLiteral("ab")), QStringLiteral("about"));
    EXPECT_EQ(PhraseWordOf(QStringLiteral("about"), QStringLiteral("thank")), QStringLiteral("thank"));
    EXPECT_EQ(PhraseWordOf(QStringLiteral("well-known"), QStringLiteral("we")), QStringLiteral("well"));
}

// After 20 additions, the newest line comes first and only MostLines remain. With fifteen lines,
// s20 down to s6 are kept, and the text ends with "\r\n".
TEST(ActivatedList, KeepsTheFifteenNewestLines) {
    ActivatedList list;
    for (int i = 1; i <= 20; ++i) {
        list.Add(QStringLiteral("s%1\tshort%1").arg(i));
    }
    const QStringList lines = list.Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), ActivatedList::MostLines);
    EXPECT_EQ(lines.front(), QStringLiteral("s20\tshort20"));
    EXPECT_EQ(lines.back(), QStringLiteral("s6\tshort6"));
    EXPECT_TRUE(list.Text().endsWith(QStringLiteral("\r\n")));
}

// Thirty additions of two lines each still leave exactly MostLines line breaks.
TEST(ActivatedList, TwoLineAdditionsDoNotMakeItGrow) {
    ActivatedList list;
    for (int i = 0; i < 30; ++i) {
        list.Add(QStringLiteral("a\tone\r\nb\ttwo"));
    }
    EXPECT_EQ(list.Text().count(QStringLiteral("\r\n")), ActivatedList::MostLines);
}

} // namespace
