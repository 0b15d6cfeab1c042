// The key table on a real X server: keys of another client, and the program's own keys.

#include "ChildProcess.h"
#include "OtherClient.h"
#include "ProcessRunner.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include "platform/VirtualKeys.h"

#include <X11/keysym.h>

#include <set>

namespace x11test {
namespace {

// GetAsyncKeyState bits: 0x8000 means the key is down, 1 means it was pressed since the last time
// it was asked about. As shorts, values with 0x8000 set are negative.
constexpr short Up = 0;
constexpr short PressedOnly = 1;
constexpr short DownPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

using KeyStateTest = X11Test;

// Types a text the way the program does: each character's key from VkKeyScanA, with Shift when it
// says so. Gives the keys pressed.
std::set<int> TypeText(Platform& platform, const QString& text) {
    std::set<int> keysUsed;
    for (const QChar character : text) {
        const short scan = platform.VkKeyScanA(character);
        EXPECT_NE(scan, -1) << "no key types " << QString(character).toStdString();
        // The low byte is the virtual key and the Shift bit says whether Shift is needed. On US,
        // '!' gives key '1' with Shift.
        const int key = scan & 0xff;
        const bool shift = (scan & ShiftState::Shift) != 0;
        if (shift)
            platform.keybd_event(Vk::Shift, false);
        // The second argument of keybd_event is true for a release. Shift wraps the key's press
        // and release.
        platform.keybd_event(key, false);
        platform.keybd_event(key, true);
        if (shift)
            platform.keybd_event(Vk::Shift, true);
        // Every key used is collected, so the test can check afterwards that none of them reads as
        // pressed.
        keysUsed.insert(key);
        if (shift)
            keysUsed.insert(Vk::Shift);
    }
    return keysUsed;
}

TEST_F(KeyStateTest, AnotherClientsTapAndHeldKeyReadAsTheyHappened) {
    // The test reads key states that another client caused, so it needs keys reported as events.
    ASSERT_TRUE(Platform().KeysComeAsEvents());
    OtherClient other(DisplayName());
    ASSERT_TRUE(other.Connected());

    other.TapKey(XK_a);
    // Syncing makes the server deliver the other client's events before the reading.
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetAsyncKeyState('A'), PressedOnly) << "a tap between two questions is not lost";
    EXPECT_EQ(Platform().GetAsyncKeyState('A'), Up) << "asking forgets the press";

    other.PressKey(XK_Shift_R);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::Shift), DownPressed);
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::Shift), DownOnly);
    // Only the right Shift was pressed, so the generic Shift and the right one read down while the
    // left one reads up.
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::RightShift), DownPressed);
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::LeftShift), Up);
    other.ReleaseKey(XK_Shift_R);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::Shift), Up);
}

TEST_F(KeyStateTest, CapsLockStateFollowsTheLockAndTheKey) {
    OtherClient other(DisplayName());
    ASSERT_TRUE(other.Connected());
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), 0);
    other.PressKey(XK_Caps_Lock);
    Platform().SyncWithServer();
    // -127 is 0xFF81 as a short: the high bit marks the key as down and the low bit marks the lock
    // as on.
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), -127) << "on and down";
    other.ReleaseKey(XK_Caps_Lock);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), 1) << "on";
    // No sync is needed here: the program's own key events go into the table immediately.
    Platform().keybd_event(Vk::Capital, false);
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), -127) << "the program's own press, taken in at once";
    Platform().keybd_event(Vk::Capital, true);
    // Pressing Caps Lock while the lock is on, then releasing it, turns the lock off, so the key
    // reads 0.
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), 0) << "the lock goes off as the key comes up";
}

TEST_F(KeyStateTest, TypedTextArrivesExactlyAndTheProgramsOwnKeysAreNeverTakenForPresses) {
    TargetApp target(QStringLiteral("Typing target"), Pump());
    ASSERT_TRUE(target.WaitUntilActive());
    // Keys are typed only once the platform sees the target in the foreground, so they reach it.
    ASSERT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == target.Window(); }, Pump()));

    const QString text = QStringLiteral("Hello, World! 123 ;'[]\"{}");
    const std::set<int> keysUsed = TypeText(Platform(), text);
    // The program's own keys never set the press bit, and all of them are released by now, so each
    // key reads Up.
    for (const int key : keysUsed)
        EXPECT_EQ(Platform().GetAsyncKeyState(key), Up) << "key " << key;
    ASSERT_TRUE(target.WaitUntil([&](const TargetState& state) { return state.Text == text; }))
        << "the target shows \"" << target.State().Text.toStdString() << "\"";
}

// Puts the US layout back when a test that changed it ends.
struct UsLayoutAtEnd {
    // The destructor runs setxkbmap, so it keeps the fixture's Pump to wait on the process.
    std::function<void()> Pump;
    // Runs however the test ends, including an ASSERT that returns early.
    ~UsLayoutAtEnd() { RunProcess(QStringLiteral("setxkbmap"), {QStringLiteral("us")}, Pump); }
};

TEST_F(KeyStateTest, ALayoutChangeRebuildsTheKeyboardMap) {
    if (!ProgramInstalled("setxkbmap"))
        GTEST_SKIP() << "setxkbmap is not installed";
    TargetApp target(QStringLiteral("Layout target"), Pump());
    ASSERT_TRUE(target.WaitUntilActive());
    ASSERT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == target.Window(); }, Pump()));
    const QChar sharpS(0xdf);
    ASSERT_EQ(Platform().VkKeyScanA(sharpS), -1) << "the US layout has no key for it";

    ASSERT_EQ(RunProcess(QStringLiteral("setxkbmap"), {QStringLiteral("de")}, Pump()).ExitCode, 0);
    // Created only after setxkbmap de succeeded, so the US layout is put back only when the layout
    // was actually changed.
    const UsLayoutAtEnd restoreAtEnd{Pump()};
    // The keyboard map is rebuilt some time after the layout change; the test waits until ß
    // becomes typeable.
    ASSERT_TRUE(WaitFor([&] { return Platform().VkKeyScanA(sharpS) != -1; }, Pump()));

    // On the German layout, z and y swap places, ß has a key of its own, and ? needs Shift.
    const QString text = QStringLiteral("zy\u00df?");
    TypeText(Platform(), text);
    EXPECT_TRUE(target.WaitUntil([&](const TargetState& state) { return state.Text == text; }))
        << "the target shows \"" << target.State().Text.toStdString() << "\"";
}

} // namespace
} // namespace x11test
