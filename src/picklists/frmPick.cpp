#include "picklists/frmPick.h"

#include "platform/Platform.h"
#include "ui/FormControls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

constexpr int ButtonTop = 30;
constexpr int ButtonHeight = 255;
constexpr int ListTop = 540;
constexpr int DesignWidth = 4395;
constexpr int EntriesWidthAllowance = 351; // the entries box is this much narrower than the window

const QString PasteToolTip =
    QStringLiteral("Paste text copied from any source to make a new pick list entry");

QColor ColourOfNumber(int colourNumber) {
    return QColor(colourNumber & 0xFF, (colourNumber >> 8) & 0xFF, (colourNumber >> 16) & 0xFF);
}

} // namespace

const std::array<QString, 8> frmPick::Characters = {
    QStringLiteral("á"), QStringLiteral("é"), QStringLiteral("í"), QStringLiteral("ó"),
    QStringLiteral("ú"), QStringLiteral("ñ"), QStringLiteral("¡"), QStringLiteral("¿"),
};

frmPick::frmPick(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      at_(platform) {
    setObjectName(QStringLiteral("frmPick"));
    setWindowTitle(QStringLiteral("Pick List - F6"));
    cmdPLHelp = AddButton(QStringLiteral("cmdPLHelp"), QStringLiteral("?"),
                          QStringLiteral("Zadeduza Help, incuding Help for the Pick List and Macros"), 0,
                          ButtonTop, 180, ButtonHeight);
    cmdPLHelp->setAccessibleName(QStringLiteral("Help"));
    cmdPasteToPickSm = AddButton(QStringLiteral("cmdPasteToPickSm"), QStringLiteral("P"), PasteToolTip, 180,
                                 ButtonTop, 200, ButtonHeight);
    cmdSwitch = AddButton(QStringLiteral("cmdSwitch"), QStringLiteral("S"),
                          QStringLiteral("Switch between Pick List and Symbols List"), 390, ButtonTop, 200,
                          ButtonHeight);
    cmdMacroRec =
        AddButton(QStringLiteral("cmdMacroRec"), QStringLiteral("M"),
                  QStringLiteral("Record keystrokes (to make a Macro). Click again to stop recording"), 600,
                  ButtonTop, 200, ButtonHeight);
    for (int i = 0; i < static_cast<int>(Characters.size()); ++i) {
        cmdChar[i] =
            AddButton(QStringLiteral("cmdChar%1").arg(i), Characters[i],
                      i == 0 ? QStringLiteral("Prints the Spanish character to your application") : QString(),
                      800 + 210 * i, ButtonTop, 200, ButtonHeight);
    }
    cmdUpMode = AddButton(QStringLiteral("cmdUpMode"), QStringLiteral(">"),
                          QStringLiteral("Open Main Window, with Zadeduza Clipboard, CalcSheet and Menus"),
                          2520, ButtonTop, 200, ButtonHeight);
    Command1 = AddButton(QStringLiteral("Command1"), QStringLiteral("Paste to Pick L."), PasteToolTip, 3000,
                         ButtonTop, 1275, ButtonHeight);

    Label1 = FormControls::Label(*this, QStringLiteral("Label1"), QStringLiteral("E"));
    Label1->setToolTip(QStringLiteral(
        "Click entries in this column to edit them. Click entries in the right column to run them."));
    FormControls::Place(*Label1, at_, 30, 280, 150, 240);
    lblListNum = FormControls::Label(*this, QStringLiteral("lblListNum"), QStringLiteral("List to use:"));
    lblListNum->setToolTip(QStringLiteral(
        "Click a radio button to choose which of the 5 available Pick Lists you would like to use."));
    FormControls::Place(*lblListNum, at_, 300, 285, 960, 240);
    for (int i = 0; i < static_cast<int>(optList.size()); ++i) {
        optList[i] = FormControls::OptionButton(*this, QStringLiteral("optList%1").arg(i + 1),
                                                QString::number(i + 1), QStringLiteral("List %1").arg(i + 1));
        FormControls::Place(*optList[i], at_, 1280 + 240 * i, 330 - 60, 240, 240);
    }
    optList[0]->setChecked(true);

    txtShFm = AddList(QStringLiteral("txtShFm"), QStringLiteral("E"), 0, 210);
    txtShFm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtExp = AddList(QStringLiteral("txtExp"), QStringLiteral("Pick list entries"), 215, 4060);
    FitCaptions();
    resize(at_.X(DesignWidth), at_.Y(ListTop + 495 + 240 + 400) + ListShift());
    // Clicks only: the application the entries are typed into keeps the keyboard focus.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    platform.SetWindowTopmost(*this);
}

namespace {

// The width a button needs to show its caption whole in the current style and font.
int ButtonWidthForCaption(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 1000, 1000);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int margins = option.rect.width() - contents.width();
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&')) + margins + 2;
}

int ButtonHeightForCaption(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, 1000, 1000);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return button.fontMetrics().height() + option.rect.height() - contents.height();
}

} // namespace

// The controls keep their places where their captions fit there; a larger font or a higher
// resolution widens a button or a label and moves the ones right of it along, and moves the lists down
// below the taller rows.
void frmPick::FitCaptions() {
    std::vector<QPushButton*> top{cmdPLHelp, cmdPasteToPickSm, cmdSwitch, cmdMacroRec};
    top.insert(top.end(), cmdChar.begin(), cmdChar.end());
    top.push_back(cmdUpMode);
    top.push_back(Command1);
    int height = 0;
    for (QPushButton* button : top) {
        height = std::max({height, button->height(), ButtonHeightForCaption(*button)});
    }
    int right = 0;
    for (QPushButton* button : top) {
        const int left = std::max(button->x(), right);
        const int width = std::max(button->width(), ButtonWidthForCaption(*button));
        button->setGeometry(left, button->y(), width, height);
        right = left + width;
    }
    // The second row: the E column's heading, "List to use:" and the five options, below the buttons.
    const int rowTop = std::max(at_.Y(280), cmdPLHelp->geometry().bottom() + 2);
    const int rowHeight = std::max({at_.Y(240), Label1->sizeHint().height(), lblListNum->sizeHint().height(),
                                    optList[0]->sizeHint().height()});
    Label1->setGeometry(Label1->x(), rowTop, std::max(Label1->width(), Label1->sizeHint().width()),
                        rowHeight);
    right = Label1->geometry().right() + 1;
    lblListNum->setGeometry(std::max(lblListNum->x(), right), rowTop,
                            std::max(lblListNum->width(), lblListNum->sizeHint().width()), rowHeight);
    right = lblListNum->geometry().right() + 1;
    for (QRadioButton* option : optList) {
        const int left = std::max(option->x(), right);
        const int width = std::max(option->width(), option->sizeHint().width());
        option->setGeometry(left, rowTop, width, rowHeight);
        right = left + width;
    }
    listTop_ = std::max(at_.Y(ListTop), rowTop + rowHeight + 2);
    for (QListWidget* list : {txtShFm, txtExp}) {
        list->move(list->x(), listTop_);
    }
    // Narrower than this, ">" or the last option would be cut.
    setMinimumWidth(std::max(cmdUpMode->geometry().right(), optList.back()->geometry().right()) + 4);
}

int frmPick::ListShift() const {
    return listTop_ - at_.Y(ListTop);
}

QPushButton* frmPick::AddButton(const QString& name, const QString& caption, const QString& toolTip, int left,
                                int top, int width, int height) {
    auto* button = FormControls::Button(*this, name, caption);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    FormControls::Place(*button, at_, left, top, width, height);
    return button;
}

QListWidget* frmPick::AddList(const QString& name, const QString& accessibleName, int left, int width) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->viewport()->installEventFilter(this);
    FormControls::Place(*list, at_, left, ListTop, width, 495);
    return list;
}

void frmPick::ShowLines(const std::vector<QString>& lines, int rowTwips, int windowExtraTwips,
                        int boxExtraTwips) {
    txtShFm->clear();
    txtExp->clear();
    for (const QString& line : lines) {
        auto* entry = new QListWidgetItem(line, txtExp); // owned by the list
        entry->setData(Qt::AccessibleTextRole, line);
        auto* edit = new QListWidgetItem(QString(), txtShFm);
        edit->setData(Qt::AccessibleTextRole, QStringLiteral("Edit %1").arg(line));
    }
    const int rows = std::max<int>(1, static_cast<int>(lines.size()));
    const int boxHeight = at_.Y(rows * rowTwips + boxExtraTwips);
    txtShFm->resize(txtShFm->width(), boxHeight);
    txtExp->resize(txtExp->width(), boxHeight);
    resize(width(),
           at_.Y(rows * rowTwips + windowExtraTwips) + ListShift() - (frameGeometry().height() - height()));
}

std::vector<QString> frmPick::Lines() const {
    std::vector<QString> lines;
    for (int row = 0; row < txtExp->count(); ++row) {
        lines.push_back(txtExp->item(row)->text());
    }
    return lines;
}

int frmPick::LeftTwips() const {
    return at_.TwipsX(frameGeometry().x());
}

int frmPick::TopTwips() const {
    return at_.TwipsY(frameGeometry().y());
}

int frmPick::WidthTwips() const {
    return at_.TwipsX(frameGeometry().width());
}

void frmPick::MoveTwips(int left, int top) {
    move(at_.X(left), at_.Y(top));
}

void frmPick::SetWidthTwips(int width) {
    resize(at_.X(width) - (frameGeometry().width() - this->width()), height());
}

void frmPick::SetColour(int colourNumber) {
    for (QListWidget* list : {txtShFm, txtExp}) {
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, ColourOfNumber(colourNumber));
        list->setPalette(palette);
    }
    QPalette palette = txtShFm->palette();
    palette.setColor(QPalette::Text, Qt::white);
    txtShFm->setPalette(palette);
}

void frmPick::ShowListChoice(bool shown) {
    cmdPasteToPickSm->setEnabled(shown);
    Command1->setEnabled(shown);
    lblListNum->setVisible(shown);
    for (QRadioButton* option : optList) {
        option->setVisible(shown);
    }
}

void frmPick::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Closed) {
        Closed();
    }
}

void frmPick::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Shown) {
        Shown();
    }
}

void frmPick::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txtExp->resize(std::max(1, width() - at_.X(EntriesWidthAllowance)), txtExp->height());
    // "Paste to Pick L." shows where the window is wide enough for it whole ("P" does the same).
    Command1->setVisible(Command1->geometry().right() < width());
}

bool frmPick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QPoint at = press->position().toPoint();
            // Both columns are read by the entries' rows, so that a row of one is the row of the other.
            const int row = txtExp->indexAt(QPoint(1, at.y())).row();
            if (watched == txtExp->viewport() && EntriesMouseDown) {
                EntriesMouseDown(row, at_.TwipsX(at.x()));
                return true;
            }
            if (watched == txtShFm->viewport() && EditColumnMouseDown) {
                EditColumnMouseDown(row);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
