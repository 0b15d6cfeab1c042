/*
 * Builds the main window from fixed twips coordinates and turns every user action into a
 * MainWindowEvent raised on events_. The constructor creates the two text boxes, the letter row,
 * the check box row and the command buttons on a central widget without a layout. PlaceControl
 * puts each one in place through the FormGeometry at_, which maps twips to pixels, and the menus
 * are built last. The overlay box txtAux lies hidden over the display box; eventFilter takes its
 * mouse input and reports it in twips, and AuxLineAt and AuxLineMiddleTwips convert between those
 * twips and line numbers. A rectangle set before the first show is kept and applied again in
 * showEvent.
 */
#include "ui/frmZarozuv.h"

#include "platform/Platform.h"
#include "ui/FormControls.h"
#include "ui/MainMenuTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>

namespace {

// One row of the command button table: the member the button is stored in, its object name,
// caption, place in twips (left, top, width, height), whether its background is white, and its
// tool tip.
struct CommandButton {
    QPushButton* frmZarozuv::*Member;
    const char* Name;
    const char* Caption;
    TwipsRect Rect;
    bool White;
    const char* ToolTip;
    // The event defaults to the one ClickOf derives from Name, so no row has to name its event.
    MainWindowEvent Event = ClickOf(Name);
};

// CreateCommandButtons walks these rows in order. The first rectangle sits in the check box row at
// top 2760, to the left of the check box; the rest form two rows at tops 3150 and 3450.
constexpr CommandButton CommandButtons[] = {
    {&frmZarozuv::cmdIntro,
     "cmdIntro",
     "Intr",
     {20, 2760, 375, 225},
     true,
     "Display an introduction to Zadeduza's many features"},
    {&frmZarozuv::cmdCopy,
     "cmdCopy",
     "Copy",
     {60, 3150, 705, 255},
     false,
     "Copy selected text to the Zadeduza Clipboard. Access these clips, if they are not showing above, by "
     "clicking \"MPaste\""},
    {&frmZarozuv::cmdMPaste,
     "cmdMPaste",
     "MPaste",
     {775, 3150, 735, 255},
     false,
     "Open the Zadeduza Clipboard to paste any of the last twelve clips copied"},
    {&frmZarozuv::cmdCopyScreen,
     "cmdCopyScreen",
     "WCopy",
     {1530, 3150, 705, 255},
     false,
     "Window Copy (F6 when minimized) -- copy the active window into your image editor, so you can edit "
     "and save the captured image"},
    {&frmZarozuv::cmdCCPaste,
     "cmdCCPaste",
     "CCPaste",
     {2255, 3150, 795, 255},
     false,
     "Copy selected text, Calculate numbers in it, and Paste the result"},
    {&frmZarozuv::cmdDisplay,
     "cmdDisplay",
     "Display",
     {3065, 3150, 705, 255},
     false,
     "Same as \"CCPaste\", except it also toggles a clip containing a \"CalcSheet\" between its original "
     "format and  a cleaner display format"},
    {&frmZarozuv::cmdSelectCalc,
     "cmdSelectCalc",
     "Select All and Calculate",
     {60, 3450, 1845, 255},
     true,
     "Only use this button if your Calc Sheet is the whole document. It selects the whole document, then "
     "calculates it and pastes the updated Calc Sheet over the old one"},
    {&frmZarozuv::cmdSelectDisp,
     "cmdSelectDisp",
     "Select All and Display",
     {1920, 3450, 1845, 255},
     true,
     "Only use this button if your Calc Sheet is the whole document. It selects the whole document, then "
     "toggles it between Display and Calculate mode"},
};

// The display box fills the top of the inner area. ShowAuxText replaces the overlay's own
// rectangle with the display box's each time it shows the overlay.
constexpr TwipsRect DisplayRect{0, 0, 5385, 2685};
constexpr TwipsRect AuxRect{1140, 2730, 855, 285};
constexpr TwipsRect CheckBoxRect{370, 2760, 160, 220};
constexpr TwipsRect LabelRect{4200, 3120, 615, 205};

// The cut length is well below DisplayCapacity: a text of more than 64000 characters keeps only
// its first 28000, followed by the hint.
constexpr int DisplayCutLength = 28000;
const char* const DisplayCutHint = "...\r\n\r\nTo see the rest of this list, hold down the\r\n"
                                   "Ctrl key and click the letter button again.";

// A colour number holds red in its low byte, then green, then blue.
QColor ColourOfNumber(int colourNumber) {
    // Example: 16748688 is 0xFF9090, which gives red 0x90, green 0x90 and blue 0xFF, that is 144,
    // 144, 255.
    return QColor(colourNumber & 0xFF, (colourNumber >> 8) & 0xFF, (colourNumber >> 16) & 0xFF);
}

// The palette is copied, changed in one role and set back, so the widget's other roles keep their
// colours.
void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

frmZarozuv::frmZarozuv(Platform& platform, QWidget* parent) : QMainWindow(parent), at_(platform) {
    setObjectName(QStringLiteral("frmZarozuv"));
    setWindowTitle(QStringLiteral("Zadeduza"));
    auto* client = new QWidget(this); // owned by the window
    QFont controlFont = client->font();
    // Every control starts at DefaultFontSize, 8 points; SetMainFontSize sets the two text boxes
    // again afterwards.
    controlFont.setPointSize(DefaultFontSize);
    client->setFont(controlFont);
    setCentralWidget(client);
    CreateTextBoxes(*client);
    CreateLetterButtons(*client);
    CreateCheckBoxRow(*client);
    CreateCommandButtons(*client);
    // Menus are built after the controls; events_ is passed in so that each menu item raises its
    // event there.
    BuildMainMenus(*menuBar(), *this, events_);
    // The inner area's twips become pixels, and the menu bar's height is added so the central
    // widget below it keeps the full client height.
    resize(at_.X(MainWindowLayout::ClientWidth),
           at_.Y(MainWindowLayout::ClientHeight) + menuBar()->sizeHint().height());
    layout()->activate(); // the inner area has its size before the window is first shown
    // Clicks only: a click on a button, a menu or the display box leaves the keyboard focus with the
    // application the user types in, and the window manager never gives it this window.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    platform.SetWindowTopmost(*this);
}

void frmZarozuv::CreateTextBoxes(QWidget& client) {
    txtDisplay = new QPlainTextEdit(&client);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setAccessibleName(QStringLiteral("Display box"));
    // Read-only: the program fills it through ShowInDisplay and AppendToDisplay.
    txtDisplay->setReadOnly(true);
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColour(*txtDisplay, QPalette::Text, Qt::black);
    // SetDisplayColour works on txtDisplay, so it can only run once the box exists.
    SetDisplayColour(DefaultDisplayColour);
    PlaceControl(*txtDisplay, DisplayRect);

    txtAux = new QPlainTextEdit(&client);
    txtAux->setObjectName(QStringLiteral("txtAux"));
    txtAux->setAccessibleName(QStringLiteral("Clip menu")); // the clip menu is all it shows
    txtAux->setReadOnly(true);
    txtAux->setContextMenuPolicy(Qt::NoContextMenu);
    // Without wrapping, every text block is one shown line, which AuxLineAt relies on when it
    // returns a block number as a line.
    txtAux->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A bar only for a clip too wide for the box: an ever-present bar hid the menu's last line.
    txtAux->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter sits on the viewport, where the mouse events arrive, not on the box itself.
    txtAux->viewport()->installEventFilter(this);
    PlaceControl(*txtAux, AuxRect);
    txtAux->hide();
    // This runs last because it sets the font of both boxes and needs txtAux to exist.
    SetMainFontSize(DefaultFontSize);
}

void frmZarozuv::CreateLetterButtons(QWidget& client) {
    for (int index = 0; index < MainWindowLayout::LetterCount; ++index) {
        QPushButton* button =
            FormControls::Button(client, QStringLiteral("cmdAtoZ%1").arg(index), QChar(u'a' + index));
        PlaceControl(*button, MainWindowLayout::LetterRect(index));
        // The index travels with the event, so one cmdAtoZ_Click handler serves the whole row.
        connect(button, &QPushButton::clicked, this,
                [this, index] { events_.Raise(MainWindowEvent::cmdAtoZ_Click, index); });
        cmdAtoZ[index] = button;
    }
    SetColour(*cmdAtoZ[0], QPalette::Button, Qt::white);
}

void frmZarozuv::CreateCommandButtons(QWidget& client) {
    for (const CommandButton& design : CommandButtons) {
        const QString name = QString::fromLatin1(design.Name);
        QPushButton* button = FormControls::Button(client, name, QString::fromLatin1(design.Caption));
        button->setToolTip(QString::fromLatin1(design.ToolTip));
        // The table's twips rectangle alone decides the place, since no layout moves the button
        // later.
        PlaceControl(*button, design.Rect);
        if (design.White) {
            SetColour(*button, QPalette::Button, Qt::white);
        }
        connect(button, &QPushButton::clicked, this, [this, event = design.Event] { events_.Raise(event); });
        // Stores the new button in the member the row names, such as cmdCopy, through the pointer
        // to member.
        this->*design.Member = button;
    }
}

void frmZarozuv::CreateCheckBoxRow(QWidget& client) {
    chkIncWinClip = new QCheckBox(&client);
    chkIncWinClip->setObjectName(QStringLiteral("chkIncWinClip"));
    // The box is checked before the connection is made, so the starting state raises no
    // chkIncWinClip_Click.
    chkIncWinClip->setChecked(true);
    chkIncWinClip->setToolTip(QStringLiteral("Uncheck this box when you don't want Ctrl + C and Ctrl + X "
                                             "copying clips to the Zadeduza Clipboard"));
    PlaceControl(*chkIncWinClip, CheckBoxRect);
    // Unlike clicked, toggled also fires when the program calls setChecked, so a change made in
    // code reaches the handler too.
    connect(chkIncWinClip, &QCheckBox::toggled, this,
            [this] { events_.Raise(MainWindowEvent::chkIncWinClip_Click); });

    lblchk = new QLabel(QStringLiteral("Keep Ctrl + C copies as clips"), &client);
    lblchk->setObjectName(QStringLiteral("lblchk"));
    chkIncWinClip->setAccessibleName(lblchk->text()); // the box has no caption of its own: the label is it
    lblchk->setWordWrap(true);
    // Auto fill lets the white Window colour paint behind the label's text.
    lblchk->setAutoFillBackground(true);
    SetColour(*lblchk, QPalette::Window, Qt::white);
    PlaceControl(*lblchk, LabelRect);
}

QAction* frmZarozuv::MenuItem(const QString& objectName) const {
    // findChild searches the menu bar's whole tree of children, not just its direct children.
    return menuBar()->findChild<QAction*>(objectName);
}

QAction* frmZarozuv::MenuItem(MainWindowEvent event, int index) const {
    // Scans the menu table for an item row with this event and index. Items of a control array are
    // named with their index appended, such as VocabularyLevelItem9, while an index of -1 uses the
    // plain name.
    for (const MenuRow& row : MainMenuRows()) {
        if (row.Kind == MenuRowKind::Item && row.Event == event && row.Index == index) {
            const QString name = QString::fromLatin1(row.Name);
            return MenuItem(index < 0 ? name : name + QString::number(index));
        }
    }
    // No item row in the table matched both the event and the index.
    return nullptr;
}

void frmZarozuv::SetDisplayColour(int colourNumber) {
    SetColour(*txtDisplay, QPalette::Base, ColourOfNumber(colourNumber));
}

void frmZarozuv::SetMainFontSize(int points) {
    for (QPlainTextEdit* box : {txtDisplay, txtAux}) {
        QFont font = box->font();
        font.setPointSize(points);
        box->setFont(font);
    }
}

void frmZarozuv::SetRectangleTwips(int top, int left, int height, int width) {
    if (!isVisible()) {
        // TwipsRect lists left, top, width and height, unlike this method's arguments. Before the
        // first show the frame is not yet known, so showEvent applies the stored copy again.
        rectangleBeforeShow_ = TwipsRect{left, top, width, height};
    }
    // The frame's size minus the inner size is what the title bar and borders add. Taking it off
    // makes the outer frame match the twips asked for: a frame 8 pixels wider and 30 taller than
    // the window leaves an inner size 8 and 30 pixels smaller.
    const QSize frameExtra = frameGeometry().size() - size();
    // Sized first: a large window moved to the screen's right edge before it shrinks would stand over it.
    resize(at_.X(width) - frameExtra.width(), at_.Y(height) - frameExtra.height());
    move(at_.X(left), at_.Y(top));
}

void frmZarozuv::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // std::exchange empties the stored rectangle before it is applied, so each stored rectangle is
    // applied once.
    if (const std::optional<TwipsRect> rect = std::exchange(rectangleBeforeShow_, std::nullopt)) {
        SetRectangleTwips(rect->Top, rect->Left, rect->Height, rect->Width);
    }
}

TwipsRect frmZarozuv::RectangleTwips() const {
    // The outer frame, with title bar and borders, is given in the same terms SetRectangleTwips
    // takes, so a rectangle read here can be passed back.
    const QRect outer = frameGeometry();
    return {at_.TwipsX(outer.x()), at_.TwipsY(outer.y()), at_.TwipsX(outer.width()),
            at_.TwipsY(outer.height())};
}

QSize frmZarozuv::ClientSizeTwips() const {
    // The central widget's size leaves out the menu bar.
    const QSize inner = centralWidget()->size();
    return {at_.TwipsX(inner.width()), at_.TwipsY(inner.height())};
}

void frmZarozuv::PlaceControl(QWidget& control, const TwipsRect& rect) const {
    FormControls::Place(control, at_, rect.Left, rect.Top, rect.Width, rect.Height);
}

TwipsRect frmZarozuv::ControlRect(const QWidget& control) const {
    const QRect place = control.geometry();
    return {at_.TwipsX(place.x()), at_.TwipsY(place.y()), at_.TwipsX(place.width()),
            at_.TwipsY(place.height())};
}

void frmZarozuv::ShowInDisplay(const QString& text) {
    // Lengths are counted as QString::size counts them; a text of exactly 64000 is shown whole.
    if (text.size() > DisplayCapacity) {
        txtDisplay->setPlainText(text.left(DisplayCutLength) + QString::fromLatin1(DisplayCutHint));
        return;
    }
    txtDisplay->setPlainText(text);
}

void frmZarozuv::AppendToDisplay(const QString& text) {
    // Moving the cursor to the end first makes the insert land after the existing text, not at the
    // cursor's last place.
    txtDisplay->moveCursor(QTextCursor::End);
    txtDisplay->insertPlainText(text);
}

QString frmZarozuv::DisplayText() const {
    // QPlainTextEdit keeps LF breaks; each one becomes CR LF, so every line break adds one
    // character.
    return txtDisplay->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmZarozuv::closeEvent(QCloseEvent* event) {
    // The close is accepted whatever the Form_Unload handler did.
    events_.Raise(MainWindowEvent::Form_Unload);
    event->accept();
}

void frmZarozuv::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The event is raised after the base handler, so its handler sees the new size.
    events_.Raise(MainWindowEvent::Form_Resize);
}

bool frmZarozuv::eventFilter(QObject* watched, QEvent* event) {
    // A press on the overlay is the program's alone: the box neither selects nor opens its own menu.
    if (watched == txtAux->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        lastAuxPress_ = {press->button(), press->modifiers()};
        // The press position is in viewport pixels; adding the viewport's offset inside the box
        // makes it relative to the box's top, which is what AuxLineAt expects back.
        const int yInBox = qRound(press->position().y()) + txtAux->viewport()->y();
        events_.Raise(MainWindowEvent::txtAux_MouseDown, at_.TwipsY(yInBox));
        return true;
    }
    // The second press of a double click is no press of its own: one click types a clip once.
    if (watched == txtAux->viewport() &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick ||
         event->type() == QEvent::MouseMove)) {
        // Swallowed events never reach the box, so it neither selects text on a drag nor sees a
        // second press.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

int frmZarozuv::AuxLineAt(int yTwips) const {
    // x = 1 lies just inside the left edge; y is made relative to the viewport again, undoing the
    // offset eventFilter added.
    const QPoint inViewport(1, at_.Y(yTwips) - txtAux->viewport()->y());
    const QTextCursor cursor = txtAux->cursorForPosition(inViewport);
    // cursorForPosition snaps to the nearest line, so a point below the text would still name the
    // last line; comparing it with that line's bottom tells the two apart. Example: with three
    // lines, a point under the third gives 2 + 1 = 3.
    const bool belowLastLine = inViewport.y() > txtAux->cursorRect(cursor).bottom();
    return cursor.blockNumber() + (belowLastLine ? 1 : 0);
}

int frmZarozuv::AuxLineMiddleTwips(int line) const {
    const QTextBlock block = txtAux->document()->findBlockByNumber(line);
    // The rectangle of a cursor at the start of the block gives the line's place in viewport
    // pixels; its centre plus the viewport's offset is the line's middle measured from the box's
    // top.
    const QRect rect = txtAux->cursorRect(QTextCursor(block));
    return at_.TwipsY(rect.center().y() + txtAux->viewport()->y());
}

void frmZarozuv::ShowAuxText(const QString& text, int colourNumber) {
    // The overlay takes the display box's geometry each time it is shown, so it follows the
    // display box after a resize.
    txtAux->setGeometry(txtDisplay->geometry());
    SetColour(*txtAux, QPalette::Base, ColourOfNumber(colourNumber));
    // CR LF becomes LF, the reverse of AuxText, so a text shown here and read back keeps its
    // breaks.
    txtAux->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtAux->show();
    // raise puts the overlay above the display box, which shares its place.
    txtAux->raise();
}

void frmZarozuv::HideAuxText() {
    txtAux->hide();
}

QString frmZarozuv::AuxText() const {
    return txtAux->isVisible() ? txtAux->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                               : QString();
}
