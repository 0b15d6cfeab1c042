/*
 * Tests KeyboardMap::Build on made-up layouts given as keycodes with their lists of keysyms. The
 * map turns a character into a KeyStroke (virtual key plus Shift) and converts between keycodes
 * and virtual keys. A virtual key follows the symbol on a key, not its place on a US keyboard;
 * keys with no US symbol get a code of their own, and letters of another alphabet take the code of
 * their place. Special keys map the same way on every layout, and 0 stands for no key or no
 * keycode.
 */
#include "MadeUpLayouts.h"

#include "platform/VirtualKeys.h"
#include "platform/x11/KeyboardMap.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using x11::KeyboardMap;
using x11::KeyStroke;

// Expected is nullopt when no key types the character.
struct CharacterCase {
    char32_t Character;
    std::optional<KeyStroke> Expected;
};

// Gives the code point in decimal, since a char32_t does not print as text: U'a' gives "U+97".
std::string Describe(char32_t character) {
    return "U+" + std::to_string(static_cast<unsigned>(character));
}

void ExpectStrokes(const KeyboardMap& map, const std::vector<CharacterCase>& cases) {
    for (const auto& [character, expected] : cases) {
        const auto stroke = map.StrokeForCharacter(character);
        // ASSERT here, so *stroke is never dereferenced when it is absent; only this helper
        // returns, not the test.
        ASSERT_EQ(stroke.has_value(), expected.has_value()) << Describe(character);
        if (expected) {
            // On a mismatch, the virtual key that was produced is printed next to the character.
            EXPECT_EQ(*stroke, *expected) << Describe(character) << " gave " << stroke->VirtualKey;
        }
    }
}

// On US, lowercase and uppercase letters share the uppercase letter's virtual key, and capitals
// need Shift. Characters no key types, such as é and €, give no stroke.
TEST(KeyboardMapTest, UsLayoutTypesCharactersWithTheUsCodes) {
    const KeyboardMap map = KeyboardMap::Build(x11test::UsLayout());
    ExpectStrokes(map, {
                           {U'a', KeyStroke{'A', false}},
                           {U'Z', KeyStroke{'Z', true}},
                           {U'0', KeyStroke{'0', false}},
                           {U'!', KeyStroke{'1', true}},
                           {U'*', KeyStroke{'8', true}},
                           {U';', KeyStroke{Vk::Semicolon, false}},
                           {U':', KeyStroke{Vk::Semicolon, true}},
                           {U'\'', KeyStroke{Vk::Quote, false}},
                           {U'"', KeyStroke{Vk::Quote, true}},
                           {U'[', KeyStroke{Vk::LeftBracket, false}},
                           {U'}', KeyStroke{Vk::RightBracket, true}},
                           {U'`', KeyStroke{Vk::BackQuote, false}},
                           {U'~', KeyStroke{Vk::BackQuote, true}},
                           {U'\\', KeyStroke{Vk::Backslash, false}},
                           {U'=', KeyStroke{Vk::Equals, false}},
                           {U'?', KeyStroke{Vk::Slash, true}},
                           {U' ', KeyStroke{Vk::Space, false}},
                           {U'\r', KeyStroke{Vk::Return, false}},
                           {U'\t', KeyStroke{Vk::Tab, false}},
                           {U'\b', KeyStroke{Vk::Back, false}},
                           {U'é', std::nullopt},
                           {U'€', std::nullopt},
                       });
}

TEST(KeyboardMapTest, GermanLayoutSwapsYAndZAndKeepsItsPunctuationTypeable) {
    const KeyboardMap map = KeyboardMap::Build(x11test::GermanLayout());
    ExpectStrokes(map, {
                           {U'z', KeyStroke{'Z', false}},
                           {U'y', KeyStroke{'Y', false}},
                           {U'"', KeyStroke{'2', true}},
                           {U'/', KeyStroke{'7', true}},
                           {U'=', KeyStroke{'0', true}},
                           {U'+', KeyStroke{Vk::Equals, false}},
                           {U'*', KeyStroke{Vk::Equals, true}},
                           {U';', KeyStroke{Vk::Comma, true}},
                           {U'ß', KeyStroke{Vk::Slash, false}},
                           {U'?', KeyStroke{Vk::Slash, true}},
                           {U'#', KeyStroke{Vk::Quote, false}},
                           {U'\'', KeyStroke{Vk::Quote, true}},
                           {U'ü', KeyStroke{Vk::LeftBracket, false}},
                           {U'Ö', KeyStroke{Vk::Semicolon, true}},
                           {U'<', KeyStroke{Vk::Oem102, false}},
                           {U'>', KeyStroke{Vk::Oem102, true}},
                           {U'@', std::nullopt},
                           {U'{', std::nullopt},
                       });
    // Z's virtual key sits on keycode 29, the key that types Y on US, because the virtual key
    // follows the symbol.
    EXPECT_EQ(map.KeycodeOfVirtualKey('Z'), 29);
    EXPECT_EQ(map.KeycodeOfVirtualKey('Y'), 52);
    EXPECT_EQ(map.VirtualKeyOfKeycode(29), 'Z');
}

// On German, ä sits on keycode 48 and gets a virtual key of its own, because Vk::Quote already
// belongs to the '#' key. Ä uses the same key with Shift.
TEST(KeyboardMapTest, KeysWithoutAUsSymbolStillGetACodeOfTheirOwn) {
    const KeyboardMap map = KeyboardMap::Build(x11test::GermanLayout());
    const auto umlaut = map.StrokeForCharacter(U'ä');
    ASSERT_TRUE(umlaut.has_value());
    EXPECT_FALSE(umlaut->Shift);
    EXPECT_EQ(map.KeycodeOfVirtualKey(umlaut->VirtualKey), 48);
    EXPECT_EQ(map.StrokeForCharacter(U'Ä'), (KeyStroke{umlaut->VirtualKey, true}));
    // The dead acute at keycode 21 also gets a nonzero virtual key, different from ä's.
    const int deadAcute = map.VirtualKeyOfKeycode(21);
    EXPECT_NE(deadAcute, 0);
    EXPECT_NE(deadAcute, umlaut->VirtualKey);
}

// Cyrillic letters have no Latin symbol, so keycodes 24 and 38 take the virtual keys of their US
// place, Q and A; ф on 38 is typed with 'A'.
TEST(KeyboardMapTest, LettersOfAnotherAlphabetTakeTheCodeOfTheirPlace) {
    const KeyboardMap map = KeyboardMap::Build(x11test::RussianLayout());
    EXPECT_EQ(map.VirtualKeyOfKeycode(24), 'Q');
    EXPECT_EQ(map.VirtualKeyOfKeycode(38), 'A');
    EXPECT_EQ(map.StrokeForCharacter(U'ф'), (KeyStroke{'A', false}));
}

struct KeyCase {
    int VirtualKey;
    int Keycode;
};

// Both layouts give the same keycodes for these keys. The generic Shift, Control and Menu take the
// left key's code, and 0 means no keycode: Apps is absent from these layouts, while Vk::Count and
// -1 are out of range.
TEST(KeyboardMapTest, SpecialKeysAndGenericModifiersSendTheirKeys) {
    for (const auto& layout : {x11test::UsLayout(), x11test::GermanLayout()}) {
        const KeyboardMap map = KeyboardMap::Build(layout);
        for (const auto& [vk, keycode] : std::vector<KeyCase>{
                 {Vk::Shift, 50},
                 {Vk::LeftShift, 50},
                 {Vk::RightShift, 62},
                 {Vk::Control, 37},
                 {Vk::RightControl, 105},
                 {Vk::Menu, 64},
                 {Vk::LeftMenu, 64},
                 {Vk::Return, 36},
                 {Vk::Back, 22},
                 {Vk::Tab, 23},
                 {Vk::Escape, 9},
                 {Vk::Capital, 66},
                 {Vk::Space, 65},
                 {Vk::Delete, 119},
                 {Vk::Home, 110},
                 {Vk::F1, 67},
                 {Vk::F12, 96},
                 {Vk::LeftWindows, 133},
                 {Vk::Multiply, 63},
                 {Vk::Numpad0 + 1, 87},
                 {Vk::Apps, 0},
                 {Vk::Count, 0},
                 {-1, 0},
             }) {
            EXPECT_EQ(map.KeycodeOfVirtualKey(vk), keycode) << "virtual key " << vk;
        }
        // Keycode 104, the keypad Enter, reads as Return, so it shares Return's virtual key with
        // keycode 36.
        EXPECT_EQ(map.VirtualKeyOfKeycode(104), Vk::Return) << "keypad Enter reads as Enter";
        EXPECT_EQ(map.VirtualKeyOfKeycode(204), 0) << "a key with no plain symbol";
    }
    // RightMenu is keycode 108 on US and on German, where that key is AltGr.
    EXPECT_EQ(KeyboardMap::Build(x11test::UsLayout()).KeycodeOfVirtualKey(Vk::RightMenu), 108);
    EXPECT_EQ(KeyboardMap::Build(x11test::GermanLayout()).KeycodeOfVirtualKey(Vk::RightMenu), 108)
        << "AltGr reads as the right Alt";
}

TEST(KeyboardMapTest, AnEmptyOrBrokenMapGivesNoKeys) {
    // Keycodes 0, 300 and -4 are outside the X range of 8 to 255, and keycode 40 has no symbols,
    // so the built map holds nothing.
    const KeyboardMap map = KeyboardMap::Build({{0, {XK_a}}, {300, {XK_b}}, {-4, {XK_c}}, {40, {}}});
    EXPECT_FALSE(map.StrokeForCharacter(U'a').has_value());
    EXPECT_EQ(map.KeycodeOfVirtualKey('A'), 0);
    EXPECT_EQ(map.VirtualKeyOfKeycode(40), 0);
    EXPECT_EQ(map.VirtualKeyOfKeycode(300), 0);
}

} // namespace
