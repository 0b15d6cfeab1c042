/*
 * Tests the helpers that build recorded macro text. MacroBuffer::AppendStep merges repeated codes
 * and tidies Enter and Alt steps. EnterCode, PositionCode, Finished and Named produce or close off
 * parts of a recording. MacroKeyTables turns a virtual key, plain or with Shift, Ctrl or Alt, into
 * code text, using the US layout or a given key-scan function.
 */
#include "typing/MacroBuffer.h"
#include "typing/MacroKeyTables.h"

#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// A code equal to the one that ends the buffer raises that code's count digit, up to 9; a tenth
// {B1} starts a new code. Merging needs a whole trailing code, so "AB1x" and the "}B1}" ending are
// appended to instead. When Enter is merged, its {W4} is dropped.
TEST(MacroBuffer, StepsJoinTheBufferAsTheRecorderWritesThem) {
    const struct {
        const char* Name;
        QString Before;
        QString Code;
        QString After;
    } cases[] = {
        {"a key", "ab", "c", "abc"},
        {"a named key again", "x{B1}", "{B1}", "x{B2}"},
        {"up to nine", "{B8}", "{B1}", "{B9}"},
        {"the tenth starts again", "{B9}", "{B1}", "{B9}{B1}"},
        {"Enter again drops its pause", "x.{N1}", "{N1}{W4}", "x.{N2}"},
        {"another key", "{B2}", "{C1}", "{B2}{C1}"},
        {"characters that look like a code", "AB1x", "{B1}", "AB1x{B1}"},
        {"a code's tail", "{^c}B1}", "{B1}", "{^c}B1}{B1}"},
        {"two Enters keep one pause", "ab{N1}{W4}{N1}{W4}", "", "ab{N1}{W4}{N1}"},
        {"a key with the second Enter is dropped", "ab{N1}{W4}{N1}{W4}", "c", "ab{N1}{W4}{N1}"},
        {"Alt alone then Tab", "x{%+}{12}{%-}", "{T1}", "x{%+}{T1}{%-}"},
        {"Alt alone then a letter", "x{%+}{12}{%-}", "q", "x{%+}{%-}q"},
        {"Alt then a code", "x{%+}{%-}", "{R1}", "x{%+}{T1}{%-}{R1}"},
        {"a pass that saw nothing", "x{%+}{12}{%-}", "", "x{%+}{12}{%-}"},
    };
    for (const auto& c : cases) {
        QString buffer = c.Before;
        MacroBuffer::AppendStep(buffer, c.Code);
        EXPECT_EQ(buffer, c.After) << c.Name;
    }
}

TEST(MacroBuffer, EnterWaitsForAWindowUnlessItEndsAPhrase) {
    // EnterCode adds the {W4} wait unless the buffer is empty or ends with one of the listed
    // punctuation marks.
    EXPECT_EQ(MacroBuffer::EnterCode(QString()), QStringLiteral("{N1}"));
    EXPECT_EQ(MacroBuffer::EnterCode(QStringLiteral("ab")), QStringLiteral("{N1}{W4}"));
    for (const QChar end : QStringLiteral("}.,;:'\"?!)]-_`%")) {
        EXPECT_EQ(MacroBuffer::EnterCode(QStringLiteral("ab") + end), QStringLiteral("{N1}"))
            << int(end.unicode());
    }
}

TEST(MacroBuffer, PositionsAreTenthsHundredthsAndThousandthsOfTheScreen) {
    // 640/1280 is 0.500, giving digits 5, 0, 0, and 384/1024 is 0.375, giving 3, 7, 5. Tenths use
    // the capital axis letter, hundredths use the lower-case letter, and thousandths use 'a' for x
    // and 'z' for y.
    EXPECT_EQ(MacroBuffer::PositionCode(640, 1280, MacroBuffer::Axis::X), QStringLiteral("{X5}{x0}{a0}"));
    EXPECT_EQ(MacroBuffer::PositionCode(384, 1024, MacroBuffer::Axis::Y), QStringLiteral("{Y3}{y7}{z5}"));
    EXPECT_EQ(MacroBuffer::PositionCode(0, 1024, MacroBuffer::Axis::Y), QStringLiteral("{Y0}{y0}{z0}"));
}

TEST(MacroBuffer, StoppingAndNaming) {
    // Finished fills an empty Alt pair with {T1}, or replaces a bare {12}. Text without Alt is
    // returned unchanged.
    EXPECT_EQ(MacroBuffer::Finished(QStringLiteral("ab{%+}{%-}")), QStringLiteral("ab{%+}{T1}{%-}"));
    EXPECT_EQ(MacroBuffer::Finished(QStringLiteral("ab{%+}{12}{%-}")), QStringLiteral("ab{%+}{T1}{%-}"));
    EXPECT_EQ(MacroBuffer::Finished(QStringLiteral("ab")), QStringLiteral("ab"));
    EXPECT_EQ(MacroBuffer::Named(QStringLiteral("Test"), QStringLiteral("ab")),
              QStringLiteral("{'Test}{g1}ab"));
    // Named adds the {'name}{g1} header and strips '}' from the name so the header code stays
    // closed.
    EXPECT_EQ(MacroBuffer::Named(QStringLiteral("a}b"), QStringLiteral("x")), QStringLiteral("{'ab}{g1}x"));
}

// In the cases, Vk::A + 2 is the C key. Letters with Ctrl or Alt use the short {^c} or {%c} forms,
// while digits and the other keys are wrapped in a hold and release pair. Tab with Alt stays {T1},
// but with Ctrl it becomes {09}. Key 12 is written as {0C}. A Shift key alone gives empty text in
// every table.
TEST(MacroKeyTables, TheUsLayoutsCodes) {
    const MacroKeyTables tables;
    const struct {
        int Key;
        const char* Plain;
        const char* Shifted;
        const char* Ctrl;
        const char* Alt;
    } cases[] = {
        {Vk::A + 2, "c", "C", "{^c}", "{%c}"},
        {Vk::Digit0 + 1, "1", "!", "{^+}{31}{^-}", "{%+}{31}{%-}"},
        {Vk::Equals, "=", "+", "{^+}={^-}", "{%+}={%-}"},
        {Vk::Comma, ",", "<", "{^+},{^-}", "{%+},{%-}"},
        {Vk::Quote, "'", "\"", "{^+}'{^-}", "{%+}'{%-}"},
        {Vk::Back, "{B1}", "{++}{08}{+-}", "{^+}{08}{^-}", "{%+}{08}{%-}"},
        {Vk::Tab, "{T1}", "{++}{09}{+-}", "{^+}{09}{^-}", "{%+}{T1}{%-}"},
        {Vk::Snapshot, "{2C}", "{++}{2C}{+-}", "{^+}{2C}{^-}", "{%+}{2C}{%-}"},
        {12, "{0C}", "{++}{0C}{+-}", "{^+}{0C}{^-}", "{%+}{0C}{%-}"},
        {Vk::F8, "{77}", "{++}{77}{+-}", "{^+}{77}{^-}", "{%+}{77}{%-}"},
        {Vk::LeftShift, "", "", "", ""},
        {Vk::Space, " ", "{++}{20}{+-}", "{^+}{20}{^-}", "{%+}{20}{%-}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tables.Plain(c.Key), QString::fromUtf8(c.Plain)) << c.Key;
        EXPECT_EQ(tables.Shifted(c.Key), QString::fromUtf8(c.Shifted)) << c.Key;
        EXPECT_EQ(tables.WithCtrl(c.Key), QString::fromUtf8(c.Ctrl)) << c.Key;
        EXPECT_EQ(tables.WithAlt(c.Key), QString::fromUtf8(c.Alt)) << c.Key;
    }
}

TEST(MacroKeyTables, CharacterKeysFollowTheActiveLayout) {
    // A made-up layout: the semicolon key types "ö" and "Ö", the digit 2 key types "é" and "2".
    const MacroKeyTables tables([](QChar character) -> short {
        switch (character.unicode()) {
        case u'ö':
            return Vk::Semicolon;
        case u'Ö':
            return Vk::Semicolon | ShiftState::Shift;
        case u'é':
            return Vk::Digit0 + 2;
        case u'2':
            return (Vk::Digit0 + 2) | ShiftState::Shift;
        case u'@':
            return (Vk::Digit0 + 2) | ShiftState::Control | ShiftState::Alt;
        default:
            return character.isLetter() && character.unicode() < 128
                       ? short(character.toUpper().unicode() | (character.isUpper() ? ShiftState::Shift : 0))
                       : short(-1);
        }
    });
    EXPECT_EQ(tables.Plain(Vk::Semicolon), QStringLiteral("ö"));
    EXPECT_EQ(tables.Shifted(Vk::Semicolon), QStringLiteral("Ö"));
    // The layout's own character is wrapped in the Ctrl hold, rather than written in the short
    // letter form.
    EXPECT_EQ(tables.WithCtrl(Vk::Semicolon), QStringLiteral("{^+}ö{^-}"));
    EXPECT_EQ(tables.Plain(Vk::Digit0 + 2), QStringLiteral("é"));
    EXPECT_EQ(tables.Shifted(Vk::Digit0 + 2), QStringLiteral("2"));
    EXPECT_EQ(tables.Plain(Vk::A), QStringLiteral("a"));
    // A key the layout gives no character keeps the US one.
    EXPECT_EQ(tables.Plain(Vk::Period), QStringLiteral("."));
}

} // namespace
