#include "tools/frmArea.h"

#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int StandardTwipsPerPixel = 15;
constexpr int OffsetFromMainWindowTwips = 450;
const QString Title = QStringLiteral("Area from Map");

int ValidTwipsPerPixel(int twipsPerPixel) {
    return twipsPerPixel > 0 ? twipsPerPixel : StandardTwipsPerPixel;
}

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

QRect frmArea::Twips(int left, int top, int width, int height) const {
    const int x = ValidTwipsPerPixel(c_.Desktop.TwipsPerPixelX());
    const int y = ValidTwipsPerPixel(c_.Desktop.TwipsPerPixelY());
    return {left / x, top / y, width / x, height / y};
}

void frmArea::BuildControls() {
    lblInt = new QLabel(
        QStringLiteral("Provide the info about the Scale on the on-screen map, then click Start and "
                       "follow the Instructions:"),
        this);
    lblInt->setWordWrap(true);
    lblInt->setGeometry(Twips(120, 40, 3615, 495));
    lblScale = new QLabel(QStringLiteral("Scale on map is in: feet:"), this);
    lblScale->setGeometry(Twips(120, 600, 1760, 240));
    optfeet = new QRadioButton(this);
    optfeet->setGeometry(Twips(1880, 600, 280, 240));
    optfeet->setAccessibleName(QStringLiteral("feet"));
    optfeet->setChecked(true);
    connect(optfeet, &QRadioButton::clicked, this, [this] { ChooseUnit(AreaMath::Unit::Feet); });
    optMiles = AddUnit(QStringLiteral("miles:"), 2160, 2640, 600, AreaMath::Unit::Miles);
    optMeters = AddUnit(QStringLiteral("meters:"), 2920, 3480, 600, AreaMath::Unit::Meters);
    optKM = AddUnit(QStringLiteral("km:"), 1560, 1880, 840, AreaMath::Unit::Km);
    optNM = AddUnit(QStringLiteral("nautical miles:"), 2440, 3480, 840, AreaMath::Unit::NauticalMiles);

    lblLen = new QLabel(QStringLiteral("Length of Scale on map:"), this);
    lblLen->setGeometry(Twips(120, 1200, 1800, 285));
    txtScaleLen = new QLineEdit(this);
    txtScaleLen->setGeometry(Twips(1920, 1200, 735, 285));
    txtScaleLen->setAccessibleName(lblLen->text());
    txtScaleLen->installEventFilter(this);
    // A new length is a new scale.
    connect(txtScaleLen, &QLineEdit::textEdited, this, [this] { scaleKnown_ = false; });
    cmdStart = new QPushButton(QStringLiteral("&Start"), this);
    cmdStart->setGeometry(Twips(2895, 1200, 840, 285));
    cmdStart->setAccessibleName(QStringLiteral("Start"));
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    cmdHelp = new QPushButton(QStringLiteral("?"), this);
    cmdHelp->setGeometry(Twips(120, 1460, 375, 285));
    cmdHelp->setToolTip(
        QStringLiteral("Area from Map Help - including important stuff to know when using it with "
                       "Google Earth!"));
    cmdHelp->setAccessibleName(QStringLiteral("Area from Map Help"));
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    lblMess = new QLabel(QStringLiteral("Instructions:"), this);
    lblMess->setGeometry(Twips(120, 1800, 3590, 1455));
    lblMess->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMess->setWordWrap(true);
    lblMess->setAutoFillBackground(true);
    lblMess->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    lblMess->setAccessibleName(QStringLiteral("Instructions"));
    txtResults = new QPlainTextEdit(QStringLiteral("Results:\n"), this);
    txtResults->setGeometry(Twips(120, 3360, 3615, 2415));
    txtResults->setReadOnly(true);
    txtResults->setAccessibleName(QStringLiteral("Results"));
    resize(Twips(0, 0, 3855, 5900).size());
}

QRadioButton* frmArea::AddUnit(const QString& label, int labelLeft, int buttonLeft, int top,
                               AreaMath::Unit unit) {
    auto* caption = new QLabel(label, this);
    caption->setGeometry(Twips(labelLeft, top, buttonLeft - labelLeft, 240));
    auto* button = new QRadioButton(this);
    button->setGeometry(Twips(buttonLeft, top, 280, 240));
    QString name = label;
    name.chop(1); // the label's colon
    button->setAccessibleName(name);
    connect(button, &QRadioButton::clicked, this, [this, unit] { ChooseUnit(unit); });
    return button;
}

void frmArea::ShowOver(const QRect& mainWindowGeometry, const QColor& backColour) {
    const int offset = OffsetFromMainWindowTwips / ValidTwipsPerPixel(c_.Desktop.TwipsPerPixelY());
    setGeometry(mainWindowGeometry.left(), mainWindowGeometry.top() + offset, mainWindowGeometry.width(),
                std::max(mainWindowGeometry.height() - offset, 1));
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

void frmArea::Instruct(const QString& line) {
    lblMess->setText(lblMess->text() + line + u'\n');
}

void frmArea::cmdStart_Click() {
    const std::optional<double> length = AreaMath::ParseScaleLength(txtScaleLen->text());
    if (!length) {
        Message(QStringLiteral("'Length of Scale on map' must be entered and must be numeric"));
        return;
    }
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
    clickCount_ = scaleKnown_ ? 2 : 0;
    cancelled_ = false;
    txtResults->setFocus();
    txtResults->setPlainText(QStringLiteral("Results:"));
    lblMess->setText(QStringLiteral("Instructions:\n"));
    if (scaleKnown_) {
        Instruct(QStringLiteral("Scale already established"));
        Instruct(QStringLiteral("Click on top left corner of area (Point A)"));
    } else {
        Instruct(QStringLiteral("Click on one end of the map scale"));
    }
}

void frmArea::RunClickLoop() {
    Platform& desktop = c_.Desktop;
    measuring_ = true;
    // The presses before the start (the Start button's own) are forgotten.
    desktop.GetAsyncKeyState(Vk::LeftButton);
    desktop.GetAsyncKeyState(Vk::RightButton);
    while (isVisible() && !cancelled_) {
        desktop.ProcessEvents();
        desktop.Sleep(1);
        // A press since the last question counts as well as a button held now: no quick click is lost.
        const bool left = desktop.GetAsyncKeyState(Vk::LeftButton) != 0;
        const bool right = desktop.GetAsyncKeyState(Vk::RightButton) != 0;
        if (!left && !right) {
            continue;
        }
        WaitForButtonsUp();
        if (!isVisible() || cancelled_) {
            break;
        }
        const QPoint position = desktop.GetCursorPos();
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
    ++clickCount_;
    switch (clickCount_) {
    case 1:
        scaleEnd_ = position;
        Instruct(QStringLiteral("Click on the other end of the map scale"));
        return true;
    case 2: {
        const double pixels = QLineF(scaleEnd_, position).length();
        if (pixels == 0) {
            Message(
                QStringLiteral("Zero length scale from clicking twice on the first end. Please start again"));
            return false;
        }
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
    corners_[static_cast<std::size_t>(clickCount_ - 3)] = position;
    if (clickCount_ < 6) {
        return true;
    }
    txtResults->setPlainText(AreaMath::ResultsText(corners_, mapScale_, unit_));
    return false;
}

// A click on one of the program's own windows (a unit, the Start button) is no point on the map.
bool frmArea::OnOwnWindow(const QPoint& position) const {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->frameGeometry().contains(position)) {
            return true;
        }
    }
    return false;
}
