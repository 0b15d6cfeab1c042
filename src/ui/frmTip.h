#pragma once

#include "ui/TipsFile.h"

#include <QWidget>

#include <functional>

class Platform;
class ProgramFolder;
class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day: the tip's number as a heading, its text, the buttons to page through the tips
// and the switch that stops them. Closing it stores the next tip's number in the tips file.
class frmTip : public QWidget {
    Q_OBJECT

public:
    struct Context {
        Platform& Desktop;
        ProgramFolder& Folder;
        bool& ShowTipOfDay;
        bool& SettingsChanged;
        // After the window closed: the main window comes to the front where it is in use.
        std::function<void()> AfterClose;
    };

    explicit frmTip(Context context, QWidget* parent = nullptr);

    QLabel* lblTipNumber = nullptr;
    QLabel* lblTip = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdOK = nullptr;
    QCheckBox* chkNoTips = nullptr;

    // Reads the tips file and shows the tip it names, centred at 45 % of the screen's width and 40 % of
    // its height, above the other windows.
    void ShowTip();
    const TipsFile& Tips() const { return tips_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowCurrentTip();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void chkNoTips_Click();

    Context context_;
    TipsFile tips_;
};
