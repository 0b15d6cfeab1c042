#include "typing/frmDat.h"

#include "settings/Settings.h"
#include "typing/DialogGeometry.h"
#include "typing/SpacesKeys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

frmDat::frmDat(Platform& platform, Settings& setting, std::function<void()> markSettingsChanged,
               QWidget* parent)
    : QWidget(parent), setting_(setting), markSettingsChanged_(std::move(markSettingsChanged)) {
    const DialogGeometry at(platform);
    setObjectName(QStringLiteral("frmDat"));
    at.SetUpLaidOutWindow(*this);
    // A dialog of its own, without a task-bar button.
    setWindowFlag(Qt::Tool, true);
    setWindowTitle(QStringLiteral("Zadeduza Customizing"));

    lblDat1 = new QLabel(
        QStringLiteral("Enter the number of spaces you want Ctrl + Space to produce (0 - 100), and "
                       "likewise with Ctrl + \".  A zero entry turns each of the features off."),
        this);
    lblDat1->setObjectName(QStringLiteral("lblDat1"));
    lblDat1->setWordWrap(true);
    lblDat1->setMinimumWidth(at.X(3600));

    // Each box has its label right beside it, so that the two cannot be mistaken for each other.
    lblDat2 = new QLabel(QStringLiteral("Spaces for Ctrl + Space:"), this);
    lblDat2->setObjectName(QStringLiteral("lblDat2"));
    txtDat1 = new QLineEdit(this);
    txtDat1->setObjectName(QStringLiteral("txtDat1"));
    txtDat1->setAccessibleName(lblDat2->text());
    lblDat2->setBuddy(txtDat1);

    lblDat3 = new QLabel(QStringLiteral("Spaces for Ctrl + \":"), this);
    lblDat3->setObjectName(QStringLiteral("lblDat3"));
    txtDat2 = new QLineEdit(this);
    txtDat2->setObjectName(QStringLiteral("txtDat2"));
    txtDat2->setAccessibleName(lblDat3->text());
    lblDat3->setBuddy(txtDat2);

    cmdDat1 = new QPushButton(QStringLiteral("&OK"), this);
    cmdDat1->setObjectName(QStringLiteral("cmdDat1"));
    cmdDat1->setAccessibleName(QStringLiteral("OK"));
    connect(cmdDat1, &QPushButton::clicked, this, &frmDat::cmdDat1_Click);

    auto* boxes = new QGridLayout;
    boxes->addWidget(lblDat2, 0, 0);
    boxes->addWidget(txtDat1, 0, 1);
    boxes->addWidget(lblDat3, 1, 0);
    boxes->addWidget(txtDat2, 1, 1);
    boxes->addWidget(cmdDat1, 1, 2, Qt::AlignRight);
    boxes->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblDat1);
    column->addLayout(boxes);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void frmDat::Open() {
    txtDat1->setText(QString::number(setting_.CtrlSpaceSpaces));
    txtDat2->setText(QString::number(setting_.CtrlQuoteSpaces));
    show();
    DialogGeometry::Centre(*this);
    raise();
    activateWindow();
    txtDat1->setFocus();
    // The caret goes after the number with Qt: keys typed for it would go to the user's application.
    txtDat1->end(false);
}

void frmDat::cmdDat1_Click() {
    bool changed = false;
    for (const auto& [box, count] :
         {std::pair{txtDat1, &setting_.CtrlSpaceSpaces}, std::pair{txtDat2, &setting_.CtrlQuoteSpaces}}) {
        const SpacesKeys::CountEntry entry = SpacesKeys::CountFromText(box->text(), *count);
        *count = entry.Count;
        changed = changed || entry.Changed;
    }
    if (changed && markSettingsChanged_) {
        markSettingsChanged_();
    }
    hide();
}
