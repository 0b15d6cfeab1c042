/*
 * Tests x11::KeyEventQueue, which takes key events as they arrive and passes them to a KeyTable on
 * each Yielded call, so the program's polling passes see the keys one press at a time and in
 * order. The fixture drives time by hand through now_ and tags events with epoch_, which marks the
 * window they were typed into. PressedNow reads keys with Ask, which clears each key's press bit,
 * so reading also consumes. Keys flagged as the program's own are shown at once when nothing is
 * queued, otherwise they wait behind the user's keys, and they never set a press bit.
 */
#include "MadeUpLayouts.h"

#include "platform/x11/KeyEventQueue.h"

#include <gtest/gtest.h>

namespace {

using x11::KeyEventQueue;

// X keycodes of the US layout, as in the standard evdev numbering.
constexpr int KeycodeA = 38;
constexpr int KeycodeS = 39;
constexpr int KeycodeD = 40;
constexpr int KeycodeShiftL = 50;
constexpr int KeycodeSpace = 65;

class KeyEventQueueTest : public ::testing::Test {
protected:
    // User keys are queued and shown one press per yield; Own keys stand for the program's own
    // synthesized events.
    void User(int keycode, bool press) { Push(keycode, press, false); }
    void Own(int keycode, bool press) { Push(keycode, press, true); }
    void Tap(int keycode) {
        User(keycode, true);
        User(keycode, false);
    }
    void Push(int keycode, bool press, bool own) {
        // Every event carries the current now_ and epoch_; the tests change those between pushes
        // to simulate elapsed time or a change of window.
        queue_.Push({keycode, press, false, own, now_, epoch_}, table_, us_);
    }
    // A yield is the moment the queue moves events into table_, stamped with the fixture's clock.
    void Yield() { queue_.Yielded(table_, us_, now_); }
    // The keys that read pressed now, in the order given; asking forgets them.
    std::string PressedNow(const std::string& keys) {
        std::string pressed;
        for (const char key : keys)
            if (table_.Ask(key) & 1)
                pressed += key;
        return pressed;
    }

    x11::KeyboardMap us_ = x11::KeyboardMap::Build(x11test::UsLayout());
    x11::KeyTable table_;
    KeyEventQueue queue_;
    // The clock starts once and moves only when a test adds to now_, so the queue's MaxBacklog
    // timing is deterministic.
    KeyEventQueue::Clock::time_point now_ = KeyEventQueue::Clock::now();
    int epoch_ = 0;
};

TEST_F(KeyEventQueueTest, KeysTypedFasterThanThePassesComeOnePerYieldInTheirOrder) {
    Tap(KeycodeA);
    // Shift goes down before S and up after it. So the pass that shows S also shows Shift held,
    // and Shift is up again by the pass that shows the space.
    User(KeycodeShiftL, true); // a modifier goes along with the key after it
    Tap(KeycodeS);
    User(KeycodeShiftL, false);
    Tap(KeycodeSpace);
    EXPECT_EQ(PressedNow("AS "), "") << "nothing is shown before the program yields";
    std::vector<std::string> passes;
    for (int pass = 0; pass < 4; ++pass) {
        Yield();
        const bool shift = table_.IsDown(Vk::Shift);
        passes.push_back(PressedNow("AS ") + (shift ? "+shift" : ""));
    }
    // Four yields: one key each, then nothing left. S comes with Shift down, and the space comes
    // after Shift went up.
    EXPECT_EQ(passes, (std::vector<std::string>{"A", "S+shift", " ", ""}));
}

// A is shown on the first yield but never asked about. That holds S back for MaxYieldsHeld yields,
// after which S is shown anyway.
TEST_F(KeyEventQueueTest, APressNotAskedAboutHoldsTheNextForAFewYieldsOnly) {
    Tap(KeycodeA);
    Tap(KeycodeS);
    Yield();
    for (int held = 0; held < KeyEventQueue::MaxYieldsHeld; ++held) {
        Yield();
        EXPECT_FALSE(table_.PressPending('S')) << "yield " << held;
    }
    Yield();
    // A's press bit survived all those yields because nothing asked about it, so both keys read
    // pressed now.
    EXPECT_EQ(PressedNow("AS"), "AS") << "a key no pass asks about does not stop the keys after it";
}

TEST_F(KeyEventQueueTest, TheProgramsOwnKeysAreNeverPressesAndStayInOrder) {
    Own(KeycodeD, true);
    // With nothing queued, the program's own press goes straight into the table.
    EXPECT_TRUE(table_.IsDown('D')) << "shown at once when nothing is held";
    Own(KeycodeD, false);
    // Own keys set the down state only, never the press bit, so after the release nothing reads as
    // pressed.
    EXPECT_EQ(PressedNow("D"), "");

    Tap(KeycodeA);
    // The own Shift waits behind the user's A: A on the first yield, Shift on the second, down but
    // with no press bit.
    Own(KeycodeShiftL, true); // behind the user's key: shown after it
    EXPECT_FALSE(table_.IsDown(Vk::Shift));
    Yield();
    EXPECT_EQ(PressedNow("A"), "A");
    Yield();
    EXPECT_TRUE(table_.IsDown(Vk::Shift));
    EXPECT_FALSE(table_.Ask(Vk::Shift) & 1);
}

TEST_F(KeyEventQueueTest, ABacklogFromAWhileAwayIsShownAtOnceOnePressAKey) {
    Tap(KeycodeA);
    Tap(KeycodeS);
    Tap(KeycodeA);
    // Once the oldest event is more than MaxBacklog old, a single yield takes in everything. A was
    // tapped twice but reads pressed once.
    now_ += KeyEventQueue::MaxBacklog + std::chrono::milliseconds(1);
    Yield();
    EXPECT_EQ(PressedNow("AS"), "AS");
    EXPECT_TRUE(queue_.Empty());
}

// A busy machine: the program yields all along but runs a second behind the user. Each press still
// gets a pass of its own, in order.
TEST_F(KeyEventQueueTest, AProgramRunningBehindStillGetsEveryPressInOrder) {
    // The first yield sets the pace. Each later pass comes 400 ms after the previous one, yet
    // every yield still shows exactly one key.
    Yield();
    Tap(KeycodeA);
    Tap(KeycodeS);
    Tap(KeycodeD);
    std::string order;
    for (int pass = 0; pass < 3; ++pass) {
        now_ += std::chrono::milliseconds(400);
        Yield();
        order += PressedNow("ASD");
    }
    EXPECT_EQ(order, "ASD");
}

TEST_F(KeyEventQueueTest, TheCharactersTypedAfterTheKeyLastTakenInCanBeTypedAgain) {
    using Strokes = std::vector<KeyEventQueue::Stroke>;
    // HeldCharacterStrokes lists the keys after the last one asked about, as keycode and Shift. It
    // gives an empty list when there are none.
    EXPECT_EQ(queue_.HeldCharacterStrokes(table_, us_, epoch_), Strokes{}) << "nothing typed";

    Tap(KeycodeA);
    Yield();
    // A was shown but not yet asked about, so it still counts as held.
    EXPECT_EQ(queue_.HeldCharacterStrokes(table_, us_, epoch_), (Strokes{{KeycodeA, false}}))
        << "shown, but not yet asked about";
    table_.Ask('A');
    User(KeycodeShiftL, true);
    Tap(KeycodeS);
    User(KeycodeShiftL, false);
    Tap(KeycodeSpace);
    // After A is asked about, only S (typed with Shift, so true) and the space remain; the Shift
    // events themselves are folded into S's stroke.
    EXPECT_EQ(queue_.HeldCharacterStrokes(table_, us_, epoch_), (Strokes{{KeycodeS, true}, {KeycodeSpace, false}}));
    // With a different epoch, the keys belong to another window and no list is given.
    EXPECT_EQ(queue_.HeldCharacterStrokes(table_, us_, epoch_ + 1), std::nullopt)
        << "typed into the window that was active before";

    constexpr int KeycodeLeft = 113;
    // Keycode 113 is Left. Any non-character key among the held ones makes the whole result
    // nullopt.
    Tap(KeycodeLeft);
    EXPECT_EQ(queue_.HeldCharacterStrokes(table_, us_, epoch_), std::nullopt) << "an arrow cannot be typed again";
}

} // namespace
