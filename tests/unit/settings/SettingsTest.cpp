/*
 * Tests the settings line of 24 space-separated fields plus an owner/type/end-marker trailer.
 * Coverage includes field extraction, numeric parsing, defaults, per-field decoding, writing and
 * reading back, and clamping windows onto the screen. Command-line overrides and stamping a
 * database type into an existing line are tested too. Read joins a settings line, a parsed command
 * line and a screen size into Settings. LineWithFields builds test lines by editing single fields
 * of the defaults' written line.
 */
#include "settings/CommandLine.h"
#include "settings/LineFields.h"
#include "settings/SettingsLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// 1920 x 1080 pixels at 15 twips a pixel.
constexpr ScreenTwips WideScreen{28800, 16200};
// 960 x 720 pixels: narrower than 15000 twips.
constexpr ScreenTwips NarrowScreen{14400, 10800};

Settings Read(const QString& line, const QString& commandLine = {}, ScreenTwips screen = WideScreen) {
    // An empty command line applies no overrides, so most tests see only the settings line.
    return ReadSettings(line, CommandLine::Parse(commandLine), screen);
}

// The settings line of the defaults with field n replaced.
QString LineWithFields(std::initializer_list<std::pair<int, QString>> replacements) {
    // Splitting on single spaces keeps empty fields, such as field 22 of the defaults. That keeps
    // list index n - 1 aligned with field n, and the join restores the same spacing.
    QStringList fields = BuildSettingsLine(DefaultSettings(WideScreen)).split(u' ');
    for (const auto& [n, value] : replacements)
        fields[n - 1] = value;
    return fields.join(u' ');
}

TEST(GetField, TakesTheNthSpaceSeparatedField) {
    struct Case {
        int n;
        QString text;
        QString expected;
    };
    // Only spaces separate fields, so a tab stays inside one. A double space inside the text makes
    // an empty field, while leading and trailing spaces are skipped. Field 0 and fields past the
    // end give an empty string.
    const Case cases[] = {
        {1, "a b c", "a"},   {3, "a b c", "c"},     {4, "a b c", ""},   {2, "a  c", ""}, {3, "a  c", "c"},
        {1, "  a b  ", "a"}, {2, "  a b  ", "b"},   {3, "  a b  ", ""}, {1, "", ""},     {1, "   ", ""},
        {0, "a b", ""},      {1, "a\tb c", "a\tb"}, {25, "1 2 3", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetField(c.n, c.text), c.expected) << c.n << " of '" << c.text.toStdString() << "'";
}

TEST(Numeric, AcceptsSignedDecimalsAndRoundsHalfToEven) {
    struct Case {
        QString text;
        std::optional<int16_t> expected;
    };
    // One optional sign, surrounding spaces and at most one decimal point are accepted, and a
    // digit is needed somewhere. Halves round to even (2.5 gives 2, -1.5 gives -2). Range is
    // checked after rounding, so 32767.5 becomes 32768 and fails. Exponents, "&H" prefixes and
    // commas are rejected.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"1.5", 2},
        {"2.5", 2},
        {"-1.5", -2},
        {"0.4", 0},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1e3", std::nullopt},
        {"+4", 4},
        {" 7 ", 7},
        {".5", 0},
        {"7.", 7},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"&H10", std::nullopt},
        {"1,000", std::nullopt},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"32767.5", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"\xd9\xa3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToInt16(c.text), c.expected) << "'" << c.text.toStdString() << "'";
    EXPECT_EQ(ToInt32("2147483647"), 2147483647);
    EXPECT_EQ(ToInt32("2147483648"), std::nullopt);
}

TEST(SettingsLine, EmptyOrShortLineGivesDefaultsWithAutoCapsOn) {
    const Settings defaults = DefaultSettings(WideScreen);
    EXPECT_TRUE(defaults.AutoCaps);
    // The default window sits at the right edge: 28800 - 4065 gives a left of 24735.
    EXPECT_EQ(defaults.MainLeft, 28800 - 4065);
    // A line without enough valid fields gives the defaults as a whole.
    EXPECT_EQ(Read(""), defaults);
    EXPECT_EQ(Read("0 0 0"), defaults);
    EXPECT_EQ(Read("garbage text that is no settings line at all"), defaults);
}

TEST(SettingsLine, DefaultsAreWrittenInTheFileFormat) {
    Settings settings = DefaultSettings(WideScreen);
    settings.MainTop = -50;
    // The expected line shows a MainTop of -50 written as 0 in field 5. Fields 22 and 25 (decimal
    // places and owner) are empty here, hence the double spaces.
    EXPECT_EQ(BuildSettingsLine(settings),
              "0 0 0 16748688 0 24735 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939  0 0  -- 00 "
              "ZadeduzaLinuxEnd1");
}

TEST(SettingsLine, FieldsDecode) {
    struct Case {
        int field;
        QString value;
        std::function<bool(const Settings&)> holds;
    };
    // The default left is copied into the lambda by value, so the check does not depend on a local
    // outliving the array.
    const int16_t defaultLeft = DefaultSettings(WideScreen).MainLeft;
    const Case cases[] = {
        {1, "3", [](const Settings& s) { return s.ReservedSetting && s.UseCalcSheet; }},
        {2, "5", [](const Settings& s) { return s.LookAhead && s.MainFontSize == 12; }},
        {2, "2", [](const Settings& s) { return !s.LookAhead && s.MainFontSize == 10; }},
        {2, "9", [](const Settings& s) { return !s.LookAhead && s.MainFontSize == 8; }},
        {3, "2", [](const Settings& s) { return !s.AllLowerCase && s.ProtectedMode; }},
        {4, "abc", [](const Settings& s) { return s.MainColour == 16748688; }},
        {6, "-2000", [](const Settings& s) { return s.MainLeft == -2000; }},
        {6, "40000", [=](const Settings& s) { return s.MainLeft == defaultLeft; }},
        {10, "0", [](const Settings& s) { return !s.AutoCaps; }},
        {10, "x", [](const Settings& s) { return s.AutoCaps; }},
        {11, "1", [](const Settings& s) { return s.CopyCtrlCToClips && s.CopyCtrlCToClipsBox; }},
        {11, "2", [](const Settings& s) { return !s.CopyCtrlCToClips && !s.CopyCtrlCToClipsBox; }},
        {14, "3", [](const Settings& s) { return s.ShowTipOfDay && !s.ActivateUsedWords; }},
        {15, "2", [](const Settings& s) { return !s.StatsWhileTyping && !s.ShowOnlyActive; }},
        {16, "91", [](const Settings& s) { return s.VocabularyLevel == 9 && s.StatsAtClose; }},
        {16, "30", [](const Settings& s) { return s.VocabularyLevel == 3 && !s.StatsAtClose; }},
        {16, "-5", [](const Settings& s) { return s.VocabularyLevel == 0 && !s.StatsAtClose; }},
        {17, "100", [](const Settings& s) { return s.CtrlQuoteSpaces == 100; }},
        {17, "101", [](const Settings& s) { return s.CtrlQuoteSpaces == 0; }},
        {18, "4", [](const Settings& s) { return s.CtrlSpaceSpaces == 4; }},
        {19, "1", [](const Settings& s) { return s.PanelAutoHide && s.DisplayInPlaceMode; }},
        {20, "3", [](const Settings& s) { return s.StartInPickListMode && s.DisplayPanelMode; }},
        {22, "$", [](const Settings& s) { return s.DecimalPlaces == "$"; }},
        {23, "1", [](const Settings& s) { return s.ExpanderEnabled; }},
        {23, "on", [](const Settings& s) { return !s.ExpanderEnabled; }},
        {24, "-123456", [](const Settings& s) { return s.AccessNumber == -123456; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(Read(LineWithFields({{c.field, c.value}}))))
            << "field " << c.field << " = " << c.value.toStdString();
}

TEST(SettingsLine, BuiltLineReadsBackTheSameSettings) {
    Settings changed = DefaultSettings(WideScreen);
    changed.UseCalcSheet = changed.LookAhead = changed.ProtectedMode = true;
    changed.MainFontSize = 10;
    changed.MainColour = 255;
    changed.MainTop = 120;
    changed.MainLeft = -2000;
    changed.MainHeight = 5000;
    changed.MainWidth = 4500;
    changed.AutoCaps = false;
    changed.CopyCtrlCToClips = changed.CopyCtrlCToClipsBox = true;
    changed.PanelTop = -100;
    changed.PanelLeft = -900;
    changed.ShowTipOfDay = changed.StatsWhileTyping = changed.StatsAtClose = true;
    changed.ActivateUsedWords = changed.ShowOnlyActive = changed.DisplayInPlaceMode = false;
    changed.VocabularyLevel = 7;
    changed.CtrlQuoteSpaces = 5;
    changed.CtrlSpaceSpaces = 100;
    changed.PanelAutoHide = changed.DisplayPanelMode = changed.ExpanderEnabled = true;
    changed.DecimalPlaces = "2";
    changed.AccessNumber = 987654321;
    // The owner text holds double spaces, "--" and the end-marker word. It must still read back
    // exactly, so the trailer has to be located from the end of the line, not by searching for
    // those tokens.
    changed.OwnerText = "  Ann  Lee -- ZadeduzaLinuxEnd & Co ";
    changed.DatabaseType = "CU";
    changed.ReservedCharacters = " 9";

    for (const Settings& settings : {DefaultSettings(WideScreen), changed})
        EXPECT_EQ(Read(BuildSettingsLine(settings)), settings) << BuildSettingsLine(settings).toStdString();
}

TEST(SettingsLine, TrailerIsReadAroundTheEndMarker) {
    struct Case {
        QString trailer;
        QString owner, type, reserved;
    };
    // Before a known end marker, the last two tokens are the type and the reserved characters, and
    // the rest is the owner. A trailer with no owner field falls back to the defaults. With a
    // foreign marker the whole trailer becomes the owner, and the type comes out as "--" or "++"
    // as the last two cases show.
    const Case cases[] = {
        {"Ann Lee -- ab ZadeduzaLinuxEnd1", "Ann Lee", "--", "ab"},
        {" CU 00 ZadeduzaLinuxEnd1", "", "CU", "00"},
        {"-- 00 ZadeduzaLinuxEnd1", "", "--", "00"},                          // too short: defaults
        {"Old Owner -- xy OtherEnd", "Old Owner -- xy OtherEnd", "--", "00"}, // foreign: kept whole
        {"Old Owner CU xy OtherEnd", "Old Owner CU xy OtherEnd", "++", "00"},
    };
    for (const Case& c : cases) {
        // Fields 1 to 24 of the defaults are kept, and only the trailer varies.
        const Settings settings = Read(LineWithFields({}).section(u' ', 0, 23) + u' ' + c.trailer);
        EXPECT_EQ(settings.OwnerText, c.owner) << c.trailer.toStdString();
        EXPECT_EQ(settings.DatabaseType, c.type) << c.trailer.toStdString();
        EXPECT_EQ(settings.ReservedCharacters, c.reserved) << c.trailer.toStdString();
    }
}

TEST(SettingsLine, BuiltLineStaysOneLineOfTwentyFourFields) {
    Settings settings = DefaultSettings(WideScreen);
    settings.DecimalPlaces = "1 2";
    settings.OwnerText = "a\r\nb";
    settings.DatabaseType = "C";
    // Writing keeps the line whole. Spaces are dropped from DecimalPlaces ("1 2" becomes "12"),
    // each CR or LF in the owner becomes a space ("a  b"), and a one-character type is padded to
    // "C ". AccessNumber reading back as 0 shows that the fields after them stayed aligned.
    const QString line = BuildSettingsLine(settings);
    EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n'));
    const Settings read = Read(line);
    EXPECT_EQ(read.DecimalPlaces, "12");
    EXPECT_EQ(read.AccessNumber, 0);
    EXPECT_EQ(read.OwnerText, "a  b");
    EXPECT_EQ(read.DatabaseType, "C ");
}

TEST(SettingsLine, RememberedRectangleIsClampedOntoTheScreen) {
    struct Case {
        ScreenTwips screen;
        TwipsRectangle stored; // top, left, height, width
        TwipsRectangle expected;
    };
    // Traced on the wide screen: a left of 30000 becomes 28800 - 4065 = 24735. A left of -5000
    // becomes 0, but -3000 is kept, so a small overhang is allowed. A top of -1 or of 20000 both
    // move to 2689. A zero or negative size becomes 6930 by 4065. On the narrow screen the first
    // case's width shrinks to 3168 and its left becomes 14400 - 3168. An all-zero screen skips the
    // clamping.
    const Case cases[] = {
        {NarrowScreen, {300, 13000, 6930, 4065}, {300, 11232, 6930, 3168}},
        {NarrowScreen, {300, 11232, 6930, 4065}, {300, 11232, 6930, 4065}},
        {NarrowScreen, {-100, 0, 6930, 4065}, {1793, 0, 6930, 4065}},
        {WideScreen, {-1, 20000, 6930, 4065}, {2689, 20000, 6930, 4065}},
        {WideScreen, {0, 30000, 6930, 4065}, {0, 24735, 6930, 4065}},
        {WideScreen, {0, -5000, 6930, 4065}, {0, 0, 6930, 4065}},
        {WideScreen, {0, -3000, 6930, 4065}, {0, -3000, 6930, 4065}},
        {WideScreen, {20000, 0, 6930, 4065}, {2689, 0, 6930, 4065}},
        {WideScreen, {0, 0, 0, -10}, {0, 0, 6930, 4065}},
        {ScreenTwips{}, {-5, 32000, 0, 0}, {-5, 32000, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto& r = c.stored;
        // Fields 5 to 8 are top, left, height and width, in TwipsRectangle's order.
        const Settings s = Read(LineWithFields({{5, QString::number(r.Top)},
                                                {6, QString::number(r.Left)},
                                                {7, QString::number(r.Height)},
                                                {8, QString::number(r.Width)}}),
                                "", c.screen);
        EXPECT_EQ(s.MainTop, c.expected.Top) << r.Top << " " << r.Left;
        EXPECT_EQ(s.MainLeft, c.expected.Left) << r.Top << " " << r.Left;
        EXPECT_EQ(s.MainHeight, c.expected.Height) << r.Top << " " << r.Left;
        EXPECT_EQ(s.MainWidth, c.expected.Width) << r.Top << " " << r.Left;
    }
}

TEST(SettingsLine, PanelOutsideTheScreenComesBack) {
    struct Case {
        int16_t top, left, expectedTop, expectedLeft;
    };
    // A panel slightly off the top left is kept. One far off it, or reaching 16100 by 28700 near
    // the bottom right of a 16200 by 28800 screen, is moved back to 0, 0.
    const Case cases[] = {
        {-100, -900, -100, -900},
        {-500, -1900, 0, 0},
        {16100, 28700, 0, 0},
        {15000, 27000, 15000, 27000},
    };
    for (const Case& c : cases) {
        const Settings s =
            Read(LineWithFields({{12, QString::number(c.top)}, {13, QString::number(c.left)}}));
        EXPECT_EQ(s.PanelTop, c.expectedTop) << c.top << " " << c.left;
        EXPECT_EQ(s.PanelLeft, c.expectedLeft) << c.top << " " << c.left;
    }
}

TEST(CommandLine, SplitsUpToSeventeenFields) {
    // The double space makes field 3 empty. Only 17 fields are kept, so "18" is never reached.
    const CommandLine fromText = CommandLine::Parse(QString("1 2  4 L 6 7 8 9 10 11 12 13 14 15 16 17 18"));
    EXPECT_EQ(fromText.Field(3), "");
    EXPECT_EQ(fromText.Field(5), "L");
    EXPECT_EQ(fromText.Field(17), "17");
    EXPECT_EQ(fromText.Field(18), "");
    // From an argument list, each argument is one field. Two numbers do not fix the position,
    // because that takes three numeric fields.
    const CommandLine fromArguments = CommandLine::Parse(QStringList{"100", "200", "x"});
    EXPECT_EQ(fromArguments.Field(2), "200");
    EXPECT_FALSE(fromArguments.PositionFromCommandLine());
}

TEST(CommandLine, OverridesActOnlyOnTheirExactTextsAndAfterAField4) {
    struct Case {
        QString line;
        QString commandLine;
        std::function<bool(const Settings&)> holds;
    };
    const QString lookAheadOn = LineWithFields({{2, "1"}});
    const QString line = LineWithFields({});
    // All overrides apply only when field 4 is non-empty; in the fifth case it is empty, so "L"
    // and "F" are ignored. Field 5 "L" or "l" turns LookAhead on or off, and other text keeps the
    // stored value. Field 7 "F" sets AllLowerCase, field 8 sets PickColour when numeric, and field
    // 9 "c" or "C" sets AutoCaps. Field 10 "A" sets only CopyCtrlCToClips. Fields 11 to 14 are
    // panel top, panel left and the two spacing counts, where 500 and -1 become 0. Only an exact
    // "N" in field 15 sets PanelAutoHide.
    const Case cases[] = {
        {line, "1 2 3 4 x", [](const Settings& s) { return !s.LookAhead; }},
        {lookAheadOn, "1 2 3 4 x", [](const Settings& s) { return s.LookAhead; }},
        {line, "1 2 3 4 L", [](const Settings& s) { return s.LookAhead; }},
        {lookAheadOn, "1 2 3 4 l", [](const Settings& s) { return !s.LookAhead; }},
        {line, "1 2 3  L x F", [](const Settings& s) { return !s.LookAhead && !s.AllLowerCase; }},
        {line, "x x x x x x F 255 c",
         [](const Settings& s) { return s.AllLowerCase && s.PickColour == 255 && !s.AutoCaps; }},
        {line, "x x x x x x x y C", [](const Settings& s) { return s.AutoCaps && s.PickColour == 11073791; }},
        {line, "x x x x x x x x x A",
         [](const Settings& s) { return s.CopyCtrlCToClips && !s.CopyCtrlCToClipsBox; }},
        {line, "x x x x x x x x x x -30 -40 7 8 N",
         [](const Settings& s) {
             return s.PanelTop == -30 && s.PanelLeft == -40 && s.CtrlQuoteSpaces == 7 &&
                    s.CtrlSpaceSpaces == 8 && s.PanelAutoHide;
         }},
        {line, "x x x x x x x x x x 1 2 500 -1 NN",
         [](const Settings& s) {
             return s.CtrlQuoteSpaces == 0 && s.CtrlSpaceSpaces == 0 && !s.PanelAutoHide;
         }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(Read(c.line, c.commandLine))) << c.commandLine.toStdString();
}

TEST(CommandLine, ThreeNumericFieldsFixThePosition) {
    // Field 4 is empty, so the "L" in field 5 is not read.
    const Settings s = Read(LineWithFields({{5, "900"}, {6, "800"}}), "100 -200 3000  L");
    // The first three numeric fields replace the stored 900 and 800. The width keeps the line's
    // 4065 because field 4 is empty.
    EXPECT_TRUE(s.PositionFromCommandLine);
    EXPECT_FALSE(s.LookAhead);
    EXPECT_EQ(s.MainTop, 100);
    EXPECT_EQ(s.MainLeft, -200);
    EXPECT_EQ(s.MainHeight, 3000);
    EXPECT_EQ(s.MainWidth, 4065);

    // A window too small to see, or off the screen, is made usable as a remembered one is.
    const Settings tiny = Read(LineWithFields({}), "100 200 5 30");
    // The 5 by 30 size is too small, so it is replaced by the Settings() defaults.
    EXPECT_EQ(tiny.MainHeight, Settings().MainHeight);
    EXPECT_EQ(tiny.MainWidth, Settings().MainWidth);
    // A left of 32000 with a width of 5000 is pulled back to 28800 - 5000 = 23800.
    EXPECT_EQ(Read(LineWithFields({}), "100 32000 3000 5000").MainLeft, WideScreen.Width - 5000);

    // The second field is not numeric, so nothing from the command line fixes the position and the
    // stored 900 and 800 stay.
    const Settings notFixed = Read(LineWithFields({{5, "900"}, {6, "800"}}), "100 x 3000 5000");
    EXPECT_FALSE(notFixed.PositionFromCommandLine);
    EXPECT_EQ(notFixed.MainTop, 900);
    EXPECT_EQ(notFixed.MainLeft, 800);
}

TEST(CommandLine, StartRectangle) {
    struct Case {
        QString commandLine;
        TwipsRectangle expected;
    };
    // Position and size are taken independently. In "10 x 30 40" the default position 440, 24735
    // is kept, but the size 30 by 40 is used unclamped, unlike in Read.
    const Case cases[] = {
        {"", {440, 24735, 6930, 4065}},
        {"10 20", {10, 20, 6930, 4065}},
        {"10 x 30 40", {440, 24735, 30, 40}},
        {"10 20 30 40", {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        const TwipsRectangle r = CommandLineRectangle(CommandLine::Parse(c.commandLine), WideScreen);
        // Wrapping the four values in arrays compares them in one check and prints them all on
        // failure.
        EXPECT_EQ((std::array{r.Top, r.Left, r.Height, r.Width}),
                  (std::array{c.expected.Top, c.expected.Left, c.expected.Height, c.expected.Width}))
            << c.commandLine.toStdString();
    }
}

} // namespace

TEST(SettingsLine, TheDatabaseTypeIsWrittenIntoALine) {
    // This line ends with the known marker. Its owner "Owner" precedes the type "--", and the
    // reserved characters are "00".
    const QString own = QStringLiteral("0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 "
                                       "3986939  1 0 Owner -- 00 ZadeduzaLinuxEnd1");
    const struct {
        QString line;
        QString type;
        QString expected; // empty: rebuilt, checked by reading it back
    } cases[] = {
        {own, QStringLiteral("++"), QString(own).replace(QStringLiteral(" -- "), QStringLiteral(" ++ "))},
        {QString(own).replace(QStringLiteral(" -- "), QStringLiteral(" ++ ")), QStringLiteral("--"), own},
        {own, QStringLiteral("--"), own},
        // An owner text that holds "--" itself keeps it: only the type changes.
        {QString(own).replace(QStringLiteral("Owner"), QStringLiteral("A -- B")), QStringLiteral("++"),
         QString(own).replace(QStringLiteral("Owner --"), QStringLiteral("A -- B ++"))},
        // A line from elsewhere (no end marker) is rebuilt with the type.
        {QStringLiteral("0 0 0 16748688 440 100 6930 4065 11073791 1 0 0 0 0 0 0 0 0 0 0 3986939 x 1 0 "
                        "Their -- 00 OtherEnd"),
         QStringLiteral("++"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // WithDatabaseType replaces only the type token before the reserved characters. An owner
        // that itself holds "--" is left alone.
        const QString stamped = WithDatabaseType(c.line, c.type);
        // An empty expected text means the line is rebuilt, so only the read-back checks apply to
        // it.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(stamped, c.expected);
        }
        EXPECT_EQ(DatabaseTypeOfLine(stamped), c.type);
        // In these cases DatabaseTypeOfLine gives "--" exactly when the line holds " -- 00 ".
        EXPECT_EQ(DatabaseTypeOfLine(c.line) == u"--", c.line.contains(QStringLiteral(" -- 00 ")));
    }
}
