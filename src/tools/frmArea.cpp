/*
 * Runs the "Area from Map" window: it builds its controls in layouts, then, once Start is pressed,
 * polls the pointer buttons in a loop that keeps serving events and turns each click outside the
 * program's windows into the next step of a measurement. The first two clicks fix the scale in map
 * units per screen pixel, and the next four collect the corners that AreaMath turns into the
 * results text. scaleKnown_ lets a later Start skip the scale clicks; choosing a unit, editing the
 * length or pressing into the length box clears it. Closing the window sets cancelled_, which ends
 * the loop.
 */
#include "tools/frmArea.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int OffsetFromMainWindowTwips = 450;
const QString Title = QStringLiteral("Area from Map");

// Tests only the high bit (0x8000), which is set while a button is held now, so a press that has
// already ended does not count here, unlike the test in RunClickLoop.
bool ButtonDown(Platform& desktop) {
    return (desktop.GetAsyncKeyState(Vk::LeftButton) & 0x8000) != 0 ||
           (desktop.GetAsyncKeyState(Vk::RightButton) & 0x8000) != 0;
}

} // namespace

frmArea::frmArea(Context context)
    : QWidget(nullptr,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      c_(std::move(context)) {
    setWindowTitle(Title);
    setObjectName(QStringLiteral("frmArea"));
    BuildControls();
}

void frmArea::BuildControls() {
    // Laid out by the window's layouts, so that every caption shows whole at any font size and
    // resolution: each unit is an option whose caption is its own name.
    lblInt = FormControls::Label(
        *this, {},
        QStringLiteral("Provide the info about the Scale on the on-screen map, then click Start and "
                       "follow the Instructions:"));
    lblInt->setWordWrap(true);
    lblScale = FormControls::Label(*this, {}, QStringLiteral("Scale on map is in:"));
    optfeet = AddUnit(QStringLiteral("optfeet"), QStringLiteral("feet"), AreaMath::Unit::Feet);
    optfeet->setChecked(true);
    optMiles = AddUnit(QStringLiteral("optMiles"), QStringLiteral("miles"), AreaMath::Unit::Miles);
    optMeters = AddUnit(QStringLiteral("optMeters"), QStringLiteral("meters"), AreaMath::Unit::Meters);
    optKM = AddUnit(QStringLiteral("optKM"), QStringLiteral("km"), AreaMath::Unit::Km);
    optNM = AddUnit(QStringLiteral("optNM"), QStringLiteral("nautical miles"), AreaMath::Unit::NauticalMiles);
    // The label and feet, miles and meters fill row 0, and km and nautical miles go under them;
    // nautical miles spans two columns for its longer caption, and the stretch in column 4 keeps
    // the options packed to the left.
    auto* units = new QGridLayout;
    units->addWidget(lblScale, 0, 0);
    units->addWidget(optfeet, 0, 1);
    units->addWidget(optMiles, 0, 2);
    units->addWidget(optMeters, 0, 3);
    units->addWidget(optKM, 1, 1);
    units->addWidget(optNM, 1, 2, 1, 2);
    units->setColumnStretch(4, 1);

    lblLen = FormControls::Label(*this, {}, QStringLiteral("Length of Scale on map:"));
    txtScaleLen = FormControls::TextBox(*this, {}, *lblLen);
    // The filter lets a mouse press on the box clear the known scale before anything is typed (see
    // eventFilter).
    txtScaleLen->installEventFilter(this);
    // A new length is a new scale.
    connect(txtScaleLen, &QLineEdit::textEdited, this, [this] { scaleKnown_ = false; });
    cmdStart = FormControls::Button(*this, {}, QStringLiteral("&Start"), QStringLiteral("Start"));
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    auto* scale = new QHBoxLayout;
    scale->addWidget(lblLen);
    scale->addWidget(txtScaleLen, 1);
    scale->addWidget(cmdStart);

    cmdHelp = FormControls::Button(*this, {}, QStringLiteral("?"), QStringLiteral("Area from Map Help"));
    cmdHelp->setToolTip(
        QStringLiteral("Area from Map Help - including important stuff to know when using it with "
                       "Google Earth!"));
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    auto* help = new QHBoxLayout;
    help->addWidget(cmdHelp);
    help->addStretch(1);

    lblMess = FormControls::Label(*this, {}, QStringLiteral("Instructions:"));
    lblMess->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMess->setWordWrap(true);
    lblMess->setAutoFillBackground(true);
    lblMess->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    lblMess->setAccessibleName(QStringLiteral("Instructions"));
    // Room for the heading and the six instructions of a measurement.
    lblMess->setMinimumHeight(lblMess->fontMetrics().lineSpacing() * 7 + 4);
    txtResults = new QPlainTextEdit(QStringLiteral("Results:\n"), this);
    txtResults->setReadOnly(true);
    txtResults->setAccessibleName(QStringLiteral("Results"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblInt);
    column->addLayout(units);
    column->addLayout(scale);
    column->addLayout(help);
    column->addWidget(lblMess);
    column->addWidget(txtResults, 1);
    // The designed size in the whole pixels it fills.
    const FormGeometry at(c_.Desktop);
    // The designed 3855 by 5900 twips is only a floor: expandedTo keeps whichever size is larger
    // in each direction, so the layout's own need always wins.
    resize(sizeHint().expandedTo(QSize(at.WholeX(3855), at.WholeY(5900))));
}

QRadioButton* frmArea::AddUnit(const QString& objectName, const QString& caption, AreaMath::Unit unit) {
    auto* button = FormControls::OptionButton(*this, objectName, caption);
    // Each option carries its own unit. A click clears the scale because the pixel ratio was
    // worked out for a length in the previous unit.
    connect(button, &QRadioButton::clicked, this, [this, unit] { ChooseUnit(unit); });
    return button;
}

void frmArea::ShowOver(const QRect& mainWindowGeometry, const QColor& backColour) {
    // The same twips-to-whole-pixel conversion as BuildControls, so the gap follows the screen's
    // resolution.
    const int offset = FormGeometry(c_.Desktop).WholeY(OffsetFromMainWindowTwips);
    // Never narrower or shorter than its captions need, whatever the main window's size.
    const QSize least = minimumSizeHint();
    // For example, with a main window 400 pixels high and a 30-pixel offset, this window is 370
    // pixels high, unless its captions need more.
    setGeometry(mainWindowGeometry.left(), mainWindowGeometry.top() + offset,
                std::max(mainWindowGeometry.width(), least.width()),
                std::max(mainWindowGeometry.height() - offset, least.height()));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, backColour);
    setPalette(colours);
    setAutoFillBackground(true);
    show();
    raise();
    c_.Desktop.SetWindowTopmost(*this);
}

void frmArea::ChooseUnit(AreaMath::Unit unit) {
    unit_ = unit;
    scaleKnown_ = false;
}

bool frmArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtScaleLen && event->type() == QEvent::MouseButtonPress) {
        scaleKnown_ = false; // the user is about to type a new length
    }
    return QWidget::eventFilter(watched, event);
}

void frmArea::closeEvent(QCloseEvent* event) {
    cancelled_ = true; // a measurement under way ends without results
    QWidget::closeEvent(event);
}

void frmArea::cmdHelp_Click() {
    // BeforeHelp is optional, so an empty function is skipped.
    if (c_.BeforeHelp) {
        c_.BeforeHelp();
    }
    if (!c_.Desktop.OpenHelpFile(c_.HelpFilePath)) {
        Message(QStringLiteral("The help file %1 could not be opened.").arg(c_.HelpFilePath));
    }
    txtResults->setFocus();
}

void frmArea::Message(const QString& text) {
    c_.Desktop.MsgBox(text, MsgButtons::Ok, MsgIcon::Information, Title);
}

// The box is named "Instructions" for screen readers, which read what it says as its description.
void frmArea::SetInstructions(const QString& text) {
    lblMess->setText(text);
    lblMess->setAccessibleDescription(text);
}

void frmArea::Instruct(const QString& line) {
    // Instructions build up: each call appends one line and a newline to what the box already
    // says, and SetInstructions keeps the screen reader's description in step.
    SetInstructions(lblMess->text() + line + u'\n');
}

void frmArea::cmdStart_Click() {
    // An empty result stops here before any state changes, so an earlier scale stays known.
    const std::optional<double> length = AreaMath::ParseScaleLength(txtScaleLen->text());
    if (!length) {
        Message(QStringLiteral("'Length of Scale on map' must be entered and must be numeric"));
        return;
    }
    // Only a different length invalidates the scale. Pressing Start again with the same length and
    // a known scale goes straight to the corners.
    if (*length != scaleLength_) {
        scaleKnown_ = false;
    }
    scaleLength_ = *length;
    BeginMeasurement();
    // A Start pressed during a measurement starts it over: the loop under way takes the new start.
    if (!measuring_) {
        RunClickLoop();
    }
}

void frmArea::BeginMeasurement() {
    // Starting at 2 makes the first click of a measurement case 3 in TakeClick, point A, when the
    // scale is already known.
    clickCount_ = scaleKnown_ ? 2 : 0;
    cancelled_ = false;
    txtResults->setFocus();
    txtResults->setPlainText(QStringLiteral("Results:"));
    SetInstructions(QStringLiteral("Instructions:\n"));
    if (scaleKnown_) {
        Instruct(QStringLiteral("Scale already established"));
        Instruct(QStringLiteral("Click on top left corner of area (Point A)"));
    } else {
        Instruct(QStringLiteral("Click on one end of the map scale"));
    }
}

void frmArea::RunClickLoop() {
    Platform& desktop = c_.Desktop;
    // measuring_ stays true for the whole loop, so a Start handled inside ProcessEvents below
    // resets the state and does not begin a second, nested loop.
    measuring_ = true;
    // The presses before the start (the Start button's own) are forgotten.
    desktop.GetAsyncKeyState(Vk::LeftButton);
    desktop.GetAsyncKeyState(Vk::RightButton);
    // The loop ends when the window is hidden, when closeEvent sets cancelled_, or when TakeClick
    // returns false.
    while (isVisible() && !cancelled_) {
        // ProcessEvents is where the window's own handlers (Start, the units, close) run during a
        // measurement. Sleep(1) keeps the polling from spinning the processor flat out.
        desktop.ProcessEvents();
        desktop.Sleep(1);
        // A press since the last question counts as well as a button held now: no quick click is lost.
        const bool left = desktop.GetAsyncKeyState(Vk::LeftButton) != 0;
        const bool right = desktop.GetAsyncKeyState(Vk::RightButton) != 0;
        if (!left && !right) {
            continue;
        }
        // Waiting for the release means one click is taken once, and the cursor position is read
        // after the button is let go.
        WaitForButtonsUp();
        if (!isVisible() || cancelled_) {
            break;
        }
        const QPoint position = desktop.GetCursorPos();
        // Short-circuit: a click on one of the program's windows is never passed to TakeClick, and
        // the loop simply goes on. This is how presses on Start or a unit during a measurement are
        // skipped.
        if (!OnOwnWindow(position) && !TakeClick(position)) {
            break;
        }
    }
    measuring_ = false;
}

void frmArea::WaitForButtonsUp() {
    while (ButtonDown(c_.Desktop)) {
        c_.Desktop.ProcessEvents();
        c_.Desktop.Sleep(1);
    }
}

bool frmArea::TakeClick(const QPoint& position) {
    // Clicks 1 and 2 are the scale ends; clicks 3 to 6 are corners A to D. Each case asks for the
    // next point after the current one is stored.
    ++clickCount_;
    switch (clickCount_) {
    case 1:
        scaleEnd_ = position;
        Instruct(QStringLiteral("Click on the other end of the map scale"));
        return true;
    case 2: {
        // For example, ends at (0,0) and (150,200) are 250 pixels apart.
        const double pixels = QLineF(scaleEnd_, position).length();
        if (pixels == 0) {
            Message(
                QStringLiteral("Zero length scale from clicking twice on the first end. Please start again"));
            // Returning false ends the loop with scaleKnown_ still false, so the next Start asks
            // for the scale again.
            return false;
        }
        // For example, a 100-foot scale bar over 250 pixels gives 0.4 feet per pixel.
        mapScale_ = scaleLength_ / pixels;
        scaleKnown_ = true;
        Instruct(QStringLiteral("Click on top left corner of area (Point A)"));
        return true;
    }
    case 3:
        Instruct(QStringLiteral("Click on top right corner of area (Point B)"));
        break;
    case 4:
        Instruct(QStringLiteral("Click on bottom right corner of area (Point C)"));
        break;
    case 5:
        Instruct(QStringLiteral("Click on bottom left corner of area (Point D)"));
        break;
    default:
        break;
    }
    // clickCount_ 3 to 6 maps to indexes 0 to 3 (A to D). Click 6, point D, falls through to
    // default and is stored here too.
    corners_[static_cast<std::size_t>(clickCount_ - 3)] = position;
    if (clickCount_ < 6) {
        return true;
    }
    // After D the results replace the text and false ends the loop; clickCount_ stays at 6 until
    // the next Start resets it.
    txtResults->setPlainText(AreaMath::ResultsText(corners_, mapScale_, unit_));
    return false;
}

// A click on one of the program's own windows (a unit, the Start button) is no point on the map.
bool frmArea::OnOwnWindow(const QPoint& position) const {
    // frameGeometry includes the title bar. Every visible top-level widget counts, the main window
    // as well as this one.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->frameGeometry().contains(position)) {
            return true;
        }
    }
    return false;
}
