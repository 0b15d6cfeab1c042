// The key table on a real X server: keys of another client, and the program's own keys.

#include "OtherClient.h"
#include "TargetAppDriver.h"
#include "WaitFor.h"
#include "X11Harness.h"

#include "core/platform/VirtualKeys.h"

#include <X11/keysym.h>

#include <set>

namespace x11test {
namespace {

constexpr short Up = 0;
constexpr short PressedOnly = 1;
constexpr short DownPressed = static_cast<short>(0x8001);
constexpr short DownOnly = static_cast<short>(0x8000);

using KeyStateTest = X11Test;

TEST_F(KeyStateTest, AnotherClientsTapAndHeldKeyReadAsTheyHappened) {
    ASSERT_TRUE(Platform().UsesRawKeyEvents());
    OtherClient other(DisplayName());
    ASSERT_TRUE(other.Connected());

    other.TapKey(XK_a);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetAsyncKeyState('A'), PressedOnly) << "a tap between two questions is not lost";
    EXPECT_EQ(Platform().GetAsyncKeyState('A'), Up) << "asking forgets the press";

    other.PressKey(XK_Shift_R);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::Shift), DownPressed);
    EXPECT_EQ(Platform().GetAsyncKeyState(Vk::Shift), DownOnly);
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
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), -127) << "on and down";
    other.ReleaseKey(XK_Caps_Lock);
    Platform().SyncWithServer();
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), 1) << "on";
    Platform().keybd_event(Vk::Capital, false);
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), -127) << "the program's own press, taken in at once";
    Platform().keybd_event(Vk::Capital, true);
    EXPECT_EQ(Platform().GetKeyState(Vk::Capital), 0) << "the lock goes off as the key comes up";
}

TEST_F(KeyStateTest, TypedTextArrivesExactlyAndTheProgramsOwnPressesAreForgottenAfterOneQuestion) {
    TargetApp target(QStringLiteral("Typing target"), Pump());
    ASSERT_TRUE(target.WaitUntilActive());
    ASSERT_TRUE(WaitFor([&] { return Platform().GetForegroundWindow() == target.Window(); }, Pump()));

    const QString text = QStringLiteral("Hello, World! 123 ;'[]\"{}");
    std::set<int> keysUsed;
    for (const QChar character : text) {
        const short scan = Platform().VkKeyScanA(character);
        ASSERT_NE(scan, -1) << "no key types " << QString(character).toStdString();
        const int key = scan & 0xff;
        const bool shift = (scan & ShiftState::Shift) != 0;
        if (shift)
            Platform().keybd_event(Vk::Shift, false);
        Platform().keybd_event(key, false);
        Platform().keybd_event(key, true);
        if (shift)
            Platform().keybd_event(Vk::Shift, true);
        keysUsed.insert(key);
        if (shift)
            keysUsed.insert(Vk::Shift);
    }

    for (const int key : keysUsed) {
        EXPECT_EQ(Platform().GetAsyncKeyState(key), PressedOnly) << "key " << key;
        EXPECT_EQ(Platform().GetAsyncKeyState(key), Up) << "key " << key;
    }
    EXPECT_EQ(Platform().GetAsyncKeyState('Q'), Up) << "a key not typed";
    ASSERT_TRUE(target.WaitUntil([&](const TargetState& state) { return state.Text == text; }))
        << "the target shows \"" << target.State().Text.toStdString() << "\"";
}

} // namespace
} // namespace x11test
