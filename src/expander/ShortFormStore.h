#pragma once

#include "expander/ShortFormDatabase.h"

#include <QString>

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
