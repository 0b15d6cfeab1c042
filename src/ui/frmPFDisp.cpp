/*
 * Runs the display panel, a frameless tool window with one label whose colour, width and place are
 * kept in twips. The panel filters its label's mouse events to drag itself. A left press records
 * where the drag began, moves put the panel under the pointer, and a left release ends the drag
 * and stores the place in the settings. Esc seen at a move or at the release puts the panel back
 * where the drag began.
 */
#include "ui/frmPFDisp.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "settings/Settings.h"

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace {

constexpr double LabelPointSize = 13.5;

QColor ColourOfNumber(int colourNumber) {
    // Red is the low byte and blue the third: DefaultColour 0x00C0FFFF gives red 0xFF, green 0xFF
    // and blue 0xC0.
    return QColor(colourNumber & 0xFF, (colourNumber >> 8) & 0xFF, (colourNumber >> 16) & 0xFF);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without auto-fill the Window colour set above would not be painted.
    widget.setAutoFillBackground(true);
}

QFont LabelFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(LabelPointSize);
    return font;
}

} // namespace

frmPFDisp::frmPFDisp(Platform& platform, Settings& setting, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      platform_(platform), setting_(setting), at_(platform) {
    setObjectName(QStringLiteral("frmPFDisp"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    lblPFDisp = new QLabel(this);
    lblPFDisp->setObjectName(QStringLiteral("lblPFDisp"));
    lblPFDisp->setFont(LabelFont());
    // Presses land on the label, so the panel watches the label's events to drive the drag.
    lblPFDisp->installEventFilter(this);
    SetColour(DefaultColour);
    SetWidths(DesignWidth, LabelWidth);
    PlaceAt(0, 0);
    platform.SetWindowTopmost(*this);
}

void frmPFDisp::SetColour(int colourNumber) {
    colour_ = colourNumber;
    SetBackground(*this, ColourOfNumber(colourNumber));
    SetBackground(*lblPFDisp, ColourOfNumber(colourNumber));
}

void frmPFDisp::PlaceAt(int top, int left) {
    top_ = top;
    left_ = left;
    move(at_.X(left), at_.Y(top));
}

void frmPFDisp::SetWidths(int panelWidth, int labelWidth) {
    // The panel holds its label whole: the label, set in from the left edge, never runs past the right.
    resize(std::max(at_.X(panelWidth), at_.X(LabelLeft) + at_.X(labelWidth)), at_.Y(DesignHeight));
    lblPFDisp->setGeometry(at_.X(LabelLeft), 0, at_.X(labelWidth), at_.Y(DesignHeight));
}

int frmPFDisp::PanelWidth() const {
    return at_.TwipsX(width());
}

int frmPFDisp::LabelWidthNow() const {
    return at_.TwipsX(lblPFDisp->width());
}

QString frmPFDisp::Label() const {
    return lblPFDisp->text();
}

void frmPFDisp::SetLabel(const QString& text) {
    lblPFDisp->setText(text);
}

void frmPFDisp::ShowPanel() {
    show();
    raise();
}

void frmPFDisp::HidePanel() {
    hide();
}

bool frmPFDisp::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lblPFDisp) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const auto* press = static_cast<QMouseEvent*>(event); press->button() == Qt::LeftButton) {
            lblPFDisp_MouseDown(press->position().toPoint());
        }
        break;
    case QEvent::MouseMove:
        lblPFDisp_MouseMove();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lblPFDisp_MouseUp();
        }
        break;
    default:
        break;
    }
    // Returning the base result passes each event on to the label instead of swallowing it.
    return QWidget::eventFilter(watched, event);
}

// The drag follows Qt's mouse events instead of a loop that polls the button: the window system
// then keeps delivering the moves while the button is held, and the rest of the program keeps running.
void frmPFDisp::lblPFDisp_MouseDown(const QPoint& pressPixels) {
    if (!isVisible()) {
        return;
    }
    EscapePressed(); // forget an Esc pressed before the drag began
    // The press point is kept relative to the label; the start place is kept for going back on
    // Esc.
    drag_ = DragStart{top_, left_, {at_.TwipsX(pressPixels.x()), at_.TwipsY(pressPixels.y())}};
}

void frmPFDisp::lblPFDisp_MouseMove() {
    if (!drag_) {
        return;
    }
    if (EscapePressed()) {
        EndDragBack();
        return;
    }
    const QPoint pointer = platform_.GetCursorPos();
    // The label sits LabelLeft in from the panel's left, so that is taken off as well. A pointer X
    // of 5000 after at_.TwipsX, with a press 300 into the label, gives a left of 4610.
    PlaceAt(at_.TwipsY(pointer.y()) - drag_->PressTwips.y(),
            at_.TwipsX(pointer.x()) - drag_->PressTwips.x() - LabelLeft);
}

void frmPFDisp::lblPFDisp_MouseUp() {
    if (!drag_) {
        return;
    }
    if (EscapePressed()) {
        EndDragBack();
        return;
    }
    drag_.reset();
    // Only a drag that ends without Esc reaches the settings; one ended by Esc leaves them
    // unchanged.
    setting_.PanelTop = SaturateToInt16(top_);
    setting_.PanelLeft = SaturateToInt16(left_);
}

bool frmPFDisp::EscapePressed() {
    return platform_.GetAsyncKeyState(Vk::Escape) != 0;
}

void frmPFDisp::EndDragBack() {
    PlaceAt(drag_->Top, drag_->Left);
    drag_.reset();
}
