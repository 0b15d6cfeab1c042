#pragma once

#include "ui/FormGeometry.h"
#include "ui/MainMenus.h"
#include "ui/MainWindowEvents.h"
#include "ui/MainWindowLayout.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class Platform;
class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The main window: the display box, the letter row, the command buttons and the whole menu tree.
// It holds no logic of its own: every click, change, menu choice and menu opening goes to
// Events() under its handler's name, where the program has put the handler.
// Created hidden and kept above the other windows without ever taking the focus.
class frmZarozuv : public QMainWindow, public MainMenuItems {
    Q_OBJECT

public:
    explicit frmZarozuv(Platform& platform, QWidget* parent = nullptr);

    static constexpr int DefaultDisplayColour = 16748688; // light blue
    static constexpr int DefaultFontSize = 8;
    // The longest text the display box takes; ShowInDisplay cuts longer ones.
    static constexpr int DisplayCapacity = 64000;

    MainWindowEvents& Events() { return events_; }

    QPlainTextEdit* txtDisplay = nullptr;
    QPlainTextEdit* txtAux = nullptr;
    std::array<QPushButton*, MainWindowLayout::LetterCount> cmdAtoZ{};
    QPushButton* cmdIntro = nullptr;
    QCheckBox* chkIncWinClip = nullptr;
    QLabel* lblchk = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdMPaste = nullptr;
    QPushButton* cmdCopyScreen = nullptr;
    QPushButton* cmdCCPaste = nullptr;
    QPushButton* cmdDisplay = nullptr;
    QPushButton* cmdSelectCalc = nullptr;
    QPushButton* cmdSelectDisp = nullptr;

    // A menu item by its object name ("mnuCut", "VocabularyLevelItem9"); nullptr when there is none.
    QAction* MenuItem(const QString& objectName) const;
    // The menu item that raises `event` (of a control array, the one at `index`); nullptr when none.
    QAction* MenuItem(MainWindowEvent event, int index = -1) const;

    // The display box's background: a colour number, red in the low byte, blue in the third.
    void SetDisplayColour(int colourNumber);
    // The font size of the display box and the overlay box.
    void SetMainFontSize(int points);
    // The window's outer position and size in twips.
    void SetRectangleTwips(int top, int left, int height, int width);
    TwipsRect RectangleTwips() const;
    // The window's twips on the screen's pixels, as it was made.
    const FormGeometry& Geometry() const { return at_; }
    // The inner area below the menu bar, where the controls are, in twips.
    QSize ClientSizeTwips() const;
    // A control's place in the inner area, in twips.
    void PlaceControl(QWidget& control, const TwipsRect& rect) const;
    TwipsRect ControlRect(const QWidget& control) const;

    // Puts a text into the display box. A text longer than the box takes is cut at 28000 characters
    // and followed by a hint on how to see the rest of a letter list.
    void ShowInDisplay(const QString& text);
    // Adds a text at the end of the display box.
    void AppendToDisplay(const QString& text);
    // The display box's text, its line breaks as CR LF like the program's other texts.
    QString DisplayText() const;
    // Shows a text in the overlay box, laid over the display box, on a background colour number.
    void ShowAuxText(const QString& text, int colourNumber);
    void HideAuxText();
    // The overlay's text with CR LF line breaks; "" while it is hidden.
    QString AuxText() const;
    // The overlay's line (0 = the first) shown yTwips below the box's top, as the user sees it, however
    // the box is scrolled; the number of lines when the point is below the last one.
    int AuxLineAt(int yTwips) const;
    // How far below the box's top the middle of an overlay line is shown, in twips.
    int AuxLineMiddleTwips(int line) const;
    // The button and the keyboard modifiers of the last press on the overlay (txtAux_MouseDown).
    struct AuxPress {
        Qt::MouseButton Button = Qt::NoButton;
        Qt::KeyboardModifiers Modifiers;
    };
    AuxPress LastAuxPress() const { return lastAuxPress_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The frame's size is known only once the window is shown: a rectangle set before is set again.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<TwipsRect> rectangleBeforeShow_;
    void CreateTextBoxes(QWidget& client);
    void CreateLetterButtons(QWidget& client);
    void CreateCommandButtons(QWidget& client);
    void CreateCheckBoxRow(QWidget& client);

    AuxPress lastAuxPress_;
    FormGeometry at_;
    MainWindowEvents events_;
};
