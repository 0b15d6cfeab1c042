/*
 * Splits the command line into 17 space-separated fields and lets them override settings for one
 * run. CommandLineRectangle gives the main window's rectangle before the settings line is read.
 * ApplyCommandLineOverride is called after each settings-line field is read, and it maps that
 * settings-field number to its command-line field. ApplyCommandLinePosition comes once, after the
 * whole settings line, so its rectangle prevails over the remembered one.
 */
#include "settings/CommandLine.h"

#include "settings/LineFields.h"

namespace {

// A letter field: the upper-case letter turns the flag on, the lower-case one off, anything else
// leaves it alone.
void ApplyLetter(const QString& field, QChar letter, bool& flag) {
    // The match is exact and case-sensitive on the whole field: "L" turns the flag on, "l" turns
    // it off, and "LL", "x" or "" leave it as it was.
    if (field == QString(letter.toUpper()))
        flag = true;
    else if (field == QString(letter.toLower()))
        flag = false;
}

// A field that is not numeric or is outside int16 leaves the target alone; ToInt16 rounds half to
// even, so "2.5" gives 2.
void ApplyInt16(const QString& field, int16_t& target) {
    if (const auto value = ToInt16(field))
        target = *value;
}

// Only 0 to 100 is taken: "101" or "-1" leaves the setting as the settings line gave it.
void ApplySpaces(const QString& field, int16_t& target) {
    const auto value = ToInt16(field);
    if (value && *value >= 0 && *value <= 100)
        target = *value;
}

// `settingsField` is a settings-line field number, and each case reads a different command-line
// field (settings field 9 reads command-line field 8). Settings fields with no case get no
// override.
void ApplyLaterField(int settingsField, const CommandLine& commandLine, Settings& settings) {
    switch (settingsField) {
    case 2:
        ApplyLetter(commandLine.Field(5), u'L', settings.LookAhead);
        break;
    case 3:
        ApplyLetter(commandLine.Field(7), u'F', settings.AllLowerCase);
        break;
    case 9:
        if (const auto colour = ToInt32(commandLine.Field(8)))
            settings.PickColour = *colour;
        break;
    case 10:
        ApplyLetter(commandLine.Field(9), u'C', settings.AutoCaps);
        break;
    case 11:
        ApplyLetter(commandLine.Field(10), u'A', settings.CopyCtrlCToClips);
        break;
    case 12:
        ApplyInt16(commandLine.Field(11), settings.PanelTop);
        break;
    case 13:
        ApplyInt16(commandLine.Field(12), settings.PanelLeft);
        break;
    case 17:
        ApplySpaces(commandLine.Field(13), settings.CtrlQuoteSpaces);
        break;
    case 18:
        ApplySpaces(commandLine.Field(14), settings.CtrlSpaceSpaces);
        break;
    case 19:
        ApplyLetter(commandLine.Field(15), u'N', settings.PanelAutoHide);
        break;
    default:
        break;
    }
}

} // namespace

// Out-of-range n yields "" instead of indexing past the array, so callers may ask for any n.
QString CommandLine::Field(int n) const {
    if (n < 1 || n > CommandLineFieldCount)
        return {};
    return Fields[static_cast<size_t>(n - 1)];
}

// Only fields 1 to 3 are required; field 4 (width) may be missing and then falls back to the
// default in CommandLineRectangle.
bool CommandLine::PositionFromCommandLine() const {
    return ToInt16(Field(1)) && ToInt16(Field(2)) && ToInt16(Field(3));
}

// Each field is cut from the whole text by GetField. Two spaces in a row make an empty field, and
// fields past the end of the text are "".
CommandLine CommandLine::Parse(const QString& text) {
    CommandLine commandLine;
    for (int n = 1; n <= CommandLineFieldCount; ++n)
        commandLine.Fields[static_cast<size_t>(n - 1)] = GetField(n, text);
    return commandLine;
}

// An argument that holds spaces is split into several fields, because the arguments are joined
// with single spaces.
CommandLine CommandLine::Parse(const QStringList& arguments) {
    return Parse(arguments.join(u' '));
}

// Top and left are replaced only as a pair, while height and width are replaced one by one. For
// example, "100 abc 5000" keeps the default top and left and sets the height to 5000.
TwipsRectangle CommandLineRectangle(const CommandLine& commandLine, const ScreenTwips& screen) {
    const Settings defaults = DefaultSettings(screen);
    TwipsRectangle rectangle{defaults.MainTop, defaults.MainLeft, defaults.MainHeight, defaults.MainWidth};
    const auto top = ToInt16(commandLine.Field(1));
    const auto left = ToInt16(commandLine.Field(2));
    if (top && left) {
        rectangle.Top = *top;
        rectangle.Left = *left;
    }
    ApplyInt16(commandLine.Field(3), rectangle.Height);
    ApplyInt16(commandLine.Field(4), rectangle.Width);
    return rectangle;
}

// Field 4 gates all the later fields: with "0 0 6930 4065 L", field 5 turns LookAhead on, but with
// only "0 0 6930" nothing later is read.
void ApplyCommandLineOverride(int settingsField, const CommandLine& commandLine, Settings& settings) {
    if (commandLine.ReadsLaterFields())
        ApplyLaterField(settingsField, commandLine, settings);
}

// When the flag is false, the main-window fields are left exactly as the settings line set them.
void ApplyCommandLinePosition(const CommandLine& commandLine, const ScreenTwips& screen, Settings& settings) {
    settings.PositionFromCommandLine = commandLine.PositionFromCommandLine();
    if (!settings.PositionFromCommandLine)
        return;
    const TwipsRectangle rectangle = CommandLineRectangle(commandLine, screen);
    settings.MainTop = rectangle.Top;
    settings.MainLeft = rectangle.Left;
    settings.MainHeight = rectangle.Height;
    settings.MainWidth = rectangle.Width;
}
