// Fuzzes the command line and the settings line: the first line of the input is the settings line,
// the rest the command line; the settings read from both are written again as a settings line and
// read back to the same line.
#include "FuzzInput.h"

#include "settings/CommandLine.h"
#include "settings/SettingsLine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lineEnd = text.indexOf(u'\n');
    const QString settingsLine = lineEnd < 0 ? text : text.left(lineEnd);
    const QString commandText = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    const ScreenTwips screen{15360, 11520};
    const CommandLine commandLine = CommandLine::Parse(commandText);
    CommandLine::Parse(commandText.split(u' '));
    CommandLineRectangle(commandLine, screen);
    const Settings settings = ReadSettings(settingsLine, commandLine, screen);
    const QString rebuilt = BuildSettingsLine(settings);
    if (rebuilt.contains(u'\n') || rebuilt.contains(u'\r')) {
        std::abort();
    }
    if (BuildSettingsLine(ReadSettings(rebuilt, CommandLine::Parse(QString()), screen)) != rebuilt) {
        std::abort(); // a line the program wrote reads back as written
    }
    return 0;
}
