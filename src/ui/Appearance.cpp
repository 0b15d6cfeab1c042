/*
 * Handles the main window's appearance: its place at start and exit, its colours and font size,
 * and the tip, introduction, help and About commands. RegisterHandlers routes menu and resize
 * events to the methods here. These methods read and write the shared Settings through the context
 * and raise its SettingsChanged flag. PlaceWindowsAtStart sets start_, which the startup command
 * and the panel placement go back to, and installs an event filter that keeps the framed window on
 * screen for a while. The colour window edits surfaceColours_, a working copy that is stored into
 * Settings when that window closes.
 */
#include "ui/Appearance.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/TargetWindowTracker.h"
#include "settings/Settings.h"
#include "ui/ArrangeMainWindow.h"
#include "ui/Colours.h"
#include "ui/HelpAndAbout.h"
#include "ui/Introduction.h"
#include "ui/MainWindowEvents.h"
#include "ui/MainWindowFit.h"
#include "ui/frmColor.h"
#include "ui/frmPFDisp.h"
#include "ui/frmTip.h"
#include "ui/frmZarozuv.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// How long after the start the main window is moved back onto the screen when the desktop's frame, or
// the least size its rows need, pushes it over an edge; afterwards it stands where the user puts it.
constexpr int FramingMs = 3000;

int Index(ColourTarget target) {
    return static_cast<int>(target);
}

WindowRect RectOf(const TwipsRect& rect) {
    return {rect.Top, rect.Left, rect.Height, rect.Width};
}

} // namespace

Appearance::Appearance(Context context) : c_(std::move(context)) {
    // Colour changes apply live to whichever target the colour window has chosen at that moment.
    colour_ = std::make_unique<frmColor>(
        c_.Desktop,
        frmColor::Handlers{.TargetChosen = [this](ColourTarget target) { ColourTargetChosen(target); },
                           .ColourChanged = [this](int colour) { ApplyColour(colour_->Target(), colour); },
                           .Closed = [this] { ColourWindowClosed(); }});
    tip_ = std::make_unique<frmTip>(frmTip::Context{.Desktop = c_.Desktop,
                                                    .Folder = c_.Folder,
                                                    .ShowTipOfDay = c_.Setting.ShowTipOfDay,
                                                    .SettingsChanged = c_.SettingsChanged,
                                                    .AfterClose = [this] {
                                                        // After a tip closes, a visible main window is
                                                        // brought to the front unless pick-list mode is
                                                        // active. A missing PickListModeActive counts as not
                                                        // active.
                                                        const bool pickMode =
                                                            c_.PickListModeActive && c_.PickListModeActive();
                                                        if (!pickMode && c_.MainWindow.isVisible()) {
                                                            c_.MainWindow.raise();
                                                        }
                                                    }});
}

Appearance::~Appearance() = default;

void Appearance::RegisterHandlers(MainWindowEvents& events) {
    using E = MainWindowEvent;
    const std::pair<MainWindowEvent, std::function<void()>> handlers[] = {
        {E::mnuAdjustColor_Click, [this] { mnuAdjustColor_Click(); }},
        {E::mnuDefCol_Click, [this] { mnuDefCol_Click(); }},
        {E::mnuDefPickColor_Click, [this] { mnuDefPickColor_Click(); }},
        {E::mnuDefDispColor_Click, [this] { mnuDefDispColor_Click(); }},
        {E::mnuSmall_Click, [this] { SetFontSize(8); }},
        {E::mnuMedium_Click, [this] { SetFontSize(10); }},
        {E::mnuLarge_Click, [this] { SetFontSize(12); }},
        {E::mnuReturnDefPos_Click, [this] { mnuReturnDefPos_Click(); }},
        {E::mnuReturnStartup_Click, [this] { mnuReturnStartup_Click(); }},
        {E::mnuHowToUse_Click, [this] { mnuHowToUse_Click(); }},
        {E::mnuAboutDezidez_Click, [this] { mnuAboutDezidez_Click(); }},
        {E::cmdIntro_Click, [this] { cmdIntro_Click(); }},
        {E::Form_Resize, [this] { Form_Resize(); }},
    };
    for (const auto& [event, handler] : handlers) {
        // The event's int argument is ignored. Each handler is copied into its adapter, so it
        // outlives the local array.
        events.Handle(event, [handler = handler](int) { handler(); });
    }
}

// --- Window places ----------------------------------------------------------------------------------

WindowRect Appearance::Remembered() const {
    const Settings& s = c_.Setting;
    return {s.MainTop, s.MainLeft, s.MainHeight, s.MainWidth};
}

void Appearance::SetRemembered(const WindowRect& rect) {
    Settings& s = c_.Setting;
    s.MainTop = SaturateToInt16(rect.Top);
    s.MainLeft = SaturateToInt16(rect.Left);
    s.MainHeight = SaturateToInt16(rect.Height);
    s.MainWidth = SaturateToInt16(rect.Width);
}

void Appearance::ApplyRememberedRectangle() {
    // A position given on the command line is left as it is.
    if (c_.Setting.PositionFromCommandLine) {
        return;
    }
    keepingOnScreen_ = false; // a place the user chose is taken as it is
    const WindowRect rect = Remembered();
    c_.MainWindow.SetRectangleTwips(rect.Top, rect.Left, rect.Height, rect.Width);
}

void Appearance::PlaceWindowsAtStart() {
    // The rows as the switches have them decide the least width.
    ArrangeMainWindow(c_.MainWindow, c_.Setting, c_.ExpanderRunning);
    Platform& desktop = c_.Desktop;
    const QRect workArea = desktop.WorkAreaTwips();
    const int leastWidth = MainWindowFit::MinimumOuterWidthTwips(c_.MainWindow);
    WindowRect rect = Remembered();
    if (!c_.Setting.PositionFromCommandLine) {
        // A remembered rectangle equal to ScreenDefault for this screen's width is replaced by
        // DefaultRectangle in the work area, at least as wide as the rows need.
        if (rect == WindowPlacement::ScreenDefault(desktop.ScreenWidthTwips())) {
            rect = WindowPlacement::DefaultRectangle(workArea,
                                                     std::max(WindowPlacement::DefaultWidth, leastWidth));
        }
        // Then a width below the least width is raised, and the rectangle is kept within the work
        // area.
        rect.Width = std::max(rect.Width, leastWidth);
        rect = WindowPlacement::KeepWithin(rect, workArea);
        c_.MainWindow.SetRectangleTwips(rect.Top, rect.Left, rect.Height, rect.Width);
    }
    // start_ is set even when the command line placed the window, taking the remembered rectangle
    // as it is. PlacePanelBesideMainWindow below reads it, so this order is needed.
    start_ = rect;
    // The colour window's working copy starts from the stored colours.
    surfaceColours_[Index(ColourTarget::MainWindow)] = c_.Setting.MainColour;
    surfaceColours_[Index(ColourTarget::PickList)] = c_.Setting.PickColour;
    surfaceColours_[Index(ColourTarget::DisplayPanel)] = c_.Setting.PanelColour;
    PlacePanelBesideMainWindow();
    keepingOnScreen_ = true;
    // The timer switches the keeping off after FramingMs; KeepMainWindowOnScreen may switch it off
    // sooner.
    c_.MainWindow.installEventFilter(this);
    QTimer::singleShot(FramingMs, this, [this] { keepingOnScreen_ = false; });
}

bool Appearance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &c_.MainWindow && keepingOnScreen_) {
        const QEvent::Type type = event->type();
        // Not on Show: the window sets its rectangle again in its own show handler, after the filters.
        if (type == QEvent::Move || type == QEvent::Resize) {
            KeepMainWindowOnScreen();
        }
    }
    // Events are only watched here, never consumed.
    return QObject::eventFilter(watched, event);
}

// The desktop frames the window only once it is shown: a frame that then stands over the work area's
// edge moves the window back.
void Appearance::KeepMainWindowOnScreen() {
    frmZarozuv& window = c_.MainWindow;
    if (!window.isVisible() || window.isMaximized() || window.isMinimized()) {
        return;
    }
    // The work area is given in twips and is turned, through the window's geometry, into the units
    // that frameGeometry uses.
    const QRect workArea = window.Geometry().WholeRect(c_.Desktop.WorkAreaTwips());
    const QRect frame = window.frameGeometry();
    // An empty work area gives no bounds to keep the window within.
    if (workArea.isEmpty() || workArea.contains(frame)) {
        // A frame whose size differs from the window's shows the desktop has framed it. An
        // unframed window is left to a later event.
        if (frame.size() != window.size()) {
            // Framed, and on the screen: this is where the program put it at the start. From now on
            // the window stands where the user puts it.
            keepingOnScreen_ = false;
            start_ = RectOf(window.RectangleTwips());
            PlacePanelBesideMainWindow();
        }
        return;
    }
    const WindowRect kept =
        WindowPlacement::KeepWithin({frame.y(), frame.x(), frame.height(), frame.width()}, workArea);
    // When the kept rectangle is smaller than the frame, the window shrinks by the amount the
    // frame must lose. For example, a frame 20 pixels too wide makes the window 20 pixels
    // narrower.
    if (kept.Width < frame.width() || kept.Height < frame.height()) {
        window.resize(window.width() - (frame.width() - kept.Width),
                      window.height() - (frame.height() - kept.Height));
    }
    // Moved by the frame's distance from where it must stand: the window's own position may or may not
    // count the frame, as the desktop has it.
    window.move(window.pos() + QPoint(kept.Left - frame.x(), kept.Top - frame.y()));
}

// A panel the user never placed stands beside the main window, not in the screen's corner.
void Appearance::PlacePanelBesideMainWindow() {
    if (c_.Setting.PanelTop != 0 || c_.Setting.PanelLeft != 0) {
        return;
    }
    // The panel is placed beside start_, using its design height rather than its current one.
    const QPoint place = WindowPlacement::PanelBeside(
        start_, {c_.Panel.PanelWidth(), frmPFDisp::DesignHeight}, c_.Desktop.WorkAreaTwips());
    c_.Panel.PlaceAt(place.y(), place.x());
}

void Appearance::RememberRectangleAtExit() {
    frmZarozuv& window = c_.MainWindow;
    // The window is restored first, so the rectangle read below is the normal one rather than the
    // maximized or minimized one.
    if (window.isMinimized() || window.isMaximized()) {
        window.showNormal();
    }
    const std::optional<WindowRect> remembered = WindowPlacement::RectangleToRemember(
        RectOf(window.RectangleTwips()), Remembered(), start_, c_.Setting.PositionFromCommandLine,
        window.Geometry().TwipsPerPixelX());
    // RectangleToRemember may give nothing; then the settings are left unchanged and not marked.
    if (remembered) {
        SetRemembered(*remembered);
        c_.SettingsChanged = true;
    }
}

void Appearance::mnuReturnDefPos_Click() {
    // Uses the default rectangle, at least as wide as the rows need. It is stored, then applied
    // unless the command line placed the window.
    const int width =
        std::max(WindowPlacement::DefaultWidth, MainWindowFit::MinimumOuterWidthTwips(c_.MainWindow));
    SetRemembered(WindowPlacement::DefaultRectangle(c_.Desktop.WorkAreaTwips(), width));
    ApplyRememberedRectangle();
    MarkSettingsChanged();
}

void Appearance::mnuReturnStartup_Click() {
    // Goes back to start_: the place set at start, or where the framed window first settled on
    // screen.
    SetRemembered(start_);
    ApplyRememberedRectangle();
    MarkSettingsChanged();
}

void Appearance::Form_Resize() {
    MainWindowFit::FitMainWindow(c_.MainWindow);
    const Settings& setting = c_.Setting;
    // In display panel mode without auto-hide, a panel found hidden while the expander runs is
    // shown again.
    if (c_.ExpanderRunning && setting.DisplayPanelMode && !setting.PanelAutoHide && !c_.Panel.isVisible()) {
        c_.Panel.ShowPanel();
    }
}

// --- Colours and font -------------------------------------------------------------------------------

void Appearance::mnuAdjustColor_Click() {
    // The pick list is hidden first, and the panel's visibility is kept for ColourWindowClosed to
    // restore.
    if (c_.ShowPickList) {
        c_.ShowPickList(false);
    }
    panelShownBeforeColours_ = c_.Panel.isVisible();
    frmColor& window = *colour_;
    window.adjustSize();
    const QRect main = c_.MainWindow.frameGeometry();
    window.ChooseTarget(ColourTarget::MainWindow);
    window.show(); // shown first: its frame's size is known only then
    // The colour window is placed left of the main window's frame, with its top at the main
    // window's top plus half the colour window's own height.
    window.move(main.left() - window.frameGeometry().width(), main.top() + window.height() / 2);
    window.raise();
    // The colour window is registered with the target tracker as one of the program's own windows.
    c_.Target.AddOwnWindow(c_.Desktop.HandleOfWindow(window));
}

void Appearance::ColourTargetChosen(ColourTarget target) {
    // Loads the working colour of the chosen surface, not the stored one.
    colour_->LoadColour(surfaceColours_[Index(target)]);
    if (target == ColourTarget::PickList && c_.ShowPickList) {
        const int pickWidth = c_.PickListWidthTwips ? c_.PickListWidthTwips() : 0;
        const QRect main = c_.MainWindow.frameGeometry();
        // For the pick list, the colour window moves further left by the pick list's width, turned
        // to pixels. The width is 0 when no width callback is set. The list is shown after the
        // move.
        colour_->move(main.left() - colour_->frameGeometry().width() -
                          c_.MainWindow.Geometry().WholeX(pickWidth),
                      colour_->y());
        c_.ShowPickList(true);
    }
    if (target == ColourTarget::DisplayPanel) {
        c_.Panel.ShowPanel();
    }
}

void Appearance::ApplyColour(ColourTarget target, int colourNumber) {
    // The working copy is updated first, so closing the colour window stores this colour.
    surfaceColours_[Index(target)] = colourNumber;
    switch (target) {
    case ColourTarget::MainWindow:
        c_.MainWindow.SetDisplayColour(colourNumber);
        break;
    case ColourTarget::PickList:
        if (c_.SetPickColour) {
            c_.SetPickColour(colourNumber);
        }
        break;
    case ColourTarget::DisplayPanel:
        c_.Panel.SetColour(colourNumber);
        break;
    }
}

void Appearance::ColourWindowClosed() {
    Settings& s = c_.Setting;
    for (auto [stored, target] : {std::pair{&s.MainColour, ColourTarget::MainWindow},
                                  std::pair{&s.PickColour, ColourTarget::PickList},
                                  std::pair{&s.PanelColour, ColourTarget::DisplayPanel}}) {
        // Only colours that differ from the stored ones raise SettingsChanged.
        if (*stored != surfaceColours_[Index(target)]) {
            *stored = surfaceColours_[Index(target)];
            c_.SettingsChanged = true;
        }
    }
    // The panel goes back to what it was before: hidden, or still showing where it is always shown.
    if (!panelShownBeforeColours_) {
        c_.Panel.HidePanel();
    }
    if (c_.ShowPickList) {
        c_.ShowPickList(false);
    }
}

void Appearance::mnuDefCol_Click() {
    // The default is applied and stored at once, not through the colour window.
    // MarkSettingsChanged leaves the flag down when the position came from the command line.
    ApplyColour(ColourTarget::MainWindow, Colours::DefaultMain);
    c_.Setting.MainColour = Colours::DefaultMain;
    MarkSettingsChanged();
}

void Appearance::mnuDefPickColor_Click() {
    ApplyColour(ColourTarget::PickList, Colours::DefaultPick);
    c_.Setting.PickColour = Colours::DefaultPick;
    MarkSettingsChanged();
}

void Appearance::mnuDefDispColor_Click() {
    ApplyColour(ColourTarget::DisplayPanel, Colours::DefaultPanel);
    c_.Setting.PanelColour = Colours::DefaultPanel;
    MarkSettingsChanged();
}

void Appearance::SetFontSize(int points) {
    // Unlike MarkSettingsChanged, this raises the flag even when the position came from the
    // command line.
    c_.Setting.MainFontSize = static_cast<int16_t>(points);
    c_.MainWindow.SetMainFontSize(points);
    if (c_.SetEditorFontSize) {
        c_.SetEditorFontSize(points);
    }
    c_.SettingsChanged = true;
}

void Appearance::MarkSettingsChanged() {
    if (!c_.Setting.PositionFromCommandLine) {
        c_.SettingsChanged = true;
    }
}

// --- Tips, introduction, help and About -------------------------------------------------------------

void Appearance::ShowTipAtStart() {
    if (c_.Setting.ShowTipOfDay) {
        ShowTip();
    }
}

void Appearance::ShowTip() {
    tip_->ShowTip();
    // The tip window is registered with the target tracker each time it is shown.
    c_.Target.AddOwnWindow(c_.Desktop.HandleOfWindow(*tip_));
}

void Appearance::AppendIntroduction() {
    // The introduction is appended only if the display does not already end with it, so repeated
    // calls add it once.
    if (!c_.MainWindow.DisplayText().endsWith(Introduction::Text())) {
        c_.MainWindow.AppendToDisplay(Introduction::Text());
    }
}

void Appearance::cmdIntro_Click() {
    c_.MainWindow.ShowInDisplay(Introduction::AfterIntroButton(c_.MainWindow.DisplayText()));
}

QString Appearance::HelpFilePath() const {
    const QString& name = HelpAndAbout::HelpFileName;
    // A help file in Folder is preferred. Otherwise the path in ShippedFolder is used, whether or
    // not the file exists there.
    return c_.Folder.Exists(name) ? c_.Folder.FilePath(name) : c_.ShippedFolder + u'/' + name;
}

void Appearance::mnuHowToUse_Click() {
    if (c_.ShowPickList) {
        c_.ShowPickList(false);
    }
    OpenHelp();
}

void Appearance::OpenHelp() {
    const QString path = HelpFilePath();
    // When OpenHelpFile fails, a message box names the path that was tried.
    if (!c_.Desktop.OpenHelpFile(path)) {
        c_.Desktop.MsgBox(
            QStringLiteral("The help file %1 could not be opened: it is missing, or this desktop "
                           "has no program to show web pages.")
                .arg(path),
            MsgButtons::Ok, MsgIcon::Information, c_.WindowTitle);
    }
}

void Appearance::mnuAboutDezidez_Click() {
    c_.Desktop.MsgBox(HelpAndAbout::AboutText(), MsgButtons::Ok, MsgIcon::Information,
                      HelpAndAbout::AboutTitle(c_.WindowTitle));
}

void Appearance::CloseWindows() {
    for (QWidget* window : {static_cast<QWidget*>(colour_.get()), static_cast<QWidget*>(tip_.get())}) {
        // Both windows are owned here, and only those showing are closed.
        if (window->isVisible()) {
            window->close();
        }
    }
}
