#include "picklists/frmPickEntry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int Lists = 5;
// The text box shows this many lines of an entry before it scrolls.
constexpr int ShownLines = 6;
constexpr int ShownColumns = 40;
} // namespace

frmPickEntry::frmPickEntry(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmPickEntry"));
    setWindowTitle(Caption);
    lblText = new QLabel(QStringLiteral("&Entry text (typed as it stands here):"), this);
    txtEntry = new QPlainTextEdit(this);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(QStringLiteral("Entry text"));
    txtEntry->setTabChangesFocus(false); // a Tab is part of an entry
    const QFontMetrics metrics = txtEntry->fontMetrics();
    txtEntry->setMinimumSize(metrics.averageCharWidth() * ShownColumns, metrics.lineSpacing() * ShownLines);
    lblText->setBuddy(txtEntry);

    lblList = new QLabel(QStringLiteral("On &list:"), this);
    spnList = new QSpinBox(this);
    spnList->setObjectName(QStringLiteral("spnList"));
    spnList->setRange(1, Lists);
    spnList->setAccessibleName(QStringLiteral("On list"));
    lblList->setBuddy(spnList);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAccessibleName(QStringLiteral("Save"));
    cmdSave->setDefault(false);
    cmdSave->setAutoDefault(false); // Enter in the text is a line break
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setAccessibleName(QStringLiteral("Delete"));
    cmdDelete->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(lblList);
    row->addWidget(spnList);
    row->addStretch(1);
    row->addWidget(cmdSave);
    row->addWidget(cmdDelete);
    row->addWidget(cmdCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblText);
    column->addWidget(txtEntry, 1);
    column->addLayout(row);

    connect(cmdSave, &QPushButton::clicked, this, &frmPickEntry::Save);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPickEntry::Remove);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtEntry, &QPlainTextEdit::textChanged, this,
            [this] { cmdSave->setEnabled(!txtEntry->toPlainText().isEmpty()); });
}

void frmPickEntry::Open(const QString& key, QChar list, const QString& text,
                        std::function<bool(QChar list, const QString& text)> save,
                        std::function<bool()> remove) {
    key_ = key;
    save_ = std::move(save);
    remove_ = std::move(remove);
    spnList->setValue(list.digitValue() >= 1 ? list.digitValue() : 1);
    // The box shows line breaks as the user typed them; the entry keeps CR LF.
    txtEntry->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtEntry->selectAll();
    show();
    raise();
    activateWindow();
    txtEntry->setFocus();
}

void frmPickEntry::Save() {
    const QString text = txtEntry->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (text.isEmpty() || !save_) {
        return;
    }
    if (save_(QChar(u'0' + spnList->value()), text)) {
        accept();
    }
}

void frmPickEntry::Remove() {
    if (remove_ && remove_()) {
        accept();
    }
}

void frmPickEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Shown) {
        Shown();
    }
}
