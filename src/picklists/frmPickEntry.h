#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Edit Pick List Entry", opened by a click in the E column: the entry's text as it is typed, line
// breaks and all, and the list it is on. Save keeps the entry under its own key with the new text and
// list; Delete removes it; Cancel and Esc leave it as it was.
class frmPickEntry : public QDialog {
    Q_OBJECT

public:
    explicit frmPickEntry(QWidget* parent = nullptr);

    static inline const QString Caption = QStringLiteral("Edit Pick List Entry");

    // Shows the window on an entry. `save` gets the list and text (an empty text never); `remove`
    // deletes the entry; each says whether it was done (a refusal keeps the window open).
    void Open(const QString& key, QChar list, const QString& text,
              std::function<bool(QChar list, const QString& text)> save, std::function<bool()> remove);
    QString Key() const { return key_; }
    // The window is shown.
    std::function<void()> Shown;

    QLabel* lblText = nullptr;
    QPlainTextEdit* txtEntry = nullptr;
    QLabel* lblList = nullptr;
    QSpinBox* spnList = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Save();
    void Remove();

    QString key_;
    std::function<bool(QChar, const QString&)> save_;
    std::function<bool()> remove_;
};
