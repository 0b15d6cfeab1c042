#pragma once

#include "settings/Settings.h"

#include <QString>
#include <QStringList>

#include <array>

// The command line overrides some settings for one run. It is split like the settings line into up to
// 17 space-separated fields (the program's own "--folder DIR" is taken out by main() before):
//   1, 2  main window top and left (used only when both are numeric)   3, 4  height and width
//   5 "L"/"l" LookAhead   7 "F"/"f" AllLowerCase   8 PickColour   9 "C"/"c" AutoCaps
//   10 "A"/"a" CopyCtrlCToClips   11, 12 PanelTop, PanelLeft   13 CtrlQuoteSpaces
//   14 CtrlSpaceSpaces   15 "N"/"n" PanelAutoHide   6, 16, 17 ignored
// Fields 5 to 17 act only when field 4 is not empty. A letter field acts only when it is exactly one
// of its two letters, a number field only when it is numeric and in the setting's range; anything else
// leaves the setting as the settings line gave it.
inline constexpr int CommandLineFieldCount = 17;

struct CommandLine {
    std::array<QString, CommandLineFieldCount> Fields;

    // Field n, counted from 1; "" outside 1 to 17.
    QString Field(int n) const;
    // Fields 5 to 17 are read only when field 4 is not empty.
    bool ReadsLaterFields() const { return !Field(4).isEmpty(); }
    // The command line fixed the main window's top, left and height: fields 1, 2 and 3 are numeric.
    bool PositionFromCommandLine() const;

    // Splits a command line like the settings line (GetField), keeping fields 1 to 17.
    static CommandLine Parse(const QString& text);
    // The program's arguments (without the program name), joined by single spaces and split.
    static CommandLine Parse(const QStringList& arguments);
};

// A main-window rectangle in twips.
struct TwipsRectangle {
    int16_t Top = 0;
    int16_t Left = 0;
    int16_t Height = 0;
    int16_t Width = 0;
};

// The rectangle the main window is created with, before the settings are read: top and left from
// fields 1 and 2 when both are numeric (else 440 and the screen width - 4065), height and width from
// fields 3 and 4 when numeric (else 6930 and 4065).
TwipsRectangle CommandLineRectangle(const CommandLine& commandLine, const ScreenTwips& screen);

// Applies the command line's override of a settings-line field, called right after that field has
// been read. Field 9 is followed by command-line field 8 (PickColour), field 10 by 9, and so on.
void ApplyCommandLineOverride(int settingsField, const CommandLine& commandLine, Settings& settings);

// After the whole settings line: sets PositionFromCommandLine and, when it is set, lets the
// command-line rectangle prevail over the remembered one, so the window opens where the command line
// asked. (The remembered rectangle is neither applied nor saved while PositionFromCommandLine is set.)
void ApplyCommandLinePosition(const CommandLine& commandLine, const ScreenTwips& screen, Settings& settings);
