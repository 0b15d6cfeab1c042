/*
 * Lays out the main window's controls from design twips, converting them to pixels through the
 * window's geometry. Fitter rebuilds each row's slot list on every call from whether cmdCCPaste
 * and cmdAtoZ[0] are hidden. It widens any control whose caption needs more room, places the rows
 * upward from the bottom, and gives the rest of the height to the display box. The minimum-size
 * helpers run the same width and height sums as the layout, so the two must stay in step.
 */
#include "ui/MainWindowFit.h"

#include "ui/MainWindowLayout.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace MainWindowFit {

namespace {

// Design places in twips: where a control of a row starts and how wide it is at least.
struct Slot {
    QWidget* Control;
    int Left;
    int Width;
};

// Design distances in twips (the rows' heights are the design's, or more where the font needs it).
constexpr int BottomMargin = 30;     // below the Calc Sheet row
constexpr int CalcRowGap = 35;       // between the command row and the Calc Sheet row, or the bottom
constexpr int LetterRowGap = 45;     // between the letter row and the command row
constexpr int DisplayGap = 15;       // between the display box and the letter row
constexpr int RightMargin = 60;      // right of the widest row
constexpr int SmallestDisplay = 600; // the display box's least height
constexpr int LetterRowHeight = MainWindowLayout::LetterHeight;
constexpr int CommandRowHeight = 255;
constexpr int LabelGap = 30; // between the check box and its label

class Fitter {
public:
    // at_ refers to the window's geometry object, which turns twips into pixels through X and Y.
    explicit Fitter(frmZarozuv& window) : window_(window), at_(window.Geometry()) {}

    bool CalcRowShown() const { return !window_.cmdCCPaste->isHidden(); }
    bool LetterRowShown() const { return !window_.cmdAtoZ[0]->isHidden(); }

    std::vector<Slot> LetterRow() const {
        std::vector<Slot> row;
        if (LetterRowShown()) {
            row.push_back({window_.cmdIntro, 20, 375});
            for (int index = 0; index < MainWindowLayout::LetterCount; ++index) {
                row.push_back({window_.cmdAtoZ[index], MainWindowLayout::LetterLeft(index),
                               MainWindowLayout::LetterWidth(index)});
            }
        } else {
            // With the letters hidden, cmdIntro widens and the label and check box move up into
            // this first row.
            row = {{window_.cmdIntro, 60, 1015},
                   {window_.lblchk, 1200, 2300},
                   {window_.chkIncWinClip, 3550, 160}};
        }
        return row;
    }

    // While the letters fill the first row, the clip check box and its label end the command row.
    std::vector<Slot> CommandRow() const {
        std::vector<Slot> row;
        if (CalcRowShown()) {
            row = {{window_.cmdCopy, 60, 705},
                   {window_.cmdMPaste, 775, 735},
                   {window_.cmdCopyScreen, 1530, 705},
                   {window_.cmdCCPaste, 2255, 795},
                   {window_.cmdDisplay, 3065, 705}};
        } else {
            row = {{window_.cmdCopy, 60, 1230},
                   {window_.cmdMPaste, 1300, 1230},
                   {window_.cmdCopyScreen, 2540, 1230}};
        }
        if (LetterRowShown()) {
            // The check box starts 90 twips past the last button's design right end. With the Calc
            // Sheet row shown, that is 3065+705+90 = 3860, and the label then starts at
            // 3860+160+30 = 4050.
            const int left = row.back().Left + row.back().Width + 90;
            row.push_back({window_.chkIncWinClip, left, 160});
            row.push_back({window_.lblchk, left + 160 + LabelGap, 2300});
        }
        return row;
    }

    std::vector<Slot> CalcRow() const {
        return {{window_.cmdSelectCalc, 60, 1845}, {window_.cmdSelectDisp, 1920, 1845}};
    }

    // The pixels a control needs to show its caption whole.
    QSize Needed(QWidget& control) const {
        const QFontMetrics metrics = control.fontMetrics();
        QStyle* style = control.style();
        if (auto* button = qobject_cast<QPushButton*>(&control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            // The contents rect of an arbitrary 200×100 button gives the style's padding as the
            // difference between the two sizes. The caption's width plus that padding is the width
            // the button needs.
            option.rect = QRect(0, 0, 200, 100);
            const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // '&' marks a mnemonic and takes no width.
            const QString caption = QString(button->text()).remove(u'&');
            return {metrics.horizontalAdvance(caption) + 2 + option.rect.width() - contents.width(),
                    metrics.height() + option.rect.height() - contents.height()};
        }
        if (auto* box = qobject_cast<QCheckBox*>(&control)) {
            // Only the indicator is measured, because the caption is the separate lblchk label.
            return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 2,
                    style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box) + 2};
        }
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            const int frame = 2 * (label->frameWidth() + label->margin());
            return {metrics.horizontalAdvance(label->text()) + 2 + frame, metrics.height() + frame};
        }
        // Other controls need nothing beyond their design size.
        return {0, 0};
    }

    // Places a row's controls from the left; gives the row's right end in pixels.
    int PlaceRow(const std::vector<Slot>& row, int top, int height) const {
        int right = 0;
        int designRight = 0;
        for (const Slot& slot : row) {
            // The design gap between this slot and the previous one is kept, so a widened control
            // pushes the later ones right. For slots at 60 (width 705) and 775, that gap is 10
            // twips.
            const int gap = std::max(0, at_.X(slot.Left - designRight));
            // A control never starts left of its design place.
            const int left = std::max(at_.X(slot.Left), right + gap);
            const int width = std::max(at_.X(slot.Width), Needed(*slot.Control).width());
            // Most controls get the row's full height. A check box gets only what it needs, capped
            // at the row height, and is centred vertically.
            const int controlHeight = std::max(std::min(height, Needed(*slot.Control).height()),
                                               qobject_cast<QCheckBox*>(slot.Control) ? 0 : height);
            slot.Control->setGeometry(left, top + (height - controlHeight) / 2, width, controlHeight);
            right = left + width;
            designRight = slot.Left + slot.Width;
        }
        return right;
    }

    // This repeats PlaceRow's arithmetic without moving anything, so both must change together.
    int RowWidth(const std::vector<Slot>& row) const {
        int right = 0;
        int designRight = 0;
        for (const Slot& slot : row) {
            const int gap = std::max(0, at_.X(slot.Left - designRight));
            right = std::max(at_.X(slot.Left), right + gap) +
                    std::max(at_.X(slot.Width), Needed(*slot.Control).width());
            designRight = slot.Left + slot.Width;
        }
        return right;
    }

    int RowHeight(const std::vector<Slot>& row, int designHeight) const {
        int height = at_.Y(designHeight);
        for (const Slot& slot : row) {
            height = std::max(height, Needed(*slot.Control).height());
        }
        return height;
    }

    // The width is the widest row plus the right margin. The height is the rows plus room for the
    // smallest display box and its gap.
    QSize MinimumInnerSize() const {
        const int width = std::max({RowWidth(LetterRow()), RowWidth(CommandRow()),
                                    CalcRowShown() ? RowWidth(CalcRow()) : 0}) +
                          at_.X(RightMargin);
        return {width, RowsHeight() + at_.Y(SmallestDisplay + DisplayGap)};
    }

    // This mirrors Fit's bottom-up sum. The Calc Sheet gap counts even when that row is hidden,
    // but the bottom margin counts only when it is shown.
    int RowsHeight() const {
        int height = RowHeight(LetterRow(), LetterRowHeight) + at_.Y(LetterRowGap) +
                     RowHeight(CommandRow(), CommandRowHeight) + at_.Y(CalcRowGap);
        if (CalcRowShown()) {
            height += RowHeight(CalcRow(), CommandRowHeight) + at_.Y(BottomMargin);
        }
        return height;
    }

    void Fit() {
        QWidget& client = *window_.centralWidget();
        // The minimum is set first, so the sizes below are never smaller than what the rows need.
        client.setMinimumSize(MinimumInnerSize());
        const int innerWidth = std::max(client.width(), client.minimumWidth());
        const int innerHeight = std::max(client.height(), client.minimumHeight());
        int bottom = innerHeight;
        const bool calcRow = CalcRowShown();
        window_.cmdSelectCalc->setVisible(calcRow);
        window_.cmdSelectDisp->setVisible(calcRow);
        if (calcRow) {
            const int height = RowHeight(CalcRow(), CommandRowHeight);
            bottom -= at_.Y(BottomMargin) + height;
            PlaceRow(CalcRow(), bottom, height);
        }
        // The command row sits this gap above the Calc Sheet row, or above the bottom when that
        // row is hidden.
        bottom -= at_.Y(CalcRowGap);
        const int commandHeight = RowHeight(CommandRow(), CommandRowHeight);
        bottom -= commandHeight;
        PlaceRow(CommandRow(), bottom, commandHeight);
        const int letterHeight = RowHeight(LetterRow(), LetterRowHeight);
        bottom -= at_.Y(LetterRowGap) + letterHeight;
        PlaceRow(LetterRow(), bottom, letterHeight);
        // The display box fills everything above the letter row, clamped to a height of zero.
        const QRect display(0, 0, innerWidth, std::max(0, bottom - at_.Y(DisplayGap)));
        window_.txtDisplay->setGeometry(display);
        // A shown txtAux overlays the display box exactly.
        if (!window_.txtAux->isHidden()) {
            window_.txtAux->setGeometry(display);
        }
    }

private:
    frmZarozuv& window_;
    const FormGeometry& at_;
};

} // namespace

void FitMainWindow(frmZarozuv& window) {
    Fitter(window).Fit();
}

int MinimumOuterWidthTwips(frmZarozuv& window) {
    const Fitter fitter(window);
    // The minimum is set before reading minimumSizeHint, so the hint includes the rows alongside
    // the menu bar's demand.
    window.centralWidget()->setMinimumSize(fitter.MinimumInnerSize());
    // The menu bar may ask for more than the rows.
    const int inner = std::max(
        {window.minimumSizeHint().width(), window.minimumWidth(), fitter.MinimumInnerSize().width()});
    // The frame width is the outer width minus the inner width, added before converting pixels
    // back to twips.
    const int frame = window.frameGeometry().width() - window.width();
    return window.Geometry().TwipsX(inner + frame);
}

} // namespace MainWindowFit
