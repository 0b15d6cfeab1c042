// The shipped database against the rules it is made by: its size and letter groups, the form of
// every entry, no short form that is a word, short forms that keep their word's letters, the accented
// words where the missed-short-form check looks for them, and a new user's settings line.
#include "WordLists.h"

#include "platform/ProgramFolder.h"
#include "settings/SettingsLine.h"
#include "shortforms/DatabaseFile.h"
#include "shortforms/Marks.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// One line of a letter group, split at its first tab: the short form, then the stored text. Marker
// holds the stored text's last character when IsMarker accepts it, and is a null QChar otherwise.
struct Entry {
    QString ShortForm;
    QString Stored; // the stored expansion, without the marker
    QChar Marker;
};

std::vector<Entry> EntriesOf(const QString& group) {
    std::vector<Entry> entries;
    for (const QString& line : group.split(QStringLiteral("\r\n")).mid(1)) {
        const qsizetype tab = line.indexOf(u'\t');
        Entry entry{line.left(tab), line.mid(tab + 1), QChar()};
        // The isEmpty check comes first because calling back() on an empty string is not allowed.
        if (!entry.Stored.isEmpty() && IsMarker(entry.Stored.back())) {
            entry.Marker = entry.Stored.back();
            entry.Stored.chop(1);
        }
        entries.push_back(entry);
    }
    return entries;
}

// True when every letter of `form` stands in `word` in the same order.
bool KeepsLettersInOrder(const QString& form, const QString& word) {
    // Each search starts one past the previous match, so a repeated letter needs a second
    // occurrence. For "ppl" in "people", the letters are found at 0, 3 and 4, giving true. For
    // "pp" in "pal", the second search starts at 1 and fails.
    qsizetype at = 0;
    for (const QChar letter : form) {
        at = word.indexOf(letter, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// The database is loaded once for the whole suite into one static instance that every test reads.
class ShippedDatabaseRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Reads the program files from the folder named by ZADEDUZA_DATA_DIR.
        ProgramFolder folder{ZADEDUZA_DATA_DIR};
        const DatabaseFileOutcome loaded = LoadDatabase(folder, database);
        ASSERT_TRUE(loaded.Ok) << loaded.Error.toStdString();
    }

    static inline ShortFormDatabase database;
};

// Each of the LetterCount groups must hold at least 30 entries, and all groups together at least
// 26000.
TEST_F(ShippedDatabaseRules, HoldsOver26000ShortFormsInEveryLetterGroup) {
    std::size_t total = 0;
    for (int index = 0; index < LetterCount; ++index) {
        const std::size_t count = EntriesOf(database.LetterGroups[index]).size();
        // char('a' + index) names the failing group's letter in the message.
        EXPECT_GE(count, 30u) << "letter " << char('a' + index);
        total += count;
    }
    EXPECT_GE(total, 26000u);
}

TEST_F(ShippedDatabaseRules, EveryEntryHasTheStoredFormInOrder) {
    // A short form may hold only lower-case ASCII letters.
    const QRegularExpression shortFormLetters(QStringLiteral("^[a-z]+$"));
    for (int index = 0; index < LetterCount; ++index) {
        const QString& group = database.LetterGroups[index];
        // This is ASSERT rather than EXPECT because EntriesOf relies on the leading "\r\n". A
        // trailing "\r\n" would add an empty last entry.
        ASSERT_TRUE(group.startsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(group.endsWith(QStringLiteral("\r\n")));
        QString previous;
        for (const Entry& entry : EntriesOf(group)) {
            const std::string line = (entry.ShortForm + u'\t' + entry.Stored).toStdString();
            EXPECT_TRUE(shortFormLetters.match(entry.ShortForm).hasMatch()) << line;
            EXPECT_EQ(entry.ShortForm[0], QChar(u'a' + index)) << line;
            // previous starts empty, which sorts before any short form. Strict less-than rejects
            // duplicates and requires ascending QString order within the group.
            EXPECT_LT(previous, entry.ShortForm) << line;
            // Every stored text starts with its own short form. Different wording is reached
            // through backspace marks after it.
            EXPECT_TRUE(entry.Stored.startsWith(entry.ShortForm)) << line;
            // A stored text equal to its short form would expand to nothing new.
            EXPECT_NE(entry.Stored, entry.ShortForm) << line;
            for (const QChar character : {QChar(u'\r'), QChar(u'\n'), QChar(u'\t')})
                EXPECT_FALSE(entry.Stored.contains(character)) << line;
            // AddedMarker belongs only to entries the user adds, so the shipped data must not
            // carry it.
            EXPECT_NE(entry.Marker, AddedMarker)
                << "the user adds entries, the database ships none: " << line;
            // Short forms starting with "zz" are reserved for the pick list.
            EXPECT_FALSE(entry.ShortForm.startsWith(QStringLiteral("zz"))) << "no pick-list entry: " << line;
            previous = entry.ShortForm;
        }
    }
}

// Most short forms are checked against the avoid list that includes proper nouns and acronyms. A
// symbol short form is checked only against the list without them, because the dictionaries hold
// it only as a symbol or acronym.
TEST_F(ShippedDatabaseRules, NoShortFormIsAWordToAvoid) {
    const std::optional<QSet<QString>> avoid = WordLists::AvoidList();
    const std::optional<QSet<QString>> words = WordLists::AvoidList(false);
    ASSERT_TRUE(avoid.has_value() && words.has_value())
        << "the word lists of wamerican and wbritish are missing";
    // The size floor stops a partly installed list from making the check pass without testing
    // anything.
    ASSERT_GT(avoid->size(), 70000);
    const QSet<QString> symbols = WordLists::SymbolShortForms();
    EXPECT_LE(symbols.size(), 10) << "a hand-made symbol short form is an exception";
    for (const QString& group : database.LetterGroups)
        for (const Entry& entry : EntriesOf(group))
            EXPECT_FALSE((symbols.contains(entry.ShortForm) ? *words : *avoid).contains(entry.ShortForm))
                << entry.ShortForm.toStdString() << " is a word";
}

// Hand-made forms and known abbreviations are skipped. So are entries whose resolved expansion is
// not all letters. Each remaining short form must keep its letters in order within the lower-cased
// word and be strictly shorter than it, as "rmbr" is for "remember".
TEST_F(ShippedDatabaseRules, ShortFormsOfWordsBeginWithTheirFirstLetterAndKeepTheirLettersInOrder) {
    QSet<QString> handMade = WordLists::HandMadeShortForms();
    for (const auto& [abbreviation, meanings] : WordLists::Abbreviations())
        handMade.insert(abbreviation);
    const QRegularExpression word(QStringLiteral("^[A-Za-z]+$"));
    int words = 0;
    for (const QString& group : database.LetterGroups) {
        for (const Entry& entry : EntriesOf(group)) {
            const QString plain = ResolveBackspaces(entry.Stored);
            if (handMade.contains(entry.ShortForm) || !word.match(plain).hasMatch())
                continue;
            ++words;
            EXPECT_TRUE(KeepsLettersInOrder(entry.ShortForm, plain.toLower()))
                << entry.ShortForm.toStdString() << " for " << plain.toStdString();
            EXPECT_LT(entry.ShortForm.size(), plain.size()) << entry.ShortForm.toStdString();
        }
    }
    // The floor shows that the filters still leave most of the database under test.
    EXPECT_GE(words, 25000);
}

TEST_F(ShippedDatabaseRules, FrequentWordsHaveTheShorterShortForms) {
    const struct {
        const char16_t* ShortForm;
        const char* Expansion;
    } cases[] = {{u"wld", "would"},   {u"knw", "know"},      {u"tht", "that"},        {u"bck", "back"},
                 {u"abt", "about"},   {u"bcz", "because"},   {u"ppl", "people"},      {u"rly", "really"},
                 {u"thgh", "though"}, {u"rmbr", "remember"}, {u"infn", "information"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.ShortForm);
        // FindShortForm is given the typed text and its first letter. The typed letters, followed
        // by the match's Remainder with its backspace marks resolved, must spell the expected
        // word.
        const ShortFormMatch match = database.FindShortForm(typed, typed[0]);
        ASSERT_TRUE(match.Found()) << typed.toStdString();
        EXPECT_EQ(ResolveBackspaces(typed + match.Remainder), QLatin1String(c.Expansion));
    }
}

// An abbreviation with an entry must expand to one of its listed meanings. Those with no entry are
// left alone.
TEST_F(ShippedDatabaseRules, AKnownAbbreviationMeansOneOfItsMeaningsOrIsNoShortForm) {
    const std::map<QString, QStringList> table = WordLists::Abbreviations();
    ASSERT_GT(table.size(), 250u);
    int expanding = 0;
    for (const auto& [abbreviation, meanings] : table) {
        const ShortFormMatch match = database.FindShortForm(abbreviation, abbreviation[0]);
        if (!match.Found())
            continue;
        ++expanding;
        EXPECT_TRUE(meanings.contains(ResolveBackspaces(abbreviation + match.Remainder)))
            << abbreviation.toStdString() << " gives "
            << ResolveBackspaces(abbreviation + match.Remainder).toStdString();
    }
    // At least 60 abbreviations must expand. The five listed after this are typed as they stand,
    // so they must have no entry.
    EXPECT_GT(expanding, 60) << "the table's free abbreviations are short forms of their meanings";
    for (const char* typedAsItIs : {"btw", "lol", "km", "asap", "fyi"})
        EXPECT_FALSE(database.FindShortForm(QString::fromLatin1(typedAsItIs), QChar(typedAsItIs[0])).Found())
            << typedAsItIs;
}

TEST_F(ShippedDatabaseRules, AccentedWordsStandWhereTheMissedShortFormCheckLooks) {
    // The word typed without its accents, and the text searched for in its letter group: after a
    // Tab or a backspace mark, and followed by the entry's end.
    const struct {
        const char* Typed;
        const char16_t* Searched;
    } cases[] = {{"outre", u"outre¡é"},
                 {"cezanne", u"Cézanne"},
                 {"decollete", u"decol¡¡¡¡écolleté"},
                 {"deja", u"dej¡¡éjà vu"},
                 {"creme", u"creme¡¡¡ème de la crème"},
                 {"tete", u"tet¡¡ête-à-tête"},
                 {"guantanamo", u"Guantánamo Bay"},
                 {"email", u"em¡-mail"}};
    for (const auto& c : cases) {
        // Picks the group by the first letter of the unaccented typed word.
        const QString& group = database.Group(QChar(u'a' + (c.Typed[0] - 'a')));
        const QString searched = QString::fromUtf16(c.Searched);
        bool found = false;
        for (const QChar before : {QChar(u'\t'), BackspaceMark}) {
            const qsizetype at = group.indexOf(before + searched);
            // The 1 skips the Tab or backspace mark placed before the searched text. end is only
            // used when at >= 0.
            const qsizetype end = at + 1 + searched.size();
            // found accumulates over both prefix characters. The match must end at the group's
            // end, at the next line's '\r', or at a marker. That means the searched text is the
            // whole tail of an entry, not part of a longer word. end == group.size() is tested
            // before group[end] is read.
            found =
                found || (at >= 0 && (end == group.size() || group[end] == u'\r' || IsMarker(group[end])));
        }
        EXPECT_TRUE(found) << c.Typed;
    }
}

// All symbol short forms live in group x, so the letter passed is always 'x'.
TEST_F(ShippedDatabaseRules, SymbolShortFormsBeginWithXx) {
    const struct {
        const char16_t* ShortForm;
        const char16_t* Symbol;
    } cases[] = {{u"xxc", u"©"}, {u"xxe", u"€"}, {u"xxs", u"§"}, {u"xxtm", u"™"}, {u"xxm", u"—"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.ShortForm);
        const ShortFormMatch match = database.FindShortForm(typed, u'x');
        ASSERT_TRUE(match.Found()) << typed.toStdString();
        EXPECT_EQ(ResolveBackspaces(typed + match.Remainder), QString::fromUtf16(c.Symbol));
    }
}

TEST_F(ShippedDatabaseRules, ANewUserStartsWithTheExpanderOnAtLevelFour) {
    // Reads the settings line shipped inside the database, with an empty command line and default
    // screen values, as for a first run.
    const Settings settings = ReadSettings(database.SettingsLine, CommandLine{}, ScreenTwips{});
    EXPECT_TRUE(database.SettingsLine.endsWith(QLatin1String(EndMarker)));
    EXPECT_TRUE(settings.ExpanderEnabled);
    EXPECT_EQ(settings.VocabularyLevel, 4);
    EXPECT_TRUE(settings.ActivateUsedWords);
    EXPECT_TRUE(settings.DisplayPanelMode);
    EXPECT_TRUE(settings.AutoCaps);
}

} // namespace
