#pragma once

#include <QWidget>

#include <functional>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;
struct Settings;

// "Zadeduza Customizing": the numbers of spaces Ctrl + Space and Ctrl + quote key type (0 to 100, 0
// turning the key off). Not modal; "&OK" takes both numbers and closes it.
class frmDat : public QWidget {
    Q_OBJECT

public:
    // `markSettingsChanged` is called when a number changed (or a box held no number).
    frmDat(Platform& platform, Settings& setting, std::function<void()> markSettingsChanged,
           QWidget* parent = nullptr);

    QLabel* lblDat1 = nullptr;
    QLabel* lblDat2 = nullptr;
    QLabel* lblDat3 = nullptr;
    QLineEdit* txtDat1 = nullptr;
    QLineEdit* txtDat2 = nullptr;
    QPushButton* cmdDat1 = nullptr;

    // Shows the dialog in the middle of the screen with the two numbers, the caret after the first.
    void Open();
    void cmdDat1_Click();

private:
    Settings& setting_;
    std::function<void()> markSettingsChanged_;
};
