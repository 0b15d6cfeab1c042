/*
 * Runs a Program against a simulated desktop for scenario tests. The constructor opens and focuses
 * an editor window, so simulated keys land there. Tests fill the folder, call Start, then use the
 * input helpers, each of which runs probe passes so the program sees key state between events. App
 * must exist before RunPasses or any input helper is called.
 */
#include "ProgramHarness.h"

#include "core/ProgramFolderSetup.h"
#include "platform/VirtualKeys.h"
#include "platform/sim/UsKeyboardLayout.h"
#include "ui/frmZarozuv.h"

#include <QFile>
#include <gtest/gtest.h>

ProgramHarness::ProgramHarness() {
    Editor = Desktop.AddApplication(QStringLiteral("Untitled - Editor"));
    Desktop.FocusWindow(Editor);
}

void ProgramHarness::UseShippedFolder() {
    QString error;
    ASSERT_TRUE(ProgramFolderSetup::Seed(folder_.path(), QStringLiteral(ZADEDUZA_SOURCE_DATA_DIR), &error))
        << error.toStdString();
}

void ProgramHarness::WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ProgramHarness::ReadFile(const QString& name) const {
    QFile file(folder_.filePath(name));
    // A missing or unreadable file yields an empty array rather than a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ProgramHarness::Start(const QString& commandLine) {
    // The old probe holds a reference to the old program, so it is dropped before program_ is
    // replaced and destroys that program.
    App.reset();
    program_ = std::make_unique<Program>(Desktop.Platform(), folder_.path(), commandLine);
    program_->GrabGlobalKeys = GrabGlobalKeys;
    App = std::make_unique<ProgramProbe>(*program_);
    const bool started = App->Start();
    RunPasses();
    return started;
}

void ProgramHarness::RunPasses(int count) {
    // Stops early once RunPass returns false.
    for (int i = 0; i < count && App->RunPass(); ++i) {
    }
}

void ProgramHarness::Type(const QString& text) {
    for (const QChar character : text) {
        EXPECT_TRUE(Desktop.TypeChar(character)) << "no US key for " << QString(character).toStdString();
        RunPasses(3);
    }
}

void ProgramHarness::TypeRolling(const QString& text) {
    // The next key goes down before the previous one comes up, like fast typing. For "ab", A is
    // pressed and held, then B is pressed, then A is released.
    int held = 0;
    bool shiftDown = false;
    for (const QChar character : text) {
        const short scan = character == u'\n' ? Vk::Return : UsKeyboardLayout::KeyScan(character);
        ASSERT_GE(scan, 0) << "no US key for " << QString(character).toStdString();
        // The low byte is the virtual key and a separate bit carries the shift flag.
        const int key = scan & 0xFF;
        const bool shift = (scan & ShiftState::Shift) != 0;
        // A repeated letter cannot overlap itself, so it is released first.
        if (key == held) {
            Desktop.Release(held);
            held = 0;
        }
        if (shift != shiftDown) {
            // Shift goes down before the capital; it comes up before the next small letter.
            shift ? Desktop.Press(Vk::Shift) : Desktop.Release(Vk::Shift);
            shiftDown = shift;
            RunPasses(1);
        }
        Desktop.Press(key);
        RunPasses(1);
        if (held != 0)
            Desktop.Release(held);
        held = key;
        RunPasses(2);
    }
    if (held != 0)
        Desktop.Release(held);
    if (shiftDown)
        Desktop.Release(Vk::Shift);
    RunPasses(3);
}

void ProgramHarness::Tap(int virtualKey) {
    Desktop.Tap(virtualKey);
    RunPasses(3);
}

void ProgramHarness::Chord(std::initializer_list<int> virtualKeys) {
    // A person holds the modifier a moment before the key: a pass sees it alone first.
    for (const int key : virtualKeys) {
        Desktop.Press(key);
        RunPasses(1);
    }
    // Keys are released in reverse order, so modifiers come up last.
    for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key) {
        Desktop.Release(*key);
    }
    RunPasses(3);
}

QString ProgramHarness::EditorText() {
    return Desktop.Application(Editor).Text();
}

void ProgramHarness::CloseMainWindow() {
    App->MainWindow().close();
    RunPasses();
}
