/*
 * Loads the global keys. A missing file gives the usual keys and, when allowed, is written; an
 * unreadable one gives the usual keys and one problem, and is left as it is. Anything else goes to
 * HotkeyTable::Parse.
 */
#include "settings/HotkeysFile.h"

#include "platform/ProgramFolder.h"

HotkeyTable LoadHotkeys(ProgramFolder& folder, QStringList& problems, bool writeIfMissing) {
    const QString name = QString::fromLatin1(HotkeyTable::FileName);
    if (!folder.Exists(name)) {
        HotkeyTable usual;
        if (!writeIfMissing) {
            return usual;
        }
        // The write's result is not checked; the usual keys are returned either way.
        folder.WriteText(name, usual.FileText()); // a folder that cannot be written is reported elsewhere
        return usual;
    }
    const std::optional<QString> text = folder.ReadText(name);
    if (!text) {
        problems << QStringLiteral("%1 cannot be read: every global key is on its usual key")
                        .arg(folder.FilePath(name));
        // The default-constructed table puts every action on its usual key.
        return {};
    }
    return HotkeyTable::Parse(*text, problems);
}
