/*
 * A tool window that pages through the tips file one tip at a time. ShowTip loads the file through
 * the program folder, sets the check box from the shared setting and centres the window. The
 * Previous and Next buttons move the TipsFile position and redraw both labels through
 * ShowCurrentTip. The check box writes the opposite of its state into the ShowTipOfDay flag the
 * Context refers to and marks the settings changed. Closing a shown window writes back whatever
 * bytes TipsFile offers, then calls AfterClose if one was given.
 */
#include "ui/frmTip.h"

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "ui/FormControls.h"
#include "ui/FormGeometry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Qt::Tool makes this a tool window. The Context is moved in, and its references point into the
// program's own settings, so the window writes straight into them.
frmTip::frmTip(Context context, QWidget* parent) : QWidget(parent, Qt::Tool), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Zadeduza Tip of the Day"));
    setAccessibleName(windowTitle());

    lblTipNumber = FormControls::Label(*this, QStringLiteral("lblTipNumber"), {});
    QFont heading = lblTipNumber->font();
    heading.setBold(true);
    // The heading is 1.2 times the label's own size: an 8-point font becomes 9.6 points.
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    lblTipNumber->setFont(heading);
    lblTip = FormControls::Label(*this, QStringLiteral("lblTip"), {});
    lblTip->setWordWrap(true);
    lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A floor of 360 by 90 pixels keeps a short or empty tip from shrinking the window when
    // ShowTip calls adjustSize.
    lblTip->setMinimumWidth(360);
    lblTip->setMinimumHeight(90);
    chkNoTips = FormControls::CheckBox(*this, QStringLiteral("chkNoTips"),
                                       QStringLiteral("&Don't show tips in future"));
    cmdPrevious = FormControls::Button(*this, QStringLiteral("cmdPrevious"), QStringLiteral("&Previous Tip"));
    cmdNext = FormControls::Button(*this, QStringLiteral("cmdNext"), QStringLiteral("&Next Tip"));
    cmdOK = FormControls::Button(*this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkNoTips);
    buttons->addStretch();
    buttons->addWidget(cmdPrevious);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTipNumber);
    // Stretch factor 1 gives any extra height to the tip text, not to the heading or the button
    // row.
    layout->addWidget(lblTip, 1);
    layout->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
    connect(chkNoTips, &QCheckBox::clicked, this, [this] { chkNoTips_Click(); });
    context_.Desktop.SetWindowTopmost(*this);
}

void frmTip::ShowTip() {
    // A file that cannot be read gives an empty byte array, so TipsFile is built from no bytes at
    // all; with the fixture folder this leaves the tip text empty.
    tips_ = TipsFile::FromBytes(context_.Folder.ReadBytes(TipsFile::FileName).value_or(QByteArray()));
    // setChecked emits no clicked signal, so setting the box here leaves SettingsChanged alone.
    chkNoTips->setChecked(!context_.ShowTipOfDay);
    ShowCurrentTip();
    // adjustSize comes before move because the centring below subtracts half of the final width
    // and height.
    adjustSize();
    Platform& desktop = context_.Desktop;
    const FormGeometry at(desktop);
    // The screen's size in twips is scaled to 45 % and 40 % and turned into pixels by
    // FormGeometry; the window's middle is then put on that point.
    const QPoint centre(at.X(desktop.ScreenWidthTwips() * 0.45), at.Y(desktop.ScreenHeightTwips() * 0.40));
    move(centre - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void frmTip::ShowCurrentTip() {
    lblTip->setText(tips_.CurrentTip().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lblTipNumber->setText(QStringLiteral("Tip ") + tips_.TipNumber());
}

void frmTip::cmdNext_Click() {
    tips_.Next();
    ShowCurrentTip();
}

void frmTip::cmdPrevious_Click() {
    tips_.Previous();
    ShowCurrentTip();
}

void frmTip::chkNoTips_Click() {
    // Connected to clicked, not toggled, so only a user's click gets here; the setting is the
    // opposite of the box.
    context_.ShowTipOfDay = !chkNoTips->isChecked();
    context_.SettingsChanged = true;
}

void frmTip::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!isVisible()) {
        return; // never shown: no tip was seen, the file stays as it is
    }
    // Nothing is written when TipsFile has no bytes to offer, as with a folder that has no tips.
    if (const std::optional<QByteArray> bytes = tips_.BytesToWrite()) {
        context_.Folder.WriteBytes(TipsFile::FileName, *bytes);
    }
    if (context_.AfterClose) {
        context_.AfterClose();
    }
}
