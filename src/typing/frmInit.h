#pragma once

#include <QWidget>

#include <cstdint>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;

// "Specify Initial Number": the next number the sequential print "{Zp}" types. Not modal; "&Enter"
// takes the number and closes it.
class frmInit : public QWidget {
    Q_OBJECT

public:
    // `seqNumber` is the sequential print's counter.
    frmInit(Platform& platform, int16_t& seqNumber, QWidget* parent = nullptr);

    QLabel* lblInit = nullptr;
    QLineEdit* txtInit = nullptr;
    QPushButton* cmdInit = nullptr;

    // Shows the dialog with the counter, the caret after it.
    void Open();
    void cmdInit_Click();

private:
    int16_t& seqNumber_;
};
