/*
 * Puts the program's icon in the tray with a context menu whose actions call the program through
 * TrayIconContext; callbacks left empty are skipped. The menu's captions and check are read again
 * from that context each time it opens. The icon and tool tip swap between the running picture and
 * the faded, paused one only when the expander's state, read through a reference, differs from the
 * one last drawn. Both pictures are drawn once, at construction, at every size in IconSizes.
 */
#include "ui/TrayIcon.h"

#include "platform/Platform.h"
#include "ui/Autostart.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <utility>

const QString TrayIcon::ShowItem = QStringLiteral("&Show Zadeduza");
const QString TrayIcon::HideItem = QStringLiteral("&Hide Zadeduza");
const QString TrayIcon::PauseItem = QStringLiteral("&Pause Expander");
const QString TrayIcon::ResumeItem = QStringLiteral("&Resume Expander");
const QString TrayIcon::ClipMenuItem = QStringLiteral("&Clip Menu");
const QString TrayIcon::AutostartItem = QStringLiteral("Start with the &Desktop");
const QString TrayIcon::QuitItem = QStringLiteral("&Quit Zadeduza");

namespace {

const QString WindowTitle = QStringLiteral("Zadeduza");
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64};

// The program's icon at each size the tray may ask for.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addFile(QStringLiteral(":/zadeduza/icons/zadeduza-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

// The icon faded, with a pause mark (two bars) over its lower right quarter.
QIcon PausedIcon(const QIcon& running) {
    QIcon paused;
    for (const int size : IconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.45);
        painter.drawPixmap(0, 0, running.pixmap(size, size));
        painter.setOpacity(1.0);
        // The mark is laid out on a 16-unit grid so it scales. At 32 pixels a unit is 2, which
        // gives an 18-pixel square at (14, 14) with white bars 3.5 wide and 10 tall, 4 and 10.5
        // pixels in from the square's left.
        const qreal unit = size / 16.0;
        const QRectF mark(size - 9 * unit, size - 9 * unit, 9 * unit, 9 * unit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc6, 0x28, 0x28));
        painter.drawRoundedRect(mark, 2 * unit, 2 * unit);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(mark.left() + 2 * unit, mark.top() + 2 * unit, 1.75 * unit, 5 * unit));
        painter.drawRect(QRectF(mark.left() + 5.25 * unit, mark.top() + 2 * unit, 1.75 * unit, 5 * unit));
        painter.end();
        paused.addPixmap(pixmap);
    }
    return paused;
}

} // namespace

TrayIcon::TrayIcon(TrayIconContext context)
    : context_(std::move(context)), runningIcon_(ProgramIcon()), pausedIcon_(PausedIcon(runningIcon_)),
      menu_(std::make_unique<QMenu>()), icon_(std::make_unique<QSystemTrayIcon>()) {
    menu_->setTitle(WindowTitle);
    menu_->setAccessibleName(WindowTitle);
    BuildMenu();
    icon_->setContextMenu(menu_.get());
    // Reading the state again just before the menu appears keeps captions right after changes made
    // elsewhere, such as the main window being hidden.
    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::UpdateMenu);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the window; a double click, a middle click or the context
        // request does nothing here.
        if (reason == QSystemTrayIcon::Trigger) {
            ShowHide_Triggered();
        }
    });
    // Starting from the opposite state makes the first UpdateIcon see a change, so the icon and
    // tool tip are set at once.
    shownRunning_ = !context_.ExpanderRunning;
    UpdateIcon();
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::Show() {
    icon_->show();
}

void TrayIcon::BuildMenu() {
    showHide_ = menu_->addAction(HideItem, this, &TrayIcon::ShowHide_Triggered);
    pause_ = menu_->addAction(PauseItem, this, &TrayIcon::Pause_Triggered);
    clipMenu_ = menu_->addAction(ClipMenuItem, this, [this] {
        if (context_.ShowClipMenu) {
            context_.ShowClipMenu();
        }
    });
    menu_->addSeparator();
    autostart_ = menu_->addAction(AutostartItem, this, &TrayIcon::ToggleStartWithDesktop);
    autostart_->setCheckable(true);
    menu_->addSeparator();
    quit_ = menu_->addAction(QuitItem, this, [this] {
        if (context_.Quit) {
            context_.Quit();
        }
    });
    // The show/hide item was added with the Hide caption whatever the window's state, so this
    // gives every item its real first caption and check.
    UpdateMenu();
}

void TrayIcon::UpdateMenu() {
    const bool shown = context_.MainWindowShown && context_.MainWindowShown();
    showHide_->setText(shown ? HideItem : ShowItem);
    pause_->setText(context_.ExpanderRunning ? PauseItem : ResumeItem);
    autostart_->setChecked(context_.StartWithDesktop.IsOn());
}

QString TrayIcon::ToolTip() const {
    return context_.ExpanderRunning ? WindowTitle : WindowTitle + QStringLiteral(": expander paused (F9)");
}

void TrayIcon::ExpanderStateChanged() {
    UpdateIcon();
    // Setting the caption here as well keeps an already open menu right without waiting for
    // aboutToShow.
    pause_->setText(context_.ExpanderRunning ? PauseItem : ResumeItem);
}

void TrayIcon::UpdateIcon() {
    // Repeated calls with no change in state leave the icon and tool tip alone.
    if (shownRunning_ == context_.ExpanderRunning) {
        return;
    }
    shownRunning_ = context_.ExpanderRunning;
    icon_->setIcon(shownRunning_ ? runningIcon_ : pausedIcon_);
    icon_->setToolTip(ToolTip());
}

void TrayIcon::ShowHide_Triggered() {
    if (context_.ShowMainWindow) {
        const bool shown = context_.MainWindowShown && context_.MainWindowShown();
        context_.ShowMainWindow(!shown);
    }
}

void TrayIcon::Pause_Triggered() {
    if (context_.PauseOrResume) {
        context_.PauseOrResume();
    }
    // The state is read back after the callback, so the icon follows whatever PauseOrResume did,
    // even when it is empty.
    ExpanderStateChanged();
}

void TrayIcon::ToggleStartWithDesktop() {
    Autostart& autostart = context_.StartWithDesktop;
    const bool turnOn = !autostart.IsOn();
    if (!autostart.SetOn(turnOn)) {
        context_.Desktop.MsgBox(QStringLiteral("Zadeduza could not %1 its start with the desktop:\n%2")
                                    .arg(turnOn ? QStringLiteral("switch on") : QStringLiteral("switch off"),
                                         autostart.LastError()),
                                MsgButtons::Ok, MsgIcon::Exclamation, WindowTitle);
    }
    // The check comes from IsOn after the attempt, not from turnOn, so a failed switch leaves the
    // item showing the real state.
    autostart_->setChecked(autostart.IsOn());
}
