/*
 * Turns the text of the dictionary file into the program to start, its window title and the keys
 * to type, and marks it available only when that program exists.
 */
#include "settings/DictionaryConfig.h"

#include "platform/TextCodec.h"

#include <QStringList>

namespace {

// The text the caller passes when the file could not be read; it gives an unconfigured,
// unavailable dictionary.
constexpr char FileNotFound[] = "File not found!";

// Line 3 to the end, its line breaks as CR LF (one Enter each when typed).
QString KeysText(const QStringList& lines) {
    // Skips the command and title lines; joining with CR LF turns each remaining break into one
    // typed Enter.
    return lines.mid(2).join(QStringLiteral("\r\n"));
}

// The swap happens only when the command is exactly the tray program's path and the no-tray
// program exists; the window title is then replaced too.
void UseWordWebWithoutTray(DictionaryConfig& config, const FileExists& fileExists) {
    if (config.DictionaryCommand == QLatin1String(WordWebCommand) &&
        fileExists(QLatin1String(WordWebNoTrayCommand))) {
        config.DictionaryCommand = QLatin1String(WordWebNoTrayCommand);
        config.DictionaryTitle = QLatin1String(WordWebTitle);
    }
}

} // namespace

DictionaryConfig DictionaryConfig::Parse(const QString& text, const FileExists& fileExists) {
    DictionaryConfig config;
    if (text == QLatin1String(FileNotFound))
        return config;
    const QStringList lines = TextCodec::WithLfBreaks(text).split(u'\n');
    if (lines.size() < 3) // fewer than two line breaks
        return config;
    config.DictionaryCommand = lines[0].trimmed();
    config.DictionaryTitle = lines[1].trimmed();
    config.DictionaryKeys = KeysText(lines);
    UseWordWebWithoutTray(config, fileExists);
    // Availability is checked after the swap, so it tests the program that will really be started.
    config.DictionaryAvailable = !config.DictionaryCommand.isEmpty() && fileExists(config.DictionaryCommand);
    return config;
}
