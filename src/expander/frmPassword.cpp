/*
 * Builds a light-blue, always-on-top prompt window with one masked line edit, sized and placed
 * from twip constants that are converted with the platform's twips-per-pixel. AskAccessCode stores
 * the expected code, places the window to the left of a given widget and shows it. It then waits
 * for window events in a loop until the window is no longer visible, and returns the flag that
 * txtPW_Change keeps up to date. Each text change compares the text with the code again, and text
 * longer than LongestText hides the window, which ends the loop.
 */
#include "expander/frmPassword.h"

#include "expander/AccessCode.h"
#include "platform/Platform.h"

#include <QLineEdit>
#include <QPalette>

namespace {

// The divisor Pixels uses when the platform reports zero or fewer twips per pixel.
constexpr int StandardTwipsPerPixel = 15;
// How long one wait for window events may last while the prompt is open.
constexpr int EventWaitMs = 50;
// The box inside the window, in twips.
constexpr int BoxLeft = 120;
constexpr int BoxTop = 120;
constexpr int BoxWidth = 3180;
constexpr int BoxHeight = 375;

// Colour number &HFF9090 (blue FF, green 90, red 90): light blue.
const QColor PromptColour(0x90, 0x90, 0xFF);

// Rounds to the nearest pixel: at 15 twips per pixel, BoxWidth 3180 gives 212 and BoxHeight 375
// gives 25.
int Pixels(int twips, int twipsPerPixel) {
    return qRound(static_cast<double>(twips) / (twipsPerPixel > 0 ? twipsPerPixel : StandardTwipsPerPixel));
}

} // namespace

frmPassword::frmPassword(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      platform_(platform) {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Enter the access code"));
    const int x = platform.TwipsPerPixelX();
    const int y = platform.TwipsPerPixelY();
    // At 15 twips per pixel on both axes the window is 228 by 45 pixels (3420/15 and 675/15).
    setFixedSize(Pixels(WidthTwips, x), Pixels(HeightTwips, y));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, PromptColour);
    setPalette(palette);
    setAutoFillBackground(true);

    txtPW = new QLineEdit(this);
    txtPW->setObjectName(QStringLiteral("txtPW"));
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }")); // "*"
    txtPW->setGeometry(Pixels(BoxLeft, x), Pixels(BoxTop, y), Pixels(BoxWidth, x), Pixels(BoxHeight, y));
    connect(txtPW, &QLineEdit::textChanged, this, &frmPassword::txtPW_Change);
}

bool frmPassword::AskAccessCode(const QString& accessCode, const QWidget& beside) {
    accessCode_ = accessCode;
    accessCodeAccepted_ = false;
    PlaceBeside(beside);
    show();
    PlaceBeside(beside); // again, now that the frame's size is known
    raise();
    activateWindow();
    // Clearing emits textChanged while the window is already visible, so the flag is recomputed
    // for empty text before any typing.
    txtPW->clear();
    txtPW->setFocus();
    // The result is whatever the last text change decided: closing the window after typing the
    // right code still returns true.
    while (isVisible()) {
        platform_.WaitForEvents(EventWaitMs);
    }
    return accessCodeAccepted_;
}

void frmPassword::txtPW_Change(const QString& text) {
    // Changes made while hidden are ignored, so they cannot alter the result after the prompt has
    // ended.
    if (!isVisible()) {
        return;
    }
    accessCodeAccepted_ = AccessCode::Matches(text, accessCode_);
    // The comparison runs before the hide, so with LongestText 3 the four-character text is the
    // one judged.
    if (text.size() > LongestText) {
        hide();
    }
}

void frmPassword::PlaceBeside(const QWidget& beside) {
    const QRect anchor = beside.frameGeometry();
    // Puts the prompt's right edge on beside's left edge: beside at x 500 and a prompt frame 240
    // wide gives x 260.
    move(anchor.left() - frameGeometry().width(), anchor.top());
}
