#pragma once

#include <QString>
#include <QWidget>

class Platform;
class QLabel;
struct Settings;

// The display in place: the rest of a coming expansion, shown beside the caret of the application
// the user types in, in a small window of its own. It is never text in the user's document: it
// never takes the focus, is not in the task bar, and stays above the other windows. Where the
// desktop does not tell where the caret is, it stands at the display panel's place. Nothing in it
// needs the caret later: hiding it touches nothing in the application.
class InPlacePreview : public QWidget {
public:
    InPlacePreview(Platform& platform, const Settings& setting, QWidget* parent = nullptr);

    static constexpr int DefaultColour = 0x00C0FFFF; // the display panel's light yellow
    // Pixels between the caret and the window.
    static constexpr int CaretGap = 4;

    QLabel* lblPreview = nullptr;

    // Shows the text (the expansion's rest) beside the caret, or at the panel's place.
    void ShowText(const QString& text);
    void HideText();
    QString Text() const;

private:
    void PlaceBesideCaret();

    Platform& platform_;
    const Settings& setting_;
};
