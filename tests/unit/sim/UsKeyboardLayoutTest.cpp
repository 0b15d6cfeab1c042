/*
 * Checks the simulated desktop's US keyboard layout in two ways. A table of characters is checked
 * against the packed key and shift value that VkKeyScanA returns. Then every printable ASCII
 * character is typed into a focused window and must come back unchanged as that window's text.
 */
#include "platform/sim/SimDesktop.h"

#include <gtest/gtest.h>

namespace {

// Expected keeps the key in the low byte and the shift state in the high byte. For example 'A' is
// 0x141, which is 0x100 for Shift plus key 0x41, and '\n' is 0x20D, which is 0x200 for Ctrl plus
// Return 0x0D. A value of -1 means no key on the layout types the character.
struct KeyScanCase {
    char16_t Character;
    short Expected;
};

class VkKeyScanTest : public ::testing::TestWithParam<KeyScanCase> {};

TEST_P(VkKeyScanTest, GivesTheUsLayoutsKeyAndShiftState) {
    SimDesktop desktop;
    // A fresh desktop for each case, so no earlier key state can change the result.
    EXPECT_EQ(desktop.Platform().VkKeyScanA(QChar(GetParam().Character)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    UsLayout, VkKeyScanTest,
    ::testing::Values(
        KeyScanCase{u'a', 0x41}, KeyScanCase{u'z', 0x5A}, KeyScanCase{u'A', 0x141}, KeyScanCase{u'Q', 0x151},
        KeyScanCase{u'0', 0x30}, KeyScanCase{u'7', 0x37}, KeyScanCase{u' ', 0x20}, KeyScanCase{u'!', 0x131},
        KeyScanCase{u'@', 0x132}, KeyScanCase{u'(', 0x139}, KeyScanCase{u')', 0x130}, KeyScanCase{u';', 0xBA},
        KeyScanCase{u':', 0x1BA}, KeyScanCase{u'=', 0xBB}, KeyScanCase{u'+', 0x1BB}, KeyScanCase{u',', 0xBC},
        KeyScanCase{u'<', 0x1BC}, KeyScanCase{u'-', 0xBD}, KeyScanCase{u'_', 0x1BD}, KeyScanCase{u'.', 0xBE},
        KeyScanCase{u'?', 0x1BF}, KeyScanCase{u'`', 0xC0}, KeyScanCase{u'~', 0x1C0}, KeyScanCase{u'{', 0x1DB},
        KeyScanCase{u'\\', 0xDC}, KeyScanCase{u'|', 0x1DC}, KeyScanCase{u']', 0xDD}, KeyScanCase{u'\'', 0xDE},
        KeyScanCase{u'"', 0x1DE}, KeyScanCase{u'\r', 0x0D}, KeyScanCase{u'\t', 0x09},
        KeyScanCase{u'\b', 0x08}, KeyScanCase{u'\n', 0x20D}, KeyScanCase{u'é', -1}, KeyScanCase{u'ñ', -1},
        KeyScanCase{u'€', -1}, KeyScanCase{u'¿', -1}, KeyScanCase{u'\u00A0', -1}));

TEST(UsKeyboardLayout, EveryTypableCharacterComesBackFromItsKey) {
    SimDesktop desktop;
    const WindowHandle editor = desktop.AddApplication(QStringLiteral("Editor"));
    desktop.FocusWindow(editor);
    QString printable;
    // Runs from 0x20 (space) up to 0x7E ('~'), which covers every printable ASCII character once.
    for (char16_t code = 0x20; code < 0x7F; ++code) {
        printable += QChar(code);
    }
    // TypeText must report success, and the editor must then hold exactly the same string.
    EXPECT_TRUE(desktop.TypeText(printable));
    EXPECT_EQ(desktop.Application(editor).Text(), printable);
}

} // namespace
