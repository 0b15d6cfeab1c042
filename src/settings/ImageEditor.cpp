/*
 * Chooses the program that opens pictures: the first non-blank line of the editor file, split like
 * a shell command with QProcess::splitCommand, or else the first installed known editor, or else
 * xdg-open.
 */
#include "settings/ImageEditor.h"

#include "platform/ProgramFolder.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// The order of preference when the user named no editor.
const char* const KnownEditors[] = {"mtpaint", "kolourpaint", "pinta", "gimp"};

} // namespace

ImageEditor ImageEditor::Read(const ProgramFolder& folder, const InstalledCheck& installed) {
    const std::optional<QString> text = folder.ReadText(FileName);
    if (text) {
        // Only the first non-blank line is used. A missing, unreadable or blank file falls through
        // to Default.
        for (const QString& line : text->split(u'\n')) {
            QStringList words = QProcess::splitCommand(line.trimmed());
            if (!words.isEmpty()) {
                const QString program = words.takeFirst();
                return {program, words};
            }
        }
    }
    return Default(installed);
}

ImageEditor ImageEditor::Default(const InstalledCheck& installed) {
    for (const char* editor : KnownEditors) {
        const QString program = QString::fromLatin1(editor);
        if (installed(program)) {
            return {program, {}};
        }
    }
    return {QStringLiteral("xdg-open"), {}};
}

bool ImageEditor::OnPath(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}
