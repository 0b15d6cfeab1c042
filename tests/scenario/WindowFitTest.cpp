// Every window of the program at the font sizes 8 to 12 points, on a screen of the resolution the test
// runs at (96 and 192 DPI): each label, button, check box and option shows its whole caption in the
// room its style gives it, and lies inside its window.
#include "DatabaseFixture.h"
#include "ProgramHarness.h"

#include "expander/SpacesKeysEvents.h"
#include "picklists/PickLists.h"
#include "picklists/frmPick.h"
#include "picklists/frmPickEntry.h"
#include "shortforms/frmEdit.h"
#include "shortforms/frmPassword.h"
#include "tools/frmArea.h"
#include "typing/frmDat.h"
#include "typing/frmInit.h"
#include "ui/Appearance.h"
#include "ui/MainWindowEvents.h"
#include "ui/frmColor.h"
#include "ui/frmPFDisp.h"
#include "ui/frmTip.h"
#include "ui/frmZarozuv.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Names a widget in failure messages, using its class name when it has no object name.
std::string Name(const QWidget& widget) {
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                       : widget.objectName();
    return name.toStdString();
}

// Drops the "&" marks that underline a key, since they take no room on screen.
QString Caption(const QAbstractButton& button) {
    return QString(button.text()).remove(u'&');
}

// The room the style gives a button's caption.
QRect CaptionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (qobject_cast<const QPushButton*>(&button)) {
        return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    }
    const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
    return button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
}

// A check box or option button with no caption need only fit its indicator across its width.
// Otherwise the caption's advance must fit the room's width, and one text line must fit its
// height.
void ExpectButtonFits(const QAbstractButton& button) {
    const QString caption = Caption(button);
    const QFontMetrics metrics = button.fontMetrics();
    if (caption.isEmpty()) {
        const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
        const int indicator = button.style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
        EXPECT_LE(indicator, button.width()) << Name(button);
        return;
    }
    const QRect room = CaptionRoom(button);
    EXPECT_LE(metrics.horizontalAdvance(caption), room.width())
        << Name(button) << " \"" << caption.toStdString() << "\" is cut";
    EXPECT_LE(metrics.height(), room.height()) << Name(button) << " \"" << caption.toStdString() << "\"";
}

// Rich text is skipped, because plain-text metrics cannot measure it. A label that does not wrap
// is measured against an effectively unlimited width, so its width is checked for real. A wrapping
// label is given the room's width, so extra lines show up as extra height.
void ExpectLabelFits(const QLabel& label) {
    // A label that names a box shows its "&" as the underline of the box's key.
    const QString text = label.buddy() ? QString(label.text()).remove(u'&') : label.text();
    if (text.isEmpty() || Qt::mightBeRichText(text)) {
        return;
    }
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, label.wordWrap() ? room.width() : 100000, 100000), flags, text);
    EXPECT_LE(needed.width(), room.width()) << Name(label) << " \"" << text.toStdString() << "\" is cut";
    EXPECT_LE(needed.height(), room.height()) << Name(label) << " \"" << text.toStdString() << "\" is cut";
}

// Every caption of the window whole, every control inside the window.
void ExpectWindowFits(QWidget& window) {
    SCOPED_TRACE(Name(window));
    ASSERT_TRUE(window.isVisible()) << "the window is not open";
    // Geometry is read only after pending events have laid the window out.
    QCoreApplication::processEvents(); // the layouts settle
    int seen = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden controls are skipped, and so are child windows, which are checked as windows of
        // their own.
        if (!control->isVisibleTo(&window) || control->isWindow()) {
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* label = qobject_cast<QLabel*>(control);
        if (!button && !label) {
            continue;
        }
        ++seen;
        // Only the captions of the window's own controls, not the parts of compound ones (a scroll
        // area's corner, a spin box's arrows).
        if (button) {
            ExpectButtonFits(*button);
        } else {
            ExpectLabelFits(*label);
        }
        // The control's rectangle in the window's coordinates, checked against the window's own
        // rectangle.
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(inWindow))
            << Name(*control) << " lies outside its window: " << inWindow.x() << "," << inWindow.y() << " "
            << inWindow.width() << "x" << inWindow.height() << " in " << window.width() << "x"
            << window.height();
    }
    // Fails a window where no label or button was found, so the test cannot pass without checking
    // anything.
    EXPECT_GT(seen, 0) << "no control of the window was looked at";
}

class WindowFitTest : public ::testing::TestWithParam<int> {
protected:
    // When the run names a resolution, the test first confirms the screen really has it.
    void SetUp() override {
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
        if (qEnvironmentVariableIsSet("ZADEDUZA_TEST_DPI")) {
            ASSERT_EQ(dpi, qEnvironmentVariableIntValue("ZADEDUZA_TEST_DPI"))
                << "the screen's resolution was not set";
        }
        defaultFont_ = QApplication::font();
        QFont font = defaultFont_;
        font.setPointSize(GetParam());
        // The font is set before the harness starts, so every window is built at this size.
        QApplication::setFont(font);
        harness_ = std::make_unique<ProgramHarness>();
        SimDesktop& desktop = harness_->Desktop;
        // Twips per pixel is 1440 divided by the DPI. That gives 15 at 96 DPI, and 7.5, which
        // qRound makes 8, at 192 DPI.
        desktop.Screen().TwipsPerPixel = qRound(1440.0 / dpi);
        desktop.Screen().WidthPixels = QGuiApplication::primaryScreen()->geometry().width();
        desktop.Screen().HeightPixels = QGuiApplication::primaryScreen()->geometry().height();
        // An owner's access code, a pick-list entry of two lines and a macro.
        harness_->WriteFile(
            QStringLiteral("DOrArure.dta"),
            FixtureDatabase(
                FixtureSettingsLine({{24, "42"}}),
                {{QStringLiteral("zzaaa"), QStringLiteral("1|Best regards,`Ann Smith"), QStringLiteral("°")},
                 {QStringLiteral("zzaab"), QStringLiteral("1|{'Open mail}{g1}{N1}"), QStringLiteral("°")}}));
        // Writes a database with field 24 set and two "zz" entries, each with a "1|" prefix and
        // the degree-sign marker. The first entry's expansion has a backquote between its two
        // parts.
        ASSERT_TRUE(harness_->Start());
    }
    void TearDown() override {
        // The program and its windows go first, and only then is the application font restored for
        // the next size.
        harness_.reset();
        QApplication::setFont(defaultFont_);
    }

    ProgramProbe& App() { return *harness_->App; }
    void Raise(MainWindowEvent event) {
        App().MainWindow().Events().Raise(event);
        // Two passes let the window the event opens appear before it is checked.
        harness_->RunPasses(2);
    }
    // Checks a window that keeps the program waiting while it is open, then closes it.
    void CheckWhileOpen(QWidget& window, const std::function<void()>& open) {
        // The open call does not return while the window is up. So the check is scheduled on the
        // clock, and that same callback closes the window so the open call can return. If checked
        // is still false afterwards, the window never came up.
        bool checked = false;
        harness_->Desktop.Clock().After(100, [&] {
            ExpectWindowFits(window);
            checked = true;
            window.close();
        });
        open();
        EXPECT_TRUE(checked) << Name(window) << " was not opened";
    }

    QFont defaultFont_;
    std::unique_ptr<ProgramHarness> harness_;
};

// Walks through every window in turn and closes each before the next one opens. The pick window is
// checked in both of its modes, and cmdUpMode_Click brings it back out of the pick-list mode.
TEST_P(WindowFitTest, EveryWindowShowsEveryCaptionWhole) {
    SCOPED_TRACE(testing::Message() << GetParam() << " pt");
    ExpectWindowFits(App().MainWindow());

    Raise(MainWindowEvent::mnuPick_Click);
    frmPick& pick = App().Picks().Window();
    ExpectWindowFits(pick);
    App().Picks().EnterPickListMode(false);
    ExpectWindowFits(pick);
    // Opens the entry window on a two-line entry, with callbacks that accept every change.
    App().Picks().EntryWindow().Open(
        QStringLiteral("zzaaa"), u'1', QStringLiteral("Best regards,\r\nAnn Smith"),
        [](QChar, const QString&) { return true; }, [] { return true; });
    ExpectWindowFits(App().Picks().EntryWindow());
    App().Picks().EntryWindow().close();
    App().Picks().cmdUpMode_Click();

    Raise(MainWindowEvent::mnuArea_Click);
    ExpectWindowFits(App().Area());
    App().Area().close();

    Raise(MainWindowEvent::mnuAdjustColor_Click);
    ExpectWindowFits(App().Looks().ColourWindow());
    App().Looks().ColourWindow().close();

    App().Looks().ShowTip();
    // The tip window only opens where the folder holds tips, so it is checked only if it is
    // visible.
    if (App().Looks().TipWindow().isVisible()) { // where the folder holds tips
        ExpectWindowFits(App().Looks().TipWindow());
        App().Looks().TipWindow().close();
    }

    Raise(MainWindowEvent::mnuCtrlSpace_Click);
    ExpectWindowFits(App().SpacesKeys().SpacesDialog());
    App().SpacesKeys().SpacesDialog().close();
    Raise(MainWindowEvent::mnuInit_Click);
    ExpectWindowFits(App().SpacesKeys().InitialNumberDialog());
    App().SpacesKeys().InitialNumberDialog().close();

    App().Panel().show();
    ExpectWindowFits(App().Panel());
    App().Panel().hide();

    // The password window is checked twice, once asked with an access code and once with an empty
    // one.
    CheckWhileOpen(App().Password(),
                   [this] { App().Password().AskAccessCode(QStringLiteral("1234"), App().MainWindow()); });
    CheckWhileOpen(App().Password(),
                   [this] { App().Password().AskAccessCode(QString(), App().MainWindow()); });
    CheckWhileOpen(App().Editor(), [this] { Raise(MainWindowEvent::mnuAddSF_Click); });
}

// Each font size from 8 to 12 points becomes its own test, named like "10pt".
INSTANTIATE_TEST_SUITE_P(FontSizes, WindowFitTest, ::testing::Values(8, 9, 10, 11, 12),
                         [](const testing::TestParamInfo<int>& size) {
                             return std::to_string(size.param) + "pt";
                         });

} // namespace
