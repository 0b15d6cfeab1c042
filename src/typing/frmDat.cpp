/*
 * Builds the spaces-count dialog from FormControls and lays it out. Open loads both counts from
 * Settings into the boxes. The OK button writes each box back through SpacesKeys::CountFromText
 * and calls the callback once if either entry reports a change.
 */
#include "typing/frmDat.h"

#include "settings/Settings.h"
#include "typing/SpacesKeys.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

frmDat::frmDat(Platform& platform, Settings& setting, std::function<void()> markSettingsChanged,
               QWidget* parent)
    : QWidget(parent), setting_(setting), markSettingsChanged_(std::move(markSettingsChanged)) {
    const FormGeometry at(platform);
    setObjectName(QStringLiteral("frmDat"));
    at.SetUpLaidOutWindow(*this);
    // A dialog of its own, without a task-bar button.
    setWindowFlag(Qt::Tool, true);
    setWindowTitle(QStringLiteral("Zadeduza Customizing"));

    lblDat1 = FormControls::Label(
        *this, QStringLiteral("lblDat1"),
        QStringLiteral("Enter the number of spaces you want Ctrl + Space to produce (0 - 100), and "
                       "likewise with Ctrl + \".  A zero entry turns each of the features off."));
    lblDat1->setWordWrap(true);
    lblDat1->setMinimumWidth(at.X(3600));

    // Each box has its label right beside it, so that the two cannot be mistaken for each other.
    lblDat2 =
        FormControls::Label(*this, QStringLiteral("lblDat2"), QStringLiteral("Spaces for Ctrl + Space:"));
    txtDat1 = FormControls::TextBox(*this, QStringLiteral("txtDat1"), *lblDat2);
    lblDat3 = FormControls::Label(*this, QStringLiteral("lblDat3"), QStringLiteral("Spaces for Ctrl + \":"));
    txtDat2 = FormControls::TextBox(*this, QStringLiteral("txtDat2"), *lblDat3);

    cmdDat1 =
        FormControls::Button(*this, QStringLiteral("cmdDat1"), QStringLiteral("&OK"), QStringLiteral("OK"));
    // This is the only path that stores the counts; closing the window any other way keeps the
    // settings as they were.
    connect(cmdDat1, &QPushButton::clicked, this, &frmDat::cmdDat1_Click);

    auto* boxes = new QGridLayout;
    boxes->addWidget(lblDat2, 0, 0);
    boxes->addWidget(txtDat1, 0, 1);
    boxes->addWidget(lblDat3, 1, 0);
    boxes->addWidget(txtDat2, 1, 1);
    // The OK button sits in the second row, right of the second box. Column 1, which holds the
    // boxes, takes any spare width.
    boxes->addWidget(cmdDat1, 1, 2, Qt::AlignRight);
    boxes->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblDat1);
    column->addLayout(boxes);
    // With a fixed size constraint, the window takes its layout's size hint and the user cannot
    // resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDat::Open() {
    // The boxes are refilled from the settings on each open, so edits left without OK are dropped.
    txtDat1->setText(QString::number(setting_.CtrlSpaceSpaces));
    txtDat2->setText(QString::number(setting_.CtrlQuoteSpaces));
    show();
    FormGeometry::Centre(*this);
    raise();
    activateWindow();
    txtDat1->setFocus();
    // The caret goes after the number with Qt: keys typed for it would go to the user's application.
    txtDat1->end(false);
}

void frmDat::cmdDat1_Click() {
    bool changed = false;
    // Each count is stored before the change is OR-ed in, so both settings are always written. A
    // box with no number stores 0 and counts as a change.
    for (const auto& [box, count] :
         {std::pair{txtDat1, &setting_.CtrlSpaceSpaces}, std::pair{txtDat2, &setting_.CtrlQuoteSpaces}}) {
        const SpacesKeys::CountEntry entry = SpacesKeys::CountFromText(box->text(), *count);
        *count = entry.Count;
        changed = changed || entry.Changed;
    }
    if (changed && markSettingsChanged_) {
        markSettingsChanged_();
    }
    // The dialog is hidden rather than destroyed, so Open can show it again.
    hide();
}
