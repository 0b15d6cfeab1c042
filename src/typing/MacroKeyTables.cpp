/*
 * Turns a virtual-key code and the modifier held with it into macro code text. The default
 * constructor fills two 256-entry tables from the US layout's digits, punctuation and letters.
 * Given a KeyScan, Learn then overwrites entries with characters of the active layout. Plain,
 * Shifted, WithCtrl and WithAlt try any special code first, then a table character, then a
 * hexadecimal code from KeyCode for codes below 160, and otherwise give an empty string.
 */
#include "typing/MacroKeyTables.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int FirstWithoutCode = 160; // the left and right modifiers and the keys above them

// The US layout's keys of the digits and punctuation, alone and with Shift.
struct UsKey {
    int VirtualKey;
    char16_t Plain;
    char16_t Shifted;
};
constexpr UsKey UsKeys[] = {
    {48, u'0', u')'},   {49, u'1', u'!'},  {50, u'2', u'@'},  {51, u'3', u'#'},   {52, u'4', u'$'},
    {53, u'5', u'%'},   {54, u'6', u'^'},  {55, u'7', u'&'},  {56, u'8', u'*'},   {57, u'9', u'('},
    {186, u';', u':'},  {187, u'=', u'+'}, {188, u',', u'<'}, {189, u'-', u'_'},  {190, u'.', u'>'},
    {191, u'/', u'?'},  {192, u'`', u'~'}, {219, u'[', u'{'}, {220, u'\\', u'|'}, {221, u']', u'}'},
    {222, u'\'', u'"'},
};

struct NamedKey {
    int VirtualKey;
    const char* Code;
};
// Only Plain looks through this table. WithAlt repeats the codes of Tab and Snapshot, and the
// other modifiers wrap KeyCode instead.
constexpr NamedKey NamedKeys[] = {
    {Vk::Back, "{B1}"}, {Vk::Tab, "{T1}"},      {Vk::Capital, "{* }"}, {Vk::Escape, "{S1}"},
    {Vk::Space, " "},   {Vk::Prior, "{P1}"},    {Vk::Next, "{Q1}"},    {Vk::End, "{E1}"},
    {Vk::Home, "{H1}"}, {Vk::Left, "{L1}"},     {Vk::Up, "{U1}"},      {Vk::Right, "{R1}"},
    {Vk::Down, "{D1}"}, {Vk::Snapshot, "{2C}"}, {Vk::Insert, "{I1}"},  {Vk::Delete, "{C1}"},
};

QString Around(const char* before, const QString& code, const char* after) {
    return QString::fromLatin1(before) + code + QString::fromLatin1(after);
}

} // namespace

MacroKeyTables::MacroKeyTables() {
    for (const UsKey& key : UsKeys) {
        plain_[key.VirtualKey] = QChar(key.Plain);
        shifted_[key.VirtualKey] = QChar(key.Shifted);
    }
    // Each letter key's code is taken as its own upper-case character, and lowered for the plain
    // table.
    for (int letter = Vk::A; letter <= Vk::Z; ++letter) {
        plain_[letter] = QChar(letter).toLower();
        shifted_[letter] = QChar(letter);
    }
}

MacroKeyTables::MacroKeyTables(const KeyScan& keyScan) : MacroKeyTables() {
    // An empty KeyScan leaves the US tables as they are.
    if (keyScan) {
        Learn(keyScan);
    }
}

// The layout's own characters replace the US ones of the keys that type them; a key found to type a
// character of the layout alone (or with Shift) keeps the first such character.
void MacroKeyTables::Learn(const KeyScan& keyScan) {
    // These flags are local to this call, so US entries can be replaced but learned ones cannot.
    std::array<bool, 256> plainKnown{};
    std::array<bool, 256> shiftedKnown{};
    // Characters run in ascending code order, skipping 127 to 160, so when a key types several
    // characters the lowest code wins.
    for (char16_t code = 33; code < 256; ++code) {
        if (code >= 127 && code < 161) {
            continue;
        }
        const QChar character(code);
        const short scan = keyScan(character);
        if (scan < 0) {
            continue;
        }
        // The low byte is the key and the rest is the shift state. A scan of 0x0134 gives key 0x34
        // and shift 1. States other than none or Shift alone are dropped below.
        const int key = scan & 0xFF;
        const int shift = scan >> 8;
        // Only digit, letter and punctuation keys can take a learned character.
        if (!CharacterKey(key)) {
            continue;
        }
        if (shift == 0 && !plainKnown[key]) {
            plain_[key] = character;
            plainKnown[key] = true;
        } else if (shift == ShiftState::Shift >> 8 && !shiftedKnown[key]) {
            shifted_[key] = character;
            shiftedKnown[key] = true;
        }
    }
}

// Digits, letters, the codes 186 to 192 and 219 to 222 that the US table gives punctuation, and
// Oem102.
bool MacroKeyTables::CharacterKey(int virtualKey) const {
    return (virtualKey >= Vk::Digit0 && virtualKey <= Vk::Digit0 + 9) || Vk::IsLetter(virtualKey) ||
           (virtualKey >= 186 && virtualKey <= 192) || (virtualKey >= 219 && virtualKey <= 222) ||
           virtualKey == Vk::Oem102;
}

QString MacroKeyTables::KeyCode(int virtualKey) {
    // Masks to the low byte and prints it as two upper-case hex digits: code 9 gives "{09}" and
    // code 46 gives "{2E}".
    return QStringLiteral("{%1}").arg(virtualKey & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString MacroKeyTables::Plain(int virtualKey) const {
    // Named keys are checked before the range check, so their fixed strings win over both the
    // tables and KeyCode.
    for (const NamedKey& key : NamedKeys) {
        if (key.VirtualKey == virtualKey) {
            return QString::fromLatin1(key.Code);
        }
    }
    if (!Valid(virtualKey)) {
        return {};
    }
    if (CharacterKey(virtualKey) && !plain_[virtualKey].isNull()) {
        return plain_[virtualKey];
    }
    // A non-character key below 160, or a character key with no entry, is coded by number. For
    // example, code 0x70 with no named code gives "{70}".
    return virtualKey < FirstWithoutCode ? KeyCode(virtualKey) : QString();
}

QString MacroKeyTables::Shifted(int virtualKey) const {
    if (!Valid(virtualKey)) {
        return {};
    }
    if (CharacterKey(virtualKey) && !shifted_[virtualKey].isNull()) {
        return shifted_[virtualKey];
    }
    // A key with no shifted character gets its number code between "{++}" and "{+-}", so code 0x70
    // gives "{++}{70}{+-}".
    return virtualKey < FirstWithoutCode ? Around("{++}", KeyCode(virtualKey), "{+-}") : QString();
}

QString MacroKeyTables::WithCtrl(int virtualKey) const {
    if (!Valid(virtualKey)) {
        return {};
    }
    if (Vk::IsLetter(virtualKey)) {
        return QStringLiteral("{^") + QChar(virtualKey).toLower() + u'}';
    }
    // Only punctuation keys (186 and up) wrap their plain character. A digit key falls to the code
    // form, so code 49 gives "{^+}{31}{^-}".
    if (virtualKey >= 186 && CharacterKey(virtualKey) && !plain_[virtualKey].isNull()) {
        return Around("{^+}", plain_[virtualKey], "{^-}");
    }
    return virtualKey < FirstWithoutCode ? Around("{^+}", KeyCode(virtualKey), "{^-}") : QString();
}

QString MacroKeyTables::WithAlt(int virtualKey) const {
    if (!Valid(virtualKey)) {
        return {};
    }
    // Tab and Snapshot keep the named codes that Plain uses rather than their hexadecimal ones.
    if (virtualKey == Vk::Tab) {
        return QStringLiteral("{%+}{T1}{%-}");
    }
    if (virtualKey == Vk::Snapshot) {
        return QStringLiteral("{%+}{2C}{%-}");
    }
    if (Vk::IsLetter(virtualKey)) {
        return QStringLiteral("{%") + QChar(virtualKey).toLower() + u'}';
    }
    if (virtualKey >= 186 && CharacterKey(virtualKey) && !plain_[virtualKey].isNull()) {
        return Around("{%+}", plain_[virtualKey], "{%-}");
    }
    return virtualKey < FirstWithoutCode ? Around("{%+}", KeyCode(virtualKey), "{%-}") : QString();
}
