#include "typing/frmInit.h"

#include "typing/DialogGeometry.h"
#include "typing/SpacesKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmInit::frmInit(Platform& platform, int16_t& seqNumber, QWidget* parent)
    : QWidget(parent), seqNumber_(seqNumber) {
    const DialogGeometry at(platform);
    setObjectName(QStringLiteral("frmInit"));
    at.SetUpWindow(*this, WidthTwips, HeightTwips);
    setWindowTitle(QStringLiteral("Specify Initial Number"));

    lblInit = new QLabel(QStringLiteral("Input initial number for sequential print {Zp} in macros:"), this);
    lblInit->setObjectName(QStringLiteral("lblInit"));
    lblInit->setWordWrap(true);
    lblInit->setGeometry(at.Rect(60, 30, 3780, 255));
    txtInit = new QLineEdit(this);
    txtInit->setObjectName(QStringLiteral("txtInit"));
    txtInit->setAccessibleName(lblInit->text());
    txtInit->setGeometry(at.Rect(60, 330, 2400, 315));
    cmdInit = new QPushButton(QStringLiteral("&Enter"), this);
    cmdInit->setObjectName(QStringLiteral("cmdInit"));
    cmdInit->setAccessibleName(QStringLiteral("Enter"));
    cmdInit->setGeometry(at.Rect(2580, 300, 1200, 375));
    connect(cmdInit, &QPushButton::clicked, this, &frmInit::cmdInit_Click);
}

void frmInit::Open() {
    txtInit->setText(QString::number(seqNumber_));
    show();
    raise();
    activateWindow();
    txtInit->setFocus();
    // The caret goes after the number with Qt: keys typed for it would go to the user's application.
    txtInit->end(false);
}

void frmInit::cmdInit_Click() {
    seqNumber_ = SpacesKeys::SeqNumberFromText(txtInit->text());
    hide();
}
