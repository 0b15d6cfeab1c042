/*
 * Converts between the clip list and the text of the clip file, and loads, saves or moves aside
 * that file in the program folder. Parse reads back what Compose writes, splitting on every
 * separator it finds.
 */
#include "clips/ClipFile.h"

#include "clips/ClipStore.h"
#include "platform/ProgramFolder.h"

namespace ClipFile {

QString Compose(const std::vector<QString>& clips) {
    QString text = Header;
    for (const QString& clip : clips) {
        // Example: {"a", "b"} gives "Clips::a|#|b|#|\r\n".
        text += clip + Separator;
    }
    return text + QStringLiteral("\r\n");
}

std::vector<QString> Parse(const QString& text) {
    std::vector<QString> clips;
    qsizetype start = Header.size();
    // Every separator found counts toward ClipStore::MaxClips, including those around empty
    // pieces.
    for (int piece = 0; piece < ClipStore::MaxClips; ++piece) {
        const qsizetype separator = text.indexOf(Separator, start);
        if (separator < 0) {
            break;
        }
        if (separator > start) {
            clips.push_back(text.mid(start, separator - start));
        }
        start = separator + Separator.size();
    }
    return clips;
}

} // namespace ClipFile

void LoadClips(const ProgramFolder& folder, ClipStore& store) {
    const std::optional<QString> text = folder.ReadText(ClipFile::FileName);
    store.SetClips(text ? ClipFile::Parse(*text) : std::vector<QString>());
}

QString SetAsideForeignClipFile(ProgramFolder& folder) {
    const std::optional<QString> text = folder.ReadText(ClipFile::FileName);
    // A missing file, an empty file or one that begins with the header is left in place.
    if (!text || text->startsWith(ClipFile::Header) || text->isEmpty()) {
        return {};
    }
    const QString aside = ClipFile::FileName + QStringLiteral(".bad");
    // Copies and then removes the file; if either step fails, the file stays and the result is
    // empty, just as when nothing was moved.
    if (!folder.CopyFile(ClipFile::FileName, aside) || !folder.Remove(ClipFile::FileName)) {
        return {};
    }
    return aside;
}

bool SaveClips(ProgramFolder& folder, const ClipStore& store) {
    return folder.WriteText(ClipFile::FileName, ClipFile::Compose(store.Clips()), true);
}
