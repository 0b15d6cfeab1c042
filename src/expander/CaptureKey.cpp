// What each key the capture takes means: its text, where it goes, and what else it does.

#include "expander/CaptureKey.h"

#include "platform/VirtualKeys.h"

namespace {

// One key's meaning with Shift up and with Shift down; MeaningOf uses the first row whose Key
// matches.
struct KeyRow {
    int Key;
    const char16_t* Plain; // nullptr: the key keeps the text of the key before
    const char16_t* Shifted;
    // These flags are true when the key stays inside a word rather than ending it, and they are
    // set separately for each Shift state: Period ends a word, but Shift + Period (>) does not.
    bool CharacterPlain;
    bool CharacterShifted;
    SentenceRule Sentence;
    SuffixKey Suffix;
};

constexpr auto End = SentenceRule::AfterSentenceEnd;
constexpr auto Keeps = SentenceRule::Keeps;
constexpr auto Stops = SentenceRule::Stops;
constexpr auto NoSuffix = SuffixKey::None;

// Digits 1, 9 and 0 are listed so that their shifted forms (!, ( and )) get their own stage; 0's
// ")" still stays in the word. Rows with an empty text type nothing of their own: the suffix keys,
// F11, F6, Delete and the arrows.
constexpr KeyRow Rows[] = {
    {Vk::Space, u" ", u" ", false, false, End, NoSuffix},
    {Vk::Return, u"\r", u"\r", false, false, SentenceRule::AfterSentenceEndOrQuote, NoSuffix},
    {Vk::Tab, u"\t", u"\t", false, false, End, NoSuffix},
    {Vk::Quote, u"'", u"\"", false, false, SentenceRule::AfterPeriod, NoSuffix},
    {Vk::Period, u".", u">", false, true, Keeps, NoSuffix},
    {Vk::Comma, u",", u"<", false, true, Keeps, NoSuffix},
    {Vk::Slash, u"/", u"?", false, false, Keeps, NoSuffix},
    {Vk::Backslash, u"\\", u"|", false, false, Keeps, NoSuffix},
    {Vk::Digit0 + 1, u"1", u"!", true, false, Keeps, NoSuffix},
    {Vk::Semicolon, u";", u":", false, false, Keeps, NoSuffix},
    {Vk::Minus, u"-", u"_", false, false, Keeps, NoSuffix},
    {Vk::Digit0 + 9, u"9", u"(", true, false, Keeps, NoSuffix},
    {Vk::Digit0, u"0", u")", true, true, Keeps, NoSuffix},
    {Vk::LeftBracket, u"", u"", false, false, Keeps, SuffixKey::S},
    {Vk::RightBracket, u"", u"", false, false, Keeps, SuffixKey::Ed},
    {Vk::Equals, u"", u"", false, false, Keeps, SuffixKey::Ly},
    {Vk::BackQuote, nullptr, nullptr, false, false, Keeps, NoSuffix},
    {Vk::F11, u"", u"", true, true, Keeps, NoSuffix},
    {Vk::F6, u"", u"", false, false, Keeps, NoSuffix},
    {Vk::Back, u"\b", u"\b", true, true, Stops, NoSuffix},
    {Vk::Delete, u"", u"", true, true, Stops, NoSuffix},
    {Vk::Left, u"", u"", true, true, Stops, NoSuffix},
    {Vk::Right, u"", u"", true, true, Stops, NoSuffix},
};

// A plain digit or letter stays in the word and changes neither the sentence start nor the suffix,
// and it does not keep Shift down.
KeyMeaning Character(QString text) {
    return {true, std::move(text), KeyStage::Character, Keeps, NoSuffix, false};
}

} // namespace

KeyMeaning MeaningOf(int virtualKey, bool shift) {
    for (const KeyRow& row : Rows) {
        if (row.Key != virtualKey) {
            continue;
        }
        const char16_t* text = shift ? row.Shifted : row.Plain;
        const bool character = shift ? row.CharacterShifted : row.CharacterPlain;
        // KeepsShiftDown is true only for these three word ends.
        const bool keepsShift = virtualKey == Vk::Space || virtualKey == Vk::Return || virtualKey == Vk::Tab;
        // A nullptr text (BackQuote) gives no Text, so the key keeps the text of the key before
        // it; an empty string is a real, empty text.
        return {true,
                text ? std::optional<QString>(QString::fromUtf16(text)) : std::nullopt,
                character ? KeyStage::Character : KeyStage::WordEnd,
                row.Sentence,
                row.Suffix,
                keepsShift};
    }
    // Digits 2 to 8 are not in the table, so they come here whatever the Shift state: Digit0 + 5
    // gives "5".
    if (virtualKey >= Vk::Digit0 && virtualKey <= Vk::Digit0 + 9) {
        return Character(QString(QChar(u'0' + (virtualKey - Vk::Digit0))));
    }
    if (virtualKey >= Vk::A && virtualKey <= Vk::Z) {
        // Letters stay lower case with or without Shift: Vk::A + 2 gives "c".
        return Character(QString(QChar(u'a' + (virtualKey - Vk::A))));
    }
    // Known stays false for every other key.
    return {};
}

QString CharacterOfKey(int virtualKey, bool shift) {
    // Unlike MeaningOf's table, this one gives the bracket, equals and backquote keys their own
    // characters.
    static constexpr struct {
        int Key;
        char16_t Plain;
        char16_t Shifted;
    } Keys[] = {
        {Vk::Space, u' ', u' '},  {Vk::Return, u'\r', u'\r'},    {Vk::Tab, u'\t', u'\t'},
        {Vk::Quote, u'\'', u'"'}, {Vk::Period, u'.', u'>'},      {Vk::Comma, u',', u'<'},
        {Vk::Slash, u'/', u'?'},  {Vk::Backslash, u'\\', u'|'},  {Vk::Semicolon, u';', u':'},
        {Vk::Minus, u'-', u'_'},  {Vk::LeftBracket, u'[', u'{'}, {Vk::RightBracket, u']', u'}'},
        {Vk::Equals, u'=', u'+'}, {Vk::BackQuote, u'`', u'~'},
    };
    for (const auto& row : Keys) {
        if (row.Key == virtualKey) {
            return QString(QChar(shift ? row.Shifted : row.Plain));
        }
    }
    if (virtualKey >= Vk::Digit0 && virtualKey <= Vk::Digit0 + 9) {
        // The array is indexed by digit, so with Shift digit 1 gives '!' and digit 0 gives ')'.
        static constexpr char16_t ShiftedDigits[] = u")!@#$%^&*(";
        const int digit = virtualKey - Vk::Digit0;
        return QString(QChar(shift ? ShiftedDigits[digit] : char16_t(u'0' + digit)));
    }
    if (virtualKey >= Vk::A && virtualKey <= Vk::Z) {
        const QChar letter(u'a' + (virtualKey - Vk::A));
        // Only here does Shift give a capital: Vk::A with Shift gives "A".
        return QString(shift ? letter.toUpper() : letter);
    }
    // The result is empty for keys that type nothing, such as F6 or the arrows.
    return {};
}
