#pragma once

#include <QString>
#include <QWidget>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;

// The access-code prompt: a line that asks for the owner's access code, one box in which each
// character typed shows as "*", OK and Cancel. Every change compares the text with the code; a fourth
// character ends the prompt, and so do OK, its close box, and Cancel or Esc (which give up).
class frmPassword : public QWidget {
    Q_OBJECT

public:
    explicit frmPassword(Platform& platform, QWidget* parent = nullptr);

    // The window is never narrower than this.
    static constexpr int WidthTwips = 3420;
    // More characters than this end the prompt.
    static constexpr int LongestText = 3;

    static inline const QString Caption = QStringLiteral("Enter the access code");
    static inline const QString AskText = QStringLiteral("Type the owner's access code (4 digits):");
    static inline const QString NoCodeText =
        QStringLiteral("No access code has been set up, so this lock cannot be changed.");

    QLabel* lblAsk = nullptr;
    QLineEdit* txtPW = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Shows the prompt with its right edge at `beside`'s left edge and its top level with `beside`'s
    // top, handles window events until the prompt is hidden or closed, and says whether the text typed
    // was `accessCode` (never, when the code is empty).
    bool AskAccessCode(const QString& accessCode, const QWidget& beside);
    bool AccessCodeAccepted() const { return accessCodeAccepted_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void txtPW_Change(const QString& text);
    void Cancel();
    void PlaceBeside(const QWidget& beside);

    Platform& platform_;
    QString accessCode_;
    bool accessCodeAccepted_ = false;
};
