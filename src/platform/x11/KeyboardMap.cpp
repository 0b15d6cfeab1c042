#include "platform/x11/KeyboardMap.h"

#include "platform/VirtualKeys.h"

#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <utility>

namespace x11 {
namespace {

Keysym LevelOf(const KeyLevels& key, std::size_t level) {
    return level < key.Levels.size() ? key.Levels[level] : 0;
}

int SpecialKey(Keysym keysym) {
    static constexpr std::pair<Keysym, int> Table[] = {
        {XK_BackSpace, Vk::Back},
        {XK_Tab, Vk::Tab},
        {XK_Return, Vk::Return},
        {XK_Pause, Vk::Pause},
        {XK_Caps_Lock, Vk::Capital},
        {XK_Escape, Vk::Escape},
        {XK_space, Vk::Space},
        {XK_Prior, Vk::Prior},
        {XK_Next, Vk::Next},
        {XK_End, Vk::End},
        {XK_Home, Vk::Home},
        {XK_Left, Vk::Left},
        {XK_Up, Vk::Up},
        {XK_Right, Vk::Right},
        {XK_Down, Vk::Down},
        {XK_Print, Vk::Snapshot},
        {XK_Insert, Vk::Insert},
        {XK_Delete, Vk::Delete},
        {XK_Super_L, Vk::LeftWindows},
        {XK_Super_R, Vk::RightWindows},
        {XK_Menu, Vk::Apps},
        {XK_Num_Lock, Vk::NumLock},
        {XK_Scroll_Lock, Vk::Scroll},
        {XK_Shift_L, Vk::LeftShift},
        {XK_Shift_R, Vk::RightShift},
        {XK_Control_L, Vk::LeftControl},
        {XK_Control_R, Vk::RightControl},
        {XK_Alt_L, Vk::LeftMenu},
        {XK_Alt_R, Vk::RightMenu},
    };
    for (const auto& [sym, vk] : Table)
        if (sym == keysym)
            return vk;
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return Vk::F1 + static_cast<int>(keysym - XK_F1);
    return 0;
}

int KeypadKey(Keysym keysym) {
    static constexpr std::pair<Keysym, int> Table[] = {
        {XK_KP_Multiply, Vk::Multiply}, {XK_KP_Add, Vk::Add},         {XK_KP_Separator, Vk::Separator},
        {XK_KP_Subtract, Vk::Subtract}, {XK_KP_Decimal, Vk::Decimal}, {XK_KP_Divide, Vk::Divide},
        {XK_KP_Enter, Vk::Return},
    };
    for (const auto& [sym, vk] : Table)
        if (sym == keysym)
            return vk;
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return Vk::Numpad0 + static_cast<int>(keysym - XK_KP_0);
    return 0;
}

int LetterOrDigit(Keysym keysym) {
    if (keysym >= XK_a && keysym <= XK_z)
        return Vk::A + static_cast<int>(keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z)
        return Vk::A + static_cast<int>(keysym - XK_A);
    if (keysym >= XK_0 && keysym <= XK_9)
        return Vk::Digit0 + static_cast<int>(keysym - XK_0);
    return 0;
}

// The punctuation keys of the US layout: their code, plain and shifted character.
struct PunctuationKey {
    int VirtualKey;
    Keysym Plain;
    Keysym Shifted;
};
constexpr PunctuationKey UsPunctuation[] = {
    {Vk::Semicolon, XK_semicolon, XK_colon},  {Vk::Equals, XK_equal, XK_plus},
    {Vk::Comma, XK_comma, XK_less},           {Vk::Minus, XK_minus, XK_underscore},
    {Vk::Period, XK_period, XK_greater},      {Vk::Slash, XK_slash, XK_question},
    {Vk::BackQuote, XK_grave, XK_asciitilde}, {Vk::LeftBracket, XK_bracketleft, XK_braceleft},
    {Vk::Backslash, XK_backslash, XK_bar},    {Vk::RightBracket, XK_bracketright, XK_braceright},
    {Vk::Quote, XK_apostrophe, XK_quotedbl},
};

int PunctuationPlain(Keysym keysym) {
    for (const auto& key : UsPunctuation)
        if (key.Plain == keysym)
            return key.VirtualKey;
    return 0;
}

int PunctuationShifted(Keysym keysym) {
    for (const auto& key : UsPunctuation)
        if (key.Shifted == keysym)
            return key.VirtualKey;
    return 0;
}

// The code a key has on the US layout by its place on the keyboard (evdev keycodes), for keys whose
// symbols the tables above do not know (other alphabets, letters with accents).
int UsKeyAtPosition(int keycode) {
    static constexpr char DigitRow[] = "1234567890";
    static constexpr char TopRow[] = "QWERTYUIOP";
    static constexpr char HomeRow[] = "ASDFGHJKL";
    static constexpr char BottomRow[] = "ZXCVBNM";
    if (keycode >= 10 && keycode <= 19)
        return DigitRow[keycode - 10];
    if (keycode >= 24 && keycode <= 33)
        return TopRow[keycode - 24];
    if (keycode >= 38 && keycode <= 46)
        return HomeRow[keycode - 38];
    if (keycode >= 52 && keycode <= 58)
        return BottomRow[keycode - 52];
    static constexpr std::pair<int, int> Punctuation[] = {
        {20, Vk::Minus},     {21, Vk::Equals}, {34, Vk::LeftBracket}, {35, Vk::RightBracket},
        {47, Vk::Semicolon}, {48, Vk::Quote},  {49, Vk::BackQuote},   {51, Vk::Backslash},
        {59, Vk::Comma},     {60, Vk::Period}, {61, Vk::Slash},       {94, Vk::Oem102},
    };
    for (const auto& [code, vk] : Punctuation)
        if (code == keycode)
            return vk;
    return 0;
}

bool TypesSomething(const KeyLevels& key) {
    const Keysym plain = LevelOf(key, 0);
    return CharacterOfKeysym(plain) != 0 || CharacterOfKeysym(LevelOf(key, 1)) != 0 ||
           (plain >= XK_dead_grave && plain <= XK_dead_greek);
}

bool IsKeypadKey(int virtualKey) {
    return virtualKey >= Vk::Numpad0 && virtualKey <= Vk::Divide;
}

// One rule that names a key's virtual key (0: not this rule's key).
using Rule = int (*)(const KeyLevels&);
struct Pass {
    Rule Names;
    bool OnlyUnusedCodes; // false: the key shares its code with an earlier key of the same kind
};

constexpr Pass Passes[] = {
    {[](const KeyLevels& k) { return SpecialKey(LevelOf(k, 0)); }, false},
    {[](const KeyLevels& k) {
         const int plain = KeypadKey(LevelOf(k, 0));
         return plain != 0 ? plain : KeypadKey(LevelOf(k, 1));
     },
     false},
    {[](const KeyLevels& k) { return LetterOrDigit(LevelOf(k, 0)); }, false},
    {[](const KeyLevels& k) { return PunctuationPlain(LevelOf(k, 0)); }, true},
    {[](const KeyLevels& k) { return PunctuationShifted(LevelOf(k, 0)); }, true},
    {[](const KeyLevels& k) {
         const Keysym shifted = LevelOf(k, 1);
         if (const int vk = LetterOrDigit(shifted))
             return vk;
         const int plain = PunctuationPlain(shifted);
         return plain != 0 ? plain : PunctuationShifted(shifted);
     },
     true},
    {[](const KeyLevels& k) { return LevelOf(k, 0) == XK_ISO_Level3_Shift ? Vk::RightMenu : 0; }, false},
    {[](const KeyLevels& k) { return TypesSomething(k) ? UsKeyAtPosition(k.Keycode) : 0; }, true},
};

// Codes Windows leaves to the extra keys of other layouts, for character keys still without one.
constexpr int SpareCodes[] = {223, 225, 227, 228, 230, 233, 234, 235, 236, 237, 238, 239, 240, 241};

bool ValidKeycode(int keycode) {
    return keycode > 0 && keycode < KeyboardMap::KeycodeCount;
}

} // namespace

char32_t CharacterOfKeysym(Keysym keysym) {
    return keysym == 0 ? 0 : xkb_keysym_to_utf32(keysym);
}

KeyboardMap KeyboardMap::Build(const std::vector<KeyLevels>& keys) {
    KeyboardMap map;
    for (const KeyLevels& key : keys)
        if (ValidKeycode(key.Keycode))
            map.keysyms_[static_cast<std::size_t>(key.Keycode)] = {LevelOf(key, 0), LevelOf(key, 1)};
    for (const Pass& pass : Passes) {
        for (const KeyLevels& key : keys) {
            if (!ValidKeycode(key.Keycode) || map.virtualKeyOfKeycode_[key.Keycode] != 0)
                continue;
            const int vk = pass.Names(key);
            if (vk != 0 && !(pass.OnlyUnusedCodes && map.keycodeOfVirtualKey_[vk] != 0))
                map.Assign(key.Keycode, vk);
        }
    }
    std::size_t spare = 0;
    for (const KeyLevels& key : keys) {
        if (ValidKeycode(key.Keycode) && map.virtualKeyOfKeycode_[key.Keycode] == 0 && TypesSomething(key) &&
            spare < std::size(SpareCodes))
            map.Assign(key.Keycode, SpareCodes[spare++]);
    }
    for (const bool keypad : {false, true}) {
        map.AddCharacters(keys, 0, keypad);
        map.AddCharacters(keys, 1, keypad);
    }
    return map;
}

void KeyboardMap::Assign(int keycode, int virtualKey) {
    virtualKeyOfKeycode_[keycode] = virtualKey;
    if (keycodeOfVirtualKey_[virtualKey] == 0)
        keycodeOfVirtualKey_[virtualKey] = keycode;
}

// The characters of one level of the main keys or of the keypad. The first key found for a character
// keeps it: the main keys come before the keypad, so that '*' is Shift+8 as on Windows.
void KeyboardMap::AddCharacters(const std::vector<KeyLevels>& keys, int level, bool keypad) {
    for (const KeyLevels& key : keys) {
        if (!ValidKeycode(key.Keycode) || (level == 1 && !key.ShiftGivesLevelOne))
            continue;
        const int vk = virtualKeyOfKeycode_[key.Keycode];
        if (vk == 0 || keycodeOfVirtualKey_[vk] != key.Keycode || IsKeypadKey(vk) != keypad)
            continue;
        if (const char32_t character = CharacterOfKeysym(LevelOf(key, static_cast<std::size_t>(level))))
            strokes_.try_emplace(character, KeyStroke{vk, level == 1});
    }
}

int KeyboardMap::VirtualKeyOfKeycode(int keycode) const {
    return ValidKeycode(keycode) ? virtualKeyOfKeycode_[keycode] : 0;
}

int KeyboardMap::KeycodeOfVirtualKey(int virtualKey) const {
    // The generic Shift, Ctrl and Alt send their left key.
    if (virtualKey == Vk::Shift)
        virtualKey = Vk::LeftShift;
    else if (virtualKey == Vk::Control)
        virtualKey = Vk::LeftControl;
    else if (virtualKey == Vk::Menu)
        virtualKey = Vk::LeftMenu;
    return virtualKey > 0 && virtualKey < Vk::Count ? keycodeOfVirtualKey_[virtualKey] : 0;
}

std::optional<KeyStroke> KeyboardMap::StrokeForCharacter(char32_t character) const {
    const auto found = strokes_.find(character);
    if (found == strokes_.end())
        return std::nullopt;
    return found->second;
}

std::array<Keysym, 2> KeyboardMap::KeysymsOfKeycode(int keycode) const {
    return ValidKeycode(keycode) ? keysyms_[static_cast<std::size_t>(keycode)] : std::array<Keysym, 2>{};
}

} // namespace x11
