#include "typing/frmDat.h"

#include "settings/Settings.h"
#include "typing/DialogGeometry.h"
#include "typing/SpacesKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

frmDat::frmDat(Platform& platform, Settings& setting, std::function<void()> markSettingsChanged,
               QWidget* parent)
    : QWidget(parent), setting_(setting), markSettingsChanged_(std::move(markSettingsChanged)) {
    const DialogGeometry at(platform);
    setObjectName(QStringLiteral("frmDat"));
    at.SetUpWindow(*this, WidthTwips, HeightTwips);
    // A dialog of its own, without a task-bar button.
    setWindowFlag(Qt::Tool, true);
    setWindowTitle(QStringLiteral("Zadeduza Customizing"));

    lblDat1 = new QLabel(
        QStringLiteral("Enter the number of spaces you want Ctrl + Space to produce (0 - 100), and "
                       "likewise with Ctrl + \".  A zero entry turns each of the features off."),
        this);
    lblDat1->setObjectName(QStringLiteral("lblDat1"));
    lblDat1->setWordWrap(true);
    lblDat1->setGeometry(at.Rect(60, 30, 3600, 600));

    lblDat2 = new QLabel(QStringLiteral("Spaces for Ctl + Space:"), this);
    lblDat2->setObjectName(QStringLiteral("lblDat2"));
    lblDat2->setGeometry(at.Rect(60, 660, 1500, 255));
    txtDat1 = new QLineEdit(this);
    txtDat1->setObjectName(QStringLiteral("txtDat1"));
    txtDat1->setAccessibleName(lblDat2->text());
    txtDat1->setGeometry(at.Rect(60, 930, 900, 315));

    lblDat3 = new QLabel(QStringLiteral("Spaces for Ctrl + \":"), this);
    lblDat3->setObjectName(QStringLiteral("lblDat3"));
    lblDat3->setGeometry(at.Rect(1620, 660, 1350, 255));
    txtDat2 = new QLineEdit(this);
    txtDat2->setObjectName(QStringLiteral("txtDat2"));
    txtDat2->setAccessibleName(lblDat3->text());
    txtDat2->setGeometry(at.Rect(1620, 930, 900, 315));

    cmdDat1 = new QPushButton(QStringLiteral("&OK"), this);
    cmdDat1->setObjectName(QStringLiteral("cmdDat1"));
    cmdDat1->setAccessibleName(QStringLiteral("OK"));
    cmdDat1->setGeometry(at.Rect(2880, 930, 780, 375));
    connect(cmdDat1, &QPushButton::clicked, this, &frmDat::cmdDat1_Click);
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
