/*
 * Keeps one key chord for each global action and reads and writes them as "action=key" lines. The
 * Actions table holds each action's file name, usual chord and description in the order of
 * HotkeyAction, because Index is a plain cast of the enum. Parse checks every line with ParseKey
 * and RefusalFor, then resolves two actions that share a key. FileText writes the table back in a
 * form that Parse reads again, since its notes begin with ";" and the trailing CR is trimmed.
 */
#include "settings/HotkeyTable.h"

#include "platform/VirtualKeys.h"

#include <algorithm>

namespace {

// The 24 function keys are taken as consecutive codes starting at F1.
constexpr int LastFunctionKey = Vk::F1 + 23;

struct ActionRow {
    const char* Name;
    KeyChord Usual;
    const char* What;
};

// Row i belongs to HotkeyAction value i, so rows and enum values must keep the same order. Each
// chord is written as {Key, Ctrl, Alt, Shift}: {V, true, false, true} is Ctrl+Shift+V.
constexpr ActionRow Actions[HotkeyActionCount] = {
    {"expander", {Vk::F9}, "pauses and resumes the abbreviation expander"},
    {"repeat-pick", {Vk::F8}, "types the last pick-list entry again"},
    {"angle-brackets",
     {Vk::F11},
     "types <> with the caret between (while the expander runs: keeps the word as typed)"},
    {"window-copy", {Vk::F6}, "copies the window in front while the main window is minimised"},
    {"editor", {Vk::F12}, "opens the short-form editor"},
    {"clip-menu", {Vk::A + ('P' - 'A'), false, true}, "shows the clip menu"},
    {"define-mode", {Vk::Backslash, true}, "switches Define Mode on or off"},
    {"dictionary", {Vk::A + ('D' - 'A'), false, true}, "looks the word up in the dictionary program"},
    {"paste-plain", {Vk::A + ('V' - 'A'), true, false, true}, "pastes the clipboard as plain text"},
};

bool IsFunctionKey(int key) {
    return key >= Vk::F1 && key <= LastFunctionKey;
}

// An action counts as a function-key action by its usual key, not by the key it has now.
bool IsFunctionKeyAction(HotkeyAction action) {
    return IsFunctionKey(HotkeyTable::Default(action).Key);
}

// Gives the names that BaseKeyOf reads back; any other key code shows as "?".
QString BaseKeyName(int key) {
    if (IsFunctionKey(key)) {
        return QStringLiteral("F%1").arg(key - Vk::F1 + 1);
    }
    if (key >= Vk::A && key <= Vk::Z) {
        return QChar(u'A' + (key - Vk::A));
    }
    if (key == Vk::Backslash) {
        return QStringLiteral("\\");
    }
    return QStringLiteral("?");
}

// Returns 0 for no key. The one-letter test comes first, so "F" is the letter key and "f12" is the
// function key F12, while "F0", "F25" and "Fx" give 0.
int BaseKeyOf(const QString& name) {
    const QString upper = name.toUpper();
    if (upper.size() == 1 && upper[0] >= u'A' && upper[0] <= u'Z') {
        return Vk::A + (upper[0].unicode() - u'A');
    }
    if (upper == QStringLiteral("\\")) {
        return Vk::Backslash;
    }
    if (upper.size() >= 2 && upper[0] == u'F') {
        bool number = false;
        const int n = upper.mid(1).toInt(&number);
        if (number && n >= 1 && n <= 24) {
            return Vk::F1 + n - 1;
        }
    }
    return 0;
}

} // namespace

HotkeyTable::HotkeyTable() {
    for (int i = 0; i < HotkeyActionCount; ++i) {
        keys_[i] = Actions[i].Usual;
    }
}

KeyChord HotkeyTable::Default(HotkeyAction action) {
    return Actions[Index(action)].Usual;
}

QString HotkeyTable::ActionName(HotkeyAction action) {
    return QString::fromLatin1(Actions[Index(action)].Name);
}

// The modifiers are always written as Ctrl, Alt, Shift, whatever order the file used.
QString HotkeyTable::KeyName(const KeyChord& chord) {
    if (chord.IsNone()) {
        return QStringLiteral("none");
    }
    QString name;
    if (chord.Ctrl) {
        name += QStringLiteral("Ctrl+");
    }
    if (chord.Alt) {
        name += QStringLiteral("Alt+");
    }
    if (chord.Shift) {
        name += QStringLiteral("Shift+");
    }
    return name + BaseKeyName(chord.Key);
}

// The name is split on "+", so "Ctrl++" leaves an empty last part, which names no key. A repeated
// modifier is accepted.
bool HotkeyTable::ParseKey(const QString& name, KeyChord& chord) {
    const QString trimmed = name.trimmed();
    if (trimmed.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0) {
        chord = {};
        return true;
    }
    // "Ctrl+\" and "Ctrl + \": the last part is the key, the ones before it modifiers.
    QStringList parts = trimmed.split(u'+');
    if (parts.isEmpty()) {
        return false;
    }
    KeyChord parsed;
    // takeLast removes the key part so that the loop below sees only modifiers.
    parsed.Key = BaseKeyOf(parts.takeLast().trimmed());
    if (parsed.Key == 0) {
        return false;
    }
    for (const QString& part : parts) {
        const QString modifier = part.trimmed().toLower();
        if (modifier == QStringLiteral("ctrl") || modifier == QStringLiteral("control")) {
            parsed.Ctrl = true;
        } else if (modifier == QStringLiteral("alt")) {
            parsed.Alt = true;
        } else if (modifier == QStringLiteral("shift")) {
            parsed.Shift = true;
        } else {
            return false;
        }
    }
    // `chord` is written only on success; on any failure the caller's chord is left as it was.
    chord = parsed;
    return true;
}

// "none" and the usual key are always allowed. The other actions allow nothing else, and the
// function-key actions allow an unmodified F1 to F24 except F2. For example, editor=F5 passes,
// editor=Shift+F5 is refused, and clip-menu=Alt+Q is refused.
QString HotkeyTable::RefusalFor(HotkeyAction action, const KeyChord& chord) {
    if (chord.IsNone() || chord == Default(action)) {
        return {};
    }
    if (!IsFunctionKeyAction(action)) {
        return QStringLiteral("%1 can be %2 or none").arg(ActionName(action), KeyName(Default(action)));
    }
    if (!IsFunctionKey(chord.Key) || chord.Ctrl || chord.Alt || chord.Shift) {
        return QStringLiteral("%1 takes a function key, F1 to F24, or none").arg(ActionName(action));
    }
    if (chord.Key == Vk::F2) {
        return QStringLiteral("F2 is held for the accent keys");
    }
    return {};
}

HotkeyTable HotkeyTable::Parse(const QString& text, QStringList& problems) {
    HotkeyTable table;
    // Marks the actions that a usable line set; the clash rule below prefers them.
    std::array<bool, HotkeyActionCount> given{};
    const QStringList lines = text.split(u'\n');
    for (int number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) {
            continue;
        }
        // The line number is counted from 1, and the line is shown trimmed.
        const QString where = QStringLiteral("Line %1 (%2): ").arg(number + 1).arg(line);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) {
            problems << where + QStringLiteral("it is no \"action=key\"");
            continue;
        }
        // Names are lower-cased, so "Editor=F5" matches "editor". When two lines name the same
        // action, the later usable one wins.
        const QString actionName = line.left(equals).trimmed().toLower();
        int index = 0;
        while (index < HotkeyActionCount && ActionName(ActionAt(index)) != actionName) {
            ++index;
        }
        if (index == HotkeyActionCount) {
            problems << where + QStringLiteral("there is no action \"%1\"").arg(actionName);
            continue;
        }
        KeyChord chord;
        if (!ParseKey(line.mid(equals + 1), chord)) {
            problems << where + QStringLiteral("\"%1\" names no key").arg(line.mid(equals + 1).trimmed());
            continue;
        }
        const QString refusal = RefusalFor(ActionAt(index), chord);
        if (!refusal.isEmpty()) {
            problems << where + refusal;
            continue;
        }
        table.keys_[index] = chord;
        given[index] = true;
    }
    // One key, one action: a key given to two actions stays with the one the file gave it to, and an
    // action left on its usual key that another action took is switched off.
    for (int i = 0; i < HotkeyActionCount; ++i) {
        for (int j = 0; j < HotkeyActionCount; ++j) {
            // Each pair is met twice, as (i, j) and (j, i). The loser is set to none on the first
            // meeting, so the second is skipped by IsNone and the pair is reported once.
            if (i == j || table.keys_[i].IsNone() || table.keys_[i] != table.keys_[j]) {
                continue;
            }
            // The action the file set keeps the key. When both or neither were set, the higher
            // index loses. For example, with editor=F9, the expander (index 0, on its usual F9) is
            // switched off; with repeat-pick=F5 and editor=F5, the editor (index 4) loses.
            const int loser = given[i] && !given[j] ? j : (given[j] && !given[i] ? i : std::max(i, j));
            {
                problems << QStringLiteral("%1 and %2 both have %3: %4 is switched off")
                                .arg(ActionName(ActionAt(std::min(i, j))),
                                     ActionName(ActionAt(std::max(i, j))), KeyName(table.keys_[i]),
                                     ActionName(ActionAt(loser)));
            }
            table.keys_[loser] = {};
        }
    }
    return table;
}

// For each action, a note line (name, description, usual key) is followed by its current setting.
// Lines end in CR LF.
QString HotkeyTable::FileText() const {
    QString text = QStringLiteral(
        "; Zadeduza's global keys: each acts wherever you type, and the application does not see it.\r\n"
        "; One line an action: action=key. \"none\" switches a key off, and the application gets it as\r\n"
        "; any other key. The function-key actions take any function key F1 to F24 (F2 is held for the\r\n"
        "; accent keys); the others keep their combination or none. Zadeduza reads this file when it\r\n"
        "; starts: close it and start it again after a change.\r\n");
    for (int i = 0; i < HotkeyActionCount; ++i) {
        text += QStringLiteral("; %1 %2 (usually %3)\r\n")
                    .arg(QString::fromLatin1(Actions[i].Name), QString::fromLatin1(Actions[i].What),
                         KeyName(Actions[i].Usual));
        text += QString::fromLatin1(Actions[i].Name) + u'=' + KeyName(keys_[i]) + QStringLiteral("\r\n");
    }
    return text;
}
