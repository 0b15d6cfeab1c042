#pragma once

#include "shortforms/ShortFormDatabase.h"

#include <QString>

#include <optional>

// Who stores: "N" the interactive callers (editor, Define Mode, pick lists), which report refusals;
// "A" a custom list with a marker and "U" one without (they count outcomes in the database's
// Counters instead); "B" the silent bulk re-store of old entries.
enum class StoreMode { N, A, U, B };

// What UpdateShortForm did. A non-empty Message is a refusal the caller reports: an information box
// with OK, or a beep in Define Mode. In mode "N" the caller clears the key memory afterwards.
struct StoreOutcome {
    bool Changed = false;
    QString Message;
};

namespace StoreMessages {
inline const QString InvalidShortForm = QStringLiteral("Invalid short form. Try again with letters only.");
inline const QString SameAsExpansion = QStringLiteral("A short form and its expansion can't be the same.");
inline const QString NoExpansion =
    QStringLiteral("Can't have a new short form without having an expansion for it.");
inline const QString LastEntry =
    QStringLiteral("You can't delete the last short form in a letter group. \r\n"
                   "To delete this item you will have to add another item first.");
} // namespace StoreMessages

// Inserts, replaces or deletes the entry of `shortForm` (trimmed of spaces, lower-cased). `expansion`
// may end with a marker "·" or "°"; an empty one deletes. Line breaks and Tabs in the expansion are
// stored as the back-quote and "///" marks. `expected` is a custom list's expansion, compared when
// mode "A" removes an entry.
StoreOutcome UpdateShortForm(ShortFormDatabase& database, StoreMode mode, const QString& expected,
                             const QString& shortForm, const QString& expansion);

// The short form as the store keeps it (trimmed of spaces, lower case).
QString StoredShortForm(const QString& shortForm);
// The stored expansion of a short form's entry: the text after its Tab, marker included; none when
// the short form (as the store keeps it) has no entry.
std::optional<QString> StoredEntry(const ShortFormDatabase& database, const QString& shortForm);
// True when a stored expansion (marker included) is what a custom list's line with this expansion
// stores for the short form: the same stored text, or the same final part after the last mark.
bool StoredEntryHoldsListExpansion(const QString& stored, const QString& shortForm, const QString& expected);
// Puts an entry back exactly as it was stored: `stored` (a stored expansion with its marker, as
// StoredEntry gave it) replaces the short form's entry, or is inserted in its place in the order;
// an empty one deletes the entry, unless it is the last of its letter group. True when changed.
bool PutStoredEntry(ShortFormDatabase& database, const QString& shortForm, const QString& stored);
