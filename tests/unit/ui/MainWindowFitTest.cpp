// The main window's captions on the screen's own resolution: every control shows its caption whole,
// at the three font sizes and in each arrangement of its rows, and the rows follow a resize.
#include "ui/MainWindowFit.h"
#include "platform/sim/SimDesktop.h"
#include "settings/Settings.h"
#include "ui/ArrangeMainWindow.h"
#include "ui/frmZarozuv.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two settings that decide which rows the window shows; Arrangements lists all four combinations
// of them.
struct Arrangement {
    bool ExpanderRunning;
    bool UseCalcSheet;
};

class MainWindowFitTest : public ::testing::Test {
protected:
    // Sets the simulated desktop to the real primary screen, so that twip and pixel conversions
    // use the same resolution Qt lays the fonts out at. When ZADEDUZA_TEST_DPI is set, the
    // screen's logical DPI must equal it, so a run whose resolution was not forced fails here
    // instead of being checked at another scale.
    void SetUp() override {
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
        if (qEnvironmentVariableIsSet("ZADEDUZA_TEST_DPI")) {
            ASSERT_EQ(dpi, qEnvironmentVariableIntValue("ZADEDUZA_TEST_DPI"))
                << "the screen's resolution was not set";
        }
        // 1440 twips make an inch, so twips per pixel is 1440 over the dots per inch, rounded: 96
        // dpi gives 15 and 144 dpi gives 10.
        desktop.Screen().TwipsPerPixel = qRound(1440.0 / dpi);
        desktop.Screen().WidthPixels = QGuiApplication::primaryScreen()->geometry().width();
        desktop.Screen().HeightPixels = QGuiApplication::primaryScreen()->geometry().height();
    }

    // Builds a new window, sets the point size on its inner area's font, and lets
    // ArrangeMainWindow show or hide rows from a Settings copy that carries the arrangement. The
    // expander flag goes both into the settings and into the third argument.
    std::unique_ptr<frmZarozuv> Window(int points, const Arrangement& arrangement) {
        auto window = std::make_unique<frmZarozuv>(desktop.Platform());
        QFont font = window->centralWidget()->font();
        font.setPointSize(points);
        window->centralWidget()->setFont(font);
        Settings setting;
        setting.UseCalcSheet = arrangement.UseCalcSheet;
        setting.ExpanderEnabled = arrangement.ExpanderRunning;
        ArrangeMainWindow(*window, setting, arrangement.ExpanderRunning);
        return window;
    }

    // The visible controls of the window's inner area.
    static std::vector<QWidget*> Controls(frmZarozuv& window) {
        std::vector<QWidget*> controls;
        // Only direct children of the inner area count. Hidden ones are skipped, so rows an
        // arrangement turns off are not checked.
        for (QWidget* child : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                controls.push_back(child);
            }
        }
        return controls;
    }

    // Where the control draws its caption: a caption larger than this is cut.
    static void ExpectCaptionFits(QWidget& control) {
        const QFontMetrics metrics = control.fontMetrics();
        SCOPED_TRACE(control.objectName().toStdString());
        // A button's caption is measured with its ampersands removed, because the mnemonic marker
        // is not drawn. It is compared with the style's content rectangle, not the whole button.
        // Controls that are neither buttons, labels nor check boxes fall through unchecked.
        if (auto* button = qobject_cast<QPushButton*>(&control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_LE(metrics.horizontalAdvance(QString(button->text()).remove(u'&')), contents.width());
            EXPECT_LE(metrics.height(), contents.height());
        } else if (auto* label = qobject_cast<QLabel*>(&control)) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
            EXPECT_LE(metrics.height(), label->contentsRect().height());
        } else if (auto* box = qobject_cast<QCheckBox*>(&control)) {
            // For a check box, only the style's indicator size is compared with the box.
            EXPECT_LE(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), box->width());
            EXPECT_LE(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box), box->height());
        }
    }

    // Each visible control must fit its caption and lie wholly inside the inner area. It must also
    // overlap no other control except the overlay box, and the display box must span the full
    // inner width. Each pair is compared in both orders, so one overlap is reported twice.
    static void ExpectLaidOut(frmZarozuv& window) {
        const QRect inner = window.centralWidget()->rect();
        const std::vector<QWidget*> controls = Controls(window);
        for (QWidget* control : controls) {
            ExpectCaptionFits(*control);
            EXPECT_TRUE(inner.contains(control->geometry())) << control->objectName().toStdString();
            for (QWidget* other : controls) {
                // Nothing overlaps but the overlay box, which lies over the display box.
                if (other != control && control != window.txtAux && other != window.txtAux) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << control->objectName().toStdString() << " overlaps "
                        << other->objectName().toStdString();
                }
            }
        }
        EXPECT_EQ(window.txtDisplay->width(), inner.width());
    }

    SimDesktop desktop;
};

const Arrangement Arrangements[] = {{true, false}, {true, true}, {false, false}, {false, true}};

TEST_F(MainWindowFitTest, EveryCaptionFitsAtEachFontSizeAndArrangement) {
    // Three font sizes times four arrangements give 12 windows, each built afresh.
    for (const int points : {8, 10, 12}) {
        for (const Arrangement& arrangement : Arrangements) {
            SCOPED_TRACE(testing::Message() << points << " pt, expander " << arrangement.ExpanderRunning
                                            << ", Calc Sheet " << arrangement.UseCalcSheet);
            std::unique_ptr<frmZarozuv> window = Window(points, arrangement);
            // Starts from the smallest size the layout accepts: the larger of the minimum size
            // hint and the set minimum in each direction. This way the captions are checked where
            // space is tightest.
            window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
            window->show();
            MainWindowFit::FitMainWindow(*window);
            ExpectLaidOut(*window);
            // The smallest window still fits on the screen.
            EXPECT_LE(MainWindowFit::MinimumOuterWidthTwips(*window), desktop.Screen().WidthTwips());
        }
    }
}

// The sizes run from large to far too small. At 60 x 40 the window must still be at least as wide
// as its minimum size hint, and everything must stay laid out.
TEST_F(MainWindowFitTest, RowsFollowTheWindowsSizeAndItCannotBeMadeTooSmall) {
    std::unique_ptr<frmZarozuv> window = Window(8, {true, true});
    window->show();
    for (const QSize size : {QSize(900, 700), QSize(500, 400), QSize(60, 40)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        window->resize(size);
        QCoreApplication::processEvents(); // the resize event lays the window out
        MainWindowFit::FitMainWindow(*window);
        EXPECT_GE(window->width(), window->minimumSizeHint().width());
        ExpectLaidOut(*window);
        // The Calc Sheet row stands at the bottom, the display box fills the rest.
        const QRect inner = window->centralWidget()->rect();
        // With the Calc Sheet row shown in this arrangement, its button's lowest pixel must be
        // within the last five pixels of the inner area. For example, with an inner bottom of 399
        // the button must reach row 394 or lower.
        EXPECT_GT(window->cmdSelectCalc->geometry().bottom(), inner.bottom() - 6);
        // The first letter button marks the top of the letter row, and the display box must end
        // above it.
        EXPECT_LT(window->txtDisplay->geometry().bottom(), window->cmdAtoZ[0]->y());
    }
}

} // namespace
