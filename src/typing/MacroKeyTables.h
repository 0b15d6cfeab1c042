#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <functional>

// What the macro recorder writes for one key, by the modifier held with it. The characters of the
// character keys come from the active keyboard layout: the character a key types alone and with Shift.
// A key the layout gives no character keeps the character of the US layout's key of that code.
class MacroKeyTables {
public:
    // Which keys type which characters on the active layout: VkKeyScanA (key code in the low byte,
    // shift state above it; -1 for a character no key types).
    using KeyScan = std::function<short(QChar)>;

    // The US layout's characters.
    MacroKeyTables();
    explicit MacroKeyTables(const KeyScan& keyScan);

    // The code of a key pressed with no modifier. Not for the pointer buttons and Enter, which the
    // recorder codes itself; "" for the keys from 160 on.
    QString Plain(int virtualKey) const;
    // With Shift held, Ctrl held, Alt held.
    QString Shifted(int virtualKey) const;
    QString WithCtrl(int virtualKey) const;
    QString WithAlt(int virtualKey) const;

    // "{" and the two-digit upper-case hexadecimal key code "}": the code that presses that key.
    static QString KeyCode(int virtualKey);
    // The character the key types alone, or with Shift; a null character when none.
    QChar PlainCharacter(int virtualKey) const { return Valid(virtualKey) ? plain_[virtualKey] : QChar(); }
    QChar ShiftedCharacter(int virtualKey) const {
        return Valid(virtualKey) ? shifted_[virtualKey] : QChar();
    }

private:
    static bool Valid(int virtualKey) { return virtualKey > 0 && virtualKey < 256; }
    bool CharacterKey(int virtualKey) const;
    void Learn(const KeyScan& keyScan);

    std::array<QChar, 256> plain_{};
    std::array<QChar, 256> shifted_{};
};
