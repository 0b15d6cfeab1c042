#pragma once

#include "ui/FormGeometry.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Platform;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The Pick List window: the buttons along its top, the choice of the list, the E column and the
// entries, one a line. It holds no logic: its clicks go to the functions the pick lists put below.
// Kept above the other windows; showing it never takes the focus from the application in front.
class frmPick : public QWidget {
    Q_OBJECT

public:
    explicit frmPick(Platform& platform, QWidget* parent = nullptr);

    // The Spanish characters of the eight character buttons, left to right.
    static const std::array<QString, 8> Characters;
    // The window's width when it sits beside the main window, and in pick list mode.
    static constexpr int BesideWidthTwips = 2700;
    static constexpr int ModeWidthTwips = 2930;

    QPushButton* cmdPLHelp = nullptr;
    QPushButton* cmdPasteToPickSm = nullptr;
    QPushButton* cmdSwitch = nullptr;
    QPushButton* cmdMacroRec = nullptr;
    std::array<QPushButton*, 8> cmdChar{};
    QPushButton* cmdUpMode = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblListNum = nullptr;
    std::array<QRadioButton*, 5> optList{};
    QListWidget* txtShFm = nullptr;
    QListWidget* txtExp = nullptr;

    // A press of the left button on a line of the entries (row from 0; -1 below the last line), x in
    // twips from the box's left edge.
    std::function<void(int row, int xTwips)> EntriesMouseDown;
    // A press of the left button in the E column, on the row drawn there (-1 below the last line).
    std::function<void(int row)> EditColumnMouseDown;
    // The M button is pressed (before its click, which comes when it is let up).
    std::function<void()> MacroButtonPressed;
    // The window is closed by the user.
    std::function<void()> Closed;
    // The window is shown.
    std::function<void()> Shown;

    // Shows these lines (each on one line) with an empty E column row beside each, and sizes the
    // window and the boxes for `lineCount` lines: rowTwips high each, and the extra heights given.
    void ShowLines(const std::vector<QString>& lines, int rowTwips, int windowExtraTwips, int boxExtraTwips);
    // The shown lines.
    std::vector<QString> Lines() const;
    // The window's place and size in twips.
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    void MoveTwips(int left, int top);
    void SetWidthTwips(int width);
    // The entries' background colour (a colour number, red in the low byte).
    void SetColour(int colourNumber);
    // Whether the list choice and the paste buttons are shown (the symbols list has none).
    void ShowListChoice(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(const QString& name, const QString& caption, const QString& toolTip, int left,
                           int top, int width, int height);
    QListWidget* AddList(const QString& name, const QString& accessibleName, int left, int width);
    void FitCaptions();
    // How far the lists stand below their designed place, for the captions above them.
    int ListShift() const;

    FormGeometry at_;
    int listTop_ = 0;
};
