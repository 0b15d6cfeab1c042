#pragma once

#include <QString>
#include <QStringList>

class ShortFormDatabase;

// How one database differs from another: the short forms that one added, changed (expansion or
// marker) and deleted, and whether the settings lines differ. Short forms are listed in order.
struct DatabaseDifference {
    QStringList Added;
    QStringList Changed;
    QStringList Deleted;
    bool SettingsDiffer = false;

    bool Empty() const {
        return Added.isEmpty() && Changed.isEmpty() && Deleted.isEmpty() && !SettingsDiffer;
    }
    // In words for a message box, one line for each kind of change, a few short forms of each named.
    QString Describe() const;
};

// What `after` changed in `before`.
DatabaseDifference CompareDatabases(const ShortFormDatabase& before, const ShortFormDatabase& after);
