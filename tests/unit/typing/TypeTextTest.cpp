/*
 * Checks what KeystrokeOutput::TypeText makes the simulated editor show. A table of cases each
 * sets the editor's text, types one string and compares the result. Fixture tests cover erasing
 * ahead of the caret, the CalcSheet kind, and which keys stay down or read as pressed afterwards.
 */
#include "TypingFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TypingCase {
    const char* Name;
    QString Before; // the editor's text, caret at its end
    QString Typed;
    QString Shows;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const TypingCase& typingCase, std::ostream* out) {
    *out << typingCase.Name;
}

class TypeTextShows : public TypingFixture, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypeTextShows, TheTextTheTargetShowsAfterwards) {
    const TypingCase& typingCase = GetParam();
    Target().SetText(typingCase.Before);
    Output.TypeText(typingCase.Typed);
    EXPECT_EQ(Target().Text(), typingCase.Shows);
}

// Twelve characters, so ten backspaces with count A leave ab.
const QString Twelve = QStringLiteral("abcdefghijkl");

// Each case's Name becomes its test name, so names must be unique and made only of letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypeTextShows,
    ::testing::Values(TypingCase{"Punctuation", "", u"Hello, World! 123 ;'[]\"{}"_s,
                                 u"Hello, World! 123 ;'[]\"{}"_s},
                      TypingCase{"ShiftedSymbols", "", u"~!@#$%^&*()_+|:<>?"_s, u"~!@#$%^&*()_+|:<>?"_s},
                      TypingCase{"BackspaceCode", "", u"abc{B1}d"_s, u"abd"_s},
                      TypingCase{"ThreeBackspaces", Twelve, u"{B3}"_s, u"abcdefghi"_s},
                      TypingCase{"TenBackspaces", Twelve, u"{BA}"_s, u"ab"_s},
                      TypingCase{"LowerCaseNamedKeyAndCount", Twelve, u"{ba}"_s, u"ab"_s},
                      TypingCase{"NoBackspace", Twelve, u"{B0}"_s, Twelve},
                      TypingCase{"NegativeCountPressesNothing", Twelve, u"{B!}"_s, Twelve},
                      TypingCase{"SelectAll", u"old"_s, u"{^a}new"_s, u"new"_s},
                      TypingCase{"CtrlAloneWithUpperCaseA", u"old"_s, u"{^A}x"_s, u"oldx"_s},
                      TypingCase{"CtrlDelete", u"one two three"_s, u"{H1}{^C}"_s, u"two three"_s},
                      TypingCase{"CtrlRight", u"one two three"_s, u"{H1}{^R}X"_s, u"one Xtwo three"_s},
                      TypingCase{"ShiftEndSelects", u"abc"_s, u"{H1}{+E}x"_s, u"x"_s},
                      TypingCase{"BracketsAndLeft", "", u"[]{L1}x"_s, u"[x]"_s},
                      TypingCase{"SpaceFirstTapsNamedKey", "", u"a{ N}b"_s, u"a\nb"_s},
                      TypingCase{"CtrlHeldAroundTypedText", u"old"_s, u"{^+}a{^-}x"_s, u"x"_s},
                      TypingCase{"ShiftHeldAroundTypedText", "", u"{++}ab{+-}c"_s, u"ABc"_s},
                      TypingCase{"HexCapsLockTwice", "", u"{14}abc{14}d"_s, u"ABCd"_s},
                      TypingCase{"CarriageReturnLineFeedIsOneEnter", "", u"a\r\nb"_s, u"a\nb"_s},
                      TypingCase{"LoneLineFeedIsNothing", "", u"a\nb"_s, u"ab"_s},
                      TypingCase{"TabAndBackspaceCharacters", "", u"a\tbc\bd"_s, u"a\tbd"_s},
                      TypingCase{"CharacterOneFortyFourIsThreeSpaces", "",
                                 QStringLiteral("a") + QChar(0x90) + u"b"_s, u"a   b"_s},
                      TypingCase{"Comment", "", u"a{'note}b"_s, u"ab"_s},
                      TypingCase{"CommentToTheEnd", "", u"a{'never closed"_s, u"a"_s},
                      TypingCase{"ShortCommentTypedLiterally", "", u"{'}"_s, u"{'}"_s},
                      TypingCase{"BraceNearTheEnd", "", u"x{ab"_s, u"x{ab"_s},
                      TypingCase{"FourthCharacterNotBrace", "", u"{xyz}"_s, u"{xyz}"_s},
                      TypingCase{"LiteralBraceBeforeCode", u"a"_s, u"{{B1}"_s, u"a"_s},
                      TypingCase{"UnknownFirstCharacterTypesNothing", u"a"_s, u"{K3}b"_s, u"ab"_s},
                      TypingCase{"SequentialPrint", "", u"{Zp}{Z2}{Zp}"_s, u"000102"_s}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.Name); });

// Text shown after the caret: the old is erased, the new typed, and the caret goes back before it.
TEST_F(TypingFixture, TextAfterTheCaretReplacesWhatStoodThere) {
    Target().SetText(u"abcxyz"_s);
    Target().Select(3, 3);
    // Caret at 3 in abcxyz: def is typed, the two characters ahead of it (x and y) are erased and
    // the caret steps back 3. This gives abcdefz with the caret back at 3.
    Output.TypeText(u"def"_s, {.EraseAhead = 2, .StepsBack = 3});
    EXPECT_EQ(Target().Text(), u"abcdefz"_s);
    EXPECT_EQ(Target().Caret(), 3);
}

// As a CalcSheet text, {B1} is typed as its own characters, while the {'note} comment is still
// dropped.
TEST_F(TypingFixture, CalcSheetTypesBraceGroupsButDropsComments) {
    Output.TypeText(u"x{B1}{'note}y"_s, KeystrokeOutput::TextKind::CalcSheet);
    EXPECT_EQ(Target().Text(), u"x{B1}y"_s);
}

// The texts are typed one after another without a reset. After each one no key or button may be
// down, including texts that hold a modifier and then type or let it up.
TEST_F(TypingFixture, NoModifierStaysDownAfterTextsThatHoldNone) {
    const QString texts[] = {u"ABC"_s,   u"{^c}"_s,     u"{!x}"_s,     u"{?d}"_s,    u"{\\a}"_s, u"{+E}"_s,
                             u"{@ }"_s,  u"{# }"_s,     u"{^-}"_s,     u"{%f}"_s,    u"{!+}"_s,  u"{10}"_s,
                             u"{11}A"_s, u"{^+}{^-}"_s, u"{^+}{^c}"_s, u"{++}{Zp}"_s};
    for (const QString& text : texts) {
        Output.TypeText(text);
        EXPECT_EQ(KeysDown(), std::set<int>{}) << text.toStdString();
    }
}

// A modifier held with + stays down across TypeText calls until its own - code, and letting Ctrl
// up leaves Alt down.
TEST_F(TypingFixture, ModifierHeldOnPurposeStaysDownUntilLetUp) {
    Output.TypeText(u"{^+}"_s);
    EXPECT_TRUE(Desktop.IsDown(Vk::Control));
    Output.TypeText(u"{%+}{^-}"_s);
    EXPECT_FALSE(Desktop.IsDown(Vk::Control));
    EXPECT_TRUE(Desktop.IsDown(Vk::Menu));
    Output.TypeText(u"{%-}"_s);
    EXPECT_EQ(KeysDown(), std::set<int>{});
}

TEST_F(TypingFixture, TheProgramsKeysReadAsNotPressedAfterwards) {
    // {!v} pastes, so the clipboard gets text first; the assertion below makes sure the check
    // covers Shift, Ctrl and V.
    Desktop.Clipboard().SetText(u"mine"_s);
    Output.TypeText(u"Hello, World! {B1}{^a}{N1}{+E}{!v}\u00e9{2C}{ N}\tz"_s);
    const std::set<int> pressed = KeysPressedByProgram();
    ASSERT_TRUE(pressed.contains(Vk::Shift) && pressed.contains(Vk::Control) && pressed.contains('V'));
    for (const int key : pressed) {
        EXPECT_EQ(Desktop.Platform().GetAsyncKeyState(key), 0) << "key " << key;
    }
}

TEST_F(TypingFixture, ALetterTheUserPressedMeanwhileIsKeptForTheNextPass) {
    // The user's tap of Q before typing stays reported by GetAsyncKeyState as 1, even though the
    // program types q itself.
    Desktop.Tap('Q');
    Output.TypeText(u"q"_s);
    EXPECT_EQ(Desktop.Platform().GetAsyncKeyState('Q'), 1);
}

TEST_F(TypingFixture, TypingReleasesTheUsersShiftFirst) {
    // The user's held Shift does not turn ab into capitals, and Shift is up after typing.
    Desktop.Press(Vk::Shift);
    Output.TypeText(u"ab"_s);
    EXPECT_EQ(Target().Text(), u"ab"_s);
    EXPECT_FALSE(Desktop.IsDown(Vk::Shift));
}

} // namespace
