/*
 * Returns the fixed texts printed for --help and --version; neither one reads program state.
 * UsageText covers the two command forms, the options, the numbered settings fields and the calc
 * subcommand.
 */
#include "core/CommandLineHelp.h"

namespace CommandLineHelp {

QString UsageText() {
    // Twips work out at 1440 / 96 = 15 per pixel, so a height of 1500 is 100 pixels. In field 8,
    // pure blue is 255 × 65536 = 16711680 and pure red is 255.
    return QStringLiteral(
        "Usage: zadeduza [--folder DIR] [FIELD...]\n"
        "       zadeduza calc [--sheet | --plain] [FILE]\n"
        "\n"
        "A typing and clipboard assistant for the X11 desktop: it expands short forms typed in any\n"
        "application, keeps the last 12 clips, calculates calc sheets and plays pick lists.\n"
        "\n"
        "Options:\n"
        "  --folder DIR   keep the program's files in DIR instead of $XDG_DATA_HOME/zadeduza\n"
        "                 (~/.local/share/zadeduza); a new or empty folder is filled with the\n"
        "                 shipped files. The environment variable ZADEDUZA_FOLDER does the same.\n"
        "  -h, --help     show this help and end\n"
        "  -V, --version  show the version and end\n"
        "  --             every argument after it is a field, even one that begins with \"-\"\n"
        "\n"
        "Fields, separated by spaces, override settings for this run (an empty or unusable field\n"
        "leaves the setting alone; fields 5 to 15 are read only when field 4 is given):\n"
        "  1 2    main window top and left, in 1/1440 inch (15 to a pixel at 96 DPI; both\n"
        "         numbers, or neither is used)\n"
        "  3 4    main window height and width, in 1/1440 inch\n"
        "  5      L: look ahead for short forms; l: do not\n"
        "  7      F: all expansions in lower case; f: as stored\n"
        "  8      the pick list's colour: blue x 65536 + green x 256 + red\n"
        "  9      C: start sentences with a capital letter; c: do not\n"
        "  10     A: keep Ctrl + C copies as clips; a: do not\n"
        "  11 12  the display panel's top and left, in 1/1440 inch\n"
        "  13 14  spaces typed by Ctrl + \" and by Ctrl + Space (0 to 100)\n"
        "  15     N: the display panel hides when it has nothing to show; n: it stays\n"
        "  6 16 17  not used\n"
        "\n"
        "zadeduza calc calculates FILE (or standard input) as a calc sheet, or as a plain selection\n"
        "whose total it prints, and writes what the program would type back. See zadeduza(1).\n");
}

QString VersionText() {
    // ZADEDUZA_VERSION must be defined by the build as a string literal, because it is joined to
    // the literals around it; a version "1" prints "zadeduza 1".
    return QStringLiteral("zadeduza " ZADEDUZA_VERSION "\n");
}

} // namespace CommandLineHelp
