/*
 * Tests of the text marks. ResolveBackspaces applies the backspace marks. ReplaceMarks replaces
 * each copy of a mark string and, for the back-quote only, evaluates a "~...~" code after it.
 * EvaluateMarkCode turns a single code into text. The fixed Moment makes date codes give known
 * text.
 */
#include "shortforms/Marks.h"

#include <gtest/gtest.h>

namespace {

// 5 March 2024 at 14:07:09, which "dt:" codes below format as "2024", "March 5, 2024" and "2:07
// PM".
const QDateTime Moment(QDate(2024, 3, 5), QTime(14, 7, 9));

TEST(ResolveBackspaces, EachMarkErasesItselfAndTheCharacterBeforeIt) {
    const struct {
        QString Text;
        QString Expected;
    } cases[] = {
        {"abt\u00A1\u00A1\u00A1about", "about"},
        {"dej\u00A1\u00A1\u00E9j\u00E0 vu", "d\u00E9j\u00E0 vu"},
        {"\u00A1abc", "abc"},          // nothing before the mark: the mark alone goes
        {"a\u00A1\u00A1\u00A1b", "b"}, // more marks than characters
        {"plain", "plain"},
        {"", ""},
        {"x\U0001F600\u00A1y", "xy"}, // a character outside the 16-bit range is erased whole
    };
    // In "abt¡¡¡about" the three marks erase t, b and a, leaving "about". The emoji case takes two
    // UTF-16 units, yet its one mark erases both.
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveBackspaces(c.Text), c.Expected) << c.Text.toStdString();
    }
}

TEST(ReplaceMarks, ReplacesEveryOccurrence) {
    const struct {
        QString Text;
        QString Mark;
        QString Replacement;
        MarkMode Mode;
        QString Expected;
    } cases[] = {
        {"Dear Sir,`Thanks", "`", "\r", MarkMode::Typing, "Dear Sir,\rThanks"},
        {"a``b`", "`", "\r\n\t", MarkMode::Display, "a\r\n\t\r\n\tb\r\n\t"},
        {"col///col///", "///", "\t", MarkMode::Typing, "col\tcol\t"},
        {"a\u00B7b\u00B7", "\u00B7", "", MarkMode::Typing, "ab"},
        {"``", "`", "", MarkMode::Typing, ""},          // adjacent marks all go
        {"aaa", "a", "aa", MarkMode::Typing, "aaaaaa"}, // the inserted value is not searched again
        {"no marks", "`", "\r", MarkMode::Typing, "no marks"},
        {"Today `~dt:yyyy~!", "`", "\r", MarkMode::Typing, "Today 2024!"},
        {"Sent `~dt:mmmm d, yyyy~`Bye", "`", "\r", MarkMode::Typing, "Sent March 5, 2024\rBye"},
        {"x `~abc~ y", "`", "\r", MarkMode::Typing, "x abc y"},  // another code types its own text
        {"x `~abc~ y", "`", "`", MarkMode::Display, "x # y"},    // and shows as "#"
        {"open `~abc", "`", "\r", MarkMode::Typing, "open abc"}, // no closing "~": an empty code
        {"open `~abc", "`", "\r", MarkMode::Display, "open #abc"},
        {"///`~abc~", "///", "\t", MarkMode::Typing, "\t`~abc~"}, // codes belong to the back-quote only
    };
    // For "Sent `~dt:mmmm d, yyyy~`Bye" the first back-quote opens a date code that becomes "March
    // 5, 2024", and the second back-quote becomes CR.
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceMarks(c.Text, c.Mark, c.Replacement, c.Mode, false, Moment), c.Expected)
            << c.Text.toStdString();
    }
}

TEST(ReplaceMarks, LowerCasesTheWholeResultWhenAsked) {
    // Lower-casing comes after the replacing, so the "March" made by the date code is lowered to
    // "march" as well.
    EXPECT_EQ(ReplaceMarks("Dear SIR`~dt:mmmm~", "`", "\r", MarkMode::Typing, true, Moment), "dear sirmarch");
    EXPECT_EQ(ReplaceMarks("No Marks", "`", "\r", MarkMode::Display, true, Moment), "no marks");
    EXPECT_EQ(ReplaceMarks("No Marks", "`", "\r", MarkMode::Display, false, Moment), "No Marks");
}

TEST(EvaluateMarkCode, DateCodesFormatTheMomentOtherCodesDependOnTheMode) {
    EXPECT_EQ(EvaluateMarkCode("dt:yyyy", MarkMode::Display, Moment), "2024");
    EXPECT_EQ(EvaluateMarkCode("dt:h:mm ampm", MarkMode::Typing, Moment), "2:07 PM");
    EXPECT_EQ(EvaluateMarkCode("abc", MarkMode::Typing, Moment), "abc");
    EXPECT_EQ(EvaluateMarkCode("abc", MarkMode::Display, Moment), "#");
    EXPECT_EQ(EvaluateMarkCode("", MarkMode::Display, Moment), "#");
    // "DT:" is not taken as a date code, so in typing mode the code types its own text.
    EXPECT_EQ(EvaluateMarkCode("DT:yyyy", MarkMode::Typing, Moment), "DT:yyyy");
}

TEST(EvaluateMarkCode, UsesTheCurrentYearByDefault) {
    EXPECT_EQ(ReplaceMarks("`~dt:yyyy~", "`", "\r", MarkMode::Typing, false),
              QString::number(QDate::currentDate().year()));
}

} // namespace
