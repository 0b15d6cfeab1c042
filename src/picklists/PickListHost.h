#pragma once

#include <QChar>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One line of the pick list window.
struct PickLine {
    QString Key;     // the entry's short form, which the editor opens
    QString Display; // the entry on one line
    QString Run;     // the text typed when the line is clicked
};

// A pick-list entry as the user edits it: its list ("1" to "5") and its text, line breaks as CR LF.
struct PickEntry {
    QChar List;
    QString Text;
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
    // The entry of a pick-list key as its user edits it; nullopt for a key that is no plain pick-list
    // entry (a short form of list 1, a symbol, an entry with a date code), which the short-form
    // editor opens instead.
    std::function<std::optional<PickEntry>(const QString& key)> EntryToEdit = {};
    // Stores the entry of the key with this list and text (an empty text deletes it) and writes the
    // database; false when it was refused (the refusal has been told to the user).
    std::function<bool(const QString& key, QChar list, const QString& text)> ChangeEntry = {};
};
