#pragma once

#include "ProgramProbe.h"

#include "core/Program.h"
#include "platform/sim/SimDesktop.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>

// A whole program on the simulated desktop, started on a program folder of its own, with a text
// editor as the application the user works in.
class ProgramHarness {
public:
    ProgramHarness();

    // Fills the program folder from the shipped files.
    void UseShippedFolder();
    // Writes a program file with these bytes.
    void WriteFile(const QString& name, const QByteArray& bytes);
    QByteArray ReadFile(const QString& name) const;
    QString FolderPath() const { return folder_.path(); }

    // Starts the program as from the command line; false when it refused to start.
    bool Start(const QString& commandLine = {});
    // Runs passes of the main loop for a while of virtual time.
    void RunPasses(int count = 5);
    // The user types the text into the focused application, one key at a time, and the program
    // runs its passes between the keys.
    void Type(const QString& text);
    // The same, with each key still down when the next goes down (a pass sees both), Shift held
    // across capitals.
    void TypeRolling(const QString& text);
    // The user taps a key, or presses keys together (released in reverse), between passes.
    void Tap(int virtualKey);
    void Chord(std::initializer_list<int> virtualKeys);
    // What the editor shows.
    QString EditorText();
    // The user closes the main window; the passes after it let the program end.
    void CloseMainWindow();

    SimDesktop Desktop;
    WindowHandle Editor = 0;
    // Given to the program as the desktop's grab of its global keys (unset: nothing is grabbed).
    std::function<QStringList(const std::vector<KeyChord>&)> GrabGlobalKeys;
    // The program once Start was called, as the tests see it.
    std::unique_ptr<ProgramProbe> App;

private:
    QTemporaryDir folder_;
    std::unique_ptr<Program> program_;
};
