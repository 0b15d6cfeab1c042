/*
 * Turns key events into edits of a SimTextBuffer and a clipboard shared by reference. ReceiveKey
 * logs each event, ignores releases and Alt chords, then offers each press in turn to the
 * clipboard, movement, Ctrl and plain handlers, and the first that claims it wins. The order
 * matters: Shift+Delete and Shift+Insert reach the clipboard handler before plain Delete could
 * act, and Ctrl+Left/Right are taken as movement before the Ctrl handler sees them.
 */
#include "platform/sim/SimApplication.h"

#include "platform/VirtualKeys.h"
#include "platform/sim/SimClipboard.h"
#include "platform/sim/UsKeyboardLayout.h"

namespace {
// Letter keys carry their capital's character code.
constexpr int KeyC = 'C';
constexpr int KeyV = 'V';
constexpr int KeyX = 'X';
} // namespace

void SimApplication::ReceiveKey(const SimKeyEvent& event, const SimKeyModifiers& modifiers) {
    ReceivedKeys.push_back(event);
    // Releases are only logged; any press with Alt held is logged and then ignored.
    if (event.KeyUp || modifiers.Alt) {
        return;
    }
    if (ClipboardKey(event.VirtualKey, modifiers.Shift, modifiers.Control) ||
        MovementKey(event.VirtualKey, modifiers.Shift, modifiers.Control)) {
        return;
    }
    // Ctrl keys not claimed above end here; unlisted ones do nothing, so Ctrl never types a
    // character.
    if (modifiers.Control) {
        ControlKey(event.VirtualKey, modifiers.Shift);
        return;
    }
    PlainKey(event.VirtualKey, modifiers);
}

void SimApplication::PlainKey(int virtualKey, const SimKeyModifiers& modifiers) {
    switch (virtualKey) {
    case Vk::Back:
        Buffer.DeleteCharacter(true);
        return;
    case Vk::Delete:
        Buffer.DeleteCharacter(false);
        return;
    case Vk::Return:
        Buffer.Insert(QStringLiteral("\n"));
        return;
    case Vk::Tab:
        Buffer.Insert(QStringLiteral("\t"));
        return;
    default:
        break;
    }
    // A key the layout gives no character for inserts nothing.
    if (const auto character =
            UsKeyboardLayout::CharacterOfKey(virtualKey, modifiers.Shift, modifiers.CapsLock)) {
        Buffer.Insert(QString(*character));
    }
}

void SimApplication::ControlKey(int virtualKey, bool shift) {
    switch (virtualKey) {
    case Vk::A:
        // Selects from 0 to the text's length, the whole text.
        Buffer.Select(0, static_cast<int>(Buffer.Text().size()));
        return;
    case Vk::Z:
        Buffer.Undo();
        return;
    case Vk::Back:
        // Deletes between the caret and the word boundary WordLeft finds to its left.
        Buffer.DeleteTo(Buffer.WordLeft(Buffer.Caret()));
        return;
    case Vk::Delete:
        // Ctrl+Shift+Delete is claimed but does nothing.
        if (!shift) {
            Buffer.DeleteTo(Buffer.WordRight(Buffer.Caret()));
        }
        return;
    default:
        return;
    }
}

// Returns false for non-movement keys so the Ctrl and plain handlers get them; Page Up and Page
// Down go to the text's ends whether or not Ctrl is held.
bool SimApplication::MovementKey(int virtualKey, bool shift, bool control) {
    const int caret = Buffer.Caret();
    const int textEnd = static_cast<int>(Buffer.Text().size());
    int target = caret;
    switch (virtualKey) {
    case Vk::Left:
        target = control ? Buffer.WordLeft(caret) : caret - 1;
        break;
    case Vk::Right:
        target = control ? Buffer.WordRight(caret) : caret + 1;
        break;
    case Vk::Up:
        target = Buffer.LineAbove(caret);
        break;
    case Vk::Down:
        target = Buffer.LineBelow(caret);
        break;
    case Vk::Home:
        target = control ? 0 : Buffer.LineStart(caret);
        break;
    case Vk::End:
        target = control ? textEnd : Buffer.LineEnd(caret);
        break;
    case Vk::Prior:
        target = 0;
        break;
    case Vk::Next:
        target = textEnd;
        break;
    default:
        return false;
    }
    // Plain Left/Right with a selection collapse it instead of stepping: a selection (2,5) with
    // Left puts the caret at 2, with Right at 5.
    const bool collapseOnly =
        !shift && Buffer.HasSelection() && (virtualKey == Vk::Left || virtualKey == Vk::Right) && !control;
    if (collapseOnly) {
        const auto [start, end] = Buffer.Selection();
        target = virtualKey == Vk::Left ? start : end;
    }
    Buffer.MoveCaret(target, shift);
    return true;
}

// Returns true for any copy, cut or paste chord, even with nothing selected or an empty clipboard,
// so the chord never falls through to the later handlers.
bool SimApplication::ClipboardKey(int virtualKey, bool shift, bool control) {
    const bool copy = control && !shift && (virtualKey == KeyC || virtualKey == Vk::Insert);
    const bool cut =
        (control && !shift && virtualKey == KeyX) || (shift && !control && virtualKey == Vk::Delete);
    // With PastesWithCtrlShiftV set, Ctrl+V has shift false, so it is not a paste and goes on to
    // the Ctrl handler, which ignores it.
    const bool ctrlV = control && virtualKey == KeyV && shift == PastesWithCtrlShiftV;
    const bool paste = ctrlV || (shift && !control && virtualKey == Vk::Insert);
    if (copy || cut) {
        Copy();
    }
    // Copy runs first so the clipboard holds the selected text before it is removed; without a
    // selection a cut changes nothing.
    if (cut && Buffer.HasSelection()) {
        Buffer.Insert({});
    }
    if (paste) {
        Paste();
    }
    return copy || cut || paste;
}

void SimApplication::Copy() {
    if (Buffer.HasSelection()) {
        Clipboard.SetText(Buffer.SelectedText());
    }
}

// An empty clipboard, or one without a text format, inserts nothing.
void SimApplication::Paste() {
    const QString text = Clipboard.Text();
    if (!text.isEmpty()) {
        Buffer.Insert(text);
    }
}
