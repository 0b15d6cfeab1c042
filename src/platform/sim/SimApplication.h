#pragma once

#include "platform/sim/SimKeyEvent.h"
#include "platform/sim/SimTextBuffer.h"

#include <vector>

class SimClipboard;

// A target application: a plain text editor that obeys the keys it receives. Characters follow
// the US layout with Shift and Caps Lock; Enter inserts "\n" and Tab "\t"; Backspace, Delete,
// arrows, Home, End (Ctrl: whole text; Page Up/Down likewise) move or delete, Shift extends the
// selection; Ctrl+Left/Right move by words, Ctrl+Backspace/Delete delete them; Ctrl+A/C/X/V/Z select all,
// copy, cut, paste and undo (Ctrl+Insert, Shift+Delete, Shift+Insert copy, cut and paste too).
// Other keys with Ctrl or Alt held do nothing. Copy and cut with nothing selected leave the
// clipboard as it is; paste takes the clipboard's text.
class SimApplication {
public:
    explicit SimApplication(SimClipboard& clipboard) : Clipboard(clipboard) {}

    // A key event arriving while this application has the focus.
    void ReceiveKey(const SimKeyEvent& event, const SimKeyModifiers& modifiers);

    const QString& Text() const { return Buffer.Text(); }
    int Caret() const { return Buffer.Caret(); }
    std::pair<int, int> Selection() const { return Buffer.Selection(); }
    QString SelectedText() const { return Buffer.SelectedText(); }
    void SetText(const QString& text) { Buffer.SetText(text); }
    void Select(int from, int to) { Buffer.Select(from, to); }
    // Every key event received, presses and releases, in order.
    const std::vector<SimKeyEvent>& KeyLog() const { return ReceivedKeys; }
    void ForgetKeyLog() { std::vector<SimKeyEvent>().swap(ReceivedKeys); }
    // A terminal's way: Ctrl+Shift+V pastes too (Ctrl+V is then a key of its own and does nothing).
    bool PastesWithCtrlShiftV = false;
    // The field that has this application's focus hides what is typed (a password field).
    bool SecretField = false;

private:
    void PlainKey(int virtualKey, const SimKeyModifiers& modifiers);
    void ControlKey(int virtualKey, bool shift);
    bool MovementKey(int virtualKey, bool shift, bool control);
    bool ClipboardKey(int virtualKey, bool shift, bool control);
    void Copy();
    void Paste();

    SimClipboard& Clipboard;
    SimTextBuffer Buffer;
    std::vector<SimKeyEvent> ReceivedKeys;
};
