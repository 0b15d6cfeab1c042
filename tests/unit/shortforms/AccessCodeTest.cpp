// The access code's derivation and the prompt that asks for it, on the simulated desktop.
#include "shortforms/AccessCode.h"
#include "platform/sim/SimDesktop.h"
#include "shortforms/frmPassword.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// An owner's code must never change between versions: these are fixed.
TEST(AccessCodeTest, CodeOfANumberIsFixedFourDigits) {
    // These codes are fixed expected outputs. The cases include negative numbers and both ends of
    // the 32-bit range.
    const struct {
        std::int32_t Number;
        const char* Code;
    } cases[] = {{1, "5952"},  {42, "5122"},        {123456789, "2664"},
                 {-1, "2346"}, {INT32_MIN, "3940"}, {INT32_MAX, "9896"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AccessCode::CodeOf(c.Number), QString::fromLatin1(c.Code)) << c.Number;
    }
}

TEST(AccessCodeTest, NumberZeroHasNoCodeAndNothingMatchesIt) {
    // Number 0 has no code. Matches rejects an empty expected code even against an empty entry, so
    // typing can never accept number 0.
    EXPECT_EQ(AccessCode::CodeOf(0), QString());
    EXPECT_FALSE(AccessCode::Matches(QString(), QString()));
    EXPECT_FALSE(AccessCode::Matches(QStringLiteral("0000"), AccessCode::CodeOf(0)));
}

class PasswordPromptTest : public ::testing::Test {
protected:
    PasswordPromptTest() {
        // The window the prompt is placed beside is shown at a known frame, so the placement test
        // can compare edges.
        beside.setGeometry(600, 200, 100, 300);
        beside.show();
    }

    // The user types one character after another into the prompt while it waits.
    void TypeWhileAsked(const QString& text) {
        // Characters are scheduled 10 apart on the simulated clock, starting at 10. They must be
        // scheduled before AskAccessCode, because that call waits and only the clock's events
        // arrive during it.
        int at = 10;
        for (const QChar character : text) {
            desktop.Clock().After(at, [this, character] { prompt.txtPW->insert(QString(character)); });
            at += 10;
        }
    }

    // Members are built in declaration order, so the desktop exists before the prompt takes its
    // Platform().
    SimDesktop desktop;
    QWidget beside;
    frmPassword prompt{desktop.Platform()};
};

TEST_F(PasswordPromptTest, FourthCharacterEndsThePromptAcceptingOnlyTheCode) {
    const struct {
        const char* Typed;
        bool Accepted;
    } cases[] = {{"5122", true}, {"5121", false}, {"0000", false}};
    // The same prompt is asked three times. Each ask ends on the fourth character with the field
    // masked as "****", whether or not the code matched.
    for (const auto& c : cases) {
        TypeWhileAsked(QString::fromLatin1(c.Typed));
        EXPECT_EQ(prompt.AskAccessCode(AccessCode::CodeOf(42), beside), c.Accepted) << c.Typed;
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(prompt.txtPW->displayText(), QStringLiteral("****"));
    }
}

TEST_F(PasswordPromptTest, ClosingThePromptEndsTheWaitWithoutTheCode) {
    TypeWhileAsked(QStringLiteral("51"));
    // Only two characters arrive, so closing the prompt at time 100 is what ends the wait. The
    // result is a rejection.
    desktop.Clock().After(100, [this] { prompt.close(); });
    EXPECT_FALSE(prompt.AskAccessCode(AccessCode::CodeOf(42), beside));
    EXPECT_FALSE(prompt.isVisible());
}

TEST_F(PasswordPromptTest, NoCodeIsNeverAccepted) {
    // Even the typed "0000" is refused when the expected code is the empty one of number 0.
    TypeWhileAsked(QStringLiteral("0000"));
    EXPECT_FALSE(prompt.AskAccessCode(AccessCode::CodeOf(0), beside));
}

TEST_F(PasswordPromptTest, PromptStandsLeftOfTheWindowBesideIt) {
    TypeWhileAsked(QStringLiteral("1234"));
    prompt.AskAccessCode(AccessCode::CodeOf(42), beside);
    // QRect's right() is the last pixel inside the frame. Adding 1 means the prompt's frame ends
    // exactly where beside's frame begins, with their tops level.
    EXPECT_EQ(prompt.frameGeometry().right() + 1, beside.frameGeometry().left());
    EXPECT_EQ(prompt.frameGeometry().top(), beside.frameGeometry().top());
}

} // namespace
