#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <vector>

// One line of the pick list window.
struct PickLine {
    QString Key;     // the entry's short form, which the editor opens
    QString Display; // the entry on one line
    QString Run;     // the text typed when the line is clicked
};

// What the pick lists need of the short-form database, which keeps their entries.
struct PickListHost {
    // The lines of list "1" to "5".
    std::function<std::vector<PickLine>(QChar list)> ListLines;
    // The lines of the symbols list.
    std::function<std::vector<PickLine>()> SymbolLines;
    // Stores the text as a new entry of the list and writes the database; false when it was refused
    // (the refusal has been told to the user).
    std::function<bool(QChar list, const QString& text)> AddEntry;
};
