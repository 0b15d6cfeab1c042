/*
 * Builds the Application Rules window as a table with one row per rule: a name cell, two check-box
 * cells and a combo box for the typing method. ShowRules refills the rows with filling_ set, so
 * the change signals raised while rows are built are not passed on. Afterwards, every cell edit,
 * typing choice or row removal goes through TellChange. TellChange rebuilds the whole rule set
 * with RowsAsRules and passes it to RulesChanged, so the receiver always gets the complete rules
 * rather than a single change.
 */
#include "ui/ApplicationRulesWindow.h"

#include "platform/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The combo items are added in this order, and each item stores the method's int value as its
// data.
const TypingMethod Methods[] = {TypingMethod::Keys, TypingMethod::CtrlV, TypingMethod::CtrlShiftV};

// Keys, and any value not listed, gets the caption "Keys".
QString MethodCaption(TypingMethod method) {
    switch (method) {
    case TypingMethod::CtrlV:
        return QStringLiteral("Paste with Ctrl+V");
    case TypingMethod::CtrlShiftV:
        return QStringLiteral("Paste with Ctrl+Shift+V");
    case TypingMethod::Keys:
        break;
    }
    return QStringLiteral("Keys");
}

QTableWidgetItem* CheckItem(bool checked, const QString& accessibleName) {
    auto* item = new QTableWidgetItem;
    // The cell has no ItemIsEditable flag, so the user can only toggle the check and cannot type
    // text into it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // The accessible name includes the application, so a screen reader can tell which row's box it
    // is.
    item->setData(Qt::AccessibleTextRole, accessibleName);
    return item;
}

} // namespace

ApplicationRulesWindow::ApplicationRulesWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform) {
    setWindowTitle(QStringLiteral("Application Rules"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("What Zadeduza does in each application. An application with no "
                                           "rule: short forms expand, Ctrl+C keeps clips, texts are typed "
                                           "as keys."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    tblRules = new QTableWidget(0, ColumnCount, this);
    tblRules->setObjectName(QStringLiteral("tblRules"));
    tblRules->setAccessibleName(QStringLiteral("Application rules"));
    tblRules->setHorizontalHeaderLabels({QStringLiteral("Application"), QStringLiteral("Expand"),
                                         QStringLiteral("Keep clips"), QStringLiteral("Typing")});
    // The name column takes up whatever width the other three columns leave.
    tblRules->horizontalHeader()->setSectionResizeMode(ApplicationColumn, QHeaderView::Stretch);
    tblRules->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblRules->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(tblRules);
    auto* buttons = new QHBoxLayout;
    cmdRemove = new QPushButton(QStringLiteral("&Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setAccessibleName(QStringLiteral("Remove"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAccessibleName(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(cmdRemove);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // itemChanged also fires when a check box is toggled, so this one connection covers the name,
    // Expand and Keep clips cells.
    connect(tblRules, &QTableWidget::itemChanged, this, [this] { TellChange(); });
}

void ApplicationRulesWindow::ShowRules(const ApplicationRules& rules) {
    filling_ = true;
    // Emptying the table first means showing the window again does not add the rows a second time.
    tblRules->setRowCount(0);
    for (const ApplicationRule& rule : rules.Rules()) {
        AddRow(rule);
    }
    filling_ = false;
    show();
    raise();
    activateWindow();
}

void ApplicationRulesWindow::AddRow(const ApplicationRule& rule) {
    const int row = tblRules->rowCount();
    tblRules->insertRow(row);
    auto* name = new QTableWidgetItem(rule.Application);
    tblRules->setItem(row, ApplicationColumn, name);
    tblRules->setItem(row, ExpandColumn,
                      CheckItem(rule.Expand, QStringLiteral("Expand in %1").arg(rule.Application)));
    tblRules->setItem(row, ClipsColumn,
                      CheckItem(rule.KeepClips, QStringLiteral("Keep clips in %1").arg(rule.Application)));
    // The combo box is a cell widget, not an item, so its changes never raise itemChanged and need
    // their own connection below.
    auto* typing = new QComboBox(tblRules);
    typing->setAccessibleName(QStringLiteral("Typing in %1").arg(rule.Application));
    for (const TypingMethod method : Methods) {
        typing->addItem(MethodCaption(method), static_cast<int>(method));
    }
    typing->setCurrentIndex(typing->findData(static_cast<int>(rule.Method)));
    connect(typing, &QComboBox::currentIndexChanged, this, [this] { TellChange(); });
    tblRules->setCellWidget(row, TypingColumn, typing);
}

QComboBox* ApplicationRulesWindow::TypingBox(int row) const {
    return qobject_cast<QComboBox*>(tblRules->cellWidget(row, TypingColumn));
}

ApplicationRules ApplicationRulesWindow::RowsAsRules() const {
    ApplicationRules rules;
    for (int row = 0; row < tblRules->rowCount(); ++row) {
        const QTableWidgetItem* name = tblRules->item(row, ApplicationColumn);
        const QTableWidgetItem* expand = tblRules->item(row, ExpandColumn);
        const QTableWidgetItem* clips = tblRules->item(row, ClipsColumn);
        const QComboBox* typing = TypingBox(row);
        // A missing cell gives a null pointer here, and the row is skipped instead of being read.
        if (!name || !expand || !clips || !typing) {
            continue; // a row still being filled
        }
        // A name is one line; an emptied name is no rule.
        const QString application = name->text().simplified();
        if (application.isEmpty()) {
            continue;
        }
        rules.Append({application, expand->checkState() == Qt::Checked, clips->checkState() == Qt::Checked,
                      static_cast<TypingMethod>(typing->currentData().toInt())});
    }
    return rules;
}

void ApplicationRulesWindow::cmdRemove_Click() {
    const int row = tblRules->currentRow();
    // With no current row, currentRow() is -1, so the user gets a beep and nothing is removed.
    if (row < 0 || row >= tblRules->rowCount()) {
        platform_.Beep();
        return;
    }
    tblRules->removeRow(row);
    // Removing a row is not an item change, so the new rules are sent here explicitly.
    TellChange();
}

void ApplicationRulesWindow::TellChange() {
    // RulesChanged can be empty when no receiver has been set.
    if (!filling_ && RulesChanged) {
        RulesChanged(RowsAsRules());
    }
}
