/*
 * Records user input as macro text by polling key and button states. Each RecordStep checks Shift,
 * then Ctrl, then Alt, and passes the step to WhileHeld with the matching MacroKeyTables lookup,
 * or to PlainKey when no modifier is down. A key or button is waited for until it is released, so
 * one step gives the code of one key, click, double click or drag. usedWhileHeld_ carries between
 * steps whether a modifier was used with another key. Start must come first: it rebuilds the
 * tables for the current layout and clears the buffer.
 */
#include "typing/MacroRecorder.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "typing/KeystrokeOutput.h"
#include "typing/MacroBuffer.h"

#include <cmath>

namespace {

constexpr int FirstKey = 1;
constexpr int LastKey = 254;

// Both the generic codes and the range from LeftShift to RightMenu are skipped by the key scans,
// so modifiers never go through the key tables.
bool IsModifier(int virtualKey) {
    return virtualKey == Vk::Shift || virtualKey == Vk::Control || virtualKey == Vk::Menu ||
           (virtualKey >= Vk::LeftShift && virtualKey <= Vk::RightMenu);
}

// The modifier's own code when it was held and let up with no other key.
QString AloneCode(int modifier) {
    switch (modifier) {
    case Vk::Control:
        return QStringLiteral("{^+}{11}{^-}");
    case Vk::Menu:
        return QStringLiteral("{%+}{12}{%-}");
    default:
        return {}; // Shift alone does nothing
    }
}

struct Around {
    const char* Prefix;
    const char* Suffix;
};

Around AroundOf(int modifier) {
    switch (modifier) {
    case Vk::Shift:
        return {"{++}", "{+-}"};
    case Vk::Control:
        return {"{^+}", "{^-}"};
    default:
        return {"{%+}", "{%-}"};
    }
}

} // namespace

void MacroRecorder::Start() {
    // The tables are rebuilt on each start, so a layout switched since the last recording is used.
    tables_ = MacroKeyTables([this](QChar character) { return platform_.VkKeyScanA(character); });
    // One read of every key discards the states gathered before the start.
    for (int key = FirstKey; key <= LastKey; ++key) {
        platform_.GetAsyncKeyState(key);
    }
    Buffer.clear();
    usedWhileHeld_.clear();
    Recording = true;
}

QString MacroRecorder::Stop(qsizetype cutAt) {
    Recording = false;
    // A negative cutAt, or one at or past the end, keeps the whole buffer.
    if (cutAt >= 0 && cutAt < Buffer.size()) {
        Buffer.truncate(cutAt);
    }
    return MacroBuffer::Finished(Buffer);
}

bool MacroRecorder::Down(int virtualKey) {
    return platform_.GetAsyncKeyState(virtualKey) != 0;
}

bool MacroRecorder::WaitForRelease(int virtualKey) {
    while (Down(virtualKey)) {
        platform_.ProcessEvents();
        platform_.Sleep(1);
    }
    return Recording;
}

void MacroRecorder::RecordStep() {
    if (!Recording) {
        return;
    }
    QString prefix;
    QString suffix;
    QString code;
    // Shift is checked first. With Shift and Ctrl both down, the step runs under Shift and Ctrl
    // becomes the prefix.
    if (Down(Vk::Shift)) {
        code = WhileHeld(Vk::Shift, &MacroKeyTables::Shifted, prefix, suffix);
    } else if (Down(Vk::Control)) {
        code = WhileHeld(Vk::Control, &MacroKeyTables::WithCtrl, prefix, suffix);
    } else if (Down(Vk::Menu)) {
        code = WhileHeld(Vk::Menu, &MacroKeyTables::WithAlt, prefix, suffix);
    } else {
        code = PlainKey();
    }
    if (!Recording) {
        return; // the step's key or click stopped the recording: it is no part of it
    }
    code = prefix + code + suffix;
    // Both ways of recording Ctrl + Shift + V become "{!v}". Holding Shift first gives "{^+}" +
    // "V" + "{^-}". Holding Ctrl first and then pressing Shift gives "{++}" + "{^v}" + "{+-}".
    if (code == QStringLiteral("{^+}V{^-}") || code == QStringLiteral("{++}{^v}{+-}")) {
        output_.PastePlainText(true);
        code = QStringLiteral("{!v}");
    }
    MacroBuffer::AppendStep(Buffer, code);
}

// Each key pressed while the modifier is held is one step of its own: the step ends with the first.
// The modifier's own code is recorded only when it is let up with no key pressed while it was down.
QString MacroRecorder::WhileHeld(int modifier, QString (MacroKeyTables::*table)(int) const, QString& prefix,
                                 QString& suffix) {
    while (Recording && Down(modifier)) {
        for (int key = FirstKey; key <= LastKey; ++key) {
            if (IsModifier(key) || !Down(key)) {
                continue;
            }
            if (!WaitForRelease(key)) {
                return {};
            }
            // Every modifier down with the key is marked used, so letting it up later records
            // nothing. When several other modifiers are down, the last one in the order Shift,
            // Control, Alt sets the wrapping.
            for (const int other : {Vk::Shift, Vk::Control, Vk::Menu}) {
                const bool down = other == modifier || Down(other);
                if (down) {
                    usedWhileHeld_.insert(other);
                }
                if (other != modifier && down) {
                    prefix = QString::fromLatin1(AroundOf(other).Prefix);
                    suffix = QString::fromLatin1(AroundOf(other).Suffix);
                }
            }
            return (tables_.*table)(key);
        }
        platform_.ProcessEvents();
        platform_.Sleep(1);
    }
    // This is reached when the modifier is let up. The mark left by an earlier step is cleared
    // here, so the next press starts afresh.
    const bool used = usedWhileHeld_.erase(modifier) > 0;
    return used ? QString() : AloneCode(modifier);
}

QString MacroRecorder::PlainKey() {
    for (int key = FirstKey; key <= LastKey; ++key) {
        if (IsModifier(key) || !Down(key)) {
            continue;
        }
        // Pointer buttons are handled before the wait, because PointerCode must read the cursor
        // position at the press.
        if (key == Vk::LeftButton || key == Vk::RightButton) {
            return PointerCode(key);
        }
        if (!WaitForRelease(key)) {
            return {};
        }
        return key == Vk::Return ? MacroBuffer::EnterCode(Buffer) : tables_.Plain(key);
    }
    return {};
}

QString MacroRecorder::PointerCode(int button) {
    const QPoint pressed = platform_.GetCursorPos();
    if (!WaitForRelease(button)) {
        return {};
    }
    const QPoint released = platform_.GetCursorPos();
    // A press at (100,100) released at (103,100) is a drag; released at (97,100) it is a click.
    const bool drag = released.x() - pressed.x() >= DragPixels || released.y() - pressed.y() >= DragPixels;
    if (button == Vk::LeftButton && drag) {
        return PositionCode(pressed) + QStringLiteral("{Md}") + PositionCode(released) +
               QStringLiteral("{Mu}{w5}");
    }
    return ClickCode(button == Vk::LeftButton ? 1 : 2);
}

QString MacroRecorder::ClickCode(int button) {
    const QString click = button == 1 ? QStringLiteral("Ml") : QStringLiteral("Mr");
    const QString pause = QStringLiteral("{W1}");
    const double now = platform_.Timer();
    // A click counts as the second of a double click when it comes within 0.4 s of the last one
    // and the buffer still ends with a pause, for example clicks at 100.0 s and 100.3 s.
    const bool second = std::abs(now - LastClickTime) <= DoubleClickSeconds && Buffer.endsWith(pause);
    LastClickTime = now;
    if (second) {
        // A double click: both clicks at the first one's place, one pause after them.
        Buffer.chop(pause.size() - 1);
        // Chopping three of the four characters of "{W1}" leaves its "{". The returned text, which
        // begins with the click's name, then closes it into a click code.
        return click + QStringLiteral("}") + pause;
    }
    return PositionCode(platform_.GetCursorPos()) + u'{' + click + u'}' + pause;
}

QString MacroRecorder::PositionCode(const QPoint& at) const {
    return MacroBuffer::PositionCode(at.x(), ScreenWidthPixels(), MacroBuffer::Axis::X) +
           MacroBuffer::PositionCode(at.y(), ScreenHeightPixels(), MacroBuffer::Axis::Y);
}

int MacroRecorder::ScreenWidthPixels() const {
    const int perPixel = platform_.TwipsPerPixelX();
    // Twips are divided by twips per pixel and rounded: 19200 twips at 15 per pixel gives 1280. A
    // ratio of zero or less gives 1.
    return perPixel > 0 ? static_cast<int>(std::lround(double(platform_.ScreenWidthTwips()) / perPixel)) : 1;
}

int MacroRecorder::ScreenHeightPixels() const {
    const int perPixel = platform_.TwipsPerPixelY();
    return perPixel > 0 ? static_cast<int>(std::lround(double(platform_.ScreenHeightTwips()) / perPixel)) : 1;
}
