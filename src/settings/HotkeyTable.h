#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The program's global keys: the keys that act wherever the user types, each for one action. They
// are read from Hotkeys.txt in the program folder, one line an action ("editor=F12"); "none" switches
// an action's key off, and the key then reaches the application as any other key. The keys that are
// part of typing (word ends, suffix keys, the back-quote key, the accent keys) are no global keys.
//
// The function-key actions take any function key F1 to F24 (F2 holds the accent keys); the others
// keep their combination or are switched off.
enum class HotkeyAction {
    ExpanderOnOff, // F9: the expander paused and resumed
    RepeatPick,    // F8: the last pick-list entry typed again
    AngleBrackets, // F11: "<>" with the caret between; while the expander runs, the word kept as typed
    WindowCopy,    // F6: the window in front copied (main window minimised); else a word end
    Editor,        // F12: the short-form editor
    ClipMenu,      // Alt + P: the clip menu
    DefineMode,    // Ctrl + \: Define Mode on or off
    Dictionary,    // Alt + D: the word looked up in the dictionary program
    PastePlain,    // Ctrl + Shift + V: the clipboard pasted as plain text
};
inline constexpr int HotkeyActionCount = 9;

// A key with the modifiers held with it; Key 0 is no key (the action is switched off).
struct KeyChord {
    int Key = 0;
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
    bool IsNone() const { return Key == 0; }
    bool operator==(const KeyChord&) const = default;
};

class HotkeyTable {
public:
    static constexpr const char* FileName = "Hotkeys.txt";

    // Every action on its usual key.
    HotkeyTable();

    const KeyChord& Of(HotkeyAction action) const { return keys_[Index(action)]; }
    void Set(HotkeyAction action, const KeyChord& chord) { keys_[Index(action)] = chord; }
    bool InUse(HotkeyAction action) const { return !Of(action).IsNone(); }
    // The key the action has when the file does not say.
    static KeyChord Default(HotkeyAction action);
    // The word that names the action in the file ("editor").
    static QString ActionName(HotkeyAction action);
    static HotkeyAction ActionAt(int index) { return static_cast<HotkeyAction>(index); }

    // "F12", "Alt+P", "Ctrl+\", "Ctrl+Shift+V", "none".
    static QString KeyName(const KeyChord& chord);
    // The chord a name gives, in any case and with spaces around "+"; false when it names no key.
    static bool ParseKey(const QString& name, KeyChord& chord);
    // Why an action cannot have this key (another action's key is checked by Parse); "" when it can.
    static QString RefusalFor(HotkeyAction action, const KeyChord& chord);

    // Reads the file's text: each line "action=key"; blank lines and lines beginning with ";" or "#"
    // are notes. A line that cannot be used leaves its action on the usual key and adds one
    // sentence to `problems`.
    static HotkeyTable Parse(const QString& text, QStringList& problems);
    // The file's text for this table, with notes that tell how to change it (CR LF lines).
    QString FileText() const;

private:
    static int Index(HotkeyAction action) { return static_cast<int>(action); }
    std::array<KeyChord, HotkeyActionCount> keys_;
};
