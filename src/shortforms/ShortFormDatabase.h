#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The marker and mark characters of the database's texts.
inline constexpr QChar ActivatedMarker{0x00B7}; // "·" at an entry's end: activated
inline constexpr QChar AddedMarker{0x00B0};     // "°" at an entry's end: added by the user
inline constexpr QChar BackspaceMark{0x00A1};   // "¡": erases the character before it
inline constexpr int LetterCount = 26;

// True for "·" and "°".
bool IsMarker(QChar character);

// What FindShortForm found for a typed word. Positions are 0-based indexes into the letter group.
struct ShortFormMatch {
    // The CR that begins the entry; none when the word is no short form.
    std::optional<qsizetype> EntryStart;
    // Just after the entry's last character (its marker included): where the next entry's CR LF
    // begins, or the group's length. MarkActivated takes this position.
    qsizetype EntryEnd = 0;
    // What is typed after the short form: the stored expansion past the short form's own letters,
    // without the marker.
    QString Remainder;
    // "·", "°", or a null character when the entry has no marker.
    QChar Marker;

    bool Found() const { return EntryStart.has_value(); }
};

// The counts UpdateShortForm keeps in its silent modes; the custom lists reset and read them.
struct StoreCounters {
    int ListResultCount = 0;
    int NotThereCount = 0;
    int PreviouslyAddedCount = 0;

    void Reset() { *this = StoreCounters{}; }
};

// The short forms in memory: 26 letter groups, a to z. A group is a run of entries, each
// CR LF, short form, TAB, stored expansion, optional marker; it begins with the CR LF of its first
// entry and never ends with CR LF. Every group holds at least one entry once loaded, its short forms
// begin with its letter and stand in ascending plain character order.
class ShortFormDatabase {
public:
    std::array<QString, LetterCount> LetterGroups;
    // The first line of the database file, as loaded or as last written.
    QString SettingsLine;
    // Set by every change to a letter group; cleared by a successful save.
    bool DatabaseChanged = false;
    StoreCounters Counters;

    // 0 for "a" ... 25 for "z"; -1 for any other character.
    static int LetterIndex(QChar letter);
    // The group of a letter a to z (the letter must be one).
    QString& Group(QChar letter) { return LetterGroups[LetterIndex(letter)]; }
    const QString& Group(QChar letter) const { return LetterGroups[LetterIndex(letter)]; }

    // Looks the typed word (lower case) up in the group of `letter`: exact, case-sensitive.
    ShortFormMatch FindShortForm(QStringView word, QChar letter) const;
    // Inserts "·" at `position` (an entry's end) in the group of `letter` and sets DatabaseChanged.
    // False, changing nothing, when the letter or the position is out of range.
    bool MarkActivated(QChar letter, qsizetype position);
};
