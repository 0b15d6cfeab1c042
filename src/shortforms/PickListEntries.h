#pragma once

#include "shortforms/ShortFormDatabase.h"

#include <QDateTime>
#include <QString>

#include <optional>

#include <vector>

// The pick lists' entries in the short-form database. An entry of list n is an added entry of group z
// whose short form is "zz" and three letters, and whose expansion is n, "|" and the entry's text (kept
// as EntryText stores it); list 1 also shows the user's own added short forms longer than 11
// characters. The symbols list shows the short forms of group x that begin with "xx".
namespace PickListEntries {

// One line of the list window.
struct Line {
    QString Key; // the entry's short form
    // The entry on one line: line breaks shown as back-quotes, date codes as "#"; in the pick lists a
    // recorded macro shows as "Macro: " and its name, other macro codes as the keys they press.
    QString Display;
    QString Run; // the text typed when the line is clicked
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
// The expansion stored for a text added to list `list`: the list's digit, "|", the text, the added
// marker. Every line break of the text (CR LF, or LF or CR alone as other systems write them) is
// stored as one.
QString StoredExpansion(QChar list, const QString& text);

// A pick-list entry as its user edits it: its list and its text, line breaks as CR LF.
struct EditableEntry {
    QChar List;
    QString Text;
};
// The entry of this "zz" short form; nullopt when there is none, or when it holds a date code (which
// only the short-form editor keeps as written).
std::optional<EditableEntry> EntryToEdit(const ShortFormDatabase& database, const QString& key);
} // namespace PickListEntries
