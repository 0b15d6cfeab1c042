#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>

// The size of the desktop in twips (15 twips a pixel at 96 DPI). The remembered window positions are
// checked against it so that a window is never restored where the user cannot reach it.
struct ScreenTwips {
    int Width = 0;
    int Height = 0;
};

// Every setting the user can change. They are kept in the settings line at the head of the database
// file; the comments give the field of that line. Colours and AccessNumber are 32-bit, every other
// number 16-bit, as in the file. The defaults are those of an absent field.
struct Settings {
    // Field 1: bit 0 and bit 1.
    bool ReservedSetting = false;
    bool UseCalcSheet = false;
    // Field 2: LookAhead + MainFontSize - 8.
    bool LookAhead = false;
    int16_t MainFontSize = 8;
    // Field 3: bit 0 and bit 1.
    bool AllLowerCase = false;
    bool ProtectedMode = false;
    // Field 4.
    int32_t MainColour = 16748688;
    // Fields 5 to 8: the remembered main-window rectangle in twips. MainLeft's default depends on the
    // screen (its width minus 4065); DefaultSettings fills it in.
    int16_t MainTop = 440;
    int16_t MainLeft = 0;
    int16_t MainHeight = 6930;
    int16_t MainWidth = 4065;
    // Field 9.
    int32_t PickColour = 11073791;
    // Field 10: "0" is off, any other text on.
    bool AutoCaps = true;
    // Field 11: "1" is on, any other text off.
    bool CopyCtrlCToClips = false;
    // The state the main window's "Keep Ctrl + C copies as clips" check box starts in: ticked only when
    // field 11 is "1". The command line changes CopyCtrlCToClips but not the box.
    bool CopyCtrlCToClipsBox = false;
    // Fields 12 and 13: the display panel's position in twips.
    int16_t PanelTop = 0;
    int16_t PanelLeft = 0;
    // Field 14: ShowTipOfDay is bit 0; bit 1 set means ActivateUsedWords is off.
    bool ShowTipOfDay = false;
    bool ActivateUsedWords = true;
    // Field 15: StatsWhileTyping is bit 0; bit 1 set means ShowOnlyActive is off.
    bool StatsWhileTyping = false;
    bool ShowOnlyActive = true;
    // Field 16: 10 x VocabularyLevel + StatsAtClose.
    bool StatsAtClose = false;
    int16_t VocabularyLevel = 0;
    // Fields 17 and 18: spaces typed by Ctrl + quote key and Ctrl + Space, 0 to 100; 0 turns the key off.
    int16_t CtrlQuoteSpaces = 0;
    int16_t CtrlSpaceSpaces = 0;
    // Field 19: PanelAutoHide is bit 0; bit 1 set means DisplayInPlaceMode is off.
    bool PanelAutoHide = false;
    bool DisplayInPlaceMode = true;
    // Field 20: bit 0 and bit 1.
    bool StartInPickListMode = false;
    bool DisplayPanelMode = false;
    // Field 21.
    int32_t PanelColour = 3986939;
    // Field 22: the Calc Sheet's permanent decimal places, kept as text.
    QString DecimalPlaces;
    // Field 23: "1" is on, any other text off.
    bool ExpanderEnabled = false;
    // Field 24: the owner's number behind the access code.
    int32_t AccessNumber = 0;
    // The trailer after field 24, written back as read: free owner text (may hold spaces), the
    // two-character database type ("--" for the Original database) and two reserved characters.
    QString OwnerText;
    QString DatabaseType = QStringLiteral("--");
    QString ReservedCharacters = QStringLiteral("00");
    // Set when the command line gave the main window's top, left and height (fields 1 to 3 numeric).
    // It is not part of the settings line.
    bool PositionFromCommandLine = false;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// A position computed from the screen, held in 16 bits: on a desktop wider than 32767 twips (about 2184
// pixels) it saturates, which still lies on the screen.
inline int16_t SaturateToInt16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

// The settings of an empty settings line on this screen.
inline Settings DefaultSettings(const ScreenTwips& screen) {
    Settings settings;
    settings.MainLeft = SaturateToInt16(static_cast<long long>(screen.Width) - settings.MainWidth);
    return settings;
}
