/*
 * A frameless, always-on-top tool window that shows the coming expansion on one line beside the
 * text caret without taking the focus. ShowText flattens the text, then sizes, places and shows
 * the window. HideText hides and clears it, and Text reports what is on screen, which is empty
 * while the window is hidden.
 */
#include "expander/InPlacePreview.h"

#include "platform/Platform.h"
#include "settings/Settings.h"
#include "ui/FormGeometry.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace {

constexpr double LabelPointSize = 13.5;

QColor ColourOfNumber(int colourNumber) {
    // The number holds red in its low byte, then green, then blue: 0x0000FF is pure red.
    return QColor(colourNumber & 0xFF, (colourNumber >> 8) & 0xFF, (colourNumber >> 16) & 0xFF);
}

} // namespace

InPlacePreview::InPlacePreview(Platform& platform, const Settings& setting, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      platform_(platform), setting_(setting) {
    setObjectName(QStringLiteral("InPlacePreview"));
    setWindowTitle(QStringLiteral("Coming expansion"));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColourOfNumber(DefaultColour));
    setPalette(palette);
    setAutoFillBackground(true);
    lblPreview = new QLabel(this);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setAccessibleName(windowTitle());
    QFont font = lblPreview->font();
    font.setPointSizeF(LabelPointSize);
    lblPreview->setFont(font);
    lblPreview->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->addWidget(lblPreview);
    platform.SetWindowTopmost(*this);
}

void InPlacePreview::ShowText(const QString& text) {
    // A line break of the expansion shows as a space: the window keeps one line.
    QString shown = text;
    // CR, LF and Tab all become spaces, so "a\r\nb" shows as "a  b".
    shown.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    lblPreview->setText(shown);
    // Sizing comes before placing, because PlaceBesideCaret uses height() to decide whether the
    // window fits below the caret.
    adjustSize();
    PlaceBesideCaret();
    show();
    raise();
}

void InPlacePreview::HideText() {
    if (isVisible()) {
        hide();
    }
    lblPreview->clear();
}

QString InPlacePreview::Text() const {
    return isVisible() ? lblPreview->text() : QString();
}

void InPlacePreview::PlaceBesideCaret() {
    const FormGeometry at(platform_);
    if (const std::optional<QRect> caret = platform_.CaretRectangle()) {
        // Just below the caret's line, where the rest of the word would stand; above it where the
        // screen ends below.
        const int screenHeight = at.Y(platform_.ScreenHeightTwips());
        int top = caret->bottom() + CaretGap;
        if (top + height() > screenHeight) {
            // When the window moves above the caret, its top is clamped at 0, so it never starts
            // above the top edge of the screen.
            top = std::max(0, caret->top() - CaretGap - height());
        }
        move(caret->left(), top);
        return;
    }
    // Without a caret rectangle, the window goes to the panel's saved position, converted from
    // twips.
    move(at.X(setting_.PanelLeft), at.Y(setting_.PanelTop));
}
