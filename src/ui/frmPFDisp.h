#pragma once

#include "ui/FormGeometry.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>

class Platform;
class QLabel;
struct Settings;

// The display panel: a small borderless window above all others that shows the coming expansion.
// It never takes the focus and is not in the task bar. The user drags it by its label: it follows the
// pointer until the left button is released (the new place becomes PanelTop and PanelLeft) or Esc is
// pressed (it goes back where it was). Positions and widths are in twips.
class frmPFDisp : public QWidget {
    Q_OBJECT

public:
    frmPFDisp(Platform& platform, Settings& setting, QWidget* parent = nullptr);

    static constexpr int DefaultColour = 0x00C0FFFF; // light yellow
    static constexpr int DesignWidth = 1995;
    static constexpr int DesignHeight = 360;
    static constexpr int LabelLeft = 90;
    static constexpr int LabelWidth = 1935;

    QLabel* lblPFDisp = nullptr;

    // The panel's and its label's background: a colour number, red in the low byte, blue in the third.
    void SetColour(int colourNumber);
    int Colour() const { return colour_; }

    void PlaceAt(int top, int left);
    int Top() const { return top_; }
    int Left() const { return left_; }
    void SetWidths(int panelWidth, int labelWidth);
    int PanelWidth() const;
    int LabelWidthNow() const;

    QString Label() const;
    void SetLabel(const QString& text);

    // Shows the panel above all windows without taking the focus.
    void ShowPanel();
    void HidePanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a drag began: the panel's place, and the press within the label.
    struct DragStart {
        int Top = 0;
        int Left = 0;
        QPoint PressTwips;
    };

    void lblPFDisp_MouseDown(const QPoint& pressPixels);
    void lblPFDisp_MouseMove();
    void lblPFDisp_MouseUp();
    bool EscapePressed();
    void EndDragBack();

    Platform& platform_;
    Settings& setting_;
    FormGeometry at_;
    int top_ = 0;
    int left_ = 0;
    int colour_ = DefaultColour;
    std::optional<DragStart> drag_;
};
