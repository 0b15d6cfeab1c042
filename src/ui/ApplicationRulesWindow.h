#pragma once

#include "settings/ApplicationRules.h"

#include <QWidget>

#include <functional>

class Platform;
class QComboBox;
class QPushButton;
class QTableWidget;

// The Application Rules window: every rule of Applications.txt in a row (the application, whether
// short forms expand there, whether Ctrl+C there keeps a clip, how texts are typed there), to change
// or remove. Each change counts at once: the window tells the program the rules as they now stand.
class ApplicationRulesWindow : public QWidget {
    Q_OBJECT

public:
    explicit ApplicationRulesWindow(Platform& platform, QWidget* parent = nullptr);

    // Column of the table.
    enum Column { ApplicationColumn, ExpandColumn, ClipsColumn, TypingColumn, ColumnCount };

    // Fills the rows from the rules and shows the window in front.
    void ShowRules(const ApplicationRules& rules);
    // The rules as the rows now say.
    ApplicationRules RowsAsRules() const;
    // The typing method's box of a row.
    QComboBox* TypingBox(int row) const;

    // Told after every change, with the rules as they now stand.
    std::function<void(const ApplicationRules&)> RulesChanged;

    QTableWidget* tblRules = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdRemove_Click();

private:
    void AddRow(const ApplicationRule& rule);
    void TellChange();

    Platform& platform_;
    bool filling_ = false;
};
