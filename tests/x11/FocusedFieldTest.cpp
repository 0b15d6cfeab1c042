// The answer about the focused field, as the main loop reads it while the listener's thread learns
// it from the accessibility bus.

#include "platform/x11/FocusedField.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using x11::FocusedField;

// The listener answers on its own thread, a little after the main loop has begun to wait.
std::future<void> AnswerLater(FocusedField& field, bool secret) {
    return std::async(std::launch::async, [&field, secret] {
        std::this_thread::sleep_for(30ms);
        field.Answered(secret);
    });
}

TEST(FocusedFieldTest, AKeyTypedWhileANewlyFocusedFieldIsAskedAboutWaitsForTheAnswer) {
    for (const bool secret : {false, true}) {
        FocusedField field(150ms, 10s);
        field.SetListening(true);
        field.Answered(!secret); // the field before
        field.Asking();
        ASSERT_TRUE(field.MayWait());
        auto answer = AnswerLater(field, secret);
        EXPECT_EQ(field.SecretFocused(true), secret) << "a " << (secret ? "password" : "text") << " field";
        answer.get();
        EXPECT_FALSE(field.MayWait());
    }
}

TEST(FocusedFieldTest, AnIdlePassNeverWaitsAndTakesTheLastAnswer) {
    FocusedField field(10s, 10s);
    field.SetListening(true);
    field.Answered(true);
    field.Asking();
    EXPECT_TRUE(field.SecretFocused(false));
    field.Answered(false);
    field.FocusMayMove();
    EXPECT_FALSE(field.SecretFocused(false));
}

TEST(FocusedFieldTest, AKeyStillWithoutAnAnswerCountsAsTypedIntoAPasswordField) {
    FocusedField field(1ms, 20ms);
    field.SetListening(true);
    field.Answered(false);
    field.Asking();
    EXPECT_TRUE(field.SecretFocused(true));
    // The answer, once in, counts from the next key on.
    field.Answered(false);
    EXPECT_FALSE(field.SecretFocused(true));
}

TEST(FocusedFieldTest, AKeyAfterATabWaitsForTheFocusToMoveIntoTheNextField) {
    FocusedField field(10s, 10s);
    field.SetListening(true);
    field.Answered(false);
    field.FocusMayMove();
    ASSERT_TRUE(field.MayWait());
    auto moved = std::async(std::launch::async, [&field] {
        std::this_thread::sleep_for(30ms);
        field.Asking();
        std::this_thread::sleep_for(30ms);
        field.Answered(true);
    });
    EXPECT_TRUE(field.SecretFocused(true));
    moved.get();
    EXPECT_FALSE(field.MayWait());
}

TEST(FocusedFieldTest, ATabThatMovesNoFocusCostsTheSettleTimeOnce) {
    FocusedField field(20ms, 10s);
    field.SetListening(true);
    field.Answered(false);
    field.FocusMayMove();
    EXPECT_FALSE(field.SecretFocused(true));
    EXPECT_FALSE(field.MayWait());
}

TEST(FocusedFieldTest, WithoutTheBusNothingWaits) {
    FocusedField field(10s, 10s);
    field.FocusMayMove();
    EXPECT_FALSE(field.MayWait());
    EXPECT_FALSE(field.SecretFocused(true));
}

} // namespace
