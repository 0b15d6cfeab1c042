#pragma once

#include "typing/MacroKeyTables.h"

#include <QPoint>
#include <QString>

#include <set>

class KeystrokeOutput;
class Platform;

// The macro recorder: while it records, the main loop calls RecordStep on every pass, which looks at
// every key and pointer button of the desktop and appends the macro codes of what the user did to
// Buffer: keys and key combinations, clicks and double clicks at their places, drags.
class MacroRecorder {
public:
    MacroRecorder(Platform& platform, KeystrokeOutput& output) : platform_(platform), output_(output) {}

    // Starts an empty recording. The keys pressed before are forgotten, and the key tables follow the
    // keyboard layout active now.
    void Start();
    // Stops, cutting the buffer back to `cutAt` characters (where it stood when the user began to stop
    // the recording), and gives what was recorded.
    QString Stop(qsizetype cutAt);
    // One look at the keys and buttons; a key held is waited for, serving the program's windows.
    void RecordStep();

    bool Recording = false;
    QString Buffer;
    // Seconds since midnight of the last click recorded: a second click within 0.4 s is a double click.
    double LastClickTime = 0;
    // Two clicks this close in time are a double click.
    static constexpr double DoubleClickSeconds = 0.4;
    // A release this many pixels right of or below the press is a drag.
    static constexpr int DragPixels = 3;

private:
    bool Down(int virtualKey);
    // Waits until the key is up, serving the program's windows; false when the recording was stopped
    // meanwhile.
    bool WaitForRelease(int virtualKey);
    // The code of a key pressed while the modifier is held; the modifier's own code when no other key
    // came before it was let up. Prefix and suffix say which other modifiers were down with the key.
    QString WhileHeld(int modifier, QString (MacroKeyTables::*table)(int) const, QString& prefix,
                      QString& suffix);
    QString PlainKey();
    QString PointerCode(int button);
    QString ClickCode(int button);
    QString PositionCode(const QPoint& at) const;
    int ScreenWidthPixels() const;
    int ScreenHeightPixels() const;

    Platform& platform_;
    KeystrokeOutput& output_;
    MacroKeyTables tables_;
    // The modifiers held down with a key since they went down.
    std::set<int> usedWhileHeld_;
};
