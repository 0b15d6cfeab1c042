#pragma once

#include "tools/AreaMath.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class Platform;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The window "Area from Map": the user gives the length of a map's scale bar, presses Start and
// clicks anywhere on the screen, first the two ends of the scale bar, then the corners A, B, C and D
// of a parcel; the window shows the sides, their headings, the diagonal AC and the area.
class frmArea : public QWidget {
public:
    struct Context {
        Platform& Desktop;
        // The help file, opened in the desktop's viewer by the "?" button.
        QString HelpFilePath;
        // Runs before the help opens (the pick list steps aside); may be empty.
        std::function<void()> BeforeHelp;
    };

    static inline const QString Caption = QStringLiteral("Area from Map");

    explicit frmArea(Context context);

    // Shows the window over the main window (the same width and left edge, 450 twips lower and 450
    // twips shorter), in the main window's colour.
    void ShowOver(const QRect& mainWindowGeometry, const QColor& backColour);

    // The controls, by their design names.
    QLabel* lblInt = nullptr;
    QLabel* lblScale = nullptr;
    QRadioButton* optfeet = nullptr;
    QRadioButton* optMiles = nullptr;
    QRadioButton* optMeters = nullptr;
    QRadioButton* optKM = nullptr;
    QRadioButton* optNM = nullptr;
    QLabel* lblLen = nullptr;
    QLineEdit* txtScaleLen = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* lblMess = nullptr;
    QPlainTextEdit* txtResults = nullptr;

    void cmdStart_Click();
    void cmdHelp_Click();

    // True while a measurement waits for clicks.
    bool Measuring() const { return measuring_; }
    bool ScaleKnown() const { return scaleKnown_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QRadioButton* AddUnit(const QString& objectName, const QString& caption, AreaMath::Unit unit);
    void ChooseUnit(AreaMath::Unit unit);
    void BeginMeasurement();
    void RunClickLoop();
    // Waits until both pointer buttons are up, serving the windows.
    void WaitForButtonsUp();
    // Takes one click; false when the measurement ends with it.
    bool TakeClick(const QPoint& position);
    bool OnOwnWindow(const QPoint& position) const;
    void Instruct(const QString& line);
    void SetInstructions(const QString& text);
    void Message(const QString& text);

    Context c_;
    AreaMath::Unit unit_ = AreaMath::Unit::Feet;
    bool scaleKnown_ = false;
    double scaleLength_ = 0;
    double mapScale_ = 0; // map units per screen pixel
    int clickCount_ = 0;
    QPointF scaleEnd_;
    std::array<QPointF, 4> corners_{};
    bool measuring_ = false;
    bool cancelled_ = false;
};
