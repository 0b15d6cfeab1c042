/*
 * Decides, after a word ends, whether the database holds a short form for the word or for the
 * two-word phrase ending with it, and what to tell the user and where to put markers.
 * CheckMissedShortForm tries the phrase first, then the word alone. Each search scans one letter
 * group's text with a case-insensitive matcher and keeps the first hit passing a position test.
 * EntryAt cuts the hit's entry into short form and expansion. The vocabulary level and the entry's
 * end marker then choose between a report, an activation or nothing.
 */
#include "expander/MissedShortForm.h"

#include "shortforms/Marks.h"
#include "shortforms/ShortFormDatabase.h"

#include <QHash>
#include <QStringMatcher>

#include <optional>

namespace {

const QString EntryBreak = QStringLiteral("\r\n");

// One hit: its letter group, the index of its first character, and whether the phrase search found
// it, which alone lets a following entry be activated too.
struct Found {
    QChar Letter;
    qsizetype Position = 0; // the first character of the found text in the group
    bool Phrase = false;
};

QChar GroupLetterOf(const QString& word) {
    // An empty word counts as group a; otherwise the first character is lowered and clamped, so a
    // digit gives a and any code above z gives z.
    const char16_t code = word.isEmpty() ? u'a' : word.front().toLower().unicode();
    return QChar(code < u'a' ? u'a' : code > u'z' ? u'z' : code);
}

// The first match of `needle` in the group for which `counts` holds, ignoring case. The matcher skips
// ahead by what it has read, which keeps a miss in the largest group short.
template <typename Counts>
std::optional<qsizetype> FirstMatch(const QString& group, const QString& needle, Counts counts) {
    const QStringMatcher matcher(needle, Qt::CaseInsensitive);
    // After a hit that counts rejects, the search resumes one character past it, so overlapping
    // hits are tried too.
    for (qsizetype at = matcher.indexIn(group, 0); at >= 0; at = matcher.indexIn(group, at + 1)) {
        if (counts(at)) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<Found> FindPhrase(const ShortFormDatabase& database, const MissedShortFormCheck& check) {
    if (check.PhraseWord.isEmpty()) {
        return std::nullopt;
    }
    const QChar letter = GroupLetterOf(check.PhraseWord);
    const QString& group = database.Group(letter);
    // Any word end other than an apostrophe means a two-word phrase joined by a space or a hyphen,
    // tried in that order.
    if (check.LastWordEnd != u"'") {
        // Counted only where the phrase begins the entry's expansion.
        auto beginsExpansion = [&group](qsizetype at) {
            // The character before the hit must be the tab after a short form or a backspace mark;
            // a hit at index 0 has none.
            return at > 0 && (group[at - 1] == u'\t' || group[at - 1] == BackspaceMark);
        };
        for (const QChar joint : {QChar(u' '), QChar(u'-')}) {
            if (auto at = FirstMatch(group, check.PhraseWord + joint + check.TypedWord, beginsExpansion)) {
                return Found{letter, *at, true};
            }
        }
        return std::nullopt;
    }
    // A contraction, in its plain stored form or in the older one with backspace marks.
    auto any = [](qsizetype) { return true; };
    for (const QString& needle :
         {check.PhraseWord + u'\'' + check.TypedWord,
          check.PhraseWord + check.TypedWord + BackspaceMark + u'\'' + check.TypedWord}) {
        if (auto at = FirstMatch(group, needle, any)) {
            // A contraction hit is not a phrase, so no following entry is activated for it.
            return Found{letter, *at, false};
        }
    }
    return std::nullopt;
}

std::optional<Found> FindWord(const ShortFormDatabase& database, const MissedShortFormCheck& check) {
    if (ShortFormDatabase::LetterIndex(check.WordLetter) < 0) {
        return std::nullopt;
    }
    const QString text = ForeignWordForm(check.TypedWord);
    const QString& group = database.Group(check.WordLetter);
    // Counted only where the text is the whole expansion.
    auto wholeExpansion = [&group, &text](qsizetype at) {
        // The needle holds one character before text, so after is the index just past the word:
        // for "\tcafe" at 100 it is 105, which must hold a CR or a marker, or be the group's end.
        const qsizetype after = at + 1 + text.size();
        return after >= group.size() || group[after] == u'\r' || IsMarker(group[after]);
    };
    for (const QChar before : {QChar(u'\t'), BackspaceMark}) {
        if (auto at = FirstMatch(group, before + text, wholeExpansion)) {
            // The +1 skips the tab or backspace mark so Position is the word's first letter.
            return Found{check.WordLetter, *at + 1, false};
        }
    }
    return std::nullopt;
}

struct Entry {
    QString ShortForm;
    QString Expansion; // from the found text to the entry's end, a marker included
    qsizetype End = 0;
};

Entry EntryAt(const QString& group, qsizetype position) {
    Entry entry;
    const qsizetype cr = group.indexOf(u'\r', position);
    // End is the CR closing the entry, or the group's length for its last entry.
    entry.End = cr < 0 ? group.size() : cr;
    entry.Expansion = group.mid(position, entry.End - position);
    // lastIndexOf gives -1 on the group's first line, so the line then starts at 0.
    const qsizetype lineStart = group.lastIndexOf(u'\n', position) + 1;
    const qsizetype tab = group.lastIndexOf(u'\t', position - 1);
    // With no tab between the line start and the hit, the short form is empty.
    entry.ShortForm = tab > lineStart ? group.mid(lineStart, tab - lineStart) : QString();
    return entry;
}

bool EndsMarked(const QString& text) {
    return !text.isEmpty() && IsMarker(text.back());
}

// A phrase's next entry is activated with it when it is unmarked and holds the phrase's expansion
// (the phrase with a word more); its text, or nothing.
std::optional<QString> FollowingEntry(const QString& group, qsizetype entryEnd, const QString& expansion) {
    // When entryEnd + 2 is at or past the group's length, no next entry exists.
    if (entryEnd + EntryBreak.size() >= group.size()) {
        return std::nullopt; // the last entry of the group
    }
    const qsizetype start = entryEnd + EntryBreak.size();
    const qsizetype cr = group.indexOf(u'\r', start);
    const QString next = group.mid(start, (cr < 0 ? group.size() : cr) - start);
    if (EndsMarked(next) || !next.contains(expansion, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return next;
}

} // namespace

QString PhraseWordOf(const QString& lastOffered, const QString& previousWord) {
    // With lastOffered "saturday night" and previousWord "sat" this gives "saturday"; a space is
    // cut at before a hyphen, so "well-known fact" gives "well-known".
    QString phrase = lastOffered.startsWith(previousWord) ? lastOffered : previousWord;
    qsizetype cut = phrase.indexOf(u' ');
    if (cut < 0) {
        cut = phrase.indexOf(u'-');
    }
    if (cut >= 0) {
        phrase.truncate(cut);
    }
    return phrase;
}

QString ForeignWordForm(const QString& typedWord) {
    static const QHash<QString, QString> Table = {
        {"cafe", "cafe¡é"},
        {"cezanne", "Cézanne"},
        {"cliche", "cliché"},
        {"consomme", "consommé"},
        {"decollete", "decol¡¡¡¡écolleté"},
        {"deja", "dej¡¡éjà vu"},
        {"eclair", "éclair"},
        {"fiance", "fiancé"},
        {"fiancee", "fiancée"},
        {"macrame", "macramé"},
        {"nez", "Nez Percé"},
        {"cest", "cest¡¡¡'est la vie"},
        {"outre", "outre¡é"},
        {"papier", "papier mâché"},
        {"pate", "pate¡¡¡âté"},
        {"risque", "risqué"},
        {"saute", "sauté"},
        {"soiree", "soirée"},
        {"souffle", "soufflé"},
        {"cote", "Côte d'Azur"},
        {"creche", "crec¡¡èche"},
        {"creme", "creme¡¡¡ème de la crème"},
        {"derriere", "derrière"},
        {"premiere", "premie¡ère"},
        {"tete", "tet¡¡ête-à-tête"},
        {"bete", "bete¡¡¡ête noire"},
        {"raison", "raison d'être"},
        {"sangria", "sangría"},
        {"krakow", "Kraków"},
        {"fuhrer", "Führer"},
        {"doppelganger", "doppelgänger"},
        {"fraulein", "Fräulein"},
        {"guantanamo", "Guantánamo Bay"},
        {"mobius", "Möbius strip"},
        {"email", "em¡-mail"},
    };
    // A word not in the table comes back unchanged.
    return Table.value(typedWord, typedWord);
}

MissedShortFormResult CheckMissedShortForm(const ShortFormDatabase& database,
                                           const MissedShortFormCheck& check,
                                           const QString& activatedThisSession) {
    MissedShortFormResult result;
    std::optional<Found> found = FindPhrase(database, check);
    if (!found) {
        found = FindWord(database, check);
    }
    if (!found) {
        return result;
    }
    result.Found = true;
    const QString& group = database.Group(found->Letter);
    const Entry entry = EntryAt(group, found->Position);
    // Level 9 makes every short form usable; otherwise a short form is usable when it has at most
    // VocabularyLevel letters.
    const bool usable = check.VocabularyLevel == 9 || entry.ShortForm.size() <= check.VocabularyLevel;
    const bool marked = EndsMarked(entry.Expansion);
    const QString line = entry.ShortForm + u'\t' + ResolveBackspaces(entry.Expansion);
    if (marked || usable) {
        // Typed in full although it works: said only when the word is the whole expansion.
        if (entry.Expansion.size() <= check.TypedWord.size() + 1) {
            result.Message = QStringLiteral("Missed short form:\r\n\r\n") + line;
            // An unmarked usable entry gets a marker at its end, the CR at End.
            if (check.ActivateUsedWords && !marked) {
                result.Activations.push_back({found->Letter, entry.End});
            }
        }
        return result;
    }
    // The entry is beyond the level and unmarked, but activation is off: Found with an empty
    // message.
    if (!check.ActivateUsedWords) {
        return result;
    }
    QString lines = line;
    QString heading = QStringLiteral("Short form activated:");
    result.Activations.push_back({found->Letter, entry.End});
    if (found->Phrase) {
        if (auto next = FollowingEntry(group, entry.End, entry.Expansion)) {
            // The marker put at the first entry's end moves the next entry's end on by one.
            const qsizetype nextEnd = entry.End + EntryBreak.size() + next->size() + 1;
            result.Activations.push_back({found->Letter, nextEnd});
            lines += EntryBreak + ResolveBackspaces(*next);
            heading = QStringLiteral("Short forms activated:");
        }
    }
    result.Message = heading + QStringLiteral("\r\n\r\n") + lines;
    // The session list goes only into the message; ActivatedLines holds just this activation's
    // lines.
    if (!activatedThisSession.isEmpty()) {
        result.Message +=
            QStringLiteral("\r\n\r\n\r\nAlso activated this session:\r\n\r\n") + activatedThisSession;
    }
    result.ActivatedLines = lines;
    return result;
}
