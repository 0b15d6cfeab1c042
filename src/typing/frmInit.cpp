/*
 * Builds the initial-number dialog. Open shows the counter, which is shared by reference with the
 * caller. Enter parses the box with SpacesKeys::SeqNumberFromText and writes the result straight
 * into that counter.
 */
#include "typing/frmInit.h"

#include "typing/SpacesKeys.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The counter is held by reference, so it must outlive the dialog.
frmInit::frmInit(Platform& platform, int16_t& seqNumber, QWidget* parent)
    : QWidget(parent), seqNumber_(seqNumber) {
    const FormGeometry at(platform);
    setObjectName(QStringLiteral("frmInit"));
    at.SetUpLaidOutWindow(*this);
    setWindowTitle(QStringLiteral("Specify Initial Number"));

    lblInit =
        FormControls::Label(*this, QStringLiteral("lblInit"),
                            QStringLiteral("Input initial number for sequential print {Zp} in macros:"));
    lblInit->setWordWrap(true);
    lblInit->setMinimumWidth(at.X(3780));
    txtInit = FormControls::TextBox(*this, QStringLiteral("txtInit"), *lblInit);
    cmdInit = FormControls::Button(*this, QStringLiteral("cmdInit"), QStringLiteral("&Enter"),
                                   QStringLiteral("Enter"));
    connect(cmdInit, &QPushButton::clicked, this, &frmInit::cmdInit_Click);

    auto* row = new QHBoxLayout;
    row->addWidget(txtInit, 1);
    row->addWidget(cmdInit);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblInit);
    column->addLayout(row);
    // With a fixed size constraint, the window takes its layout's size hint and the user cannot
    // resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void frmInit::Open() {
    // The box is refilled on each open, so text left without Enter is dropped.
    txtInit->setText(QString::number(seqNumber_));
    show();
    raise();
    activateWindow();
    txtInit->setFocus();
    // The caret goes after the number with Qt: keys typed for it would go to the user's application.
    txtInit->end(false);
}

void frmInit::cmdInit_Click() {
    // Text without a leading number sets the counter to 0, and larger numbers are held at 32767.
    seqNumber_ = SpacesKeys::SeqNumberFromText(txtInit->text());
    hide();
}
