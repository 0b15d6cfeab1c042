/*
 * Builds test keyboard maps as vectors of KeyLevels, each pairing an evdev keycode with its
 * keysyms by level. A layout function lists the keys particular to it, then appends generated
 * letter rows through AddLetterRow, then the keys every layout shares through AddCommonKeys, so
 * the shared keys come last in the vector. None of the shared keycodes is a keycode the three
 * layouts give themselves, so no keycode appears twice in a result.
 */
#include "MadeUpLayouts.h"

#include <X11/keysym.h>

#include <string_view>

namespace x11test {
namespace {

using x11::KeyLevels;
using x11::Keysym;

// Keys that type the same character plain and (upper-case) shifted, from a row of characters.
void AddLetterRow(std::vector<KeyLevels>& keys, int firstKeycode, std::string_view row) {
    // Keycodes run on one per character from firstKeycode: "asdfghjkl" from 38 puts a on 38 and l
    // on 46.
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto lower = static_cast<Keysym>(row[i]);
        // Latin-1 keysyms equal the character codes, and an ASCII lower-case letter sits 0x20
        // above its capital, so 'q' (0x71) gives the pair XK_q and 0x51, which is XK_Q; this holds
        // only for rows of lower-case a to z.
        keys.push_back({firstKeycode + static_cast<int>(i), {lower, lower - 0x20}});
    }
}

// Keycode 204 has no keysym (0) on the first level and Alt_L on the second, and 87 is the only
// entry that sets the third field of KeyLevels.
void AddCommonKeys(std::vector<KeyLevels>& keys) {
    const std::vector<KeyLevels> common = {
        {9, {XK_Escape}},
        {22, {XK_BackSpace}},
        {23, {XK_Tab, XK_ISO_Left_Tab}},
        {36, {XK_Return}},
        {37, {XK_Control_L}},
        {50, {XK_Shift_L}},
        {62, {XK_Shift_R}},
        {64, {XK_Alt_L, XK_Meta_L}},
        {65, {XK_space}},
        {66, {XK_Caps_Lock}},
        {67, {XK_F1}},
        {96, {XK_F12}},
        {105, {XK_Control_R}},
        {110, {XK_Home}},
        {119, {XK_Delete}},
        {63, {XK_KP_Multiply, XK_KP_Multiply}},
        {87, {XK_KP_End, XK_KP_1}, false},
        {104, {XK_KP_Enter}},
        {133, {XK_Super_L}},
        {204, {0, XK_Alt_L}},
    };
    keys.insert(keys.end(), common.begin(), common.end());
}

} // namespace

std::vector<KeyLevels> UsLayout() {
    std::vector<KeyLevels> keys = {
        {10, {XK_1, XK_exclam}},
        {11, {XK_2, XK_at}},
        {12, {XK_3, XK_numbersign}},
        {13, {XK_4, XK_dollar}},
        {14, {XK_5, XK_percent}},
        {15, {XK_6, XK_asciicircum}},
        {16, {XK_7, XK_ampersand}},
        {17, {XK_8, XK_asterisk}},
        {18, {XK_9, XK_parenleft}},
        {19, {XK_0, XK_parenright}},
        {20, {XK_minus, XK_underscore}},
        {21, {XK_equal, XK_plus}},
        {34, {XK_bracketleft, XK_braceleft}},
        {35, {XK_bracketright, XK_braceright}},
        {47, {XK_semicolon, XK_colon}},
        {48, {XK_apostrophe, XK_quotedbl}},
        {49, {XK_grave, XK_asciitilde}},
        {51, {XK_backslash, XK_bar}},
        {59, {XK_comma, XK_less}},
        {60, {XK_period, XK_greater}},
        {61, {XK_slash, XK_question}},
        {108, {XK_Alt_R, XK_Meta_R}},
        {92, {XK_ISO_Level3_Shift}},
    };
    // The three rows start on keycodes 24, 38 and 52.
    AddLetterRow(keys, 24, "qwertyuiop");
    AddLetterRow(keys, 38, "asdfghjkl");
    AddLetterRow(keys, 52, "zxcvbnm");
    AddCommonKeys(keys);
    return keys;
}

std::vector<KeyLevels> GermanLayout() {
    std::vector<KeyLevels> keys = {
        {10, {XK_1, XK_exclam}},
        {11, {XK_2, XK_quotedbl, XK_twosuperior}},
        {12, {XK_3, XK_section}},
        {13, {XK_4, XK_dollar}},
        {14, {XK_5, XK_percent}},
        {15, {XK_6, XK_ampersand}},
        {16, {XK_7, XK_slash, XK_braceleft}},
        {17, {XK_8, XK_parenleft, XK_bracketleft}},
        {18, {XK_9, XK_parenright}},
        {19, {XK_0, XK_equal, XK_braceright}},
        {20, {XK_ssharp, XK_question, XK_backslash}},
        {21, {XK_dead_acute, XK_dead_grave}},
        {34, {XK_udiaeresis, XK_Udiaeresis}},
        {35, {XK_plus, XK_asterisk, XK_asciitilde}},
        {47, {XK_odiaeresis, XK_Odiaeresis}},
        {48, {XK_adiaeresis, XK_Adiaeresis}},
        {49, {XK_dead_circumflex, XK_degree}},
        {51, {XK_numbersign, XK_apostrophe}},
        {59, {XK_comma, XK_semicolon}},
        {60, {XK_period, XK_colon}},
        {61, {XK_minus, XK_underscore}},
        {94, {XK_less, XK_greater, XK_bar}},
        {24, {XK_q, XK_Q, XK_at}},
        {108, {XK_ISO_Level3_Shift}},
    };
    // Starts at 25 because q on keycode 24 is listed above with a third level, @, which
    // AddLetterRow cannot give; y and z trade places, so z lands on 29 and y on 52.
    AddLetterRow(keys, 25, "wertzuiop");
    AddLetterRow(keys, 38, "asdfghjkl");
    AddLetterRow(keys, 52, "yxcvbnm");
    AddCommonKeys(keys);
    return keys;
}

// Besides the shared keys there are only two Cyrillic letters and one digit key, so no Latin
// letter has a keycode in this layout.
std::vector<KeyLevels> RussianLayout() {
    std::vector<KeyLevels> keys = {
        {24, {XK_Cyrillic_shorti, XK_Cyrillic_SHORTI}},
        {38, {XK_Cyrillic_ef, XK_Cyrillic_EF}},
        {10, {XK_1, XK_exclam}},
    };
    AddCommonKeys(keys);
    return keys;
}

} // namespace x11test
