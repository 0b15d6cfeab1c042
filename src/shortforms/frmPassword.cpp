/*
 * Shows the access-code prompt as a window that stays on top, and makes AskAccessCode wait until
 * that window is hidden. Each edit of the box sets accessCodeAccepted_ anew from
 * AccessCode::Matches, so the call returns whatever the last text matched when the window hid. OK,
 * Enter and a text longer than LongestText hide the window and keep that answer. Cancel and Esc
 * clear the answer first.
 */
#include "shortforms/frmPassword.h"

#include "platform/Platform.h"
#include "shortforms/AccessCode.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box's distance from the window's edges.
constexpr int BoxMarginTwips = 120;
// How long one wait for window events may last while the prompt is open.
constexpr int EventWaitMs = 50;

// Colour number &HFF9090 (blue FF, green 90, red 90): light blue.
const QColor PromptColour(0x90, 0x90, 0xFF);

} // namespace

frmPassword::frmPassword(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      platform_(platform) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(Caption);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PromptColour);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    lblAsk = FormControls::Label(*this, QStringLiteral("lblAsk"), AskText);
    txtPW = FormControls::TextBox(*this, QStringLiteral("txtPW"), *lblAsk, QStringLiteral("Access code"));
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"
    connect(txtPW, &QLineEdit::textChanged, this, &frmPassword::txtPW_Change);
    cmdOK = FormControls::Button(*this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { hide(); });
    // Enter in the box is OK.
    connect(txtPW, &QLineEdit::returnPressed, this, [this] { hide(); });
    cmdCancel = FormControls::Button(*this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::Cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblAsk);
    column->addWidget(txtPW);
    column->addLayout(buttons);
    // The window takes its layout's size and the user cannot resize it, so the adjustSize in
    // AskAccessCode follows a changed label.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // The window never narrower than designed.
    txtPW->setMinimumWidth(FormGeometry(platform).X(WidthTwips - 2 * BoxMarginTwips));
}

bool frmPassword::AskAccessCode(const QString& accessCode, const QWidget& beside) {
    accessCode_ = accessCode;
    accessCodeAccepted_ = false;
    // With an empty code the box and OK are disabled, so only Cancel, Esc or the close box can end
    // the prompt, and the answer stays false.
    lblAsk->setText(accessCode.isEmpty() ? NoCodeText : AskText);
    txtPW->setEnabled(!accessCode.isEmpty());
    cmdOK->setEnabled(!accessCode.isEmpty());
    adjustSize();
    PlaceBeside(beside);
    show();
    PlaceBeside(beside); // again, now that the frame's size is known
    raise();
    activateWindow();
    // The box is cleared only once the window is visible: when it still held an earlier text, the
    // change handler runs and computes the answer for the empty box.
    txtPW->clear();
    if (accessCode.isEmpty()) {
        cmdCancel->setFocus();
    } else {
        txtPW->setFocus();
    }
    // The call does not return until the window is hidden; meanwhile the program's other windows
    // keep getting their events.
    while (isVisible()) {
        platform_.WaitForEvents(EventWaitMs);
    }
    return accessCodeAccepted_;
}

void frmPassword::txtPW_Change(const QString& text) {
    if (!isVisible()) {
        return;
    }
    // The answer follows the latest text. With four characters typed, the size 4 exceeds
    // LongestText of 3, so the prompt hides with the answer just computed for those four.
    accessCodeAccepted_ = AccessCode::Matches(text, accessCode_);
    if (text.size() > LongestText) {
        hide();
    }
}

void frmPassword::Cancel() {
    // The flag is cleared before hiding, because AskAccessCode returns it as it stands when the
    // window hides.
    accessCodeAccepted_ = false;
    hide();
}

void frmPassword::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPassword::PlaceBeside(const QWidget& beside) {
    // Example: an anchor frame starting at x 500 and a prompt frame 300 wide put the prompt at x
    // 200, with its right edge on the anchor's left edge.
    const QRect anchor = beside.frameGeometry();
    move(anchor.left() - frameGeometry().width(), anchor.top());
}
