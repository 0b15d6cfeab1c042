#pragma once

#include <QChar>
#include <QString>

class ShortFormDatabase;

// The short forms as the user reads them in the main window's display box: one letter group at a
// time (the a-z buttons), or a selection across all groups (the Hold menu's lists). Every list is
// computed from the letter groups when asked for.

// The longest letter list a Ctrl + click shows whole; a longer one shows its tail.
inline constexpr int LongListLength = 28000;
// Where the tail of a long letter list begins (0-based).
inline constexpr int TailStart = 27919;
// The marker lists count every entry but list only this many.
inline constexpr int MarkerListLimit = 1500;

// The entries of a letter group that count as active: those marked activated ("·", listed without
// the marker), those marked added ("°", listed with it), and the unmarked ones whose short form has
// at most `vocabularyLevel` letters. Each entry taken is its text (without the leading CR LF) and
// CR LF; `count` grows by one for each.
QString GetActiveList(const QString& group, int& count, int vocabularyLevel);

// What the letter lists depend on.
struct LetterListOptions {
    bool ShowOnlyActive = true;
    int VocabularyLevel = 0;
    // Caps Lock on, or all expansions in lower case: the list is lower-cased.
    bool LowerCase = false;
    // Ctrl was down as the button was clicked: a long list shows its tail.
    bool CtrlDown = false;
};

// The text the letter button shows: a heading with the count ("12 'q's:", or "3 Available 'q's:"
// while only active forms are shown), then one line per entry, short form, Tab, expansion with its
// marker, line breaks of the expansions shown as CR LF and Tab. Empty for an empty group.
QString LetterListText(const ShortFormDatabase& database, int letterIndex, const LetterListOptions& options);

// The kinds of the cross-group lists.
enum class ListKind {
    Added,     // entries marked "°"
    Activated, // entries marked "·"
    Exactly,   // short forms of exactly `letters` letters
    UpTo,      // short forms of at most `letters` letters
};

// A cross-group list: the marker lists with their heading, the letter-count lists of the entries
// that save at least `minSaved` keystrokes (the expansion, marker included, less the short form).
QString ListShortForms(const ShortFormDatabase& database, ListKind kind, int letters, int minSaved,
                       bool lowerCase);

// The Hold menu's list items, in order: the kind, the letters and the keystrokes saved.
struct ShortFormListItem {
    ListKind Kind;
    int Letters;
    int MinSaved;
};
inline constexpr ShortFormListItem ShortFormListItems[] = {
    {ListKind::Added, 0, 0},   {ListKind::Activated, 0, 0}, {ListKind::Exactly, 1, 0},
    {ListKind::Exactly, 2, 0}, {ListKind::Exactly, 2, 3},   {ListKind::Exactly, 3, 4},
    {ListKind::UpTo, 3, 6},    {ListKind::UpTo, 3, 8},      {ListKind::UpTo, 4, 10},
    {ListKind::UpTo, 9, 12},
};
