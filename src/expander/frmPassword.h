#pragma once

#include <QString>
#include <QWidget>

class Platform;
class QLineEdit;

// The access-code prompt: one box in which each character typed shows as "*". Every change compares
// the text with the code; a fourth character ends the prompt, and so does its close box.
class frmPassword : public QWidget {
    Q_OBJECT

public:
    explicit frmPassword(Platform& platform, QWidget* parent = nullptr);

    static constexpr int WidthTwips = 3420;
    static constexpr int HeightTwips = 675;
    // More characters than this end the prompt.
    static constexpr int LongestText = 3;

    QLineEdit* txtPW = nullptr;

    // Shows the prompt with its right edge at `beside`'s left edge and its top level with `beside`'s
    // top, handles window events until the prompt is hidden or closed, and says whether the text typed
    // was `accessCode` (never, when the code is empty).
    bool AskAccessCode(const QString& accessCode, const QWidget& beside);
    bool AccessCodeAccepted() const { return accessCodeAccepted_; }

private:
    void txtPW_Change(const QString& text);
    void PlaceBeside(const QWidget& beside);

    Platform& platform_;
    QString accessCode_;
    bool accessCodeAccepted_ = false;
};
