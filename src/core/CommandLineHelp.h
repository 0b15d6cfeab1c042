#pragma once

#include <QString>

// What "zadeduza --help" and "zadeduza --version" print.
namespace CommandLineHelp {
// The usage: the program's options, its command-line fields, the program folder and the calc command.
QString UsageText();
// "zadeduza VERSION", the version the build was made from.
QString VersionText();
} // namespace CommandLineHelp
