/*
 * Builds the Adjust Color window: three check boxes choose the surface, and three scroll bars from
 * 0 to 255 give blue, green and red bytes, which Colours turns into a colour number and two texts.
 * Each bar movement refreshes the labels and reports the number through Handlers, except while
 * LoadColour sets the bars. Choosing a target and closing the window are reported the same way.
 * The window starts with the main window chosen and the bars at Colours::DefaultMain.
 */
#include "ui/frmColor.h"

#include "platform/Platform.h"
#include "ui/Colours.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// A 12-pixel swatch painted through the palette's Window role, which shows only because the
// background is auto-filled.
QLabel* ColourMark(const QColor& colour, QWidget& parent) {
    auto* mark = new QLabel(&parent);
    mark->setFixedSize(12, 12);
    mark->setAutoFillBackground(true);
    QPalette palette = mark->palette();
    palette.setColor(QPalette::Window, colour);
    mark->setPalette(palette);
    return mark;
}

} // namespace

frmColor::frmColor(Platform& platform, Handlers handlers, QWidget* parent)
    : QWidget(parent, Qt::Tool), handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Adjust Color"));
    setAccessibleName(windowTitle());

    auto* targets = new QVBoxLayout;
    chkMainWindow = CreateTargetBox(QStringLiteral("Main window"), ColourTarget::MainWindow);
    chkPickList = CreateTargetBox(QStringLiteral("Pick List"), ColourTarget::PickList);
    chkDisplayPanel = CreateTargetBox(QStringLiteral("Display Panel"), ColourTarget::DisplayPanel);
    for (QCheckBox* box : {chkMainWindow, chkPickList, chkDisplayPanel}) {
        targets->addWidget(box);
    }
    lblHex = new QLabel(this);
    lblHex->setObjectName(QStringLiteral("lblHex"));
    lblDec = new QLabel(this);
    lblDec->setObjectName(QStringLiteral("lblDec"));
    targets->addStretch();
    targets->addWidget(lblHex);
    targets->addWidget(lblDec);

    auto* bars = new QGridLayout;
    vsbBlue = CreateBar(QStringLiteral("vsbBlue"), QStringLiteral("Blue"), Qt::blue);
    vsbGreen = CreateBar(QStringLiteral("vsbGreen"), QStringLiteral("Green"), Qt::green);
    vsbRed = CreateBar(QStringLiteral("vsbRed"), QStringLiteral("Red"), Qt::red);
    int column = 0;
    // Row 0 holds the swatches and row 1 the bars, in columns 0 to 2 for blue, green and red.
    for (auto [bar, colour] : {std::pair{vsbBlue, QColor(Qt::blue)}, std::pair{vsbGreen, QColor(Qt::green)},
                               std::pair{vsbRed, QColor(Qt::red)}}) {
        bars->addWidget(ColourMark(colour, *this), 0, column, Qt::AlignHCenter);
        bars->addWidget(bar, 1, column, Qt::AlignHCenter);
        ++column;
    }

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(targets);
    layout->addLayout(bars);
    chkMainWindow->setChecked(true);
    LoadColour(Colours::DefaultMain);
    platform.SetWindowTopmost(*this);
}

QCheckBox* frmColor::CreateTargetBox(const QString& caption, ColourTarget target) {
    auto* box = new QCheckBox(caption, this);
    // The caption without its spaces names the box: "Pick List" becomes chkPickList.
    box->setObjectName(QStringLiteral("chk") + QString(caption).remove(u' '));
    // A click ticks the box: the three act as one choice, and unticking the ticked one changes nothing.
    connect(box, &QCheckBox::clicked, this, [this, target] { ChooseTarget(target); });
    return box;
}

QScrollBar* frmColor::CreateBar(const QString& name, const QString& accessibleName, const QColor&) {
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName(name);
    bar->setAccessibleName(accessibleName);
    bar->setRange(0, 255);
    bar->setInvertedAppearance(true); // 255 at the top
    // Inverting the controls along with the appearance keeps the keys and the wheel moving the
    // thumb in the direction the picture shows.
    bar->setInvertedControls(true);
    bar->setPageStep(16);
    bar->setMinimumHeight(160);
    connect(bar, &QScrollBar::valueChanged, this, [this] { BarMoved(); });
    return bar;
}

void frmColor::ChooseTarget(ColourTarget target) {
    target_ = target;
    const std::pair<QCheckBox*, ColourTarget> boxes[] = {{chkMainWindow, ColourTarget::MainWindow},
                                                         {chkPickList, ColourTarget::PickList},
                                                         {chkDisplayPanel, ColourTarget::DisplayPanel}};
    for (const auto& [box, boxTarget] : boxes) {
        // The blocker silences the box's own signals while it is set. A click that unticked the
        // ticked box is answered by ticking it again here.
        const QSignalBlocker quiet(box);
        box->setChecked(boxTarget == target);
    }
    if (handlers_.TargetChosen) {
        handlers_.TargetChosen(target);
    }
}

void frmColor::LoadColour(int colourNumber) {
    // Each setValue below fires valueChanged and so BarMoved. Without this flag ColourChanged
    // would report mixed colours, such as the new blue with the old green and red. ShowNumbers
    // then runs once, after all three bars are set.
    loading_ = true;
    const Colours::Bytes bytes = Colours::BytesOf(colourNumber);
    vsbBlue->setValue(bytes.Blue);
    vsbGreen->setValue(bytes.Green);
    vsbRed->setValue(bytes.Red);
    loading_ = false;
    ShowNumbers();
}

int frmColor::Colour() const {
    return Colours::NumberOf({vsbBlue->value(), vsbGreen->value(), vsbRed->value()});
}

void frmColor::ShowNumbers() {
    lblHex->setText(Colours::HexText({vsbBlue->value(), vsbGreen->value(), vsbRed->value()}));
    lblDec->setText(Colours::DecText(Colour()));
}

void frmColor::BarMoved() {
    if (loading_) {
        return;
    }
    ShowNumbers();
    if (handlers_.ColourChanged) {
        handlers_.ColourChanged(Colour());
    }
}

void frmColor::closeEvent(QCloseEvent* event) {
    // Closed is told after the base handler has run.
    QWidget::closeEvent(event);
    if (handlers_.Closed) {
        handlers_.Closed();
    }
}
