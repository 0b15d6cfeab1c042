#pragma once

#include "expander/ShortFormDatabase.h"

#include <QDateTime>
#include <QString>

#include <vector>

// The pick lists' entries in the short-form database. An entry of list n is an added entry of group z
// whose short form is "zz" and three letters, and whose expansion is n, "|" and the entry's text (kept
// as EntryText stores it); list 1 also shows the user's own added short forms longer than 11
// characters. The symbols list shows the short forms of group x that begin with "xx".
namespace PickListEntries {

// One line of the list window.
struct Line {
    QString Key;     // the entry's short form
    QString Display; // the entry on one line: line breaks shown as back-quotes, codes as "#"
    QString Run;     // the text typed when the line is clicked
};

// The most lines the symbols list shows.
inline constexpr int SymbolCapacity = 40;

// The lines of list `list` ("1" to "5"), in the database's order.
std::vector<Line> ListLines(const ShortFormDatabase& database, QChar list,
                            const QDateTime& now = QDateTime::currentDateTime());
// The lines of the symbols list: the first 40 "xx" short forms of group x.
std::vector<Line> SymbolLines(const ShortFormDatabase& database,
                              const QDateTime& now = QDateTime::currentDateTime());

// The short form of a new pick-list entry: the one after the last entry of group z when that is a
// "zz" key of five letters, else "zzaaa"; stepped on past every key that group z holds. "" when group z
// holds every key.
QString NextKey(const QString& groupZ);
// The key after this one: base 26 over its last three letters; after "zzzzz" comes "zzaaa".
QString KeyAfter(const QString& key);
// The expansion stored for a text added to list `list`: the list's digit, "|", the text, the added marker.
QString StoredExpansion(QChar list, const QString& text);
} // namespace PickListEntries
