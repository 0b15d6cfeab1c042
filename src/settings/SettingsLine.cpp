/*
 * Converts between the settings line and a Settings value. ReadSettings starts from the
 * screen-based defaults and passes each of the 24 fields through its entry in FieldReaders. It
 * applies that field's command-line override straight after the field, clamps the main rectangle
 * once field 8 is in and the panel once field 13 is in, and then reads the trailer.
 * BuildSettingsLine packs the same fields in the same order, so the flag pairs and combined
 * numbers it writes are the ones the readers unpack. DatabaseTypeOfLine and WithDatabaseType read
 * with an empty command line and a zero screen, so no clamping takes place there.
 */
#include "settings/SettingsLine.h"

#include "settings/LineFields.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// ---- Reading the fields ----

void ReadInt16(const QString& field, int16_t& target) {
    // A field that ToInt16 rejects leaves the target as it was, so the default set before the loop
    // stays.
    if (const auto value = ToInt16(field))
        target = *value;
}

void ReadInt32(const QString& field, int32_t& target) {
    if (const auto value = ToInt32(field))
        target = *value;
}

// A field of two flags, 0 to 3; anything that is not a number counts as 0.
int FlagBits(const QString& field) {
    // The value is not limited to 0 to 3, but the readers test only bits 0 and 1, so "7" reads
    // like "3" and "4" like "0".
    return ToInt16(field).value_or(0);
}

// A number within [low, high], or nullopt.
std::optional<int> InRange(const QString& field, int low, int high) {
    // ToInt16 rounds first, so "2.5" becomes 2 before the range check.
    const auto value = ToInt16(field);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return *value;
}

void ReadFontAndLookAhead(const QString& field, Settings& settings) {
    // For example, 3 gives size 10 with LookAhead on, and 4 gives size 12 with it off; a field
    // outside 0 to 5 counts as 0, which is size 8 with LookAhead off.
    const int value = InRange(field, 0, 5).value_or(0);
    settings.MainFontSize = static_cast<int16_t>(8 + 2 * (value / 2));
    settings.LookAhead = value % 2 == 1;
}

void ReadLevelAndStats(const QString& field, Settings& settings) {
    // For example, 37 gives level 3 with StatsAtClose on. Any non-zero last digit counts as on,
    // and the line writes it back as 1, so 37 returns as 31.
    const int value = InRange(field, 0, 99).value_or(0);
    settings.VocabularyLevel = static_cast<int16_t>(value / 10);
    settings.StatsAtClose = value % 10 != 0;
}

void ReadSpaces(const QString& field, int16_t& target) {
    target = static_cast<int16_t>(InRange(field, 0, 100).value_or(0));
}

using FieldReader = void (*)(const QString& field, Settings& settings);

// Field n is read by FieldReaders[n - 1].
constexpr std::array<FieldReader, SettingsFieldCount> FieldReaders = {
    [](const QString& f, Settings& s) {
        s.ReservedSetting = FlagBits(f) & 1;
        s.UseCalcSheet = FlagBits(f) & 2;
    },
    ReadFontAndLookAhead,
    [](const QString& f, Settings& s) {
        s.AllLowerCase = FlagBits(f) & 1;
        s.ProtectedMode = FlagBits(f) & 2;
    },
    [](const QString& f, Settings& s) { ReadInt32(f, s.MainColour); },
    [](const QString& f, Settings& s) { ReadInt16(f, s.MainTop); },
    [](const QString& f, Settings& s) { ReadInt16(f, s.MainLeft); },
    [](const QString& f, Settings& s) { ReadInt16(f, s.MainHeight); },
    [](const QString& f, Settings& s) { ReadInt16(f, s.MainWidth); },
    [](const QString& f, Settings& s) { ReadInt32(f, s.PickColour); },
    [](const QString& f, Settings& s) { s.AutoCaps = f != u"0"; },
    [](const QString& f, Settings& s) { s.CopyCtrlCToClips = s.CopyCtrlCToClipsBox = f == u"1"; },
    [](const QString& f, Settings& s) { ReadInt16(f, s.PanelTop); },
    [](const QString& f, Settings& s) { ReadInt16(f, s.PanelLeft); },
    [](const QString& f, Settings& s) {
        s.ShowTipOfDay = FlagBits(f) & 1;
        // The bit is stored inverted, so an absent field (0) leaves the option on, which is its
        // default.
        s.ActivateUsedWords = !(FlagBits(f) & 2);
    },
    [](const QString& f, Settings& s) {
        s.StatsWhileTyping = FlagBits(f) & 1;
        s.ShowOnlyActive = !(FlagBits(f) & 2);
    },
    ReadLevelAndStats,
    [](const QString& f, Settings& s) { ReadSpaces(f, s.CtrlQuoteSpaces); },
    [](const QString& f, Settings& s) { ReadSpaces(f, s.CtrlSpaceSpaces); },
    [](const QString& f, Settings& s) {
        s.PanelAutoHide = FlagBits(f) & 1;
        s.DisplayInPlaceMode = !(FlagBits(f) & 2);
    },
    [](const QString& f, Settings& s) {
        s.StartInPickListMode = FlagBits(f) & 1;
        s.DisplayPanelMode = FlagBits(f) & 2;
    },
    [](const QString& f, Settings& s) { ReadInt32(f, s.PanelColour); },
    [](const QString& f, Settings& s) { s.DecimalPlaces = f; },
    [](const QString& f, Settings& s) { s.ExpanderEnabled = f == u"1"; },
    [](const QString& f, Settings& s) { ReadInt32(f, s.AccessNumber); },
};

// A trailer without the keyword comes from elsewhere: its text is kept whole as the owner text, so
// nothing is lost when the line is written again, and the type follows the import rule (a "--"
// anywhere means the Original database).
void ReadForeignTrailer(const QString& rest, Settings& settings) {
    // Only spaces are trimmed, and an empty trailer also gives "--".
    settings.OwnerText = TrimSpaces(rest);
    const bool original = settings.OwnerText.isEmpty() || settings.OwnerText.contains(u"--");
    settings.DatabaseType = original ? QStringLiteral("--") : QStringLiteral("++");
}

// " OwnerText DatabaseType Reserved EndMarker" after field 24. The last keyword is taken, so an owner
// text that happens to hold the keyword still reads back whole.
void ReadTrailer(const QString& line, Settings& settings) {
    // The rest begins after field 24's space and ends with an appended space, so a trailer written
    // by BuildSettingsLine reads "OwnerText DT RR " followed by the keyword.
    const QString rest = RemainderAfterFields(SettingsFieldCount, line);
    const qsizetype keyword = rest.lastIndexOf(QLatin1String(EndMarkerKeyword));
    if (keyword < 0) {
        ReadForeignTrailer(rest, settings);
        return;
    }
    // Fewer than seven characters before the keyword cannot hold the space, type, space, reserved
    // pair and space that come before it.
    if (keyword < 7)
        return; // too short to hold the type and the reserved characters: keep the defaults
    // With an empty owner text the rest is " -- 00 " followed by the keyword at index 7: the owner
    // text is left(0), which is "", the type is mid(1, 2), which is "--", and the reserved
    // characters are mid(4, 2), which is "00".
    settings.OwnerText = rest.left(keyword - 7);
    settings.DatabaseType = rest.mid(keyword - 6, 2);
    settings.ReservedCharacters = rest.mid(keyword - 3, 2);
}

// ---- Clamping ----

constexpr int NarrowScreenTwips = 15000;
// 40 pixels: enough of a window to see it and drag it back.
constexpr int ReachableTwips = 600;
constexpr int PanelWidthTwips = 1995;
constexpr int PanelHeightTwips = 360;
constexpr int PanelReachableTwips = 180;

// When rounded is set, std::nearbyint uses the current rounding mode, which is to nearest by
// default; otherwise the value is floored. Either way the result saturates to 16 bits.
int16_t ScreenFraction(double fraction, int screenSize, bool rounded) {
    const double value = fraction * screenSize;
    return SaturateToInt16(static_cast<long long>(rounded ? std::nearbyint(value) : std::floor(value)));
}

void ClampAsDocumented(Settings& settings, const ScreenTwips& screen) {
    // On a screen 14400 twips wide, a MainLeft of 12000 exceeds 11232 (0.78 of the width), so it
    // becomes 11232 and the width becomes 3168.
    const int16_t rightmost = ScreenFraction(0.78, screen.Width, false);
    if (screen.Width < NarrowScreenTwips && settings.MainLeft > rightmost) {
        settings.MainLeft = rightmost;
        settings.MainWidth = ScreenFraction(0.22, screen.Width, false);
    }
    // On a screen 10800 twips high this is 1792.8, rounded to 1793.
    if (settings.MainTop < 0)
        settings.MainTop = ScreenFraction(0.166, screen.Height, true);
}

void KeepSizeUsable(Settings& settings) {
    // These are the plain defaults; the height and width defaults do not depend on the screen.
    const Settings defaults;
    if (settings.MainHeight < ReachableTwips)
        settings.MainHeight = defaults.MainHeight;
    if (settings.MainWidth < ReachableTwips)
        settings.MainWidth = defaults.MainWidth;
}

void KeepMainWindowOnScreen(Settings& settings, const ScreenTwips& screen) {
    // The window is moved so its right edge meets the screen's, or to 0 when it is wider than the
    // screen. With a width of 14400 and a MainWidth of 4065, a MainLeft of 14000 (above 13800)
    // becomes 10335.
    if (settings.MainLeft > screen.Width - ReachableTwips)
        settings.MainLeft = SaturateToInt16(std::max(0, screen.Width - settings.MainWidth));
    // KeepSizeUsable runs first, so MainWidth is at least 600 here. A window whose right edge
    // reaches less than 600 twips into the screen goes back to 0.
    if (settings.MainLeft + settings.MainWidth < ReachableTwips)
        settings.MainLeft = 0;
    if (settings.MainTop > screen.Height - ReachableTwips)
        settings.MainTop = ScreenFraction(0.166, screen.Height, true);
}

bool Reachable(int start, int size, int screenSize) {
    // At least 180 twips of the panel must lie on the screen. A PanelLeft of -1900 leaves -1900 +
    // 1995 = 95 visible, so it is not reachable.
    return start + size >= PanelReachableTwips && start <= screenSize - PanelReachableTwips;
}

bool ScreenKnown(const ScreenTwips& screen) {
    // DatabaseTypeOfLine and WithDatabaseType pass a zero screen, which turns every clamp off.
    return screen.Width > 0 && screen.Height > 0;
}

// ---- Writing ----

QString Number(long long value) {
    return QString::number(value);
}

int FlagPair(bool bit0, bool bit1) {
    // This is the inverse of FlagBits: bit 0 and bit 1 give a value from 0 to 3.
    return (bit0 ? 1 : 0) + (bit1 ? 2 : 0);
}

// A text that goes into the line as one piece: no line breaks.
QString OnOneLine(QString text) {
    return text.replace(u'\r', u' ').replace(u'\n', u' ');
}

// Exactly two characters, padded with spaces.
QString TwoCharacters(const QString& text) {
    // "-" becomes "- " and "abc" becomes "ab", so the keyword always sits the seven characters
    // after the owner text that ReadTrailer relies on.
    return OnOneLine(text.left(2)).leftJustified(2, u' ');
}

int FontSizeCode(const Settings& settings) {
    // Odd sizes fall to the even size below: 9 writes as code 0 (size 8), and 11 writes as code 2,
    // which ReadFontAndLookAhead reads back as 10.
    const int size = std::clamp<int>(settings.MainFontSize, 8, 12);
    return (size - 8) / 2 * 2 + (settings.LookAhead ? 1 : 0);
}

QStringList FirstFields(const Settings& s) {
    // The order must match FieldReaders, because field n is read by FieldReaders[n - 1].
    return {Number(FlagPair(s.ReservedSetting, s.UseCalcSheet)),
            Number(FontSizeCode(s)),
            Number(FlagPair(s.AllLowerCase, s.ProtectedMode)),
            Number(s.MainColour),
            Number(std::max<int16_t>(s.MainTop, 0)),
            Number(s.MainLeft),
            Number(s.MainHeight),
            Number(s.MainWidth),
            Number(s.PickColour),
            Number(s.AutoCaps ? 1 : 0),
            Number(s.CopyCtrlCToClips ? 1 : 0),
            Number(s.PanelTop),
            Number(s.PanelLeft)};
}

QStringList LastFields(const Settings& s) {
    // The inverted options are negated again so that reading and writing agree on what each bit
    // means. DecimalPlaces loses its spaces because a space would split it into two fields and
    // shift every later field.
    return {Number(FlagPair(s.ShowTipOfDay, !s.ActivateUsedWords)),
            Number(FlagPair(s.StatsWhileTyping, !s.ShowOnlyActive)),
            Number(10 * s.VocabularyLevel + (s.StatsAtClose ? 1 : 0)),
            Number(s.CtrlQuoteSpaces),
            Number(s.CtrlSpaceSpaces),
            Number(FlagPair(s.PanelAutoHide, !s.DisplayInPlaceMode)),
            Number(FlagPair(s.StartInPickListMode, s.DisplayPanelMode)),
            Number(s.PanelColour),
            QString(s.DecimalPlaces).remove(u' ').remove(u'\r').remove(u'\n'),
            Number(s.ExpanderEnabled ? 1 : 0),
            Number(s.AccessNumber)};
}

} // namespace

void ClampRememberedRectangle(Settings& settings, const ScreenTwips& screen) {
    // The order matters: KeepMainWindowOnScreen uses MainWidth, so the size is repaired before the
    // position.
    if (!ScreenKnown(screen))
        return;
    ClampAsDocumented(settings, screen);
    KeepSizeUsable(settings);
    KeepMainWindowOnScreen(settings, screen);
}

void ClampPanelPosition(Settings& settings, const ScreenTwips& screen) {
    if (!ScreenKnown(screen))
        return;
    if (!Reachable(settings.PanelLeft, PanelWidthTwips, screen.Width))
        settings.PanelLeft = 0;
    if (!Reachable(settings.PanelTop, PanelHeightTwips, screen.Height))
        settings.PanelTop = 0;
}

Settings ReadSettings(const QString& line, const CommandLine& commandLine, const ScreenTwips& screen) {
    // MainLeft's default is the screen width minus 4065, set before any field is read.
    Settings settings = DefaultSettings(screen);
    for (int n = 1; n <= SettingsFieldCount; ++n) {
        // Because each override follows its field, the clamps after fields 8 and 13 see the
        // command line's values for those fields too.
        FieldReaders[n - 1](GetField(n, line), settings);
        ApplyCommandLineOverride(n, commandLine, settings);
        if (n == 8)
            ClampRememberedRectangle(settings, screen);
        if (n == 13)
            ClampPanelPosition(settings, screen);
    }
    ReadTrailer(line, settings);
    ApplyCommandLinePosition(commandLine, screen, settings);
    // A window placed by the command line is kept as usable as a remembered one: big enough to see
    // and on the screen.
    if (settings.PositionFromCommandLine && ScreenKnown(screen)) {
        KeepSizeUsable(settings);
        KeepMainWindowOnScreen(settings, screen);
    }
    return settings;
}

QString BuildSettingsLine(const Settings& settings) {
    // Every separator is a single space, so ReadTrailer's offsets before the keyword match what is
    // written here.
    const QStringList fields = FirstFields(settings) + LastFields(settings);
    return fields.join(u' ') + u' ' + OnOneLine(settings.OwnerText) + u' ' +
           TwoCharacters(settings.DatabaseType) + u' ' + TwoCharacters(settings.ReservedCharacters) + u' ' +
           QLatin1String(EndMarker);
}

QString DatabaseTypeOfLine(const QString& line) {
    // Only the trailer matters here; a line without the keyword gets the "--" or "++" that
    // ReadForeignTrailer chooses.
    return ReadSettings(line, CommandLine{}, ScreenTwips{}).DatabaseType;
}

QString WithDatabaseType(const QString& line, const QString& type) {
    const QString twoCharacters = TwoCharacters(type);
    const QString rest = RemainderAfterFields(SettingsFieldCount, line);
    const qsizetype keyword = rest.lastIndexOf(QLatin1String(EndMarkerKeyword));
    // At least seven characters before the keyword means the line holds such a trailer. The type
    // is then replaced in place, six characters before the keyword, and every other character
    // stays as it was.
    if (keyword >= 7) {
        // The rest is the line's own tail: its last keyword is the line's last keyword.
        QString stamped = line;
        return stamped.replace(line.lastIndexOf(QLatin1String(EndMarkerKeyword)) - 6, 2, twoCharacters);
    }
    // Otherwise the line is parsed and rewritten, so its fields come out in the form
    // BuildSettingsLine writes.
    Settings settings = ReadSettings(line, CommandLine{}, ScreenTwips{});
    settings.DatabaseType = twoCharacters;
    return BuildSettingsLine(settings);
}
